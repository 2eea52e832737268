/*
 * Builds the "Indication Check" screen (40): two rows, 41 and 42, walked one at a time, with an
 * own Enter that shows the same message on either row.
 */
#include "indication_check.h"

#include "list_pages.h"
#include "page_builder.h"

using namespace builder;

namespace {

// On any row the own Enter shows the demonstration message; nothing else changes.
constexpr EnterRule kIndicationCheckEnter[] = {
    {kAnyRow, EnterDoes::Message, {"Detector indication check may be activated from this screen"}},
};
// There is no returnScreen, and picksRow false means Enter does not depend on the row under the
// hand.
constexpr ListPage kIndicationCheck{
    .activation = {.step = 1, .first = 41, .last = 42, .colourFirst = true},
    .enter = {.picksRow = false, .rules = kIndicationCheckEnter},
};

} // namespace

// Like the Blow Back page, this screen gives its Enter button an explicit 975 by 915 size.
frmIndChk_main::frmIndChk_main()
    : ListPageScreen(QStringLiteral("frmIndChk_main"), QStringLiteral("40"), kIndicationCheck)
{
    buildPage(*this, {
        title("Indication Check", 600, 60, 3015).pt(18),
        rule(180, 600, 3840).named("Line2"),
        row(41, 120, 840, 2775, "Manual Check"),
        row(42, 120, 1440, 2775, "Semi-Auto Check"),
        key("cmdHomekey", 3960, 60),
        key("cmdDoorReject", 3960, 1020),
        key("cmdDownArrow2", 3960, 1920),
        ownButton("Command1", 3960, 2820, "picEnterKey", 975, 915),
    });
}
