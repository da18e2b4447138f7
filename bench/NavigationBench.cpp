// SPDX-License-Identifier: MIT
// Date navigation on the main window with a full person list, each case timed through the real
// controls:
//   StepRightClick        "→" clicked until the click has
//   returned,
//                         which is when the chart on the window's backing image is redrawn;
//   StepRightShown        the same click until the chart view's paint that shows it has
//                         completed (the labels that changed are painted in the same pass);
//   ShiftDownShown        Shift+Down as key events into the window (twelve month steps, twelve
//                         redraws) until the chart view's paint has completed;
//   Each "Shown" case also counts the chart's draws per step: the command's own (one for a
//   step, twelve for Shift+Down) and one more for each time the view had to make its image
//   anew and have the whole chart drawn again.
//   FloorCurves           the yardstick: the same three curves' line segments drawn with a bare
//                         QPainter into an image of the window's client size. StepRightClick
//                         also draws it once after each click, and its ratio is taken against
//                         those, so that a machine that slows down mid-run moves both alike.
//   FloorStepShown        the yardstick of a painted step: a bare QWidget of the window's size
//                         showing the floor's curves image, with five QLabels where the main
//                         window has its labels; each step draws the curves, gives the labels
//                         the texts of the next day and runs until the widget has painted.
// The last lines give each case's median and its ratio to the floor's (to twelve floors' for
// Shift+Down), in wall time and in the processor time of the thread, and the painted step
// against the bare painted step.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "windows/ChartView.h"
#include "windows/MainWindow.h"
#include "framework/CaptionLabel.h"
#include "model/Biorhythm.h"
#include "support/BenchMain.h"
#include "support/FullList.h"
#include "support/Median.h"
#include "support/PaintCounter.h"
#include "support/ProgramAccess.h"

