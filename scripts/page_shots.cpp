// Writes a PNG of every registered screen into a folder: "<number>_<name>.png".
// Usage: page_shots [folder]   (run offscreen: QT_QPA_PLATFORM=offscreen)
#include "messages.h"
#include "module1.h"
#include "screen.h"
#include "settings_database.h"
#include "showing.h"
#include "startup.h"

#include <QApplication>
#include <QDir>
#include <QSet>
#include <QTemporaryDir>
#include <cstdio>

// The offscreen platform warns about window calls it cannot carry out; nothing to see there.
static void quietOffscreen(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (!message.startsWith(u"This plugin does not support"))
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

int main(int argc, char* argv[])
{
    qInstallMessageHandler(quietOffscreen);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Simpanel"));
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("shots");
    QDir().mkpath(folder);
    QTemporaryDir settings; // the pages read a fresh settings file, not the user's
    setSettingsFolder(settings.path());
    setMessageHook([](const QString&, const QString&) {});
    startUp();

    QSet<Screen*> written;
    int count = 0;
    for (int n = 0; n <= kLastScreenNumber; ++n) {
        Screen* screen = shared().frmScreens[size_t(n)];
        if (!screen || written.contains(screen))
            continue;
        written.insert(screen);
        ShowScreen(n);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        const QString file = QStringLiteral("%1/%2_%3.png").arg(folder).arg(n, 3, 10, QChar(u'0')).arg(screen->objectName());
        if (!screen->grab().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
        ++count;
    }
    std::printf("%d pages written to %s\n", count, qPrintable(folder));
    std::fflush(stdout);
    endProgram();
}
