#pragma once
// The list-page contract between list pages and the keys: rows k are Label2(k) (caption),
// Image1(k) (hand) and Image2(k) (diamond) on the active screen; the shared list state
// (intRowStep, intRowFirst, intRowLast, intRowCursor) belongs to the list page activated last.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

class DropMenu;
class Screen;

// A list page's activation: select the first row, set the list state, and the return screen
// when given; colour the first caption orange when asked.
void ActivateListPage(int16_t step, int16_t first, int16_t last, std::optional<int16_t> returnScreen,
                      bool colourFirst);
// The Down walk on the active screen, with or without caption colours.
void StepRowCursor(bool captions);
// The own-Enter start: intEnterTarget := intRowCursor, that row's caption orange.
void PickSelectedRow();
// Sets SetMenu on a list: its rows take the shared menu texts (strMenuText 0 .. intMenuCount - 1)
// and are shown or hidden.
void SetMenu(DropMenu* list, bool visible);
// Whether opening and closing a list also shows and hides its control; the display-setup list
// stays shown and only its rows change.
enum class ListControl { ShowsAndHides, StaysShown };
// A page's own Enter on a row with an option list: flips blnMenuOpen and opens or closes it.
void ToggleDropMenu(DropMenu* list, const QStringList& texts, ListControl control = ListControl::ShowsAndHides);
// The Down key's closing of every drop menu of the program, in its order.
void closeEveryDropMenu();
// Closes the rows of the display-setup list (the Back key, the channel pick pages' own down);
// its control stays shown and blnMenuOpen keeps its value.
void closeDisplaySetupList();
// Closes the display-setup list and the two calibration setup lists (the graph channel page's
// own down); blnMenuOpen keeps its value.
void closeSetupLists();

// The drop menu `control` (element `index` of an array, -1 for a single instance) of the
// screen named `screen`; null while that page has no such control.
DropMenu* dropMenuOf(const QString& screen, const QString& control, int index = -1);

// Colours row k's caption Label2(k) of a page (orange for the selected row, white otherwise).
void setCaptionColour(Screen* page, int k, uint32_t colour);
