#pragma once

// Gives every key control its click action on the active screen.
void installKeyControls();
