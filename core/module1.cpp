/*
 * Holds the single Module1 record, created with its zero defaults on first call.
 */
#include "module1.h"

Module1& shared()
{
    static Module1 record;
    return record;
}
