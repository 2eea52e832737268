/*
 * Lists the operation screens by number, each with the factory that makes it. operationScreens
 * returns the whole table, as maintenanceScreens does for the menus.
 */
#include "operation_screens.h"

#include "alarm_page.h"
#include "detail_pages.h"
#include "measurement_screens.h"
#include "trend_screens.h"

namespace {

const ScreenRow kScreens[] = {
    {{0}, made<main_screen_view1>},
    {{1}, made<main_screen_view2>},
    {{2}, made<frmGraph_main>},
    {{3}, made<frmGraph_view2>},
    {{5}, made<frmDetails_main>},
    {{6}, made<frmDetails_pg2>},
    {{7}, made<frmDetails_pg3>},
    {{8}, made<frmDetails_pg4>},
    {{10}, made<frmError_main>},
    {{12}, made<frmGraphSelect_main>},
};

} // namespace

ScreenRows operationScreens() { return kScreens; }
