// SPDX-License-Identifier: MIT
// The window base: outer geometry, the chart view's persistent image, and that no error of a
// hook ever reaches Qt's event loop.
#include "framework/Window.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "base/Cp932.h"
#include "base/Exceptions.h"
#include "support/Child.h"
#include "support/Fixtures.h"
#include "support/HookedWindow.h"
#include "windows/ChartView.h"
#include "support/ProgramAccess.h"

namespace {

// Exercises the window base through real widgets on the Qt event loop. SetUp installs a report
// handler that collects each message in `reports_`, so a test can compare what the dialogs would
// have told the user. Tests build a window from the shared test dialogs, show it, call `pump` so
// that pending show, activation and paint events are handled, and then look at geometry, pixels,
// visibility or the collected reports. The expectations after `pump` depend on that order, because
// showing alone does not guarantee that a paint has happened. TearDown ends each test with a check
// on the reports.
class Form : public ::testing::Test {
protected:
    void SetUp() override
    {
        testAnswers().report = [this](const QString& message) { reports_.push_back(message); };
    }
    void TearDown() override { testsupport::failUnexpectedReports(); }

    // Handling one event can post another, such as a paint after a show, so several rounds are run
    // rather than one.
    static void pump(int rounds = 3)
    {
        for (int i = 0; i < rounds; ++i)
            QApplication::processEvents();
    }

