#include "entry_screens.h"

void createEntryScreens(ScreenCatalog& catalog)
{
    Q_UNUSED(catalog);
}
