#include "activation.h"

#include "screen.h"

#include <QApplication>
#include <QGuiApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace {

QPointer<Screen> g_active;
QPointer<Screen> g_lastPanelPage; // the panel page shown last

// The screen that the program has asked the window system to focus, until the window
// system reports that it has, or the move has had its time.
QPointer<Screen> g_focusAsked;
QElapsedTimer g_focusAskedAt;
constexpr qint64 kFocusMoveMs = 500;

Screen* screenOf(QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    return widget ? qobject_cast<Screen*>(widget->window()) : nullptr;
}

Screen* screenOfWindow(QWindow* window)
{
    if (!window)
        return nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->windowHandle() == window)
            return qobject_cast<Screen*>(widget);
    return nullptr;
}

// Queues the screen's activation work: it runs from the event loop, never inside the
// showing call, and only if the screen is still the active one by then.
void queueActivation(Screen* screen)
{
    QPointer<Screen> target(screen);
    QTimer::singleShot(0, screen, [target] {
        if (target && target == g_active && target->isVisible())
            target->Form_Activate();
    });
}

bool hasWindowSystem()
{
    static const bool windowSystem = QGuiApplication::platformName() != u"offscreen";
    return windowSystem;
}

// The program moves its own focus: the screen becomes the active one at once, and the
// window system is asked to follow.
void makeActive(Screen* screen)
{
    g_active = screen;
    g_focusAsked = screen;
    g_focusAskedAt.start();
    if (hasWindowSystem()) {
        screen->raise();
        screen->activateWindow();
    }
}

// True for a focus change that belongs to the program's own move of the focus: the asked
// screen arriving, or another window passing while the window system carries the move out
// (the hidden screen's focus falling back somewhere first). Measured with a window manager,
// the asked screen arrives within 15 ms.
bool partOfTheProgramsMove(Screen* screen)
{
    if (!g_focusAsked)
        return false;
    const bool arrived = screen == g_focusAsked;
    const bool passing = !arrived && g_focusAskedAt.elapsed() < kFocusMoveMs;
    if (!passing)
        g_focusAsked = nullptr;
    return arrived || passing;
}

class ActivationWatch : public QObject {
public:
    ActivationWatch()
    {
        if (hasWindowSystem())
            connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [](QWindow* window) {
                windowActivated(screenOfWindow(window), ActivationReport::FocusChange);
            });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            windowActivated(screenOf(watched), ActivationReport::Press);
        return false;
    }
};

} // namespace

Screen* activeScreen() { return g_active; }

void activateShown(Screen* screen)
{
    if (screen->style() == Screen::Style::PanelPage)
        g_lastPanelPage = screen;
    makeActive(screen);
    queueActivation(screen);
}

void windowActivated(Screen* screen, ActivationReport report)
{
    if (report == ActivationReport::FocusChange && partOfTheProgramsMove(screen))
        return;
    if (!screen || screen == g_active || !screen->isVisible() || QApplication::activeModalWidget())
        return;
    if (report == ActivationReport::ActiveClosed) {
        makeActive(screen);
    } else {
        g_active = screen;
        g_focusAsked = nullptr; // the user has taken the focus elsewhere
    }
    screen->Form_Activate(); // before a press acts
}

void watchClosing(Screen* screen)
{
    QObject::connect(screen, &Screen::closedByUser, screen, [screen] {
        if (screen == g_active && g_lastPanelPage != screen)
            windowActivated(g_lastPanelPage, ActivationReport::ActiveClosed);
    });
}

void installActivationWatch()
{
    static ActivationWatch* watch = nullptr;
    if (!watch) {
        watch = new ActivationWatch;
        qApp->installEventFilter(watch);
    }
}
