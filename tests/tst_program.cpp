// Tests of the program's start-up that need no window: the platform it starts on.
#include "platform_choice.h"

#include <QtTest>

class TestProgram : public QObject {
    Q_OBJECT

private slots:
    void platformChoice_data();
    void platformChoice();
};

void TestProgram::platformChoice_data()
{
    // Each environment variable as a text, or null when it is not set.
    QTest::addColumn<QByteArray>("sessionType");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("xDisplay");
    QTest::addColumn<QByteArray>("asked");
    QTest::addColumn<QByteArray>("chosen"); // null: Qt's own choice

    // A default QByteArray is null and reaches chosenPlatform as nullptr. An empty one is non-null
    // with no characters and reaches it as a pointer to an empty string, and the rows test both.
    const QByteArray unset;
    const QByteArray empty("");
    // In these rows xcb is expected only when no platform is asked (unset or empty), the X display
    // is non-empty, and the session type is wayland or the Wayland display is set, even when it is
    // empty as in the tty row.
    QTest::newRow("wayland session with XWayland") << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray(":0") << unset << QByteArray("xcb");
    QTest::newRow("wayland session type alone, X display") << QByteArray("wayland") << unset << QByteArray(":0") << unset << QByteArray("xcb");
    QTest::newRow("wayland display alone, X display") << unset << QByteArray("wayland-0") << QByteArray(":1") << unset << QByteArray("xcb");
    QTest::newRow("wayland display set empty, X display") << QByteArray("tty") << empty << QByteArray(":0") << unset << QByteArray("xcb");
    QTest::newRow("asked platform empty: none asked") << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray(":0") << empty << QByteArray("xcb");
    // Any platform that is asked, even xcb itself, leaves the choice to Qt.
    QTest::newRow("wayland asked") << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray(":0") << QByteArray("wayland") << unset;
    QTest::newRow("offscreen asked") << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray(":0") << QByteArray("offscreen") << unset;
    QTest::newRow("xcb asked") << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray(":0") << QByteArray("xcb") << unset;
    // Without a usable X display nothing is forced, even in a Wayland session.
    QTest::newRow("wayland without X display") << QByteArray("wayland") << QByteArray("wayland-0") << unset << unset << unset;
    QTest::newRow("wayland, X display empty") << QByteArray("wayland") << QByteArray("wayland-0") << empty << unset << unset;
    QTest::newRow("x11 session") << QByteArray("x11") << unset << QByteArray(":0") << unset << unset;
    QTest::newRow("no session type, X display") << unset << unset << QByteArray(":0") << unset << unset;
    QTest::newRow("nothing set") << unset << unset << unset << unset << unset;
}

void TestProgram::platformChoice()
{
    QFETCH(QByteArray, sessionType);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, xDisplay);
    QFETCH(QByteArray, asked);
    QFETCH(QByteArray, chosen);

    const auto value = [](const QByteArray& text) { return text.isNull() ? nullptr : text.constData(); };
    const char* platform = chosenPlatform({value(sessionType), value(waylandDisplay), value(xDisplay), value(asked)});
    // QByteArray compares a null array and an empty one as equal, so this check alone cannot tell
    // nullptr from an empty string; the next check does.
    QCOMPARE(QByteArray(platform), chosen);
    QCOMPARE(platform == nullptr, chosen.isNull());
}

// No application object is made, so no platform is loaded while the choice is tested.
QTEST_APPLESS_MAIN(TestProgram)
#include "tst_program.moc"
