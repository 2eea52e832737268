#include "operation_screens.h"

#include "alarm_page.h"
#include "detail_pages.h"
#include "measurement_screens.h"
#include "trend_screens.h"

void createOperationScreens(ScreenCatalog& catalog)
{
    addScreen(catalog, new main_screen_view1);
    addScreen(catalog, new main_screen_view2);
    addScreen(catalog, new frmDetails_main);
    addScreen(catalog, new frmDetails_pg2);
    addScreen(catalog, new frmDetails_pg3);
    addScreen(catalog, new frmDetails_pg4);
    addScreen(catalog, new frmError_main);
    createTrendScreens(catalog);
}
