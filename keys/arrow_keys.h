#pragma once

// The four small arrow keys of the detail pages.
void installArrowKeys();
