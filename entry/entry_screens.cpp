/*
 * Lists frmNumEntry as the one screen made for numbers 93, 909 and 910.
 */
#include "entry_screens.h"

#include "number_entry.h"

namespace {

const ScreenRow kScreens[] = {
    {{93, 909, 910}, made<frmNumEntry>},
};

} // namespace

ScreenRows entryScreens() { return kScreens; }
