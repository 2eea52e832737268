/*
 * Holds the one Timing record, created with its defaults on first call.
 */
#include "timing.h"

Timing& timing()
{
    static Timing constants;
    return constants;
}
