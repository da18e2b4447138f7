// SPDX-License-Identifier: MIT
#include "program/SessionEnd.h"

#include <utility>

#include <QCoreApplication>
#include <QApplication>

#include "base/NativePath.h"
#include "base/Translation.h"
#include "framework/UserDialogs.h"
#include "model/PersonList.h"
#include "model/PersonListFile.h"
#include "model/RescueCopy.h"
#include "model/Settings.h"
#include "windows/MainWindow.h"

SessionEnd::SessionEnd(UserDialogs& dialogs, PersonList& persons, PersonListFile& personFile,
                       Settings& settings, MainWindow& mainWindow, std::function<void()> endProgram)
    : dialogs_(dialogs), persons_(persons), personFile_(personFile), settings_(settings),
      mainWindow_(mainWindow), endProgram_(std::move(endProgram))
{
}

bool SessionEnd::askToCloseWithoutSaving(const std::exception& error, const char* consequenceUtf8,
                                         const char* leaveUtf8)
{
    return dialogs_.choose(UserDialogs::messageOf(error) + QStringLiteral("\n\n") +
                               QCoreApplication::translate("SessionEnd", consequenceUtf8),
                           QCoreApplication::translate("SessionEnd", "戻る"),
                           QCoreApplication::translate("SessionEnd", leaveUtf8));
}

void SessionEnd::savePersons()
{
    personFile_.save(persons_);
}

void SessionEnd::tellListSettled()
{
    if (listSettled_)
        listSettled_();
}

void SessionEnd::saveSettings()
{
    settings_.save(WindowPosition{mainWindow_.left(), mainWindow_.top()});
}

bool SessionEnd::close()
{
    if (!confirmClose())
        return false;
    endProgram_();
    return true;
}

bool SessionEnd::confirmClose()
{
    // A close command that arrives while the close waits for an answer would only stack a
    // second question on the first.
    if (closing_)
        return false;
    closing_ = true;
    struct ClosingDone {
        bool& flag;
        ~ClosingDone() { flag = false; }
    } closingDone{closing_};

    // The session may end while a question waits (endSession closes the box, whose answer is
    // then to go on): from there the close goes on as the session end does, telling each
    // failure once on standard error instead of a question nobody was asked.
    try {
        saveSettings();
    } catch (const std::exception& error) {
        if (!askToCloseWithoutSaving(
                error,
                QT_TRANSLATE_NOOP(
                    "SessionEnd",
                    "設定 (ウィンドウの位置と設定画面の内容) を保存せずに終了しますか? "
                    "人の一覧はこのあと保存します。\n"
                    "「戻る」を選ぶと、原因を取り除いてからもう一度終了できます。"),
                QT_TRANSLATE_NOOP("SessionEnd", "設定を保存せずに終了")))
            return false;
        if (dialogs_.unattended())
            dialogs_.showError(error);
    }
    if (dialogs_.unattended()) {
        closed_ = true;
        saveListOrKeepRescueCopy(true);
        return true;
    }
    try {
        savePersons();
        if (!listLeftUnsaved())
            tellListSettled();
    } catch (const std::exception& error) {
        if (!askToCloseWithoutSaving(
                error,
                QT_TRANSLATE_NOOP("SessionEnd",
                                  "人の一覧の変更を保存せずに終了しますか? ファイルは元のまま残り"
                                  "ます。\n"
                                  "「戻る」を選ぶと、原因を取り除いてからもう一度終了できます。"),
                QT_TRANSLATE_NOOP("SessionEnd", "保存せずに終了")))
            return false;
        if (dialogs_.unattended())
            keepRescueCopy(UserDialogs::messageOf(error), true);
        // The user chose to let the changes go: the next start-up does not offer them back.
        else
            tellListSettled();
    }
    // A protected file's notice was closed by the session end: the changes are kept all the same.
    if (dialogs_.unattended() && listLeftUnsaved())
        keepRescueCopy(QString(), true);
    closed_ = true;
    return true;
}

bool SessionEnd::listLeftUnsaved() const
{
    return personFile_.isProtected() && persons_.changed();
}

void SessionEnd::saveListOrKeepRescueCopy(bool sessionEnds)
{
    QString failure;
    try {
        savePersons();
        // A protected file is never written; the save has said so.
        if (!listLeftUnsaved()) {
            tellListSettled();
            return;
        }
    } catch (const std::exception& error) {
        failure = UserDialogs::messageOf(error);
    } catch (...) {
        failure = QStringLiteral("unknown error");
    }
    keepRescueCopy(failure, sessionEnds);
}

void SessionEnd::keepRescueCopy(const QString& failure, bool sessionEnds)
{
    QString text = failure.isEmpty() ? QString() : failure + QLatin1Char('\n');
    // Whole sentences, so that each language says the cause in its own order.
    text += sessionEnds
                ? QCoreApplication::translate("SessionEnd",
                                              "セッションの終了のため、人の一覧の変更を保存で"
                                              "きないまま終了しました。")
                : QCoreApplication::translate("SessionEnd",
                                              "人の一覧の変更を保存できないまま終了しました。");
    // An emptied list has nothing to keep: the file it would have deleted is still there.
    if (persons_.count() == 0) {
        dialogs_.showMessage(text);
        return;
    }
    QString reason;
    const QByteArray copy = writeRescueCopy(PersonListFile::bytesToSave(persons_), &reason);
    if (!copy.isEmpty()) {
        tellListSettled();
        text = joinSentences(
            text, QCoreApplication::translate("SessionEnd", "変更後の一覧は %1 に残しました (次の"
                                                            "起動のときにもお知らせします)。")
                      .arg(nativePathToDisplay(copy)));
    } else {
        text = joinSentences(
            text, QCoreApplication::translate("SessionEnd",
                                              "変更後の一覧を %1 に残すこともできませんでした: %2")
                      .arg(nativePathToDisplay(rescueFolderNativePath()), reason));
    }
    dialogs_.showMessage(text);
}

void SessionEnd::endSession()
{
    // Any box still open is closed; a close that was waiting on one goes on from there, the
    // unattended way, and ends the program itself.
    dialogs_.setUnattended();
    dialogs_.closeOpenBoxes();
    if (closing_ || closed_)
        return;
    closed_ = true;
    saveListOrKeepRescueCopy(true);
    dialogs_.safeCall([this] { saveSettings(); });
    endProgram_();
}

void SessionEnd::closeFromTerminal()
{
    if (closing_ || closed_ || QApplication::activeModalWidget())
        return;
    mainWindow_.close();
}

void SessionEnd::saveBeforeUnexpectedExit()
{
    if (closed_)
        return;
    closed_ = true;
    dialogs_.setUnattended();
    if (persons_.changed())
        saveListOrKeepRescueCopy(false);
}
