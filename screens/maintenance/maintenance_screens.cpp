#include "maintenance_screens.h"

#include "alarm_setup.h"
#include "analog_output.h"
#include "calibration_setup.h"
#include "channel_options.h"
#include "check_pages.h"
#include "display_setup.h"
#include "indication_check.h"
#include "root_menus.h"
#include "timing_pages.h"

namespace {

// Each menu's pages follow it. The Down key closes the drop menus of the pages in this order
// (81, 82, 87, 302, 102, 103), as the pages give them when they are made.
const ScreenRow kScreens[] = {
    {{11}, made<frmMaint_main>},
    {{40}, made<frmIndChk_main>},
    {{60}, made<frmBlowbk_main>},
    {{80}, made<frmExec_main>},
    {{81}, made<frmDisplaySetupPg1>},
    {{82}, made<frmCalSetupPg1>},
    {{83}, made<frmIndChkSetupPg1>},
    {{84}, made<frmBlowBackSetupPg1>},
    {{85}, made<frmAOChkPg1>},
    {{86}, made<frmDOChkPg1>},
    {{87}, made<frmChnlCrdPwr>},
    {{91}, made<frmCalSetupPg2>},
    {{92}, made<frmDisplaySetUpPg2>},
    {{100}, made<frmComm_main>},
    {{101}, made<frmBasicSetUpPg1>},
    {{302}, made<frmBasicSetupPg2>},
    {{102}, made<frmAOSetupPg1>},
    {{310}, made<frmAOSetupPg2>},
    {{311}, made<frmAOSetupPg5>},
    {{312}, made<frmAOSetupPg3>},
    {{313}, made<frmAOSetupPg4>},
    {{103}, made<frmAlarmSetupPg1>},
    {{314}, made<frmAlarmSetupPg2>},
    {{315}, made<frmAlarmSetupPg3>},
    {{316}, made<frmAlarmSetupPg4>},
};

} // namespace

ScreenRows maintenanceScreens() { return kScreens; }
