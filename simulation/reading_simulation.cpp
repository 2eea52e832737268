#include "reading_simulation.h"
