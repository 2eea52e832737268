/*
 * Maps each key control's name to the picture it shows and the click handler it runs, and hands
 * that lookup to setKeyLookup. lookOf scans the table in order and returns the first entry whose
 * name matches exactly.
 */
#include "key_controls.h"

#include "arrow_keys.h"
#include "list_keys.h"
#include "navigation_keys.h"
#include "widgets.h"

#include <QString>

namespace {

// One key control.
struct PanelKey {
    const char* name;    // the key control ("cmdHomekey"); a page places it as name + "1"
    const char* picture; // the picture it shows ("picHomeKey")
    void (*action)();    // its UserControl_Click
};

// Adding a key takes one row here: the name is compared character for character, and the action
// must be a plain function with no arguments.
constexpr PanelKey kPanelKeys[] = {
    {"cmdHomekey", "picHomeKey", cmdHomekey::UserControl_Click},
    {"cmdDoorReject", "picDoorKey", cmdDoorReject::UserControl_Click},
    {"cmdDownArrow2", "picDownKey", cmdDownArrow2::UserControl_Click},
    {"cmdEnter1", "picEnterKey", cmdEnter1::UserControl_Click},
    {"cntlEnter2", "picEnterKey2", cntlEnter2::UserControl_Click},
    {"cmdMaint_menu", "picWrenchKey", cmdMaint_menu::UserControl_Click},
    {"cmdGraph", "picGraphKey", cmdGraph::UserControl_Click},
    {"cmdGraph_stack", "picStackKey", cmdGraph_stack::UserControl_Click},
    {"cmdUpArrow", "picSmallUp", cmdUpArrow::UserControl_Click},
    {"cntlDownArrow", "picSmallDown", cntlDownArrow::UserControl_Click},
    {"cmdLeftArrow", "picSmallLeft", cmdLeftArrow::UserControl_Click},
    {"cmdRightArrow", "picSmallRight", cmdRightArrow::UserControl_Click},
};

KeyLook lookOf(const QString& name)
{
    for (const PanelKey& key : kPanelKeys)
        if (name == QLatin1String(key.name))
            return {QString::fromLatin1(key.picture), key.action};
    // A name that is not in the table gets a value-initialised KeyLook.
    return {};
}

} // namespace

// Only the function is passed; the table is constexpr, so it is ready before the first lookup.
void installKeyControls() { setKeyLookup(lookOf); }
