#include "task_bar.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#if SIMPANEL_HAVE_XCB
#include "x_atoms.h"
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
