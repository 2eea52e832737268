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
    {{11}, "frmMaint_main", made<frmMaint_main>},
    {{40}, "frmIndChk_main", made<frmIndChk_main>},
    {{60}, "frmBlowbk_main", made<frmBlowbk_main>},
    {{80}, "frmExec_main", made<frmExec_main>},
    {{81}, "frmDisplaySetupPg1", made<frmDisplaySetupPg1>},
    {{82}, "frmCalSetupPg1", made<frmCalSetupPg1>},
    {{83}, "frmIndChkSetupPg1", made<frmIndChkSetupPg1>},
    {{84}, "frmBlowBackSetupPg1", made<frmBlowBackSetupPg1>},
    {{85}, "frmAOChkPg1", made<frmAOChkPg1>},
    {{86}, "frmDOChkPg1", made<frmDOChkPg1>},
    {{87}, "frmChnlCrdPwr", made<frmChnlCrdPwr>},
    {{91}, "frmCalSetupPg2", made<frmCalSetupPg2>},
    {{92}, "frmDisplaySetUpPg2", made<frmDisplaySetUpPg2>},
    {{100}, "frmComm_main", made<frmComm_main>},
    {{101}, "frmBasicSetUpPg1", made<frmBasicSetUpPg1>},
    {{302}, "frmBasicSetupPg2", made<frmBasicSetupPg2>},
    {{102}, "frmAOSetupPg1", made<frmAOSetupPg1>},
    {{310}, "frmAOSetupPg2", made<frmAOSetupPg2>},
    {{311}, "frmAOSetupPg5", made<frmAOSetupPg5>},
    {{312}, "frmAOSetupPg3", made<frmAOSetupPg3>},
    {{313}, "frmAOSetupPg4", made<frmAOSetupPg4>},
    {{103}, "frmAlarmSetupPg1", made<frmAlarmSetupPg1>},
    {{314}, "frmAlarmSetupPg2", made<frmAlarmSetupPg2>},
    {{315}, "frmAlarmSetupPg3", made<frmAlarmSetupPg3>},
    {{316}, "frmAlarmSetupPg4", made<frmAlarmSetupPg4>},
};

} // namespace

ScreenRows maintenanceScreens() { return kScreens; }
