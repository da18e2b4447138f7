// SPDX-License-Identifier: MIT
// The window base: outer geometry, the persistent canvas, and that no error of a handler ever
// reaches Qt's event loop.
#include "framework/Form.h"

#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>

#include "base/Cp932.h"
#include "base/Exceptions.h"
#include "support/Fixtures.h"
#include "support/ProgramAccess.h"

namespace {

// Creates real windows, lets Qt process their events and checks geometry, pixels and visibility.
// Before each test the fixture redirects error reports into a list, so a test can throw from a
// handler and then look for the message there. Tests that show a window run a few rounds of the
// event loop before they look at the result.
class Form : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The lambda refers to this fixture object, which GoogleTest creates anew for each test,
        // so it must not be called once the test is over.
        TestAnswers().report = [this](const QString& message) { reports.push_back(message); };
    }
    void TearDown() override { testsupport::FailUnexpectedReports(); }

    // Handling one event can post further ones, hence several rounds; the fixed number keeps a
    // window that repaints forever from hanging the test.
    static void Pump(int rounds = 3)
    {
        for (int i = 0; i < rounds; ++i)
            QApplication::processEvents();
    }

    std::vector<QString> reports;
};

TEST_F(Form, OuterSizeIsTheClientSizePlusAFixedFrame)
{
    TForm form(testsupport::TestDialogs(), TForm::Kind::Dialog, 300, 200);
    EXPECT_EQ(form.size(), QSize(300, 200));
    // The frame adds 8 to the width and 27 to the height: 300 by 200 becomes 308 by 227, even
    // before the window is shown.
    EXPECT_EQ(form.Width(), 308);
    EXPECT_EQ(form.Height(), 227);
    form.move(40, 50);
    // Moving one coordinate must leave the other alone: top stays at 50 here, and left stays at
    // 120 below.
    form.SetLeft(120);
    EXPECT_EQ(form.Left(), 120);
    EXPECT_EQ(form.Top(), 50);
    form.SetTop(-10);
    EXPECT_EQ(form.Left(), 120);
    EXPECT_EQ(form.Top(), -10);
    form.Show();
    Pump();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.Width(), 308);
    form.Hide();
    EXPECT_FALSE(form.isVisible());
}

TEST_F(Form, CanvasIsAPersistentImageOfTheClientArea)
{
    TForm form(testsupport::TestDialogs(), TForm::Kind::Dialog, 40, 30);
    TCanvas* canvas = form.Canvas();
    EXPECT_EQ(form.Canvas(), canvas);
    EXPECT_EQ(form.CanvasImage().size(), QSize(40, 30));
    EXPECT_EQ(form.CanvasImage().pixel(0, 0) & 0xFFFFFF, form.BackgroundColor() & 0xFFFFFF);
    canvas->PenColor = qRgb(255, 0, 0);
    canvas->BrushColor = qRgb(255, 0, 0);
    canvas->Rectangle(10, 10, 20, 20);
    form.CanvasChanged();
    form.Show();
    Pump();
    // The window shows what was drawn, and a repaint does not lose it.
    form.repaint();
    Pump();
    const QImage shown = form.grab().toImage();
    // (15, 15) lies inside the red rectangle and (5, 5) outside it, so both the drawing and the
    // untouched background are checked.
    EXPECT_EQ(shown.pixel(15, 15) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(shown.pixel(5, 5) & 0xFFFFFF, form.BackgroundColor() & 0xFFFFFF);
    EXPECT_EQ(form.CanvasImage().pixel(15, 15) & 0xFFFFFF, 0xFF0000u);
}

TEST_F(Form, PaintHandlerDrawsIntoTheImageThatIsShown)
{
    TForm form(testsupport::TestDialogs(), TForm::Kind::Dialog, 40, 30);
    int paints = 0;
    form.OnPaint = [&] {
        ++paints;
        TCanvas* c = form.Canvas();
        c->PenColor = qRgb(0, 0, 255);
        c->MoveTo(0, 3);
        c->LineTo(40, 3);
        form.CanvasChanged(); // inside a paint: no further paint is asked for
    };
    form.Show();
    Pump(10);
    // If CanvasChanged() asked for another paint from inside a paint, the count would go on rising
    // during the next ten rounds.
    const int settled = paints;
    EXPECT_GE(settled, 1);
    Pump(10);
    EXPECT_EQ(paints, settled);
    EXPECT_EQ(form.grab().toImage().pixel(20, 3) & 0xFFFFFF, 0x0000FFu);
}

TEST_F(Form, ErrorsOfHandlersAreReportedAndNeverReachQt)
{
    TForm form(testsupport::TestDialogs(), TForm::Kind::Dialog, 40, 30);
    int paints = 0;
    form.OnPaint = [&] {
        ++paints;
        throw PrinterError(Cp932FromUtf8("印刷に失敗しました"));
    };
    form.OnActivate = [] { throw std::runtime_error("activation failed"); };
    // An int is not a std::exception and carries no text, so it is reported as "unknown error".
    form.OnCreate = [] { throw 7; };

    // Runs before the window is shown, so its report is the first in the list; the check of
    // reports[0] depends on this order.
    form.RunCreateHandler();
    form.Show();
    QApplication::setActiveWindow(&form);
    Pump();
    form.repaint();
    Pump();

    EXPECT_GE(paints, 1);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports[0], QStringLiteral("unknown error"));
    bool printerError = false, activationError = false;
    // Paint and activation may report in either order and a paint more than once, so the list is
    // searched rather than compared.
    for (const QString& r : reports) {
        printerError = printerError || r == QString::fromUtf8("印刷に失敗しました");
        activationError = activationError || r == QStringLiteral("activation failed");
    }
    EXPECT_TRUE(printerError);
    EXPECT_TRUE(activationError);
    // The window is still there and still paints.
    EXPECT_TRUE(form.isVisible());
}

TEST_F(Form, SafeCallTellsWhetherTheHandlerFinished)
{
    EXPECT_TRUE(testsupport::TestDialogs().safeCall([] {}));
    EXPECT_FALSE(testsupport::TestDialogs().safeCall(
        [] { throw ConversionError(Cp932FromUtf8("'x' は整数ではありません")); }));
    // Exactly one entry: the call that finished reported nothing, and the one that threw was
    // reported once.
    EXPECT_EQ(reports, std::vector<QString>{QString::fromUtf8("'x' は整数ではありません")});
}

TEST_F(Form, ClosingADialogOnlyHidesIt)
{
    TForm form(testsupport::TestDialogs(), TForm::Kind::Dialog, 40, 30);
    bool asked = false;
    form.OnCloseQuery = [&](bool&) { asked = true; };
    form.Show();
    Pump();
    // close() returning true means the close was accepted, yet the close query handler is not
    // asked for this kind of window.
    EXPECT_TRUE(form.close());
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(asked);
}

} // namespace
