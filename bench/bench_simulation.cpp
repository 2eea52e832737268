// The reading simulation: the cost of one cycle including the repaint of the visible screen,
// and the cadence of the cycles over real time with the CPU time the whole program takes while
// it sits on the single-channel screen. Each figure stands beside a bare Qt window started the
// same way in the same run: one text box whose text changes on a 2000 ms precise timer.
// Prints figures; never fails.
//   bench_simulation [SECONDS [BARE_SECONDS]]   cadence run of the program (default 20 s) and,
//                                              first, of the bare window (default the same, at most 20 s)
// Runs offscreen unless QT_QPA_PLATFORM says otherwise.
#include "random_source.h"
#include "reading_simulation.h"
#include "screen.h"
#include "showing.h"
#include "startup.h"
#include "timing.h"
#include "widgets.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

constexpr int kCostRuns = 500;
constexpr double kGoalDeviationMs = 5.0;
constexpr double kGoalCpuPercent = 0.2;

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Counts the paint events of the whole program, to show that a measured step painted.
class PaintCounter : public QObject {
public:
    long long paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

PaintCounter* g_paints = nullptr;

// One step followed by the event delivery that paints what it changed; median over many.
void measureCost(const char* what, const std::function<void()>& step)
{
    std::vector<double> us;
    us.reserve(kCostRuns);
    const long long paintsBefore = g_paints->paints;
    QElapsedTimer timer;
    for (int run = 0; run < kCostRuns; ++run) {
        timer.start();
        step();
        QCoreApplication::processEvents();
        us.push_back(double(timer.nsecsElapsed()) / 1e3);
    }
    std::sort(us.begin(), us.end());
    std::printf("%-46s median %8.1f us   min %8.1f   90%% %8.1f   max %8.1f   paints/step %.1f\n", what,
                us[kCostRuns / 2], us.front(), us[kCostRuns * 9 / 10], us.back(),
                double(g_paints->paints - paintsBefore) / kCostRuns);
}

// Records the moments of a periodic event, from its first occurrence on, for a span of real time.
struct Cadence {
    QElapsedTimer clock;
    std::vector<double> at; // ms
    double cpuStart = 0;
    double cpuEnd = 0;
    double wallMs = 0;

    void tick()
    {
        if (at.empty()) {
            clock.start();
            cpuStart = cpuSeconds();
        }
        at.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    void finish()
    {
        cpuEnd = cpuSeconds();
        wallMs = double(clock.nsecsElapsed()) / 1e6;
    }
};

void report(const char* what, const Cadence& c, int periodMs)
{
    if (c.at.size() < 2) {
        std::printf("%-22s too few ticks (%zu)\n", what, c.at.size());
        return;
    }
    std::vector<double> intervals;
    double worstOffGrid = 0;
    for (size_t i = 1; i < c.at.size(); ++i) {
        intervals.push_back(c.at[i] - c.at[i - 1]);
        worstOffGrid = std::max(worstOffGrid, std::abs(c.at[i] - double(i) * periodMs));
    }
    std::vector<double> sorted = intervals;
    std::sort(sorted.begin(), sorted.end());
    const double drift = c.at.back() - double(c.at.size() - 1) * periodMs;
    const double worstDeviation = std::max(std::abs(sorted.front() - periodMs), std::abs(sorted.back() - periodMs));
    const double cpuPercent = 100.0 * (c.cpuEnd - c.cpuStart) / (c.wallMs / 1000.0);
    std::printf("%-22s %5zu intervals   min %9.3f ms   median %9.3f   max %9.3f   (goal %d +- %.0f ms: %s)\n", what,
                intervals.size(), sorted.front(), sorted[sorted.size() / 2], sorted.back(), periodMs,
                kGoalDeviationMs, worstDeviation <= kGoalDeviationMs ? "met" : "NOT met");
    std::printf("%-22s drift over the run %+8.3f ms   farthest off the %d ms grid %7.3f ms\n", "", drift, periodMs,
                worstOffGrid);
    std::printf("%-22s CPU %.3f s in %.1f s of real time = %.4f %% of one core   (goal < %.1f %%: %s)\n", "",
                c.cpuEnd - c.cpuStart, c.wallMs / 1000.0, cpuPercent, kGoalCpuPercent,
                cpuPercent < kGoalCpuPercent ? "met" : "NOT met");
}

// Runs the event loop for a span of real time.
void runFor(double seconds)
{
    QTimer::singleShot(int(seconds * 1000), qApp, [] { QCoreApplication::exit(0); }); // quit() would ask the panel pages to close
    QCoreApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    const double seconds = argc > 1 ? std::atof(argv[1]) : 20.0;
    const double bareSeconds = argc > 2 ? std::atof(argv[2]) : std::min(seconds, 20.0);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Simpanel"));
    QApplication::setQuitOnLastWindowClosed(false);
    g_paints = new PaintCounter;
    app.installEventFilter(g_paints);
    const int periodMs = timing().cycleMs;
    std::printf("platform %s; cycle %d ms; cadence runs: bare window %.0f s, program %.0f s\n\n",
                qPrintable(QGuiApplication::platformName()), periodMs, bareSeconds, seconds);

    // The bare window: one text box on a plain widget of the panel's size.
    auto* bare = new QWidget;
    bare->setFixedSize(332, 249);
    auto* box = new QLineEdit(bare);
    box->setGeometry(44, 32, 213, 106);
    box->setMaxLength(4);
    box->setFocusPolicy(Qt::NoFocus); // no blinking caret: the box only shows a reading
    bare->show();
    QCoreApplication::processEvents();
    int bareCount = 0;
    std::printf("Cost of one step, with the repaint it causes (%d steps)\n", kCostRuns);
    measureCost("bare window: one box's text", [&] { box->setText(QString::number(4.21 + (++bareCount % 9) / 100.0)); });

    // Its cadence, before the program exists: a precise timer that changes the box's text.
    Cadence plain;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        box->setText(QString::number(4.21 + (++bareCount % 9) / 100.0));
        plain.tick();
    });
    tick.start(periodMs);
    plain.tick();
    runFor(bareSeconds);
    plain.finish();
    tick.stop();
    bare->hide();

    // The program, started as main() starts it, on the single-channel screen.
    startUp();
    QCoreApplication::processEvents();
    Screen* single = screenNamed(QStringLiteral("main_screen_view1"));
    auto* simulation = single->control<cntlGetNum>(QStringLiteral("cntlGetNum1"));
    measureCost("one cycle, single-channel screen shown", [&] { simulation->runCycle(); });
    ShowScreen(1);
    QCoreApplication::processEvents();
    measureCost("one cycle, overview shown", [&] { simulation->runCycle(); });
    measureCost("one cycle's texts only (pure function)", [&] { readingCycle(drawDigits(Rnd)); });
    switchToScreen(single);
    QCoreApplication::processEvents();
    QWidget* alarmKey = single->control(QStringLiteral("Error"));
    measureCost("blink: alarm key hidden or shown again", [&] { alarmKey->setVisible(alarmKey->isHidden()); });
    alarmKey->show();
    std::printf("\n");

    // Its cadence while it sits on the single-channel screen (blink and cycle only).
    Cadence program;
    QObject::connect(simulation, &cntlGetNum::newCycle, [&] { program.tick(); });
    runFor(seconds + periodMs / 1000.0);
    program.finish();

    std::printf("Cadence of the cycles over real time\n");
    report("program, screen 0", program, periodMs);
    report("bare window", plain, periodMs);
    std::fflush(stdout);
    std::_Exit(0); // the program's own end: nothing to tear down
}