    std::vector<QString> reports_;
};

TEST_F(Form, OuterSizeIsTheClientSizePlusAFixedFrame)
{
    // The constructor takes the client size. The frame adds 8 to the width and 27 to the height,
    // so 300 by 200 gives an outer 308 by 227.
    Window form(testsupport::testDialogs(), 300, 200);
    EXPECT_EQ(form.size(), QSize(300, 200));
    EXPECT_EQ(form.outerWidth(), 308);
    EXPECT_EQ(form.outerHeight(), 227);
    form.move(40, 50);
    // Each setter must move one axis and keep the other: after `move(40, 50)`, a left of 120
    // leaves the top at 50. A negative top is kept as given, not clamped to the screen.
    form.setLeft(120);
    EXPECT_EQ(form.left(), 120);
    EXPECT_EQ(form.top(), 50);
    form.setTop(-10);
    EXPECT_EQ(form.left(), 120);
    EXPECT_EQ(form.top(), -10);
    form.showInFront();
    pump();
    EXPECT_TRUE(form.isVisible());
    // Showing the window must not change the outer size computed while it was still hidden.
    EXPECT_EQ(form.outerWidth(), 308);
    form.hide();
    EXPECT_FALSE(form.isVisible());
}

TEST_F(Form, ChartViewIsAPersistentImageOfItsPartOfTheWindow)
{
    Window form(testsupport::testDialogs(), 40, 30);
    auto* view = new ChartView(&form, form.backgroundColor());
    view->setGeometry(0, 0, 40, 30);
    form.showInFront();
    pump();
    EXPECT_EQ(view->image().size(), QSize(40, 30));
    // The masks drop the alpha byte, so only red, green and blue are compared.
    EXPECT_EQ(view->image().pixel(0, 0) & 0xFFFFFF, form.backgroundColor() & 0xFFFFFF);
    PixelCanvas& canvas = view->canvas();
    canvas.setPenColor(qRgb(255, 0, 0));
    canvas.setBrushColor(qRgb(255, 0, 0));
    canvas.rectangle(10, 10, 20, 20);
    view->imageChanged();
    pump();
    // The window shows what was drawn, and a repaint does not lose it.
    form.repaint();
    pump();
    const QImage shown = form.grab().toImage();
    // (15, 15) lies inside the rectangle from (10, 10) to (20, 20) and (5, 5) outside it, so the
    // pair shows both that the drawing arrived and that it did not spill over the background.
    EXPECT_EQ(shown.pixel(15, 15) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(shown.pixel(5, 5) & 0xFFFFFF, form.backgroundColor() & 0xFFFFFF);
    EXPECT_EQ(view->image().pixel(15, 15) & 0xFFFFFF, 0xFF0000u);
}

TEST_F(Form, ANewChartImageIsDrawnWithinThePaintThatShowsIt)
{
    // Placed away from the window's corner: the drawing speaks the window's coordinates.
    Window form(testsupport::testDialogs(), 40, 30);
    auto* view = new ChartView(&form, form.backgroundColor());
    view->setGeometry(0, 2, 40, 28);
    int drawings = 0;
    // Drawing happens in the signal handler, so a renewed image is filled before the paint under
    // way puts it on the window.
    QObject::connect(view, &ChartView::imageRenewed, view, [&] {
        ++drawings;
        PixelCanvas& c = view->canvas();
        c.setPenColor(qRgb(0, 0, 255));
        c.moveTo(0, 3);
        c.lineTo(40, 3);
        view->imageChanged(); // inside a paint: no further paint is asked for
    });
    form.showInFront();
    pump(10);
    // The count once things have calmed down is the baseline. If drawing asked for another paint
    // with a new image, ten more rounds would raise it.
    const int settled = drawings;
    EXPECT_GE(settled, 1);
    pump(10);
    EXPECT_EQ(drawings, settled);
    EXPECT_EQ(form.grab().toImage().pixel(20, 3) & 0xFFFFFF, 0x0000FFu);
    // The view starts at y = 2, so the line drawn at window row 3 lands in image row 3 - 2 = 1,
    // while the grabbed window shows it at row 3.
    EXPECT_EQ(view->image().pixel(20, 1) & 0xFFFFFF, 0x0000FFu);
}

TEST_F(Form, ErrorsOfHooksAreReportedAndNeverReachQt)
{
    testsupport::HookedWindow form(testsupport::testDialogs(), 40, 30);
    int presses = 0;
    // The thrown int is not derived from std::exception and carries no text, which is the case
    // that must end up as "unknown error".
    form.onKeyPressed = [&](QKeyEvent*) {
        ++presses;
        throw 7;
    };
    form.onKeyReleased = [](QKeyEvent*) {
        throw PrinterError(QString::fromUtf8("印刷に失敗しました"));
    };
    form.onActivated = [] { throw std::runtime_error("activation failed"); };

    form.showInFront();
    QApplication::setActiveWindow(&form);
    pump();
    // A key click is a press followed by a release, so this one call sets off both throwing key
    // hooks.
    QTest::keyClick(&form, Qt::Key_A);
    pump();
    form.repaint();
    pump();

    EXPECT_EQ(presses, 1);
    ASSERT_FALSE(reports_.empty());
    // One press gives exactly one such report. The other two messages are only required to appear,
    // however often their hooks run.
    EXPECT_EQ(std::count(reports_.begin(), reports_.end(), QStringLiteral("unknown error")), 1);
    bool printerError = false, activationError = false;
    for (const QString& r : reports_) {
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
    EXPECT_TRUE(testsupport::testDialogs().safeCall([] {}));
    EXPECT_FALSE(testsupport::testDialogs().safeCall(
        [] { throw ConversionError(QString::fromUtf8("'x' は整数ではありません")); }));
    // Comparing the whole list also proves that the first call, whose handler finished, reported
    // nothing.
    EXPECT_EQ(reports_, std::vector<QString>{QString::fromUtf8("'x' は整数ではありません")});
}

TEST_F(Form, ClosingADialogOnlyHidesIt)
{
    // Not QDialog's close, which rejects: no action of the dialog runs, its Escape's included.
    testsupport::HookedWindow opener(testsupport::testDialogs(), 100, 80);
    testsupport::HookedDialog form(testsupport::testDialogs(), opener, 40, 30);
    int escapes = 0;
    form.setDialogKeys({}, [&] { ++escapes; });
    opener.showInFront();
    form.showInFront();
    pump();
    EXPECT_TRUE(form.close());
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(opener.isVisible());
    EXPECT_EQ(escapes, 0);
}

TEST_F(Form, TheMainWindowsKindClosesOnlyWhereItAgrees)
{
    testsupport::HookedWindow form(testsupport::testDialogs(), 40, 30);
    bool agree = false;
    int asked = 0;
    // `agree` is captured by reference, so changing it between the two close calls changes the
    // answer of the same hook.
    form.onMayClose = [&] {
        ++asked;
        return agree;
    };
    form.showInFront();
    pump();
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());
    agree = true;
    EXPECT_TRUE(form.close());
    EXPECT_FALSE(form.isVisible());
    // Each close asks the hook once, the refused one as well as the accepted one.
    EXPECT_EQ(asked, 2);
}

} // namespace

namespace {

// Controls are found by the names the window gives them; a name the window lacks, or a control
// of another type, fails the test at the lookup instead of leaving a null pointer behind.
TEST_F(Form, ControlsAreFoundByTheirObjectNamesAndOnlyAsTheirType)
{
    testsupport::HookedWindow window(testsupport::testDialogs(), 100, 50);
    QPushButton* button = makeButton(&window, 0, 0, 40, 20, "決 定", "");
    auto* panel = new QWidget(&window);
    testsupport::HookedWindow::nameControls({{button, "confirmButton"}, {panel, "optionsPanel"}});
    EXPECT_EQ(child<QPushButton>(&window, "confirmButton"), button);
    EXPECT_EQ(child<QWidget>(&window, "optionsPanel"), panel);
    // The first name belongs to no control. The second belongs to a plain QWidget, which must not
    // be returned as a QPushButton.
    for (const char* name : {"cancelButton", "optionsPanel"}) {
        SCOPED_TRACE(name);
        bool thrown = false;
        // The lookup both records a test failure and throws. The macro takes in the expected
        // failure, and the inner catch keeps the exception from leaving the statement. `thrown` is
        // checked only afterwards, since a failed check inside the macro would be intercepted too.
        EXPECT_NONFATAL_FAILURE(
            {
                try {
                    child<QPushButton>(&window, name);
                } catch (const std::logic_error&) {
                    thrown = true;
                }
            },
            "of type QPushButton");
        EXPECT_TRUE(thrown);
    }
}

} // namespace
