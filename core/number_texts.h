#pragma once
// Number texts of the panel. The decimal point is "." whatever the desktop's locale.
#include <QString>
#include <cstdint>
#include <optional>

QString FormatInteger(int value);
// Rounded to 15 significant digits, trailing zeros and a bare point dropped, never with an
// exponent (0.00001 gives "0.00001", 1e20 gives "100000000000000000000"), so that ParseNumber
// takes every such text back as the same number.
QString FormatDouble(double value);
// Rounded to 7 significant digits, written as FormatDouble writes.
QString FormatSingle(float value);
// The number at the start of a text after leading blanks: sign, digits, at most one point,
// digits; 0 when the text does not start with a number.
double LeadingValue(const QString& text);
// The whole text (blanks around it aside) as a number; no value when it is not one.
std::optional<double> ParseNumber(const QString& text);
std::optional<float> ParseNumberSingle(const QString& text);
// Nearest integer, ties to even; no value outside -32768..32767.
std::optional<int16_t> RoundToInt16(double value);
