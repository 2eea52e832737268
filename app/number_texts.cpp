/*
 * Formats numbers as general text with a fixed count of significant digits, and reads numbers back
 * from typed text. Reading accepts only an optional sign, then digits and at most one point, with
 * at least one digit. LeadingValue takes such a prefix after blanks and falls back to 0.
 * ParseNumber demands the whole trimmed text and a finite result. Both go through convert.
 */
#include "number_texts.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

template <typename T>
QString formatGeneral(T value, int digits)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::general, digits);
    std::string text(buffer, result.ptr);
    // Negative zero would print with its sign; it is shown as plain 0.
    if (text == "-0")
        text = "0";
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

// Length of the number pattern (sign, digits, at most one point, digits) at the start of
// text; 0 when no digit is part of it.
qsizetype numberPrefix(QStringView text)
{
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    bool digits = false;
    while (i < text.size() && text[i] >= u'0' && text[i] <= u'9') {
        ++i;
        digits = true;
    }
    if (i < text.size() && text[i] == u'.') {
        ++i;
        while (i < text.size() && text[i] >= u'0' && text[i] <= u'9') {
            ++i;
            digits = true;
        }
    }
    // A lone sign or point has no digit: "+." gives 0, "-12.5x" gives 5.
    return digits ? i : 0;
}

// Converts a text that is exactly a number pattern.
std::optional<double> convert(QStringView number)
{
    std::string ascii = number.toLatin1().toStdString();
    // from_chars refuses a leading plus, so it is dropped; a minus stays for from_chars to read.
    if (!ascii.empty() && ascii.front() == '+')
        ascii.erase(0, 1);
    double value = 0.0;
    const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    // The whole text must be read. A run of digits too large for a double gives
    // result_out_of_range and so no value.
    if (result.ec != std::errc() || result.ptr != ascii.data() + ascii.size())
        return std::nullopt;
    return value;
}

} // namespace

QString FormatInteger(int value) { return QString::number(value); }

QString FormatDouble(double value) { return formatGeneral(value, 15); }

QString FormatSingle(float value) { return formatGeneral(value, 7); }

double LeadingValue(const QString& text)
{
    QStringView rest(text);
    while (!rest.isEmpty() && isBlank(rest.front()))
        rest = rest.mid(1);
    const qsizetype length = numberPrefix(rest);
    if (length == 0)
        return 0.0;
    // "  12.5kg" gives 12.5; a prefix too large to convert gives 0.
    return convert(rest.left(length)).value_or(0.0);
}

std::optional<double> ParseNumber(const QString& text)
{
    const QStringView number = QStringView(text).trimmed();
    // Any trailing character fails: "12a" does, and so does "1e5", since the pattern has no
    // exponent.
    if (number.isEmpty() || numberPrefix(number) != number.size())
        return std::nullopt;
    const auto value = convert(number);
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

std::optional<float> ParseNumberSingle(const QString& text)
{
    const auto value = ParseNumber(text);
    // A value beyond the largest finite float would become infinity, so it is refused.
    if (!value || std::fabs(*value) > 3.4028234663852886e38)
        return std::nullopt;
    return static_cast<float>(*value);
}

std::optional<int16_t> RoundToInt16(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // 32767.5 rounds to 32768 and is refused; -32768.5 rounds to -32768 and is kept.
    const double rounded = std::nearbyint(value); // default rounding: ties to even
    if (rounded < -32768.0 || rounded > 32767.0)
        return std::nullopt;
    return static_cast<int16_t>(rounded);
}
