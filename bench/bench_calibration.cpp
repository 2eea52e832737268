// Times one step of a calibration run (value text, append to the graph, repaint) early in a
// run and after 30,000 points of the same run, and measures what 32,767 points cost in memory.
// Beside it, the repaint of a bare widget of the graph's size. Prints figures; never fails.
#include "graph.h"
#include "module1.h"
#include "run_pages.h"
#include "settings_database.h"
#include "showing.h"
#include "startup.h"
#include "timing.h"
#include "widgets.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kSamples = 61;       // steps timed around each mark
constexpr double kGoalRatio = 1.2; // the step at 30,000 points against the step at 100
constexpr double kGoalMemoryMb = 2.0;

struct Figures {
    double median, low, high;
};

Figures measure(const std::function<void()>& work)
{
    std::vector<double> us;
    QElapsedTimer timer;
    for (int i = 0; i < kSamples; ++i) {
        timer.start();
        work();
        us.push_back(double(timer.nsecsElapsed()) / 1e3);
    }
    std::sort(us.begin(), us.end());
    return {us[us.size() / 2], us.front(), us[us.size() * 9 / 10]};
}

void print(const char* what, const Figures& f)
{
    std::printf("%-46s median %8.1f us   min %8.1f   90%% %8.1f\n", what, f.median, f.low, f.high);
}

double residentMb()
{
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir settings;
    setSettingsFolder(settings.path()); // no user file is touched

    // The steps are driven by hand: the page's own step timer and the simulation stay quiet.
    timing().stepMs = 1 << 30;
    timing().cycleMs = 1 << 30;
    startUp();
    QCoreApplication::processEvents();

    auto* page = qobject_cast<RunPage*>(shared().frmScreens[30]);
    TrendGraph* graph = page->graph();
    TextBox* value = page->control<TextBox>(QStringLiteral("Text1"));
    const double memoryBefore = residentMb();
    ShowScreen(30);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(); // the activation draws point 1
    std::printf("span run page, graph %dx%d px, platform %s\n", graph->width(), graph->height(),
                qPrintable(QGuiApplication::platformName()));

    const auto step = [&] {
        page->tmrDelay_Timer();
        value->repaint();
        graph->repaint();
    };
    const auto stepTo = [&](int points) {
        while (graph->pointCount() < points)
            page->tmrDelay_Timer();
    };

    stepTo(100 - kSamples / 2);
    const Figures early = measure(step);
    const qsizetype earlyPoint = graph->pointCount() - kSamples / 2;
    stepTo(30000 - kSamples / 2);
    const Figures late = measure(step);
    const qsizetype latePoint = graph->pointCount() - kSamples / 2;
    stepTo(32767);
    page->tmrDelay_Timer(); // the counter's limit: the run ends without a point
    const qsizetype total = graph->pointCount();
    QCoreApplication::processEvents();
    const double memoryAfter = residentMb();

    QWidget bare;
    bare.setFixedSize(graph->size());
    bare.show();
    QCoreApplication::processEvents();
    const Figures bareRepaint = measure([&] { bare.repaint(); });

    char what[80];
    std::snprintf(what, sizeof what, "run step at point %lld", static_cast<long long>(earlyPoint));
    print(what, early);
    std::snprintf(what, sizeof what, "run step at point %lld", static_cast<long long>(latePoint));
    print(what, late);
    print("bare widget repaint, same size", bareRepaint);
    const double ratio = late.median / early.median;
    std::printf("%-46s %8.2f x   goal <= %.1f x: %s\n", "step at 30,000 against step at 100", ratio, kGoalRatio,
                ratio <= kGoalRatio ? "met" : "NOT met");
    const double growth = memoryAfter - memoryBefore;
    std::printf("%-46s %8.2f MB (resident %.1f -> %.1f MB; graph storage %.2f MB)   goal < %.0f MB: %s\n",
                qPrintable(QStringLiteral("memory growth after %1 points").arg(total)), growth, memoryBefore,
                memoryAfter, double(graph->storageBytes()) / (1024.0 * 1024.0), kGoalMemoryMb,
                growth < kGoalMemoryMb ? "met" : "NOT met");
    return 0;
}
