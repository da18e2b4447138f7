// SPDX-License-Identifier: MIT
// The boxes once nobody is there to answer (the session is ending, the display is gone):
// messages and notices go to standard error, questions get the answer that lets the end go on
// without starting anything new, and every box that was open when the end began closes with
// that same answer, whatever kind it is.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QWidget>

#include "base/Cp932.h"
#include "base/Exceptions.h"
#include "framework/UserDialogs.h"
#include "support/BoxAnswerer.h"
#include "support/Fixtures.h"

namespace {

QString utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// One kind of box: how it is asked, what it gives back with nobody there to answer, and what
// standard error then says ("" for nothing).
struct BoxCase {
    const char* label;
    std::function<QString(UserDialogs&)> ask;
    const char* answer;
    const char* printed;
};

const BoxCase Boxes[] = {
    {"error report",
     [](UserDialogs& d) {
         d.showError(ConversionError(QString::fromUtf8("'x' は整数ではありません")));
         return QStringLiteral("shown");
     },
     "shown", "wendrel: 'x' は整数ではありません\n"},
    {"message",
     [](UserDialogs& d) {
         d.showMessage(utf8("保存できません"));
         return QStringLiteral("shown");
     },
     "shown", "wendrel: 保存できません\n"},
    // A birthday from the list that would set the terminal's title and colour is shown, not
    // sent; each line of a message is a line of the program's.
    {"message with a name's control characters",
     [](UserDialogs& d) {
         d.showMessage(utf8("Wendrel.dat の 2 行目「\x1b]0;owned\x07\x1b[31m,1,田中」を読めません\n"
                            "変更後の一覧は /tmp/\xc2\x9b"
                            "2J に残しました。"));
         return QStringLiteral("shown");
     },
     "shown",
     "wendrel: Wendrel.dat の 2 行目「^[]0;owned^G^[[31m,1,田中」を読めません\n"
     "wendrel: 変更後の一覧は /tmp/<U+009B>2J に残しました。\n"},
    {"question of the close",
     [](UserDialogs& d) {
         return d.choose(utf8("終了しますか"), utf8("戻る"), utf8("保存せずに終了"))
                    ? QStringLiteral("leave")
                    : QStringLiteral("stay");
     },
     "leave", ""},
    {"yes/no question",
     [](UserDialogs& d) {
         return d.confirm(utf8("PDF ファイルに保存しますか?"), utf8("PDF に保存"))
                    ? QStringLiteral("go on")
                    : QStringLiteral("cancel");
     },
     "cancel", ""},
    {"save dialog",
     [](UserDialogs& d) {
         return d.askSaveFileName(utf8("PDF ファイルに保存"),
                                  QDir::home().filePath(QStringLiteral("a.pdf")),
                                  utf8("PDF ファイル (*.pdf)"), QStringLiteral("pdf"));
     },
     "", ""},
    {"notice",
     [](UserDialogs& d) {
         d.inform(utf8("PDF ファイルに保存しました"));
         return QStringLiteral("shown");
     },
     "shown", "wendrel: PDF ファイルに保存しました\n"},
};

// Answers that fail the test: with nobody there, no box may be asked at all.
DialogAnswers nobodyAsked()
{
    DialogAnswers answers;
    answers.report = [](const QString& m) { ADD_FAILURE() << "reported: " << m.toStdString(); };
    answers.choose = [](const QString& m, const QString&, const QString&) {
        ADD_FAILURE() << "asked: " << m.toStdString();
        return false;
    };
    answers.confirm = [](const QString& m) {
        ADD_FAILURE() << "asked: " << m.toStdString();
        return true;
    };
    answers.saveFileName = [](const QString& path) {
        ADD_FAILURE() << "save dialog at " << path.toStdString();
        return path;
    };
    answers.inform = [](const QString& m) { ADD_FAILURE() << "told: " << m.toStdString(); };
    return answers;
}

TEST(UserDialogs, WithNobodyThereNoBoxIsAskedAndMessagesGoToStandardError)
{
    const DialogAnswers answers = nobodyAsked();
    UserDialogs dialogs(&answers);
    dialogs.setUnattended();
    EXPECT_TRUE(dialogs.unattended());
    for (const BoxCase& c : Boxes) {
        SCOPED_TRACE(c.label);
        ::testing::internal::CaptureStderr();
        const QString answer = c.ask(dialogs);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(answer, utf8(c.answer));
        EXPECT_EQ(said, c.printed);
    }
}

// The real box of each kind is open when the session's end begins: it closes, and the caller
// gets the answer of nobody being there, without anything printed for it.
TEST(UserDialogs, EveryKindOfOpenBoxClosesWhenTheSessionEnds)
{
    for (const BoxCase& c : Boxes) {
        SCOPED_TRACE(c.label);
        UserDialogs dialogs;
        bool boxSeen = false;
        // A box the dialogs did not know of would stay: the answerer fails the test and closes
        // it, so that the test ends.
        testsupport::BoxAnswerer answerer(1, [&](QWidget* box) {
            if (!box->isVisible())
                return false;
            boxSeen = true;
            dialogs.setUnattended();
            dialogs.closeOpenBoxes();
            return true;
        });
        ::testing::internal::CaptureStderr();
        const QString answer = c.ask(dialogs);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(boxSeen);
        EXPECT_EQ(answer, utf8(c.answer));
        EXPECT_EQ(said.find("wendrel:"), std::string::npos) << said;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

} // namespace
