#pragma once
// The list-page contract between list pages and the keys: rows k are Label2(k) (caption),
// Image1(k) (hand) and Image2(k) (diamond) on the active screen; the shared list state
// (intRowStep, intRowFirst, intRowLast, intRowCursor) belongs to the list page activated last.
#include "drop_menus.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <span>

class Screen;

// A list page's activation: select the first row, set the list state, and the return screen
// when given; colour the first caption orange when asked.
void ActivateListPage(int16_t step, int16_t first, int16_t last, std::optional<int16_t> returnScreen,
                      bool colourFirst);
// The Down walk on the active screen, with or without caption colours.
void StepRowCursor(bool captions);
// The own-Enter start: intEnterTarget := intRowCursor, that row's caption orange.
void PickSelectedRow();

// ---- The description of a list page: its activation and what its own Enter does ----

// The activation as one row: step, first row, last row, return screen or none, first caption
// orange or not.
struct ListActivation {
    int16_t step;
    int16_t first;
    int16_t last;
    std::optional<int16_t> returnScreen = std::nullopt; // none unless given
    bool colourFirst;
};

// What the own Enter does on the selected row.
enum class EnterDoes {
    Nothing,
    ShowRow,     // show the screen registered under the row key
    ShowScreen,  // show the screen `number`
    EnterNumber, // show the number-entry screen under the row key, then set intNumField to
                 // `number` and strNumUnits to texts[0]: its activation runs later and reads both
    Message,     // the demonstration message with the lines `texts` (and `closing`, when given)
    ToggleList,  // open or close the option list `list` with the texts `texts`
};

constexpr int16_t kAnyRow = -1;   // a rule for every row
constexpr int kSelectedRowList = -2; // OptionList::index: the element of the selected row

// A page's option list: control name and element, and the page's deviations from the toggle.
struct OptionList {
    const char* name = "cntlDropMenu1";
    int index = -1; // -1 for a single instance
    ListControl control = ListControl::ShowsAndHides;
    const char* hidesOnOpen = nullptr; // the page's other list, hidden when this one opens
};

struct EnterRule {
    int16_t row; // a row key, or kAnyRow
    EnterDoes does;
    std::array<const char*, 3> texts{};
    int16_t number = 0;
    OptionList list{};
    const char* closing = nullptr; // Message: a closing line other than the usual one
};

// The own Enter: the own-Enter start (PickSelectedRow) when `picksRow`, then the first rule for
// the selected row; a row without a rule does nothing.
struct OwnEnter {
    bool picksRow;
    std::span<const EnterRule> rules;
};

struct ListPage {
    ListActivation activation;
    OwnEnter enter;
};

void ActivateListPage(const ListActivation& list);
// Runs a page's own Enter on the active page.
void runOwnEnter(Screen& page, const OwnEnter& enter);

// Colours row k's caption Label2(k) of a page (orange for the selected row, white otherwise).
void setCaptionColour(Screen* page, int k, uint32_t colour);
