/*
 * Holds what the calibration walk pages share: the channel box text, read from the current channel
 * on each call, and the bold long-caption row.
 */
#include "walk_page.h"

#include "list_pages.h"
#include "module1.h"
#include "number_texts.h"
#include "widgets.h"

using namespace builder;

QString channelBoxText() { return QStringLiteral("Ch ") + FormatInteger(shared().intChannel); }

Ctl boldRow(int k, int x, int y, const char* caption)
{
    return row(k, x, y, 3495, caption).pt(12).boldFace();
}

WalkPage::WalkPage(const QString& name, const QString& tag, const ListActivation& list)
    : ListPageScreen(name, tag, list)
{
}

void WalkPage::Form_Activate()
{
    need<TextBox>(QStringLiteral("Text9"))->setText(channelBoxText());
    ListPageScreen::Form_Activate();
}
