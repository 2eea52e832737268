#include "operation_screens.h"

#include "alarm_page.h"
#include "detail_pages.h"
#include "measurement_screens.h"
#include "trend_screens.h"

namespace {

const ScreenRow kScreens[] = {
    {{0}, "main_screen_view1", made<main_screen_view1>},
    {{1}, "main_screen_view2", made<main_screen_view2>},
    {{2}, "frmGraph_main", made<frmGraph_main>},
    {{3}, "frmGraph_view2", made<frmGraph_view2>},
    {{5}, "frmDetails_main", made<frmDetails_main>},
    {{6}, "frmDetails_pg2", made<frmDetails_pg2>},
    {{7}, "frmDetails_pg3", made<frmDetails_pg3>},
    {{8}, "frmDetails_pg4", made<frmDetails_pg4>},
    {{10}, "frmError_main", made<frmError_main>},
    {{12}, "frmGraphSelect_main", made<frmGraphSelect_main>},
};

} // namespace

ScreenRows operationScreens() { return kScreens; }
