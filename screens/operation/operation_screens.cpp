#include "operation_screens.h"

void createOperationScreens(ScreenCatalog& catalog)
{
    Q_UNUSED(catalog);
}
