#include "note_windows.h"

void createNoteWindows(ScreenCatalog& catalog)
{
    Q_UNUSED(catalog);
}
