/*
 * Builds the alarm page from one fixed fault caption, Back and the maintenance key; it registers
 * no click handlers.
 */
#include "alarm_page.h"

#include "page_builder.h"

using namespace builder;

frmError_main::frmError_main() : Screen(QStringLiteral("frmError_main"), QStringLiteral("10"))
{
    buildPage(*this, {
        label("Label1", 1140, 1140, 2715, 1155, "Cell voltage failure").pt(13.5), // wraps inside its box
        key("cmdDoorReject", 3960, 0),
        key("cmdMaint_menu", 3960, 2760, 1035, 915),
    });
}
