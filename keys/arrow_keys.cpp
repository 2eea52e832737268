#include "arrow_keys.h"

#include "activation.h"
#include "module1.h"
#include "navigation_keys.h"
#include "number_texts.h"
#include "screen.h"
#include "showing.h"

#include <QLabel>
#include <cstdint>
#include <optional>

namespace {

enum class PageArrow { Up, Down };

struct ArrowRow {
    PageArrow key;
    int16_t n;      // the active screen's Tag
    int16_t target; // the detail page shown
};

// The page ring of the up and down keys; any other Tag has no target.
constexpr ArrowRow kArrowTable[] = {
    {PageArrow::Down, 5, 6}, {PageArrow::Down, 6, 7}, {PageArrow::Down, 7, 8}, {PageArrow::Down, 8, 5},
    {PageArrow::Up, 5, 8},   {PageArrow::Up, 6, 5},   {PageArrow::Up, 7, 6},   {PageArrow::Up, 8, 7},
};

// The detail page the up or down key shows from the screen numbered n; none off the ring.
std::optional<int16_t> arrowTarget(PageArrow key, int16_t n)
{
    for (const ArrowRow& row : kArrowTable)
        if (row.key == key && row.n == n)
            return row.target;
    return std::nullopt;
}

void writeCaption(int channel)
{
    if (Screen* active = activeScreen())
        if (QLabel* caption = active->control<QLabel>(QStringLiteral("Label4")))
            caption->setText(channelCaption(channel));
}

void changePage(PageArrow key)
{
    const auto n = tagNumber(activeScreen());
    const auto target = n ? arrowTarget(key, *n) : std::nullopt;
    if (!target)
        return;
    ShowScreen(*target);
    writeCaption(shared().intChannel);
}

// Left steps down, right steps up; 0 wraps to 8 and 9 to 1.
void stepChannel(int step)
{
    int c = shared().intChannel + step;
    if (c < 1)
        c = 8;
    else if (c > 8)
        c = 1;
    writeCaption(c);
    shared().intChannel = int16_t(c);
}

} // namespace

QString channelCaption(int channel) { return QStringLiteral("Ch") + FormatInteger(channel); }

void cmdUpArrow::UserControl_Click() { changePage(PageArrow::Up); }
void cntlDownArrow::UserControl_Click() { changePage(PageArrow::Down); }
void cmdLeftArrow::UserControl_Click() { stepChannel(-1); }
void cmdRightArrow::UserControl_Click() { stepChannel(+1); }
