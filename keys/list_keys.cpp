/*
 * Click handlers for the list-page keys, all working on the shared row state in Module1 and on the
 * active screen.
 */
#include "list_keys.h"

#include "activation.h"
#include "drop_menus.h"
#include "list_pages.h"
#include "look.h"
#include "module1.h"
#include "navigation_keys.h"
#include "screen.h"
#include "showing.h"


void cmdDownArrow2::UserControl_Click()
{
    // Down steps the cursor with caption colours. It then clears the shared flag and closes every
    // given list, so the next toggle on any page opens.
    StepRowCursor(true);
    shared().blnMenuOpen = false;
    closeEveryDropMenu();
}

void cmdEnter1::UserControl_Click()
{
    Module1& state = shared();
    state.intEnterTarget = state.intRowCursor;
    setCaptionColour(activeScreen(), state.intRowCursor, look::LeftCaption);
    ShowScreen(state.intEnterTarget);
}

void cntlEnter2::UserControl_Click()
{
    Module1& state = shared();
    const auto n = tagNumber(activeScreen());
    if (!n)
        return;
    // Shows the screen numbered one above the active page's Tag, so Tag 20 shows 21.
    state.intEnterTarget = int16_t(*n + 1);
    ShowScreen(state.intEnterTarget);
    // After the show: the shown page's activation runs later and sees the new channel.
    const QString row = QString::number(state.intRowCursor);
    // The channel is the third digit of the row key: row 123 gives "123" and channel 3, while row
    // 45 gives 0.
    state.intChannel = row.size() >= 3 && row[2].isDigit() ? int16_t(row[2].digitValue()) : int16_t(0);
}
