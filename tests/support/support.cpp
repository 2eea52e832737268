/*
 * Starts the program once per test run on a temporary settings folder, and lets tests reach
 * screens and controls, click them and let queued events run. Caption colours are recorded as each
 * page is built, so freshListRows can restore them together with the shared row counters. Lookup
 * and click failures are reported through the test framework.
 */
#include "support.h"

#include "activation.h"
#include "messages.h"
#include "module1.h"
#include "offscreen_quiet.h"
#include "settings_database.h"
#include "startup.h"
#include "timing.h"

#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

namespace support {

namespace {

// The colour each row caption (Label2(k)) of a page had when the page was built.
QHash<QLabel*, QColor>& builtCaptions()
{
    static QHash<QLabel*, QColor> captions;
    return captions;
}

// Notes the row captions of every page as it is built, after the page's own building steps;
// building nothing itself.
void noteCaptionsWhenBuilt()
{
    for (Screen* screen : allScreens())
        screen->whenBuilt([screen] {
            for (QLabel* caption : screen->findChildren<QLabel*>())
                if (caption->objectName().startsWith(u"Label2("))
                    builtCaptions().insert(caption, caption->palette().color(QPalette::WindowText));
        });
}

void start(const std::optional<Timing>& shortened)
{
    quietOffscreenWarnings(); // in front of the test framework's own handler
    static bool started = false;
    // Later calls return here, so timing passed to a second call has no effect.
    if (started)
        return;
    started = true;
    // The program never reaches the user's own settings: it works on a folder of its own,
    // removed when the test program ends. A test may point the layer elsewhere afterwards.
    static QTemporaryDir settings;
    if (!settings.isValid())
        qFatal("no temporary folder for the settings: %s", qPrintable(settings.errorString()));
    setSettingsFolder(settings.path());
    // The timing is set before startUp, so whatever startUp reads from timing() already sees the
    // shortened values.
    if (shortened)
        timing() = *shortened;
    startUp();
    noteCaptionsWhenBuilt();
    settle();
}

} // namespace

void startProgram(int cycleMs, int stepMs, int blinkMs) { start(Timing{cycleMs, stepMs, blinkMs}); }

void startProgramOnItsOwnTimes() { start(std::nullopt); }

void freshListRows()
{
    for (auto it = builtCaptions().cbegin(); it != builtCaptions().cend(); ++it) {
        // Gives each caption back the colour noted when its page was built, undoing colours a test
        // left on list rows.
        QPalette colours = it.key()->palette();
        colours.setColor(QPalette::WindowText, it.value());
        it.key()->setPalette(colours);
    }
    Module1& state = shared();
    state.intRowCursor = state.intRowFirst = state.intRowLast = state.intRowStep = 0;
    state.intEnterTarget = 0;
}

void settle()
{
    // Three passes also let events that were posted while earlier events were handled run.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

Screen* screen(const QString& name) { return screenNamed(name); }

Screen* screenAt(int number) { return shared().frmScreens[size_t(number)]; }

void clickOn(QWidget* widget)
{
    if (!widget) {
        QTest::qFail("clicked a control that does not exist", __FILE__, __LINE__);
        return;
    }
    // The click lands at the centre, and settle lets whatever the click posted finish before the
    // test goes on.
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    settle();
}

void click(const QString& name, int index)
{
    Screen* active = activeScreen();
    // Controls are looked up only on the active screen, so a control that exists only on another
    // page counts as missing.
    QWidget* widget = active ? active->control(name, index) : nullptr;
    if (!widget) {
        const QString message = QStringLiteral("no control %1 on the active screen %2")
                                    .arg(Screen::controlName(name, index),
                                         active ? active->objectName() : QStringLiteral("(none)"));
        QTest::qFail(qPrintable(message), __FILE__, __LINE__);
        return;
    }
    clickOn(widget);
}

void failLookup(const Screen* screen, const QString& name, int index, const QWidget* found, const char* type,
                std::source_location at)
{
    const QString control = Screen::controlName(name, index);
    QString message;
    if (!screen)
        message = QStringLiteral("no screen to look up the control %1 on").arg(control);
    else if (!found)
        message = QStringLiteral("no control %1 on the screen %2").arg(control, screen->objectName());
    else
        message = QStringLiteral("the control %1 on the screen %2 is a %3, not a %4")
                      .arg(control, screen->objectName(), QString::fromLatin1(found->metaObject()->className()),
                           QString::fromLatin1(type));
    // The failure is reported at the caller's source location, not at this helper's.
    QTest::qFail(qPrintable(message), at.file_name(), int(at.line()));
}

MessageCapture::MessageCapture()
{
    // Each message's title and text are appended to the two lists in the order the messages
    // arrive.
    setMessageHook([this](const QString& title, const QString& text) {
        titles << title;
        texts << text;
    });
}

// Clearing the hook keeps later messages from reaching a lambda that points at this destroyed
// object.
MessageCapture::~MessageCapture() { setMessageHook({}); }

} // namespace support
