/*
 * Screen windows whose child controls are made lazily. `whenBuilt` and `onClick` queue work until
 * `ensureBuilt` runs; it marks the screen built, then runs the build steps and after them the
 * click wiring, each list once. `control`, `need` and showing the window all build first, and
 * controls are found by the name-and-index key that `addControl` stores. Panel pages refuse to
 * close, while tour windows close normally and emit `closedByUser`. A function-local catalogue
 * maps names to every screen.
 */
#include "screen.h"

#include "look.h"
#include "task_bar.h"
#include "widgets.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QShowEvent>

namespace {

// Turns a mouse release inside a plain widget into a click.
class ClickFilter : public QObject {
public:
    // Parented to the target widget, so it is deleted along with it.
    ClickFilter(QWidget* target, std::function<void()> handler)
        : QObject(target), m_handler(std::move(handler)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease) {
            auto* widget = static_cast<QWidget*>(watched);
            auto* mouse = static_cast<QMouseEvent*>(event);
            // Only the release is checked, so a press outside the widget that is released inside
            // it still counts as a click.
            if (mouse->button() == Qt::LeftButton && widget->rect().contains(mouse->position().toPoint()))
                m_handler();
        }
        // Returning false lets the widget still receive the release.
        return false;
    }

private:
    std::function<void()> m_handler;
};

} // namespace

Screen::Screen(const QString& name, const QString& tag, int widthTwips, int heightTwips, Style style)
    : QWidget(nullptr), m_tag(tag), m_style(style)
{
    setObjectName(name);
    // Closing a screen then does not count towards quitting the application when the last window
    // closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    if (style == Style::PanelPage) {
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        setFixedSize(look::px(widthTwips), look::px(heightTwips));
    } else {
        setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        resize(look::px(widthTwips), look::px(heightTwips));
    }
    QPalette p = palette();
    p.setColor(QPalette::Window, look::colour(look::PageGround));
    setPalette(p);
    setAutoFillBackground(true);
}

QString Screen::controlName(const QString& name, int index)
{
    return index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index);
}

void Screen::whenBuilt(std::function<void()> step)
{
    if (m_built)
        step();
    else
        m_buildSteps.push_back(std::move(step));
}

void Screen::ensureBuilt()
{
    if (m_built)
        return;
    // Moving each list out first leaves the member empty, and steps that call `whenBuilt` now run
    // at once instead of being queued.
    m_built = true; // steps that look up controls of their own page find them from here on
    std::vector<std::function<void()>> steps;
    steps.swap(m_buildSteps);
    for (const std::function<void()>& step : steps)
        step();
    // Clicks are wired only after every build step, so `need` finds controls made by any step.
    std::vector<std::function<void()>> wiring;
    wiring.swap(m_clickWiring);
    for (const std::function<void()>& wire : wiring)
        wire();
}

void Screen::setVisible(bool visible)
{
    if (visible)
        ensureBuilt();
    QWidget::setVisible(visible);
}

QWidget* Screen::control(const QString& name, int index)
{
    ensureBuilt();
    return m_controls.value(controlName(name, index), nullptr);
}

void Screen::missingControl(const QString& name, int index) const
{
    qFatal("%s: no control %s", qPrintable(objectName()), qPrintable(controlName(name, index)));
}

// A second widget with the same object name replaces the first in the look-up.
void Screen::addControl(QWidget* widget) { m_controls.insert(widget->objectName(), widget); }

void Screen::onClick(const QString& name, int index, std::function<void()> handler)
{
    auto wire = [this, name, index, handler = std::move(handler)] { wireClick(name, index, handler); };
    if (m_built)
        wire();
    else
        m_clickWiring.push_back(std::move(wire));
}

// Buttons use their `clicked` signal, with the screen as context; any other widget gets a
// `ClickFilter`. A missing control stops the program through `need`.
void Screen::wireClick(const QString& name, int index, const std::function<void()>& handler)
{
    QWidget* widget = need(name, index);
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        connect(button, &QAbstractButton::clicked, this, [handler] { handler(); });
    else
        widget->installEventFilter(new ClickFilter(widget, handler));
}

void Screen::placeOnFirstShow()
{
    if (m_placed)
        return;
    // Set before the style check, so a tour window is also marked placed and never checked again.
    m_placed = true;
    if (m_style != Style::PanelPage)
        return;
    const QScreen* desktop = QGuiApplication::primaryScreen();
    if (!desktop)
        return;
    const QRect area = desktop->geometry();
    // Centres on the primary screen's full geometry: a 400-pixel-wide page on a 1920-pixel screen
    // at x 0 goes to x 760.
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

void Screen::closeEvent(QCloseEvent* event)
{
    // A panel page has no close box and is left only through its keys; a tour window's
    // close box hides it. No screen is ever destroyed.
    if (m_style == Style::PanelPage) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
    emit closedByUser();
}

void Screen::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) // about to be mapped
        keepOutOfTaskBar(windowHandle());
    QWidget::showEvent(event);
}

namespace {
ScreenCatalog& catalog()
{
    // Created on first use and shared by `screenNamed`, `allScreens` and `setAllScreens`.
    static ScreenCatalog screens;
    return screens;
}
} // namespace

Screen* screenNamed(const QString& name) { return catalog().value(name, nullptr); }

const ScreenCatalog& allScreens() { return catalog(); }

// Replaces the whole catalogue with a copy of the given one.
void setAllScreens(const ScreenCatalog& screens) { catalog() = screens; }
