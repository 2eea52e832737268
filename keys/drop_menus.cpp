// Opening and closing the drop menus: a page's own Enter toggles its list, the Down key closes
// every list of the program.
#include "list_pages.h"

#include "module1.h"
#include "screen.h"
#include "widgets.h"

#include <algorithm>
#include <span>

namespace {

struct DropMenuPlace {
    const char* screen;
    const char* control;
    int firstIndex; // array elements firstIndex..lastIndex; -1 for a single instance
    int lastIndex;
    bool hide;      // hide the menu control after closing it
};

// Every drop menu of the program, in the order the Down key closes them: the display-setup list
// first, then the two calibration setup lists.
constexpr DropMenuPlace kEveryDropMenu[] = {
    {"frmDisplaySetupPg1", "cntlDropMenu1", -1, -1, false},
    {"frmCalSetupPg1", "cntlDropMenu1", -1, -1, true},
    {"frmCalSetupPg1", "cntlDropMenu2", -1, -1, true},
    {"frmChnlCrdPwr", "cntlDropMenu1", 870, 877, true},
    {"frmBasicSetupPg2", "cntlDropMenu1", 870, 877, true},
    {"frmAOSetupPg1", "cntlDropMenu1", -1, -1, true},
    {"frmAlarmSetupPg1", "cntlDropMenu1", 1, 1, true},
};

void closeDropMenus(std::span<const DropMenuPlace> places)
{
    for (const DropMenuPlace& place : places)
        for (int k = place.firstIndex; k <= place.lastIndex; ++k) {
            DropMenu* menu = dropMenuOf(QString::fromLatin1(place.screen), QString::fromLatin1(place.control), k);
            if (!menu)
                continue; // no such page or no such control in this program
            SetMenu(menu, false);
            if (place.hide)
                menu->hide();
        }
}

} // namespace

void SetMenu(DropMenu* list, bool visible)
{
    const Module1& state = shared();
    list->setSetMenu(visible, std::span(state.strMenuText).first(size_t(state.intMenuCount)));
}

DropMenu* dropMenuOf(const QString& screen, const QString& control, int index)
{
    Screen* page = screenNamed(screen);
    return page ? page->control<DropMenu>(control, index) : nullptr;
}

void ToggleDropMenu(DropMenu* list, const QStringList& texts, ListControl control)
{
    Module1& state = shared();
    state.blnMenuOpen = !state.blnMenuOpen;
    if (state.blnMenuOpen) {
        const int count = std::min(int(texts.size()), int(state.strMenuText.size()));
        for (int i = 0; i < count; ++i)
            state.strMenuText[size_t(i)] = texts[i];
        state.intMenuCount = int16_t(count);
        if (list) {
            SetMenu(list, true);
            if (control == ListControl::ShowsAndHides) {
                list->show();
                list->raise(); // a shown list stands in front of the other controls of its page
            }
        }
    } else if (list) {
        SetMenu(list, false);
        if (control == ListControl::ShowsAndHides)
            list->hide();
    }
}

void closeEveryDropMenu() { closeDropMenus(kEveryDropMenu); }

void closeDisplaySetupList() { closeDropMenus(std::span(kEveryDropMenu).first(1)); }

void closeSetupLists() { closeDropMenus(std::span(kEveryDropMenu).first(3)); }
