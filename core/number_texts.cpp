#include "number_texts.h"

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace {

// The value rounded to `digits` significant digits, written out in full without an exponent
// ("0.00001", "1" and 300 zeros), trailing zeros after the point and a bare point dropped: the
// form ParseNumber reads back as the same number.
template <typename T>
QString formatPlain(T value, int digits)
{
    char buffer[64];
    if (!std::isfinite(value)) { // no number; nothing in the program writes one
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        return QString::fromLatin1(buffer, result.ptr - buffer);
    }
    if (value == 0)
        return QStringLiteral("0"); // -0 too
    // d.ddd...e±x: the rounded digits and the power of ten of the first one.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, digits - 1);
    T back{};
    const bool beyondTheRange = std::from_chars(buffer, result.ptr, back).ec == std::errc::result_out_of_range;
    if (beyondTheRange) // the largest values round up past the largest number: cut the digits instead
        result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, digits);
    const std::string_view scientific(buffer, size_t(result.ptr - buffer));
    const bool negative = scientific.front() == '-';
    const std::string_view number = scientific.substr(negative ? 1 : 0);
    const size_t e = number.find('e');
    std::string significant(1, number.front());
    if (e > 1)
        significant += number.substr(2, e - 2);
    if (beyondTheRange)
        significant.pop_back();
    std::string_view power = number.substr(e + 1);
    if (power.front() == '+')
        power.remove_prefix(1);
    int exponent = 0;
    std::from_chars(power.data(), power.data() + power.size(), exponent);
    while (significant.size() > 1 && significant.back() == '0')
        significant.pop_back();

    const int before = exponent + 1; // digits before the point
    std::string text = negative ? "-" : "";
    if (before <= 0)
        text += "0." + std::string(size_t(-before), '0') + significant;
    else if (size_t(before) >= significant.size())
        text += significant + std::string(size_t(before) - significant.size(), '0');
    else
        text += significant.substr(0, size_t(before)) + '.' + significant.substr(size_t(before));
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
    return digits ? i : 0;
}

// Converts a text that is exactly a number pattern.
std::optional<double> convert(QStringView number)
{
    std::string ascii = number.toLatin1().toStdString();
    if (!ascii.empty() && ascii.front() == '+')
        ascii.erase(0, 1);
    double value = 0.0;
    const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (result.ec != std::errc() || result.ptr != ascii.data() + ascii.size())
        return std::nullopt;
    return value;
}

} // namespace

QString FormatInteger(int value) { return QString::number(value); }

QString FormatDouble(double value) { return formatPlain(value, 15); }

QString FormatSingle(float value) { return formatPlain(value, 7); }

double LeadingValue(const QString& text)
{
    QStringView rest(text);
    while (!rest.isEmpty() && isBlank(rest.front()))
        rest = rest.mid(1);
    const qsizetype length = numberPrefix(rest);
    if (length == 0)
        return 0.0;
    return convert(rest.left(length)).value_or(0.0);
}

std::optional<double> ParseNumber(const QString& text)
{
    const QStringView number = QStringView(text).trimmed();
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
    if (!value || std::fabs(*value) > 3.4028234663852886e38)
        return std::nullopt;
    return static_cast<float>(*value);
}

std::optional<int16_t> RoundToInt16(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = std::nearbyint(value); // default rounding: ties to even
    if (rounded < -32768.0 || rounded > 32767.0)
        return std::nullopt;
    return static_cast<int16_t>(rounded);
}
