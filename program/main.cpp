/*
 * Chooses the window-system platform, then makes the application, runs start-up and enters the
 * event loop; the platform must be chosen before the application exists.
 */
#include "platform_choice.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    choosePlatform();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Simpanel"));
    QApplication::setQuitOnLastWindowClosed(false); // only "Quit " ends the program
    startUp();
    return application.exec();
}
