#include "list_pages.h"

void ActivateListPage(int16_t, int16_t, int16_t, std::optional<int16_t>, bool) {}
void StepRowCursor(bool) {}
void PickSelectedRow() {}
void ToggleDropMenu(DropMenu*, const QStringList&) {}
void closeEveryDropMenu() {}
