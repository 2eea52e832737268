#include "entry_screens.h"

#include "number_entry.h"

void createEntryScreens(ScreenCatalog& catalog)
{
    addScreen(catalog, new frmNumEntry);
}
