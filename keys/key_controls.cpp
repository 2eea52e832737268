#include "key_controls.h"

#include "arrow_keys.h"

void installKeyControls()
{
    installArrowKeys();
}
