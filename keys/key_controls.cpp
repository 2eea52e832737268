#include "key_controls.h"

#include "arrow_keys.h"
#include "list_keys.h"
#include "navigation_keys.h"
#include "widgets.h"

void installKeyControls()
{
    setKeyAction(QStringLiteral("cmdDoorReject"), cmdDoorReject::UserControl_Click);
    setKeyAction(QStringLiteral("cmdHomekey"), cmdHomekey::UserControl_Click);
    setKeyAction(QStringLiteral("cmdMaint_menu"), cmdMaint_menu::UserControl_Click);
    setKeyAction(QStringLiteral("cmdGraph"), cmdGraph::UserControl_Click);
    setKeyAction(QStringLiteral("cmdGraph_stack"), cmdGraph_stack::UserControl_Click);
    setKeyAction(QStringLiteral("cmdDownArrow2"), cmdDownArrow2::UserControl_Click);
    setKeyAction(QStringLiteral("cmdEnter1"), cmdEnter1::UserControl_Click);
    setKeyAction(QStringLiteral("cntlEnter2"), cntlEnter2::UserControl_Click);
    installArrowKeys();
}
