#include "window_states.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <utility>

#if SIMPANEL_HAVE_XCB
#include "x_atoms.h"

#include <QtGui/qguiapplication_platform.h>
#include <cstdint>
#include <cstdlib>

namespace {

// The toolkit remembers the last state it reported and reports a change only against it. When
// the manager's record goes from maximised to normal and back faster than the toolkit reads
// it, the toolkit reads "maximised" twice and reports nothing, and a window put back by its
// state events stays maximised. This watch reads the record itself on every change instead.
class NormalStateWatch : public QAbstractNativeEventFilter {
public:
    explicit NormalStateWatch(xcb_connection_t* connection)
        : m_connection(connection),
          m_wmState(atomNamed(connection, "WM_STATE")),
          m_netWmState(atomNamed(connection, "_NET_WM_STATE")),
          m_maximisedVert(atomNamed(connection, "_NET_WM_STATE_MAXIMIZED_VERT")),
          m_maximisedHorz(atomNamed(connection, "_NET_WM_STATE_MAXIMIZED_HORZ")),
          m_fullScreen(atomNamed(connection, "_NET_WM_STATE_FULLSCREEN"))
    {
    }

    void watch(QWidget* window)
    {
        if (!m_windows.contains(window))
            m_windows.append(window);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
        if (change->atom != m_wmState && change->atom != m_netWmState)
            return false;
        for (const QPointer<QWidget>& window : std::as_const(m_windows))
            if (window && window->internalWinId() == WId(change->window)) {
                // A window the program has hidden is the manager's to forget; it stays hidden.
                if (window->isVisible())
                    putBack(change->window);
                break;
            }
        return false; // the toolkit sees every event as before
    }

private:
    // A property of 32-bit values (atoms, or WM_STATE's state first), read from the server now.
    QList<uint32_t> property(xcb_window_t window, xcb_atom_t name) const
    {
        QList<uint32_t> values;
        const xcb_get_property_cookie_t cookie = xcb_get_property(m_connection, 0, window, name, XCB_ATOM_ANY, 0, 64);
        if (xcb_get_property_reply_t* reply = xcb_get_property_reply(m_connection, cookie, nullptr)) {
            if (reply->format == 32) {
                const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply));
                const int count = xcb_get_property_value_length(reply) / 4;
                for (int i = 0; i < count; ++i)
                    values.append(data[i]);
            }
            std::free(reply);
        }
        return values;
    }

    // Asks the manager to take the two states off the window.
    void removeStates(xcb_window_t window, xcb_atom_t first, xcb_atom_t second) const
    {
        xcb_client_message_event_t request = {};
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = window;
        request.type = m_netWmState;
        request.data.data32[0] = 0; // remove
        request.data.data32[1] = first;
        request.data.data32[2] = second;
        request.data.data32[3] = 1; // asked by the window's own program
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        xcb_send_event(m_connection, 0, root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&request));
    }

    void putBack(xcb_window_t window) const
    {
        constexpr uint32_t kIconic = 3;
        const QList<uint32_t> wmState = property(window, m_wmState);
        if (!wmState.isEmpty() && wmState.first() == kIconic)
            xcb_map_window(m_connection, window); // a minimised window is mapped again
        const QList<uint32_t> states = property(window, m_netWmState);
        if (states.contains(m_maximisedVert) || states.contains(m_maximisedHorz))
            removeStates(window, m_maximisedVert, m_maximisedHorz);
        if (states.contains(m_fullScreen))
            removeStates(window, m_fullScreen, XCB_ATOM_NONE);
        xcb_flush(m_connection);
    }

    xcb_connection_t* m_connection;
    const xcb_atom_t m_wmState, m_netWmState, m_maximisedVert, m_maximisedHorz, m_fullScreen;
    QList<QPointer<QWidget>> m_windows;
};

} // namespace

bool keepNormalOnX(QWidget* window)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    static NormalStateWatch* const watch = [connection] {
        auto* made = new NormalStateWatch(connection); // lives as long as the program
        QCoreApplication::instance()->installNativeEventFilter(made);
        return made;
    }();
    watch->watch(window);
    return true;
}

#else

bool keepNormalOnX(QWidget*) { return false; }

#endif
