#pragma once

// The offscreen platform warns about every window call it cannot carry out (placing, raising,
// activating a window); on that platform those warnings tell nothing. Installs a message handler
// that drops them and hands every other message to the handler that was installed before.
void quietOffscreenWarnings();
