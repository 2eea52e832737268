#include "maintenance_screens.h"

#include "analog_output.h"
#include "check_pages.h"
#include "display_setup.h"
#include "indication_check.h"
#include "root_menus.h"

void createMaintenanceScreens(ScreenCatalog& catalog)
{
    addScreen(catalog, new frmMaint_main);
    addScreen(catalog, new frmIndChk_main);
    addScreen(catalog, new frmExec_main);
    addScreen(catalog, new frmComm_main);
    addScreen(catalog, new frmBasicSetUpPg1);
    createCheckAndOptionScreens(catalog);
    createDisplaySetupScreens(catalog);
    createOutputAndAlarmScreens(catalog);
}
