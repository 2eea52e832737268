/*
 * Keeps a registry of the drop menus that pages hand over, and opens or closes those menus through
 * the shared menu state in Module1. giveDropMenus appends one entry per place. The three close
 * functions walk that registry in the order the menus were given and close each entry their filter
 * accepts. ToggleDropMenu flips blnMenuOpen and fills strMenuText and intMenuCount, and SetMenu
 * passes those to a list's rows. Closing skips any page that has been destroyed or not yet built.
 */
#include "drop_menus.h"

#include "module1.h"
#include "screen.h"
#include "widgets.h"

#include <QPointer>
#include <algorithm>
#include <span>
#include <vector>

namespace {

// A drop menu as a page gave it, its control's name copied.
struct GivenMenu {
    // A QPointer becomes null once its page is destroyed, so closeMenu skips that entry instead of
    // touching a deleted page.
    QPointer<Screen> page;
    QString control;
    int firstIndex;
    int lastIndex;
    ListControl closing;
    bool closedByBack;
};

// Every drop menu given, in the order the pages gave them: the Down key's closing order.
std::vector<GivenMenu>& givenMenus()
{
    // A function-local static is created on first use, so a page can register its menus before any
    // other file's statics are set up.
    static std::vector<GivenMenu> menus;
    return menus;
}

void closeMenu(const GivenMenu& given)
{
    Screen* page = given.page;
    if (!page || !page->isBuilt())
        return; // made closed when the page is built
    // The range is inclusive, so -1..-1 runs once with k = -1, which is the single instance.
    for (int k = given.firstIndex; k <= given.lastIndex; ++k) {
        auto* menu = page->need<DropMenu>(given.control, k);
        // Closing sends the current shared texts with visible false; blnMenuOpen is left unchanged
        // here.
        SetMenu(menu, false);
        if (given.closing == ListControl::ShowsAndHides)
            menu->hide();
    }
}

template <typename Which> void closeMenus(Which which)
{
    for (const GivenMenu& given : givenMenus())
        if (which(given))
            closeMenu(given);
}

} // namespace

void giveDropMenus(Screen& page, std::span<const DropMenuPlace> menus)
{
    // fromLatin1 copies the name, so the caller's char pointer does not need to outlive this call.
    for (const DropMenuPlace& place : menus)
        givenMenus().push_back({&page, QString::fromLatin1(place.control), place.firstIndex, place.lastIndex,
                                place.closing, place.closedByBack});
}

void SetMenu(DropMenu* list, bool visible)
{
    const Module1& state = shared();
    // The rows take only the first intMenuCount texts; ToggleDropMenu limits that count to the
    // size of strMenuText.
    list->setSetMenu(visible, std::span(state.strMenuText).first(size_t(state.intMenuCount)));
}

void ToggleDropMenu(DropMenu* list, const QStringList& texts, ListControl control)
{
    Module1& state = shared();
    // There is one flag for all lists. If any list was opened and the flag was not cleared (for
    // example by the Down key), the next toggle on any list closes instead of opening.
    state.blnMenuOpen = !state.blnMenuOpen;
    if (state.blnMenuOpen) {
        // The count is capped at the capacity of strMenuText: with 6 texts and 4 slots, count is
        // 4.
        const int count = std::min(int(texts.size()), int(state.strMenuText.size()));
        for (int i = 0; i < count; ++i)
            state.strMenuText[size_t(i)] = texts[i];
        state.intMenuCount = int16_t(count);
        // A null list still flips the flag and stores the texts.
        if (list) {
            SetMenu(list, true);
            if (control == ListControl::ShowsAndHides) {
                list->show();
                list->raise(); // a shown list stands in front of the other controls of its page
            }
        }
    } else if (list) {
        // Closing keeps strMenuText and intMenuCount as they were.
        SetMenu(list, false);
        if (control == ListControl::ShowsAndHides)
            list->hide();
    }
}

void closeEveryDropMenu()
{
    closeMenus([](const GivenMenu&) { return true; });
}

void closeBackKeyLists()
{
    closeMenus([](const GivenMenu& given) { return given.closedByBack; });
}

void closeDropMenusOf(const Screen* page)
{
    if (page)
        closeMenus([page](const GivenMenu& given) { return given.page == page; });
}
