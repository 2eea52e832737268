// Number texts: the program's formatting and reading of numbers, whatever the locale, and
// the text boxes that keep the first characters of a number text.
#include "number_texts.h"
#include "widgets.h"

#include <QLocale>
#include <QTest>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>

// The locale test has no data table of its own; the other two pairs each fill rows in a _data slot
// that the slot of the same name then reads.
class TestNumberTexts : public QObject {
    Q_OBJECT
private slots:
    void numberTexts_data();
    void numberTexts();
    void numberTextsIgnoreTheLocale();
    void numberTextsReadBack_data();
    void numberTextsReadBack();
    void maximumLength_data();
    void maximumLength();
};

// Each row: which function, its argument, the expected text ("-" for no value).
void TestNumberTexts::numberTexts_data()
{
    // The function column picks a function by name in evaluate. The Format and Round rows use the
    // number column, and the LeadingValue and ParseNumber rows use the text column; each row
    // leaves the column it does not use at 0.0 or empty.
    QTest::addColumn<QString>("function");
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("double 4.2") << "FormatDouble" << 4.2 << "" << "4.2";
    QTest::newRow("double 19.7") << "FormatDouble" << 19.7 << "" << "19.7";
    // 10.25 / 3 is 3.41666666666666..., and the expected text keeps 15 significant digits, so the
    // last kept digit rounds up to 7.
    QTest::newRow("double 10.25/3") << "FormatDouble" << 10.25 / 3 << "" << "3.41666666666667";
    // The float nearest 20.68 is 20.68000030517578125 once widened; at 15 significant digits that
    // reads 20.6800003051758, so FormatDouble shows the widening rather than hiding it.
    QTest::newRow("double float 20.68") << "FormatDouble" << double(20.68f) << "" << "20.6800003051758";
    QTest::newRow("double 21") << "FormatDouble" << 21.0 << "" << "21";
    QTest::newRow("double -0.5") << "FormatDouble" << -0.5 << "" << "-0.5";
    QTest::newRow("single 5") << "FormatSingle" << 5.0 << "" << "5";
    // The float quotient is 9.99333..., written with 7 significant digits.
    QTest::newRow("single 29.98/3") << "FormatSingle" << double(29.98f / 3.0f) << "" << "9.993333";
    QTest::newRow("integer 3") << "FormatInteger" << 3.0 << "" << "3";
    QTest::newRow("integer -12") << "FormatInteger" << -12.0 << "" << "-12";
    QTest::newRow("leading 4.25") << "LeadingValue" << 0.0 << "4.25" << "4.25";
    QTest::newRow("leading 3x") << "LeadingValue" << 0.0 << "3x" << "3";
    QTest::newRow("leading empty") << "LeadingValue" << 0.0 << "" << "0";
    QTest::newRow("leading 750C") << "LeadingValue" << 0.0 << "750C" << "750";
    QTest::newRow("leading err") << "LeadingValue" << 0.0 << "err" << "0";
    // The compiler joins the two literals into "  4.27", so this row checks that leading blanks
    // are skipped before the digits are read.
    QTest::newRow("leading blanks") << "LeadingValue" << 0.0 << "  4.2" "7" << "4.27";
    QTest::newRow("leading two points") << "LeadingValue" << 0.0 << "4.2.1" << "4.2";
    QTest::newRow("leading sign") << "LeadingValue" << 0.0 << "-1.5V" << "-1.5";
    QTest::newRow("parse 4.25") << "ParseNumber" << 0.0 << " 4.25 " << "4.25";
    QTest::newRow("parse -3") << "ParseNumber" << 0.0 << "-3" << "-3";
    // ParseNumber gives a value only when the whole text is a number, apart from the blanks around
    // it. A trailing letter, a comma, a second point, a lone sign or a value past the double range
    // (400 nines) all give no value.
    QTest::newRow("parse err") << "ParseNumber" << 0.0 << "err" << "-";
    QTest::newRow("parse 750C") << "ParseNumber" << 0.0 << "750C" << "-";
    QTest::newRow("parse empty") << "ParseNumber" << 0.0 << "" << "-";
    QTest::newRow("parse comma") << "ParseNumber" << 0.0 << "1,5" << "-";
    QTest::newRow("parse two points") << "ParseNumber" << 0.0 << "4.2.1" << "-";
    QTest::newRow("parse sign only") << "ParseNumber" << 0.0 << "-" << "-";
    QTest::newRow("parse huge") << "ParseNumber" << 0.0 << QString(400, u'9') << "-";
    // Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. 32767.5
    // would become 32768, which is past the int16 range, so it has no value, while -32768.5 rounds
    // to -32768 and stays in range.
    QTest::newRow("round 2.5") << "RoundToInt16" << 2.5 << "" << "2";
    QTest::newRow("round 3.5") << "RoundToInt16" << 3.5 << "" << "4";
    QTest::newRow("round 36.0") << "RoundToInt16" << 36.0 << "" << "36";
    QTest::newRow("round -2.5") << "RoundToInt16" << -2.5 << "" << "-2";
    QTest::newRow("round 32767.4") << "RoundToInt16" << 32767.4 << "" << "32767";
    QTest::newRow("round 32767.5") << "RoundToInt16" << 32767.5 << "" << "-";
    QTest::newRow("round -32768.5") << "RoundToInt16" << -32768.5 << "" << "-32768";
    QTest::newRow("round -32769") << "RoundToInt16" << -32769.0 << "" << "-";
    QTest::newRow("round nan") << "RoundToInt16" << std::nan("") << "" << "-";
}

