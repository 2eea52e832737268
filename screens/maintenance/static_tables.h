#pragma once
// The layout the output range tables (310, 312, 313) and the alarm set-point tables (314 to 316)
// share.
#include "page_builder.h"

#include <span>

// The static tables (range and set-point pages): labels of the control array Label2 that
// never change, under a title and rule, with the small arrow keys, Home, Back and an own Enter
// button that does nothing.
struct TableLabel {
    int index;
    int left, top, width, height;
    const char* text;
    Qt::Alignment align;
};

// One column: its head and the four value cells, two per group of rows.
struct TableColumn {
    int head;
    int headLeft, headWidth, headHeight;
    int cells[4];      // upper group (two rows), then lower group (two rows)
    int upperLeft;     // Left of the upper group's cells
    int lowerLeft;     // Left of the lower group's cells
};

struct StaticTable {
    const char* title;
    int titleLeft, titleWidth;
    int upArrowTop;
    std::span<const TableLabel> rowLabels;
    int headTop;
    std::span<const TableColumn> columns;
    std::span<const char* const> heads;
    int cellTops[4];           // the Tops of the four value rows
    const char* cellTexts[4];  // the text of every cell in each of those rows
};

// The column heads of both kinds of table: channels 1 to 4, channels 4 to 7, the averages.
inline constexpr const char* kFirstChannelHeads[] = {"Ch1", "Ch2", "Ch3", "Ch4"};
inline constexpr const char* kLaterChannelHeads[] = {"Ch4", "Ch5", "Ch6", "Ch7"};
inline constexpr const char* kAverageHeads[] = {"Avg-a", "Avg-b", "Avg-c"};

Page staticTablePage(const StaticTable& table);
