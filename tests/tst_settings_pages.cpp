// Tests of the pages that read the settings database when they activate (display setup,
// calibration setup, the semi-automatic settings check and number entry) on settings files that
// cannot be read: what the user is told, what the boxes show, and that the file stays as it was.
#include "activation.h"
#include "module1.h"
#include "screen.h"
#include "settings_database.h"
#include "settings_fixtures.h"
#include "showing.h"
#include "support.h"
#include "widgets.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace fixtures;

namespace {

// A page that reads settings: its screen, its value boxes in the order of its fields, and the
// first line of its message when none of them can be read.
struct ReadingPage {
    int screen;
    QStringList boxes;
    QString notRead;
};

const ReadingPage kPages[] = {
    {81, {"txtAutoRtnTm"}, R"(The value of "Display Auto return time" was not read.)"},
    {82, {"txtZeroGasVal", "txtSpanGasVal"}, R"(The values of "Zero Gas" and "Span Gas" were not read.)"},
    {36, {"Text1", "Text2", "Text3"}, R"(The values of "Zero Gas", "Span Gas" and "Cal cal time" were not read.)"},
    {909, {"txtNumChg"}, R"(The value of "Zero Gas" was not read.)"}, // number entry from row 909
};

enum class ReadFault { Locked, Damaged, NotADatabase, NoTable };

// Another window of the program, to move the activity away from a page and back.
class OtherWindow : public Screen {
public:
    OtherWindow() : Screen(QStringLiteral("otherWindow"), QStringLiteral("1600"), 1500, 1500) {}
};

// Opens a page as the user reaches it: number entry as the row of screen 82 opens it.
void open(int screen)
{
    Module1& state = shared();
    if (screen == 909)
        state.intReturnScreen = 82;
    ShowScreen(screen);
    if (screen == 909) {
        state.intNumField = positionOf(Setting::ZeroGas);
        state.strNumUnits = QStringLiteral("% O2");
    }
    support::settle();
}

// The user clicks another window of the program and then the page again: the page is
// activated anew without being shown anew.
void reactivate(Screen* page)
{
    OtherWindow other;
    showBeside(&other);
    support::clickOn(&other);
    QCOMPARE(activeScreen(), &other);
    QTest::mouseClick(page, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    support::settle();
    QCOMPARE(activeScreen(), page);
}

QStringList boxTexts(const ReadingPage& page)
{
    QStringList texts;
    for (const QString& box : page.boxes)
        texts << support::control<TextBox>(support::screenAt(page.screen), box)->text();
    return texts;
}

QStringList folderEntries()
{
    return QDir(settingsFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

Q_DECLARE_METATYPE(ReadFault)

class TestSettingsPages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { support::startProgram(); }
    void init();

    void unreadableFileIsTold_data();
    void unreadableFileIsTold();
    void missingFieldIsTold();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSettingsPages::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    setSettingsFolder(m_dir->filePath("Simpanel"));
}

void TestSettingsPages::unreadableFileIsTold_data()
{
    QTest::addColumn<ReadFault>("fault");
    QTest::addColumn<QString>("reason");

    QTest::newRow("locked by another program") << ReadFault::Locked << "The settings file is in use by another program.";
    QTest::newRow("damaged") << ReadFault::Damaged << "The settings file is damaged.";
    QTest::newRow("not a database") << ReadFault::NotADatabase << "The settings file is not a database.";
    QTest::newRow("no table") << ReadFault::NoTable << R"(The settings file has no table "Main Menu".)";
}

// Each activation of a page whose fields cannot be read shows one message naming the fields
// and the reason; the boxes stay empty; the file is left as it was, byte for byte.
void TestSettingsPages::unreadableFileIsTold()
{
    QFETCH(ReadFault, fault);
    QFETCH(QString, reason);

    std::unique_ptr<RawDatabase> locker;
    switch (fault) {
    case ReadFault::Locked:
        makeDefaultFile();
        locker = lockFile(true);
        QVERIFY(locker);
        break;
    case ReadFault::Damaged:
        makeDamaged();
        break;
    case ReadFault::NotADatabase:
        makeNotADatabase();
        break;
    case ReadFault::NoTable:
        makeOtherDatabase();
        break;
    }
    const QByteArray before = fileBytes(settingsFilePath());
    QVERIFY(!before.isEmpty());

    for (const ReadingPage& page : kPages) {
        const QString name = QString::number(page.screen);
        support::MessageCapture capture;
        expectWarning();
        open(page.screen);
        QCOMPARE(activeScreen(), support::screenAt(page.screen));
        const QString message = page.notRead + u'\n' + reason;
        QVERIFY2(capture.texts == QStringList{message}, qPrintable(name + ": " + capture.texts.join(" | ")));
        QCOMPARE(capture.titles, QStringList{"Simpanel"});
        QCOMPARE(boxTexts(page), QStringList(page.boxes.size(), QString()));

        expectWarning();
        reactivate(support::screenAt(page.screen));
        QVERIFY2(capture.texts == QStringList(2, message), qPrintable(name + ": " + capture.texts.join(" | ")));
    }

    locker.reset();
    QCOMPARE(fileBytes(settingsFilePath()), before);
    QCOMPARE(folderEntries(), QStringList{kSettingsFileName});
}

// A file whose table lacks one field: the pages that read it name that field alone and show
// the fields they could read; the page that does not read it says nothing.
void TestSettingsPages::missingFieldIsTold()
{
    makeWithoutField("Zero Gas");
    const QByteArray before = fileBytes(settingsFilePath());
    const QString message = "The value of \"Zero Gas\" was not read.\n"
                            "The settings file has no field \"Zero Gas\".";
    const QStringList shown[] = {{"30"}, {"", "21"}, {"", "21", "10"}, {""}};

    for (size_t i = 0; i < std::size(kPages); ++i) {
        const ReadingPage& page = kPages[i];
        support::MessageCapture capture;
        if (page.screen != 81)
            expectWarning();
        open(page.screen);
        QCOMPARE(boxTexts(page), shown[i]);
        QCOMPARE(capture.texts, page.screen == 81 ? QStringList() : QStringList{message});
    }
    QCOMPARE(fileBytes(settingsFilePath()), before);
}

QTEST_MAIN(TestSettingsPages)
#include "tst_settings_pages.moc"
