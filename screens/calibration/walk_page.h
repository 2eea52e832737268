#pragma once
// What the calibration walk pages share: the channel box text and a list page whose activation
// writes its channel box and then selects its first row.
#include "list_page_screen.h"
#include "page_builder.h"

#include <QString>
#include <cstdint>

// "Ch " and the current channel, as the channel boxes of the calibration pages show it.
QString channelBoxText();

// A list row with a long caption: 12 pt bold, 3495 wide.
Ctl boldRow(int k, int x, int y, const char* caption);

// A page of the manual walk: activation writes Text9, then activates its list.
class WalkPage : public ListPageScreen {
    Q_OBJECT
public:
    WalkPage(const QString& name, const QString& tag, const ListActivation& list);
    void Form_Activate() override;
};
