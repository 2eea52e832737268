// Times one full access of the settings database: a read (open, read, close) and a write
// (open, write, close), on a file in a temporary folder. Prints figures; never fails.
#include "settings_database.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kRuns = 200;
constexpr double kGoalMs = 2.0;

void measure(const char* what, const std::function<void(int)>& access)
{
    std::vector<double> ms;
    ms.reserve(kRuns);
    QElapsedTimer timer;
    for (int run = 0; run < kRuns; ++run) {
        timer.start();
        access(run);
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    const double median = ms[kRuns / 2];
    std::printf("%-44s median %7.3f ms   min %7.3f   90%% %7.3f   max %7.3f   goal < %.0f ms: %s\n",
                what, median, ms.front(), ms[kRuns * 9 / 10], ms.back(), kGoalMs,
                median < kGoalMs ? "met" : "NOT met");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The folder to measure in: the first argument, else a temporary folder.
    QTemporaryDir temporary;
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporary.path();
    setSettingsFolder(folder);
    std::printf("settings file: %s, %d runs each\n", qPrintable(settingsFilePath()), kRuns);

    QElapsedTimer created;
    created.start();
    readSetting(positionOf(Setting::AutoReturnTime)); // creates the file when it is missing
    std::printf("%-44s %7.3f ms\n", "first access (file created if missing)",
                double(created.nsecsElapsed()) / 1e6);

    measure("read 1 field (open, read, close)", [](int) { readSetting(positionOf(Setting::AutoReturnTime)); });
    measure("read 3 fields (open, read, close)",
            [](int) { readSettings({Setting::ZeroGas, Setting::SpanGas, Setting::CalTime}); });
    measure("write 1 field (open, write, close)",
            [](int run) { writeSetting(positionOf(Setting::AutoReturnTime), 30 + run % 7, nullptr); });
    writeSetting(positionOf(Setting::AutoReturnTime), 30, nullptr);
    return 0;
}
