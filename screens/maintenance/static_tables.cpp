/*
 * Turns a StaticTable into a page: the title and rule, then the row labels, then each column's
 * head and four value cells, and finally the fixed keys.
 */
#include "static_tables.h"

using namespace builder;

Page staticTablePage(const StaticTable& table)
{
    Page page = {
        title(table.title, table.titleLeft, 60, table.titleWidth),
        rule(240, 480, 3660).named("Line2"),
    };
    for (const TableLabel& l : table.rowLabels)
        page.push_back(label("Label2", l.index, l.left, l.top, l.width, l.height, l.text).pt(9.75).aligned(l.align));
    // heads is read at each column index, so it needs at least as many entries as there are
    // columns. Cells in rows 0 and 1 take upperLeft, rows 2 and 3 take lowerLeft, and all are 315
    // by 255.
    for (size_t c = 0; c < table.columns.size(); ++c) {
        const TableColumn& column = table.columns[c];
        page.push_back(label("Label2", column.head, column.headLeft, table.headTop, column.headWidth,
                               column.headHeight, table.heads[c])
                           .pt(12));
        for (int r = 0; r < 4; ++r)
            page.push_back(label("Label2", column.cells[r], r < 2 ? column.upperLeft : column.lowerLeft,
                                   table.cellTops[r], 315, 255, table.cellTexts[r])
                               .pt(9.75)
                               .centred());
    }
    page.push_back(key("cmdHomekey", 3960, 0));
    page.push_back(key("cmdDoorReject", 3960, 900));
    page.push_back(key("cmdUpArrow", 3180, table.upArrowTop, 495, 315));
    page.push_back(key("cntlDownArrow", 3180, 3120, 495, 255));
    page.push_back(ownButton("Command1", 3960, 2760, "picEnterKey")); // no click behaviour
    return page;
}
