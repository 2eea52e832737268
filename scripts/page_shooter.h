#pragma once
// Every registered page as it shows when it is first shown after start-up: the page shots a user
// asks for and the reference shots the test suite holds every page to are made the one same way.
#include <QImage>
#include <QString>
#include <vector>

struct PageShot {
    QString fileName; // "<screen number, three digits>_<screen name>.png"
    QImage image;     // at the device pixel ratio the program runs at (QT_SCALE_FACTOR)
};

// Starts the program on a fresh settings file of its own, with its clocks held still (no reading
// cycle, run step or blink after the first one), shows every registered screen once, in
// screen-number order, and grabs it. Needs the QApplication; once per process.
std::vector<PageShot> shootEveryPage();
