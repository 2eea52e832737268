// A bare Qt window of the panel's size, built and started the same way.
#include "first_frame.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(328, 252);
    FirstFrame report(&window);
    window.show();
    return application.exec();
}
