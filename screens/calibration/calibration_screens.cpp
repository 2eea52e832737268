/*
 * Lists the calibration screens as rows that pair the screen numbers with the function that
 * creates each screen. Start-up creates the screens in this order and stores one table entry for
 * each number in a row.
 */
#include "calibration_screens.h"

#include "calibration_menu.h"
#include "manual_walk.h"
#include "run_pages.h"
#include "semi_auto_settings.h"

namespace {

// A row with two numbers, such as {22, 27} or {34, 35}, puts one screen under both. Numbers follow
// this table, not the class names: Pg8 is 30, Pg7 is 32 and Pg5 is 37.
const ScreenRow kScreens[] = {
    {{20}, made<frmCal_main>},
    {{21}, made<frmManCalDetailPg1>},
    {{22, 27}, made<frmManCalDetailPg2>},
    {{23}, made<frmManCalDetailPg3>},
    {{24}, made<frmManCalDetailPg4>},
    {{25}, made<frmManCalDetailPg5>},
    {{26}, made<frmManCalDetailPg6>},
    {{30}, made<frmManCalDetailPg8>},
    {{31}, made<frmManCalDetailPg9>},
    {{32}, made<frmManCalDetailPg7>},
    {{33}, made<frmManCalDetailPg10>},
    {{34, 35}, made<frmSemiCalDetailPg1>},
    {{36}, made<frmSemiCalDetailPg2>},
    {{38}, made<frmSemiCalDetailPg3>},
    {{37}, made<frmSemiCalDetailPg5>},
};

} // namespace

ScreenRows calibrationScreens() { return kScreens; }
