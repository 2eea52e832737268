#include "arrow_keys.h"

void installArrowKeys() {}