namespace {

using Clock = std::chrono::steady_clock;

// Keeps the walk through the calendar away from its end.
void BackToTodayWhenFarOut()
{
    if (theProgram().selectedDate().date().year() > 9000) {
        Control<QPushButton>(theMainWindow(), "todayButton")->click();
        ProcessEvents();
    }
}

double ThreadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The start of one timed step: wall clock, and the processor time of this thread (everything
// here, painting included, runs on it), which other programs on a busy machine do not inflate.
struct Stopwatch {
    Clock::time_point wall = Clock::now();
    double cpu = ThreadCpuSeconds();
};

// The times of one case's last run, for the ratios at the end: medians, which a busy machine
// moves less than means.
struct Samples {
    std::vector<double> wall;
    std::vector<double> cpu;
    void Start()
    {
        wall.clear();
        cpu.clear();
    }
    void Add(benchmark::State& state, const Stopwatch& start)
    {
        state.SetIterationTime(Add(start));
    }
    // Returns the wall time of the sample.
    double Add(const Stopwatch& start)
    {
        const double s = std::chrono::duration<double>(Clock::now() - start.wall).count();
        wall.push_back(s);
        cpu.push_back(ThreadCpuSeconds() - start.cpu);
        return s;
    }
    void Finish(benchmark::State& state) const
    {
        state.counters["median_us"] = Median(wall) * 1e6;
        state.counters["median_cpu_us"] = Median(cpu) * 1e6;
    }
};

Samples stepClick, stepShown, shiftDown, floorCurves, floorBesideClick, floorStepShown;
double stepShownDraws = 0, shiftDownDraws = 0;

// Counts the times the chart view makes its image anew (and has the whole chart drawn again)
// while it lives.
class ImageRenewals {
public:
    ImageRenewals()
        : connection_(QObject::connect(
              Control<ChartView>(theMainWindow(), "chartView"), &ChartView::imageRenewed,
              Control<ChartView>(theMainWindow(), "chartView"), [this] { ++runs; }))
    {
    }
    ~ImageRenewals() { QObject::disconnect(connection_); }
    int runs = 0;

private:
    QMetaObject::Connection connection_;
};

// The floor's work: the curves of the month the window shows, with its geometry (one point
// per pixel column), drawn with a bare QPainter into an image of the window's size.
class Floor {
public:
    Floor() : image_(theMainWindow()->size(), QImage::Format_RGB32)
    {
        const double L = theMainWindow()->chartLayout().left,
                     M = theMainWindow()->chartLayout().midY,
                     A = theMainWindow()->chartLayout().amplitude,
                     W = theMainWindow()->chartLayout().dayWidth;
        const double phases[3] = {theMainWindow()->chartLayout().phases[0],
                                  theMainWindow()->chartLayout().phases[1],
                                  theMainWindow()->chartLayout().phases[2]};
        const double columns = theMainWindow()->chartLayout().monthDays * W;
        for (int i = 0; i < 3; ++i) {
            curves_[i].emplace_back(int(L), int(M - std::sin(phases[i]) * A));
            for (int x = 0; x < columns; ++x)
                curves_[i].emplace_back(
                    int(x + L),
                    int(M - std::sin(x * FullTurn / W / Cycles[i].period + phases[i]) * A));
        }
        image_.fill(Qt::white);
    }

    void Draw()
    {
        {
            QPainter painter(&image_);
            for (int i = 0; i < 3; ++i) {
                painter.setPen(QColor::fromRgb(Cycles[i].color));
                const std::vector<QPoint>& points = curves_[i];
                for (size_t k = 1; k < points.size(); ++k)
                    painter.drawLine(points[k - 1], points[k]);
            }
        }
        benchmark::DoNotOptimize(image_.constBits());
    }

    const QImage& Image() const { return image_; }

    double Segments() const
    {
        return double(curves_[0].size() + curves_[1].size() + curves_[2].size() - 3);
    }

private:
    QImage image_;
    std::vector<QPoint> curves_[3];
};

void StepRightClick(benchmark::State& state)
{
    StartProgramWithFullList();
    Floor floor;
    stepClick.Start();
    floorBesideClick.Start();
    QPushButton* nextDay = Control<QPushButton>(theMainWindow(), "nextDayButton");
    for (auto _ : state) {
        BackToTodayWhenFarOut();
        const Stopwatch start;
        nextDay->click();
        stepClick.Add(state, start);
        ProcessEvents();
        // The floor once between two clicks, so that both see the machine in the same state.
        const Stopwatch floorStart;
        floor.Draw();
        floorBesideClick.Add(floorStart);
    }
    stepClick.Finish(state);
}

// The bare window of the painted step's floor: the curves image shown as it is, and five plain
// labels at the main window's places.
class FloorWindow : public QWidget {
public:
    explicit FloorWindow(const QImage& image) : image_(image)
    {
        setFixedSize(theMainWindow()->size());
        setFont(theMainWindow()->font());
        const MainWindow* main = theMainWindow();
        for (const char* name : {"personNameLabel", "birthdayLabel", "selectedDateLabel",
                                 "greetingLabel", "daysLivedLabel"}) {
            const CaptionLabel* label = Control<CaptionLabel>(main, name);
            auto* plain = new QLabel(label->text(), this);
            plain->setFont(label->font());
            plain->move(label->pos());
            plain->adjustSize();
            labels_.push_back(plain);
        }
        chart_ = Control<ChartView>(theMainWindow(), "chartView")->geometry();
    }

    // The next day's texts in each label, and the chart's part repainted.
    void step(int day)
    {
        const QString n = QString::number(day);
        const QString texts[5] = {QStringLiteral("Wendrel 様"),
                                  QString::fromUtf8("誕生日：1990/10/02"),
                                  QStringLiteral("2024/10/%1 [土] 作成").arg(n), QString(),
                                  QString::fromUtf8("祝： 生誕 %1 日").arg(12000 + day)};
        for (int i = 0; i < 5; ++i)
            if (labels_[i]->text() != texts[i]) {
                labels_[i]->setText(texts[i]);
                labels_[i]->adjustSize();
            }
        update(chart_);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(0, 0, image_);
    }

private:
    const QImage& image_;
    std::vector<QLabel*> labels_;
    QRect chart_;
};

void FloorStepShown(benchmark::State& state)
{
    StartProgramWithFullList();
    Floor floor;
    FloorWindow window(floor.Image());
    window.move(theMainWindow()->pos());
    window.show();
    ProcessEvents();
    PaintCounter counter(&window);
    floorStepShown.Start();
    int day = 0;
    for (auto _ : state) {
        const int seen = counter.paints;
        const Stopwatch start;
        floor.Draw();
        window.step(++day % 28 + 1);
        if (!counter.WaitBeyond(seen)) {
            state.SkipWithError("the bare window never painted");
            break;
        }
        floorStepShown.Add(state, start);
    }
    window.hide();
    floorStepShown.Finish(state);
}

void StepRightShown(benchmark::State& state)
{
    StartProgramWithFullList();
    PaintCounter counter(Control<ChartView>(theMainWindow(), "chartView"));
    QPushButton* nextDay = Control<QPushButton>(theMainWindow(), "nextDayButton");
    stepShown.Start();
    int steps = 0, renewals = 0;
    for (auto _ : state) {
        BackToTodayWhenFarOut();
        const int seen = counter.paints;
        ImageRenewals renewed;
        const Stopwatch start;
        nextDay->click();
        if (!counter.WaitBeyond(seen)) {
            state.SkipWithError("the window never painted");
            break;
        }
        stepShown.Add(state, start);
        ++steps;
        renewals += renewed.runs;
    }
    stepShownDraws = steps ? 1 + double(renewals) / steps : 0;
    state.counters["draws"] = stepShownDraws;
    stepShown.Finish(state);
}

void ShiftDownShown(benchmark::State& state)
{
    StartProgramWithFullList();
    PaintCounter counter(Control<ChartView>(theMainWindow(), "chartView"));
    QWidget* target =
        theMainWindow()->focusWidget() ? theMainWindow()->focusWidget() : theMainWindow();
    QKeyEvent shiftPress(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    QApplication::sendEvent(target, &shiftPress);
    shiftDown.Start();
    int months = 0, steps = 0, renewals = 0;
    for (auto _ : state) {
        BackToTodayWhenFarOut();
        const int seen = counter.paints;
        ImageRenewals renewed;
        const int monthBefore = theProgram().selectedDate().date().year() * 12 +
                                theProgram().selectedDate().date().month();
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::ShiftModifier);
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_Down, Qt::ShiftModifier);
        const Stopwatch start;
        QApplication::sendEvent(target, &down);
        QApplication::sendEvent(target, &up);
        if (!counter.WaitBeyond(seen)) {
            state.SkipWithError("the window never painted");
            break;
        }
        shiftDown.Add(state, start);
        months = theProgram().selectedDate().date().year() * 12 +
                 theProgram().selectedDate().date().month() - monthBefore;
        ++steps;
        renewals += renewed.runs;
    }
    shiftDownDraws = steps ? 12 + double(renewals) / steps : 0;
    state.counters["draws"] = shiftDownDraws;
    QKeyEvent shiftRelease(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
    QApplication::sendEvent(target, &shiftRelease);
    if (months != 12)
        state.SkipWithError("Shift+Down did not step twelve months");
    state.counters["months"] = months;
    shiftDown.Finish(state);
}

void FloorCurves(benchmark::State& state)
{
    StartProgramWithFullList();
    Floor floor;
    floorCurves.Start();
    for (auto _ : state) {
        const Stopwatch start;
        floor.Draw();
        floorCurves.Add(state, start);
    }
    state.counters["segments"] = floor.Segments();
    floorCurves.Finish(state);
}

BENCHMARK(FloorCurves)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(FloorStepShown)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(StepRightClick)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(StepRightShown)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(ShiftDownShown)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The ratios, as the last lines of the run. The click is set against the floor drawn between
// the clicks; the other cases against the floor's own run.
struct Summary {
    ~Summary()
    {
        const auto line = [](const char* what, const Samples& samples, const Samples& floor,
                             double floors) {
            const double floorWall = Median(floor.wall), floorCpu = Median(floor.cpu);
            const double wall = Median(samples.wall), cpu = Median(samples.cpu);
            if (wall > 0 && floorWall > 0 && floorCpu > 0)
                std::printf("navigation %-28s %7.1f us  floor %7.1f us  ratio %.2f  "
                            "(processor time %.1f us / %.1f us, ratio %.2f)\n",
                            what, wall * 1e6, floorWall * floors * 1e6, wall / (floorWall * floors),
                            cpu * 1e6, floorCpu * floors * 1e6, cpu / (floorCpu * floors));
        };
        line("step, click (image redrawn):", stepClick, floorBesideClick, 1);
        line("step, until painted:", stepShown, floorCurves, 1);
        line("Shift+Down, until painted:", shiftDown, floorCurves, 12);
        line("bare step, until painted:", floorStepShown, floorCurves, 1);
        line("step, until painted, vs bare:", stepShown, floorStepShown, 1);
        std::printf("navigation chart draws per step: %.2f; per Shift+Down: %.2f\n", stepShownDraws,
                    shiftDownDraws);
    }
} summary;

} // namespace

WENDREL_BENCH_MAIN()
