#include "startup.h"

#include "activation.h"
#include "calibration_screens.h"
#include "entry_screens.h"
#include "key_controls.h"
#include "maintenance_screens.h"
#include "measurement_screens.h"
#include "module1.h"
#include "note_windows.h"
#include "operation_screens.h"
#include "showing.h"

#include "look.h"

#include <QApplication>
#include <QLabel>
#include <vector>

namespace {

// One screen table entry: a screen number and the screen stored under it.
struct Entry {
    int16_t number;
    Screen* screen;
};

// Creates every screen from its area's rows; gives the entries the load work stores.
std::vector<Entry> createScreens()
{
    // The areas in the order start-up creates their screens and stores their entries.
    const ScreenRows areas[] = {operationScreens(), calibrationScreens(), maintenanceScreens(), entryScreens(),
                                noteWindows()};
    ScreenCatalog screens;
    std::vector<Entry> entries;
    for (ScreenRows rows : areas)
        for (const ScreenRow& row : rows) {
            Screen* screen = row.build();
            watchClosing(screen);
            screens.insert(screen->objectName(), screen);
            for (int16_t number : row.numbers)
                entries.push_back({number, screen});
        }
    setAllScreens(screens);
    return entries;
}

// The load work of main_screen_view1.
void Form_Load(const std::vector<Entry>& entries)
{
    Module1& state = shared();
    showBeside(screenNamed(QStringLiteral("frmNotesPg1")));
    captionSingleChannel(1);
    for (const Entry& entry : entries)
        state.frmScreens[size_t(entry.number)] = entry.screen;
    state.intChannel = 1;
}

} // namespace

void startUp()
{
    // Every widget starts in the panel's font, so no other font is ever looked up.
    QApplication::setFont(look::font(8.25, true));
    installActivationWatch();
    installKeyControls();
    Form_Load(createScreens());
    switchToScreen(screenNamed(QStringLiteral("main_screen_view1")));
}
