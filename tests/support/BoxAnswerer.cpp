// SPDX-License-Identifier: MIT
#include "support/BoxAnswerer.h"

#include <string>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

namespace testsupport {

namespace {

// How often the box in front is looked at: a box gets ready without being looked at, so this
// is no bound on anything.
constexpr int LookEveryMs = 5;

// Identifies a box in a failure message by class and title, and a message box by its text as well.
std::string describe(const QWidget* modal)
{
    std::string what = modal->metaObject()->className();
    what += " \"" + modal->windowTitle().toStdString() + "\"";
    if (const auto* box = qobject_cast<const QMessageBox*>(modal))
        what += ": " + box->text().toStdString();
    return what;
}

} // namespace

// Polling by a timer works while the program sits in a box's own event loop, because timers fire
// there too.
BoxAnswerer::BoxAnswerer(int expected, Step step, QObject* parent)
    : QObject(parent), expected_(expected), step_(std::move(step)), deadline_(BoundMs)
{
    poll_.setInterval(LookEveryMs);
    connect(&poll_, &QTimer::timeout, this, &BoxAnswerer::look);
    poll_.start();
}

// The deadline starts anew when a box comes to the front, after an answer and after a forced
// close, so BoundMs limits single waits and not the whole run.
void BoxAnswerer::look()
{
    QWidget* modal = QApplication::activeModalWidget();
    // lastAnswered_ is a QPointer and turns null when its box is destroyed, so a later box at the
    // same address is not mistaken for it.
    if (modal && modal == lastAnswered_) {
        // Answered, and not gone yet.
        if (deadline_.hasExpired()) {
            ADD_FAILURE() << "a box stayed open after its answer: " << describe(modal);
            modal->close();
            deadline_.setRemainingTime(BoundMs);
        }
        return;
    }
    if (!modal) {
        // Checked only with no box in front, so the last answered box is gone before the end. With
        // expected_ 0 neither branch applies and the polling goes on.
        if (expected_ > 0 && answered_ >= expected_) {
            finish();
        } else if (expected_ > 0 && deadline_.hasExpired()) {
            ADD_FAILURE() << "box " << answered_ + 1 << " of " << expected_ << " did not come";
            // Stops the polling before giveUp_ runs. The deletion is only posted, so giveUp_ can
            // still be read.
            finish();
            if (giveUp_)
                giveUp_();
        }
        return;
    }
    if (modal != inFront_) {
        inFront_ = modal;
        deadline_.setRemainingTime(BoundMs);
    }
    if (step_(modal)) {
        ++answered_;
        lastAnswered_ = modal;
        inFront_ = nullptr;
        deadline_.setRemainingTime(BoundMs);
    } else if (deadline_.hasExpired()) {
        ADD_FAILURE() << "a box never got ready to be answered: " << describe(modal);
        // Closing ends the program's wait. The box does not count as answered, so an awaited
        // answer is still owed.
        modal->close();
        deadline_.setRemainingTime(BoundMs);
    }
}

void BoxAnswerer::finish()
{
    poll_.stop();
    // finish runs inside the timer's own signal, where deleting the object directly would pull it
    // from under its caller.
    if (deleteWhenDone_)
        deleteLater();
}

bool showsItsText(const QMessageBox* box)
{
    return box->isVisible() && !box->text().isEmpty() && !box->buttons().isEmpty();
}

// Goes at most one stage further per call: shown, active, name typed, selection taken over, button
// clicked. Each false makes the answerer call again at its next look.
bool saveUnderName(QFileDialog* dialog, const QString& path, const QString& chosen)
{
    if (!dialog->isVisible())
        return false;
    if (!dialog->isActiveWindow()) {
        dialog->activateWindow();
        return false;
    }
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QPushButton* save = buttons ? buttons->button(QDialogButtonBox::Save) : nullptr;
    if (!name || !save) {
        ADD_FAILURE() << "the save dialog has no name field or no save button";
        dialog->reject();
        // Counts as answered although nothing was saved; false would repeat the failure at the
        // next look.
        return true;
    }
    if (name->text() != path) {
        // As the user pastes the name into the field.
        name->setFocus(Qt::MouseFocusReason);
        name->selectAll();
        // Replaces the selection made just before; without it the path would be added to the
        // dialog's own name.
        name->insert(path);
        return false;
    }
    if (!name->hasFocus() ||
        dialog->selectedFiles() != QStringList{chosen.isEmpty() ? path : chosen} ||
        !save->isEnabled())
        return false;
    save->click();
    return true;
}

bool waitUntil(const std::function<bool()>& done, const char* what)
{
    if (QTest::qWaitFor(done, BoxAnswerer::BoundMs))
        return true;
    ADD_FAILURE() << "still not so after " << BoxAnswerer::BoundMs << " ms: " << what;
    return false;
}

} // namespace testsupport
