#pragma once
// Shared helpers of the tests: start the program, click by control name, capture messages.
#include "screen.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <source_location>

namespace support {

// Starts the program once per test process with short time constants: a reading cycle of
// cycleMs, a run step of stepMs and a blink unit of blinkMs. The settings folder is a
// temporary one of the test program's own; a test may choose another after the start.
void startProgram(int cycleMs = 2000, int stepMs = 20, int blinkMs = 1000);
// The same with the program's own time constants, as a user's start has them.
void startProgramOnItsOwnTimes();

// Runs pending events (queued activations, zero timers).
void settle();

Screen* screen(const QString& name);
Screen* screenAt(int number);

// Puts the list rows of every page back as start-up left them, for a case that must not see
// what an earlier one left there: each row caption in the colour its page was built with, and
// no row walk under way (the row cursor, the first, last and step and the Enter target zero).
// The lists and the active screen are the case's own to set.
void freshListRows();

// Clicks the named control of the active screen in its middle, then settles. A control that
// is not there fails the running test (and clicks nothing).
void click(const QString& name, int index = -1);
void clickOn(QWidget* widget);

// The named control of a page, of the type a check reads or sets. When the screen is missing or
// has no such control of that type, the running test fails naming the screen and the control,
// and a hidden spare of the type stands in, so the check goes on harmlessly and the test program
// runs its next case instead of stopping on a null pointer.
void failLookup(const Screen* screen, const QString& name, int index, const QWidget* found, const char* type,
                std::source_location at);
template <typename T = QWidget>
T* control(Screen* screen, const QString& name, int index = -1,
           std::source_location at = std::source_location::current())
{
    QWidget* widget = screen ? screen->control(name, index) : nullptr;
    if (T* found = qobject_cast<T*>(widget))
        return found;
    failLookup(screen, name, index, widget, T::staticMetaObject.className(), at);
    static T* const spare = new T; // reachable to the end, never shown
    return spare;
}

// Passes the events of the object it filters to a function.
class EventWatch : public QObject {
public:
    explicit EventWatch(std::function<void(QEvent*)> seen) : m_seen(std::move(seen)) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        m_seen(event);
        return false;
    }

private:
    std::function<void(QEvent*)> m_seen;
};

// A colour as the page tables give it, &H00BBGGRR&, worked out here rather than by the program.
inline QColor tableColour(uint32_t bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// Collects the program's messages instead of showing boxes, while it lives.
class MessageCapture {
public:
    MessageCapture();
    ~MessageCapture();
    QStringList texts;
    QStringList titles;
};

} // namespace support
