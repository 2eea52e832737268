#pragma once
// The panel's key controls, in one table of each key's name, the picture it shows and its click
// action on the active screen.

// Gives every key control its picture and click action from that table.
void installKeyControls();
