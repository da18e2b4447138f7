// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

#include <QDeadlineTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QFileDialog;
class QMessageBox;
class QWidget;

namespace testsupport {

// Answers the real boxes and dialogs the program opens in their own event loops, as a user
// does: the box in front is looked at again and again until it is in the state its answer
// needs (shown, its text or file name in place), and only then answered. Nothing here counts on
// how fast the machine is; the bound only ends a wait that would never end, as a failure of the
// test: a box that never gets ready, a box that stays after its answer, an awaited box that
// never comes.
class BoxAnswerer : public QObject {
public:
    // Looks at the modal widget in front; returns true once it has answered it, false while the
    // widget is not ready yet (it is then asked again).
    using Step = std::function<bool(QWidget* modal)>;

    // `expected` boxes must come (0: any number, none awaited); the first wait starts now.
    BoxAnswerer(int expected, Step step, QObject* parent = nullptr);

    // What ends the program's wait once an awaited box has not come (by default nothing).
    void setGiveUp(std::function<void()> giveUp) { giveUp_ = std::move(giveUp); }
    // Deletes the answerer once the awaited boxes are answered and gone.
    void deleteWhenDone() { deleteWhenDone_ = true; }

    int answered() const { return answered_; }

    // Far longer than any box takes on a loaded machine.
    static constexpr int BoundMs = 30000;

private:
    void look();
    void finish();

    int expected_;
    Step step_;
    std::function<void()> giveUp_;
    bool deleteWhenDone_ = false;
    int answered_ = 0;
    QTimer poll_;
    QDeadlineTimer deadline_;
    QPointer<QWidget> inFront_;
    QPointer<QWidget> lastAnswered_;
};

// Whether the box is shown with its text in place: what its reader needs before answering.
bool showsItsText(const QMessageBox* box);

// The user types `path` into the save dialog's name field and, once the dialog holds it as its
// selection, clicks the dialog's save button; returns whether the button was clicked. The
// dialog must be shown and active first: its name field then has the focus, and the dialog no
// longer replaces what is typed with a name of its own.
// `chosen` is the file the dialog makes of a name typed without a suffix (empty: `path`).
bool saveUnderName(QFileDialog* dialog, const QString& path, const QString& chosen = QString());

// Returns as soon as `done` holds, letting the events run meanwhile; fails the test and returns
// false if it still does not hold after BoxAnswerer::BoundMs.
bool waitUntil(const std::function<bool()>& done, const char* what);

} // namespace testsupport
