#include "calibration_screens.h"

#include "calibration_menu.h"
#include "calibration_setup.h"
#include "manual_walk.h"
#include "run_pages.h"
#include "semi_auto_settings.h"

void createCalibrationScreens(ScreenCatalog& catalog)
{
    addScreen(catalog, new frmCal_main);         // 20
    addScreen(catalog, new frmManCalDetailPg1);  // 21
    addScreen(catalog, new frmManCalDetailPg2);  // 22 and 27
    addScreen(catalog, new frmManCalDetailPg3);  // 23
    addScreen(catalog, new frmManCalDetailPg4);  // 24
    addScreen(catalog, new frmManCalDetailPg5);  // 25
    addScreen(catalog, new frmManCalDetailPg6);  // 26
    addScreen(catalog, new frmManCalDetailPg8);  // 30
    addScreen(catalog, new frmManCalDetailPg9);  // 31
    addScreen(catalog, new frmManCalDetailPg7);  // 32
    addScreen(catalog, new frmManCalDetailPg10); // 33
    addScreen(catalog, new frmSemiCalDetailPg1); // 34 and 35
    addScreen(catalog, new frmSemiCalDetailPg2); // 36
    addScreen(catalog, new frmSemiCalDetailPg5); // 37
    addScreen(catalog, new frmSemiCalDetailPg3); // 38
    createCalibrationSetupScreens(catalog);      // 82 and 91
}
