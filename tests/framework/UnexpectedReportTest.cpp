// SPDX-License-Identifier: MIT
// A test that is not built on the whole program still never waits for a user: a report, a
// question or a notice it did not expect fails it with the message's text instead of opening a
// modal box that would sit there until the test runner's timeout.
#include <stdexcept>
#include <vector>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include "base/Cp932.h"
#include "base/Exceptions.h"
#include "framework/Window.h"
#include "support/BoxAnswerer.h"
#include "support/Fixtures.h"

namespace {

// Closes any modal box that opens anyway and notes its text, so that a fault here fails quickly
// rather than waiting for the timeout.
class NoBoxOpens : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_TRUE(boxes_.empty()) << "a modal box opened"; }

    std::vector<QString> boxes_;
    testsupport::BoxAnswerer closer_{0, [this](QWidget* box) {
                                         boxes_.push_back(box->windowTitle());
                                         box->close();
                                         return true;
                                     }};
};

TEST_F(NoBoxOpens, AnErrorReportFailsTheTestWithItsText)
{
    EXPECT_NONFATAL_FAILURE(
        testsupport::testDialogs().showMessage(QString::fromUtf8("保存できません")),
        "unexpected error report: 保存できません");
    EXPECT_NONFATAL_FAILURE(testsupport::testDialogs().showError(
                                ConversionError(QString::fromUtf8("'x' は整数ではありません"))),
                            "unexpected error report: 'x' は整数ではありません");
}

// The error of a real button's handler, reported as the program reports it.
TEST_F(NoBoxOpens, AHandlersErrorFromARealClickFailsTheTest)
{
    Window form(testsupport::testDialogs(), 200, 100);
    QPushButton* button = makeButton(&form, 10, 10, 80, 25, "実 行", "");
    QObject::connect(button, &QPushButton::clicked, &form, [] {
        testsupport::testDialogs().safeCall([] { throw std::runtime_error("handler failed"); });
    });
    form.showInFront();
    EXPECT_NONFATAL_FAILURE(QTest::mouseClick(button, Qt::LeftButton),
                            "unexpected error report: handler failed");
}

// Unanswered questions keep things as they are.
TEST_F(NoBoxOpens, QuestionsFailTheTestAndAreAnsweredWithStay)
{
    bool leave = true;
    EXPECT_NONFATAL_FAILURE(leave = testsupport::testDialogs().choose(
                                QString::fromUtf8("終了しますか"), QString::fromUtf8("戻る"),
                                QString::fromUtf8("終了")),
                            "unexpected question: 終了しますか");
    EXPECT_FALSE(leave);
    bool goOn = true;
    EXPECT_NONFATAL_FAILURE(goOn = testsupport::testDialogs().confirm(
                                QString::fromUtf8("削除しますか"), QString::fromUtf8("削除")),
                            "unexpected question: 削除しますか");
    EXPECT_FALSE(goOn);
}

TEST_F(NoBoxOpens, NoticesAndSaveDialogsFailTheTest)
{
    EXPECT_NONFATAL_FAILURE(testsupport::testDialogs().inform(QString::fromUtf8("印刷しました")),
                            "unexpected notice: 印刷しました");
    QString chosen = QStringLiteral("not asked");
    EXPECT_NONFATAL_FAILURE(chosen = testsupport::testDialogs().askSaveFileName(
                                QString::fromUtf8("保存"), QStringLiteral("/nowhere/a.pdf"),
                                QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf")),
                            "unexpected save dialog at /nowhere/a.pdf");
    EXPECT_TRUE(chosen.isEmpty());
}

} // namespace
