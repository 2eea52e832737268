/*
 * Builds the screens at start-up and gives an empty placeholder page to each registered name that
 * no builder created. It then records every screen under its registration number in the shared
 * state and shows the main screen. startUp installs the activation watch and key controls first.
 * The screens must exist before Form_Load looks them up by name.
 */
#include "startup.h"

#include "calibration_screens.h"
#include "entry_screens.h"
#include "key_controls.h"
#include "maintenance_screens.h"
#include "module1.h"
#include "note_windows.h"
#include "operation_screens.h"
#include "screen_table.h"
#include "trend_screens.h"
#include "ui.h"

#include <QLabel>

namespace {

// Maps screen names to screens; createScreens fills it, and Form_Load and startUp read it.
ScreenCatalog g_screens;

// A screen whose page is not built stands as an empty page of its size, with its Tag.
Screen* placeholder(const QString& name, int number)
{
    // Notes pages become tour windows; frmNotesPg6 is narrower than the others.
    if (name.startsWith(u"frmNotesPg"))
        return new Screen(name, QString::number(number), name == u"frmNotesPg6" ? 4125 : 4230, 3195,
                          Screen::Style::TourWindow);
    if (name == u"main_screen_view1")
        return new Screen(name, QString::number(number), 4920, 3780);
    if (name == u"frmChnlCrdPwr")
        return new Screen(name, QString::number(number), 4860, 3735);
    return new Screen(name, QString::number(number), 4980, 3735);
}

void createScreens()
{
    createOperationScreens(g_screens);
    createTrendScreens(g_screens);
    createCalibrationScreens(g_screens);
    createMaintenanceScreens(g_screens);
    createEntryScreens(g_screens);
    createNoteWindows(g_screens);
    for (const Registration& r : kRegistrations) {
        const QString name = QString::fromLatin1(r.screen);
        // Only names that no builder added get a placeholder, so a built page is never replaced.
        if (!g_screens.contains(name))
            addScreen(g_screens, placeholder(name, r.number));
    }
    setAllScreens(g_screens);
}

// The load work of main_screen_view1.
void Form_Load()
{
    Module1& state = shared();
    showBeside(g_screens.value(QStringLiteral("frmNotesPg1")));
    if (QLabel* caption = g_screens.value(QStringLiteral("main_screen_view1"))->label(QStringLiteral("Label6")))
        caption->setText(QStringLiteral("Ch1"));
    for (const Registration& r : kRegistrations)
        state.frmScreens[size_t(r.number)] = g_screens.value(QString::fromLatin1(r.screen));
    state.intChannel = 1;
}

} // namespace

void startUp()
{
    installActivationWatch();
    installKeyControls();
    createScreens();
    Form_Load();
    showScreen(g_screens.value(QStringLiteral("main_screen_view1")));
}
