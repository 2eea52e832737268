#pragma once
// Opening and closing the drop menus: a page's own Enter toggles its list, the Down key closes
// every list the pages gave, the Back key the ones given as closed by it.
#include <QStringList>
#include <span>

class DropMenu;
class Screen;

// Sets SetMenu on a list: its rows take the shared menu texts (strMenuText 0 .. intMenuCount - 1)
// and are shown or hidden.
void SetMenu(DropMenu* list, bool visible);
// Whether opening and closing a list also shows and hides its control; the display-setup list
// stays shown and only its rows change.
enum class ListControl { ShowsAndHides, StaysShown };
// A page's own Enter on a row with an option list: flips blnMenuOpen and opens or closes it.
void ToggleDropMenu(DropMenu* list, const QStringList& texts, ListControl control = ListControl::ShowsAndHides);

// A drop menu as a page gives it to the keys that close it: the control (elements firstIndex to
// lastIndex of an array; -1 to -1 for a single instance), whether closing it hides the control
// too, and whether the Back key closes it as well.
struct DropMenuPlace {
    const char* control = "cntlDropMenu1";
    int firstIndex = -1;
    int lastIndex = -1;
    ListControl closing = ListControl::ShowsAndHides;
    bool closedByBack = false;
};
// A page gives its drop menus when it is made. The Down key closes the lists of every page in
// the order the pages gave them, which is the order start-up makes the pages in. Closing never
// builds a page: the lists of a page not built yet cannot be open, and it makes them closed.
void giveDropMenus(Screen& page, std::span<const DropMenuPlace> menus);
// The Down key's closing of every drop menu of the program, in that order.
void closeEveryDropMenu();
// The Back key's closing: the lists given as closed by Back; blnMenuOpen keeps its value.
void closeBackKeyLists();
// Closes the lists one page gave (an own down button that names the page); blnMenuOpen keeps
// its value. Nothing for no page.
void closeDropMenusOf(const Screen* page);
