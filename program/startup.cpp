#include "startup.h"

#include "calibration_screens.h"
#include "entry_screens.h"
#include "key_controls.h"
#include "maintenance_screens.h"
#include "module1.h"
#include "note_windows.h"
#include "operation_screens.h"
#include "screen_table.h"
#include "ui.h"

#include "look.h"

#include <QApplication>
#include <QLabel>

namespace {

void createScreens()
{
    ScreenCatalog screens;
    createOperationScreens(screens);
    createCalibrationScreens(screens);
    createMaintenanceScreens(screens);
    createEntryScreens(screens);
    createNoteWindows(screens);
    for (const Registration& r : kRegistrations)
        if (!screens.contains(QString::fromLatin1(r.screen)))
            qFatal("no screen %s for number %d", r.screen, r.number);
    setAllScreens(screens);
}

// The load work of main_screen_view1.
void Form_Load()
{
    Module1& state = shared();
    showBeside(screenNamed(QStringLiteral("frmNotesPg1")));
    screenNamed(QStringLiteral("main_screen_view1"))->label(QStringLiteral("Label6"))->setText(QStringLiteral("Ch1"));
    for (const Registration& r : kRegistrations)
        state.frmScreens[size_t(r.number)] = screenNamed(QString::fromLatin1(r.screen));
    state.intChannel = 1;
}

} // namespace

void startUp()
{
    // Every widget starts in the panel's font, so no other font is ever looked up.
    QApplication::setFont(look::font(8.25, true));
    installActivationWatch();
    installKeyControls();
    createScreens();
    Form_Load();
    showScreen(screenNamed(QStringLiteral("main_screen_view1")));
}
