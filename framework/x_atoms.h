#pragma once
// X11 atoms by name, for the requests the program puts to the window manager. Include only
// where the program is built with XCB (SIMPANEL_HAVE_XCB).
#include <xcb/xcb.h>

// The atom of a name, interned on the connection; XCB_ATOM_NONE when the server does not answer.
xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name);
