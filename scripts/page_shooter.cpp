#include "page_shooter.h"

#include "messages.h"
#include "module1.h"
#include "offscreen_quiet.h"
#include "screen.h"
#include "settings_database.h"
#include "showing.h"
#include "startup.h"
#include "timing.h"

#include <QCoreApplication>
#include <QSet>
#include <QTemporaryDir>

std::vector<PageShot> shootEveryPage()
{
    quietOffscreenWarnings();
    static QTemporaryDir settings; // the pages read a fresh settings file, not the user's
    setSettingsFolder(settings.path());
    setMessageHook([](const QString&, const QString&) {});
    // An hour between readings, steps and blinks: a shot never depends on how fast it was taken.
    constexpr int kStill = 3'600'000;
    timing() = Timing{.cycleMs = kStill, .stepMs = kStill, .blinkUnitMs = kStill};
    startUp();

    std::vector<PageShot> shots;
    QSet<Screen*> taken;
    for (int n = 0; n <= kLastScreenNumber; ++n) {
        Screen* screen = shared().frmScreens[size_t(n)];
        if (!screen || taken.contains(screen))
            continue;
        taken.insert(screen);
        ShowScreen(n);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        shots.push_back({QStringLiteral("%1_%2.png").arg(n, 3, 10, QChar(u'0')).arg(screen->objectName()),
                         screen->grab().toImage()});
    }
    return shots;
}
