// The program as it starts, reporting its first frame of main_screen_view1.
#include "first_frame.h"
#include "screen.h"
#include "settings_database.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Simpanel"));
    QApplication::setQuitOnLastWindowClosed(false);
    if (argc > 1)
        setSettingsFolder(QString::fromLocal8Bit(argv[1]));
    startUp();
    FirstFrame report(screenNamed(QStringLiteral("main_screen_view1")));
    return application.exec();
}
