// A bare Qt window of the panel's size with one label, built and started the same way: the
// least a window that shows text pays (the font database, one font).
#include "first_frame.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("Ch1"));
    window.setFixedSize(328, 252);
    FirstFrame report(&window);
    window.show();
    return application.exec();
}
