// Writes a PNG of every registered screen into a folder: "<number>_<name>.png".
// Usage: page_shots [folder]   (run offscreen: QT_QPA_PLATFORM=offscreen)
#include "page_shooter.h"
#include "showing.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Simpanel"));
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("shots");
    QDir().mkpath(folder);
    const std::vector<PageShot> shots = shootEveryPage();
    for (const PageShot& shot : shots) {
        const QString file = folder + u'/' + shot.fileName;
        if (!shot.image.save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    std::printf("%zu pages written to %s\n", shots.size(), qPrintable(folder));
    std::fflush(stdout);
    endProgram();
}
