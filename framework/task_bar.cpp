#include "task_bar.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#if SIMPANEL_HAVE_XCB
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {

xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

} // namespace
#endif

void keepOutOfTaskBar(QWindow* window)
{
#if SIMPANEL_HAVE_XCB
    if (!window || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    // A withdrawn window states its wishes in _NET_WM_STATE before it is mapped; the toolkit
    // adds its own states to the ones found there when it maps the window.
    static const xcb_atom_t wmState = atomNamed(connection, "_NET_WM_STATE");
    static const xcb_atom_t states[] = {atomNamed(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                        atomNamed(connection, "_NET_WM_STATE_SKIP_PAGER")};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), wmState,
                        XCB_ATOM_ATOM, 32, 2, states);
    xcb_flush(connection);
#else
    (void)window;
#endif
}
