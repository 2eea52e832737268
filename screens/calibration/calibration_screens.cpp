#include "calibration_screens.h"

#include "calibration_menu.h"
#include "manual_walk.h"
#include "run_pages.h"
#include "semi_auto_settings.h"

namespace {

const ScreenRow kScreens[] = {
    {{20}, "frmCal_main", made<frmCal_main>},
    {{21}, "frmManCalDetailPg1", made<frmManCalDetailPg1>},
    {{22, 27}, "frmManCalDetailPg2", made<frmManCalDetailPg2>},
    {{23}, "frmManCalDetailPg3", made<frmManCalDetailPg3>},
    {{24}, "frmManCalDetailPg4", made<frmManCalDetailPg4>},
    {{25}, "frmManCalDetailPg5", made<frmManCalDetailPg5>},
    {{26}, "frmManCalDetailPg6", made<frmManCalDetailPg6>},
    {{30}, "frmManCalDetailPg8", made<frmManCalDetailPg8>},
    {{31}, "frmManCalDetailPg9", made<frmManCalDetailPg9>},
    {{32}, "frmManCalDetailPg7", made<frmManCalDetailPg7>},
    {{33}, "frmManCalDetailPg10", made<frmManCalDetailPg10>},
    {{34, 35}, "frmSemiCalDetailPg1", made<frmSemiCalDetailPg1>},
    {{36}, "frmSemiCalDetailPg2", made<frmSemiCalDetailPg2>},
    {{38}, "frmSemiCalDetailPg3", made<frmSemiCalDetailPg3>},
    {{37}, "frmSemiCalDetailPg5", made<frmSemiCalDetailPg5>},
};

} // namespace

ScreenRows calibrationScreens() { return kScreens; }
