/*
 * Tracks the active screen and the panel page shown last, and handles showing, activation and
 * message boxes. Showing a screen hides the previous active one, raises the new one and queues its
 * Form_Activate on the event loop. A press on another visible screen activates it at once through
 * an application-wide event filter. Closing the active screen hands activation back to the last
 * panel page still on show.
 */
#include "ui.h"

#include "screen.h"
#include "module1.h"

#include <QApplication>
#include <QGuiApplication>
#include <QAbstractButton>
#include <QIcon>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <cstdlib>
#include <random>

namespace {

// QPointer reads as null once its screen is deleted, so no dangling screen is used.
QPointer<Screen> g_active;
QPointer<Screen> g_lastPanelPage; // the panel page shown last
MessageHook g_messageHook;

Screen* screenOf(QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    return widget ? qobject_cast<Screen*>(widget->window()) : nullptr;
}

// Queues the screen's activation work: it runs from the event loop, never inside the
// showing call, and only if the screen is still the active one by then.
void queueActivation(Screen* screen)
{
    QPointer<Screen> target(screen);
    // With the screen as context, the call is dropped if the screen is destroyed before it runs.
    QTimer::singleShot(0, screen, [target] {
        if (target && target == g_active && target->isVisible())
            target->Form_Activate();
    });
}

void makeActive(Screen* screen)
{
    g_active = screen;
    // Under the offscreen platform, raising and activating are skipped; the check is made once.
    static const bool windowSystem = QGuiApplication::platformName() != u"offscreen";
    if (windowSystem) {
        screen->raise();
        screen->activateWindow();
    }
}

class ActivationWatch : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Presses while a modal dialog is open change nothing, so a message box never shifts
        // activation.
        if (event->type() != QEvent::MouseButtonPress || QApplication::activeModalWidget())
            return false;
        Screen* screen = screenOf(watched);
        if (screen && screen != g_active && screen->isVisible()) {
            g_active = screen;
            screen->Form_Activate(); // before the press acts
        }
        // Returning false lets the press reach its widget once activation has run.
        return false;
    }
};

std::mt19937_64& generator()
{
    static std::mt19937_64 engine; // default seed, never seeded again
    return engine;
}

} // namespace

Timing& timing()
{
    static Timing constants;
    return constants;
}

Screen* activeScreen() { return g_active; }

void showScreen(Screen* screen)
{
    if (!screen)
        return;
    // Showing the screen that is already active does not hide it; it is shown again and its
    // activation is queued again.
    if (g_active && g_active != screen)
        g_active->hide();
    screen->placeOnFirstShow();
    screen->show();
    if (screen->style() == Screen::Style::PanelPage)
        g_lastPanelPage = screen;
    makeActive(screen);
    queueActivation(screen);
}

void ShowScreen(int n)
{
    // Numbers 0 to 2000 are looked up; a null slot is ignored by showScreen.
    if (n < 0 || n > 2000)
        return;
    showScreen(shared().frmScreens[size_t(n)]);
}

void showBeside(Screen* screen)
{
    screen->placeOnFirstShow();
    screen->show();
}

void screenClosed(Screen* screen)
{
    if (screen != g_active)
        return;
    // If no other visible panel page exists, g_active keeps naming the closed screen.
    if (g_lastPanelPage && g_lastPanelPage != screen && g_lastPanelPage->isVisible()) {
        makeActive(g_lastPanelPage);
        queueActivation(g_lastPanelPage);
    }
}

void installActivationWatch()
{
    // The static pointer installs the filter only once, however often this is called.
    static ActivationWatch* watch = nullptr;
    if (!watch) {
        watch = new ActivationWatch;
        qApp->installEventFilter(watch);
    }
}

void setMessageHook(MessageHook hook) { g_messageHook = std::move(hook); }

void MessageBox(const QString& text)
{
    const QString title = QStringLiteral("Simpanel");
    if (g_messageHook) {
        g_messageHook(title, text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, g_active);
    if (QAbstractButton* ok = box.button(QMessageBox::Ok))
        ok->setIcon(QIcon()); // no icon, also where the desktop style gives buttons one
    box.exec();
}

QString demoMessageText(const QStringList& lines, const QString& closing)
{
    QString text;
    for (const QString& line : lines)
        text += line + u'\n';
    return text + closing;
}

void DemoMessage(const QStringList& lines, const QString& closing)
{
    MessageBox(demoMessageText(lines, closing));
}

double Rnd()
{
    // The top 53 bits scaled by 2^-53; all ones gives 1 - 2^-53.
    return double(generator()() >> 11) * 0x1.0p-53; // 53 random bits: always below 1
}

// Restores the default seed, so the sequence starts over as at program start.
void resetRnd() { generator().seed(std::mt19937_64::default_seed); }

void endProgram()
{
    // _Exit ends with status 0 without running destructors or atexit handlers.
    std::_Exit(0);
}
