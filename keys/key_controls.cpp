#include "key_controls.h"

void installKeyControls() {}
