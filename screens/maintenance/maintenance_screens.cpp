#include "maintenance_screens.h"

void createMaintenanceScreens(ScreenCatalog& catalog)
{
    Q_UNUSED(catalog);
}
