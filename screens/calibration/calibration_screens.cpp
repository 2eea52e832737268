#include "calibration_screens.h"

void createCalibrationScreens(ScreenCatalog& catalog)
{
    Q_UNUSED(catalog);
}