// Every result comes back as text. A missing optional becomes "-", and an unknown function name
// returns a text that no expected column holds, so a misspelt row fails instead of passing.
static QString evaluate(const QString& function, double number, const QString& text)
{
    if (function == u"FormatDouble")
        return FormatDouble(number);
    if (function == u"FormatSingle")
        return FormatSingle(float(number));
    if (function == u"FormatInteger")
        return FormatInteger(int(number));
    if (function == u"LeadingValue")
        return FormatDouble(LeadingValue(text));
    if (function == u"ParseNumber") {
        const auto value = ParseNumber(text);
        return value ? FormatDouble(*value) : QStringLiteral("-");
    }
    if (function == u"RoundToInt16") {
        const auto value = RoundToInt16(number);
        return value ? FormatInteger(*value) : QStringLiteral("-");
    }
    return QStringLiteral("(no function %1)").arg(function);
}

void TestNumberTexts::numberTexts()
{
    QFETCH(QString, function);
    QFETCH(double, number);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(evaluate(function, number, text), expected);
}

// Every text the formatting writes is a number to the number check, and the same number: the
// value rounded to the digits shown. Tiny, huge and ordinary values, both widths.
void TestNumberTexts::numberTextsReadBack_data()
{
    QTest::addColumn<bool>("single");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text"); // empty: not checked

    // A row with an empty text checks only the round trip, not the exact characters.
    const struct {
        const char* name;
        double value;
        const char* text;
    } doubles[] = {
        {"0.00001", 0.00001, "0.00001"},
        {"-0.0001234", -0.0001234, "-0.0001234"},
        {"1 and 300 zeros", 1e300, ""},
        {"1e20", 1e20, "100000000000000000000"},
        {"1e15", 1e15, "1000000000000000"},
        {"123456789012345678", 123456789012345678.0, "123456789012346000"},
        {"smallest normal", std::numeric_limits<double>::min(), ""},
        {"smallest subnormal", std::numeric_limits<double>::denorm_min(), ""},
        {"largest", std::numeric_limits<double>::max(), ""},     // its rounding would pass the range
        {"lowest", std::numeric_limits<double>::lowest(), ""},
        {"negative zero", -0.0, "0"},
        {"10.25 / 3", 10.25 / 3, "3.41666666666667"},
        {"0.1", 0.1, "0.1"},
        {"9.9999999999999999e-5 rounds up", 9.99999999999999999e-5, "0.0001"},
        {"999999999999999.9 rounds up", 999999999999999.9, "1000000000000000"},
        {"21", 21.0, "21"},
        {"-0.5", -0.5, "-0.5"},
    };
    for (const auto& row : doubles)
        QTest::addRow("double %s", row.name) << false << row.value << QString::fromLatin1(row.text);
    const struct {
        const char* name;
        float value;
        const char* text;
    } singles[] = {
        {"29.98 / 3", 29.98f / 3.0f, "9.993333"},
        {"1e-10", 1e-10f, "0.0000000001"},
        {"smallest subnormal", std::numeric_limits<float>::denorm_min(), ""},
        {"largest", std::numeric_limits<float>::max(), "340282300000000000000000000000000000000"},
        {"1e30", 1e30f, ""},
        {"20.68", 20.68f, "20.68"},
    };
    for (const auto& row : singles)
        QTest::addRow("single %s", row.name) << true << double(row.value) << QString::fromLatin1(row.text);
}

