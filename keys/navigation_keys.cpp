#include "navigation_keys.h"

#include "activation.h"
#include "drop_menus.h"
#include "list_pages.h"
#include "module1.h"
#include "screen.h"
#include "showing.h"
#include "widgets.h"

#include <array>
#include <limits>

namespace {

// A set of screen numbers from..to; the default is empty.
struct Numbers {
    constexpr Numbers() = default;
    constexpr Numbers(int n) : from(n), to(n) {}
    constexpr Numbers(int first, int last) : from(first), to(last) {}
    constexpr bool holds(int n) const { return from <= n && n <= to; }
    int from = 1;
    int to = 0;
};
constexpr Numbers to(int first, int last) { return Numbers(first, last); }
constexpr Numbers anyNumber = to(std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max());

enum class Go {
    Screen,       // the fixed screen `value`
    Minus,        // screen n - `value`
    ReturnScreen, // screen intReturnScreen
    Nothing,      // no screen is hidden or shown
};

struct BackRow {
    std::array<Numbers, 13> numbers;
    Go go;
    int value;
};

// The Back rule: rows tried in order, the first whose set holds the active screen's number decides.
constexpr BackRow kBackRule[] = {
    /* 1 */ {{2, 5, 6, 7, 8, 10, 11, 12}, Go::Screen, 0},
    /* 2 */ {{20, 40, 60, 80, 100}, Go::Screen, 11},
    /* 3 */ {{24, 25, 26, 82}, Go::Minus, 2},
    /* 4 */ {{27}, Go::Screen, 21},
    /* 5 */ {{35}, Go::Screen, 20},
    /* 6 */ {{38}, Go::Screen, 35},
    /* 7 */ {{83, 84, 85, 86, 87, 91, 102, 103, 104, 121, 302, 303, to(310, 316)}, Go::ReturnScreen, 0},
    /* 8 */ {{to(5, 20)}, Go::Nothing, 0},
    /* 9 */ {{anyNumber}, Go::Minus, 1},
};

const BackRow& backRowFor(int16_t n)
{
    for (const BackRow& row : kBackRule)
        for (const Numbers& numbers : row.numbers)
            if (numbers.holds(n))
                return row;
    return kBackRule[std::size(kBackRule) - 1];
}

// The screen Back shows from the screen numbered n, or no value when Back stays where it is
// (given intReturnScreen for the rows that show the return screen).
std::optional<int16_t> backTarget(int16_t n, int16_t returnScreen)
{
    const BackRow& row = backRowFor(n);
    switch (row.go) {
    case Go::Screen:
        return int16_t(row.value);
    case Go::Minus:
        return int16_t(n - row.value);
    case Go::ReturnScreen:
        return returnScreen;
    case Go::Nothing:
        break;
    }
    return std::nullopt;
}

} // namespace

std::optional<int16_t> tagNumber(const Screen* screen)
{
    if (!screen)
        return std::nullopt;
    bool ok = false;
    const short n = screen->Tag().trimmed().toShort(&ok);
    return ok ? std::optional<int16_t>(n) : std::nullopt;
}

void cmdDoorReject::UserControl_Click()
{
    const auto n = tagNumber(activeScreen());
    if (!n)
        return;
    // The lists given as closed by Back (the display-setup one) close whichever screen is
    // active; blnMenuOpen keeps its value.
    closeBackKeyLists();
    if (const auto target = backTarget(*n, shared().intReturnScreen))
        ShowScreen(*target);
}

void cmdHomekey::UserControl_Click()
{
    const auto n = tagNumber(activeScreen());
    if (n && *n == 11)
        return;
    ShowScreen(11);
}

void cmdMaint_menu::UserControl_Click() { ShowScreen(11); }

void cmdGraph::UserControl_Click() { ShowScreen(2); }

void cmdGraph_stack::UserControl_Click() { ShowScreen(3); }
