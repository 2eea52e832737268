/*
 * Implements list-page behaviour on the active screen, where row k has a hand (Image1), a diamond
 * (Image2) and a caption (Label2). ActivateListPage stores the step, first, last and cursor in
 * Module1 and puts the hand on the first row. StepRowCursor moves the cursor by the step and wraps
 * from the last row to the first. runOwnEnter dispatches the first matching EnterRule. Because the
 * row state is shared, StepRowCursor assumes the last activation was for the active page.
 */
#include "list_pages.h"

#include "activation.h"
#include "drop_menus.h"
#include "look.h"
#include "messages.h"
#include "module1.h"
#include "screen.h"
#include "showing.h"
#include "widgets.h"

#include <QLabel>

namespace {

// Calls f for each row key first, first + step, ..., last; stops where the series passes last.
template <typename F> void forEachRow(int first, int last, int step, F f)
{
    // A step of 0 would never advance, so only the first row is visited.
    if (step == 0) {
        f(first);
        return;
    }
    // The sign of step sets the direction, and the loop stops before passing last: first 10, last
    // 35, step 10 visits 10, 20 and 30.
    for (int k = first; step > 0 ? k <= last : k >= last; k += step)
        f(k);
}

void setShown(Screen* page, const char* control, int k, bool shown)
{
    // A missing control is skipped without any error.
    if (QWidget* widget = page->control(QString::fromLatin1(control), k))
        widget->setVisible(shown);
}

void showHand(Screen* page, int k, bool shown) { setShown(page, "Image1", k, shown); }
void showDiamond(Screen* page, int k, bool shown) { setShown(page, "Image2", k, shown); }

} // namespace

void setCaptionColour(Screen* page, int k, uint32_t colour)
{
    // A null page or a missing caption does nothing.
    if (QLabel* caption = page ? page->control<QLabel>(QStringLiteral("Label2"), k) : nullptr) {
        QPalette p = caption->palette();
        p.setColor(QPalette::WindowText, look::colour(colour));
        caption->setPalette(p);
    }
}

void ActivateListPage(int16_t step, int16_t first, int16_t last, std::optional<int16_t> returnScreen,
                      bool colourFirst)
{
    Module1& state = shared();
    Screen* page = activeScreen();
    state.intRowStep = step;
    if (page)
        forEachRow(first, last, step, [&](int k) {
            // The hand marks the selected row and every other row shows its diamond.
            showHand(page, k, k == first);
            showDiamond(page, k, k != first);
        });
    state.intRowCursor = first;
    state.intRowFirst = first;
    state.intRowLast = last;
    // With no return screen given, intReturnScreen keeps its previous value.
    if (returnScreen)
        state.intReturnScreen = *returnScreen;
    if (colourFirst && page)
        setCaptionColour(page, first, look::SelectedCaption);
}

void StepRowCursor(bool captions)
{
    Module1& state = shared();
    Screen* page = activeScreen();
    if (!page)
        return;
    // The wrap happens only when the cursor equals intRowLast: with rows 10 to 30 and step 10,
    // Down from 30 returns to 10.
    if (state.intRowCursor == state.intRowLast) {
        showHand(page, state.intRowFirst, true);
        showHand(page, state.intRowLast, false);
        showDiamond(page, state.intRowFirst, false);
        showDiamond(page, state.intRowLast, true);
        if (captions) {
            setCaptionColour(page, state.intRowFirst, look::SelectedCaption);
            setCaptionColour(page, state.intRowLast, look::LeftCaption);
        }
        state.intRowCursor = state.intRowFirst;
        return;
    }
    showHand(page, state.intRowCursor, false);
    showDiamond(page, state.intRowCursor, true);
    if (captions)
        setCaptionColour(page, state.intRowCursor, look::LeftCaption);
    // The cursor moves first, so the following calls mark the new row.
    state.intRowCursor = int16_t(state.intRowCursor + state.intRowStep);
    showDiamond(page, state.intRowCursor, false);
    showHand(page, state.intRowCursor, true);
    if (captions)
        setCaptionColour(page, state.intRowCursor, look::SelectedCaption);
}

void ActivateListPage(const ListActivation& list)
{
    ActivateListPage(list.step, list.first, list.last, list.returnScreen, list.colourFirst);
}

void runOwnEnter(Screen& page, const OwnEnter& enter)
{
    if (enter.picksRow)
        PickSelectedRow();
    Module1& state = shared();
    // After PickSelectedRow, intEnterTarget equals intRowCursor, so either branch reads the cursor
    // row.
    const int16_t row = enter.picksRow ? state.intEnterTarget : state.intRowCursor;
    for (const EnterRule& rule : enter.rules) {
        // Rules are tried in order and the first for this row or kAnyRow wins, so a kAnyRow rule
        // placed before a row-specific rule hides it.
        if (rule.row != kAnyRow && rule.row != row)
            continue;
        QStringList texts;
        // Null entries are skipped, so a rule can carry fewer than three lines.
        for (const char* text : rule.texts)
            if (text)
                texts << QString::fromUtf8(text);
        switch (rule.does) {
        case EnterDoes::Nothing:
            break;
        case EnterDoes::ShowRow:
            ShowScreen(state.intRowCursor);
            break;
        case EnterDoes::ShowScreen:
            ShowScreen(rule.number);
            break;
        case EnterDoes::EnterNumber:
            // The fields are set after the show because the shown screen's activation runs later
            // and reads them.
            ShowScreen(rule.row);
            state.intNumField = rule.number;
            state.strNumUnits = texts.value(0);
            break;
        case EnterDoes::Message:
            if (rule.closing)
                DemoMessage(texts, QString::fromUtf8(rule.closing));
            else
                DemoMessage(texts);
            break;
        case EnterDoes::ToggleList: {
            const OptionList& list = rule.list;
            // With kSelectedRowList, the cursor row is the array index of the list.
            const int index = list.index == kSelectedRowList ? state.intRowCursor : list.index;
            ToggleDropMenu(page.control<DropMenu>(QString::fromLatin1(list.name), index), texts, list.control);
            // Opening one list hides the other, whose rows and the flag stay as they are.
            if (list.hidesOnOpen && state.blnMenuOpen)
                if (QWidget* other = page.control(QString::fromLatin1(list.hidesOnOpen)))
                    other->hide();
            break;
        }
        }
        // Only one rule runs; a row with no matching rule falls through and nothing happens.
        return;
    }
}

void PickSelectedRow()
{
    Module1& state = shared();
    state.intEnterTarget = state.intRowCursor;
    // Without an active screen, only the colouring is skipped and the target is still set.
    if (Screen* page = activeScreen())
        setCaptionColour(page, state.intRowCursor, look::SelectedCaption);
}