void TestNumberTexts::numberTextsReadBack()
{
    QFETCH(bool, single);
    QFETCH(double, value);
    QFETCH(QString, text);

    // The value rounded to the digits the text shows, read by the C library; where that passes
    // the largest number, the digits are cut instead.
    QByteArray rounded = QByteArray::number(value, 'e', single ? 6 : 14);
    // Rounding can push a value past the largest finite number. The largest double at 15
    // significant digits is 1.79769313486232e308, which strtod reads as infinity. So 16 digits are
    // written, and the one before the 'e' is dropped, leaving 1.79769313486231e308: the digits are
    // cut, not rounded.
    if (std::isinf(single ? double(std::strtof(rounded.constData(), nullptr)) : std::strtod(rounded.constData(), nullptr))) {
        rounded = QByteArray::number(value, 'e', single ? 7 : 15);
        rounded.remove(rounded.indexOf('e') - 1, 1);
    }
    const QString written = single ? FormatSingle(float(value)) : FormatDouble(value);
    if (!text.isEmpty())
        QCOMPARE(written, text);
    // The formatting writes plain positional digits and never an exponent; the 1e20 row expects
    // all 21 digits.
    QVERIFY2(!written.contains(u'e'), qPrintable(written));
    const std::optional<double> read = ParseNumber(written);
    QVERIFY2(read, qPrintable(written));
    // A single is compared through the float reader, so the expected value and the read value both
    // go through float rounding. The double reading above must still exist.
    if (single) {
        const std::optional<float> readSingle = ParseNumberSingle(written);
        QVERIFY2(readSingle, qPrintable(written));
        QCOMPARE(*readSingle, std::strtof(rounded.constData(), nullptr));
    } else {
        QCOMPARE(*read, std::strtod(rounded.constData(), nullptr));
    }
    // LeadingValue must read the same number from the whole text that ParseNumber does.
    QCOMPARE(LeadingValue(written), *read);
}

// German uses a comma as its decimal mark, so a formatting or reading that followed either Qt's
// default locale or the C locale would fail here.
void TestNumberTexts::numberTextsIgnoreTheLocale()
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const char* set = std::setlocale(LC_ALL, "de_DE.UTF-8");
    QCOMPARE(FormatDouble(10.25 / 3), QStringLiteral("3.41666666666667"));
    QCOMPARE(FormatSingle(29.98f / 3.0f), QStringLiteral("9.993333"));
    QCOMPARE(LeadingValue(QStringLiteral("4.25")), 4.25);
    QCOMPARE(ParseNumber(QStringLiteral("4.5")).value_or(0), 4.5);
    // A comma text is refused even while the locales use the comma as their decimal mark.
    QVERIFY(!ParseNumber(QStringLiteral("4,5")));
    // Both locales are put back before the check on whether the C locale could be set, so a
    // missing German locale leaves later tests unaffected.
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(before);
    if (!set)
        qInfo("de_DE.UTF-8 is not installed here; only Qt's default locale was German");
}

// Texts longer than four characters are cut to their first four with no rounding: 3.41666666666667
// keeps 3.41, not 3.42. Texts of four or fewer characters stay as given.
void TestNumberTexts::maximumLength_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("kept");
    QTest::newRow("long double") << "3.41666666666667" << "3.41";
    QTest::newRow("single") << "9.993333" << "9.99";
    QTest::newRow("above ten") << "10.02667" << "10.0";
    QTest::newRow("widened float") << "20.6800003051758" << "20.6";
    QTest::newRow("err") << "err" << "err";
    QTest::newRow("750C") << "750C" << "750C";
}

void TestNumberTexts::maximumLength()
{
    QFETCH(QString, given);
    QFETCH(QString, kept);
    // TextBox and TextArea are both held to the same cut.
    TextBox box;
    box.setMaxLength(4);
    box.setText(given);
    QCOMPARE(box.text(), kept);
    TextArea area;
    area.setMaxLength(4);
    area.setText(given);
    QCOMPARE(area.text(), kept);
}

// QTEST_MAIN supplies main, which creates the application and runs the private slots in the order
// they are declared.
QTEST_MAIN(TestNumberTexts)
#include "tst_number_texts.moc"
