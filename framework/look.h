#pragma once
// The panel's shared look: units, colours and fonts.
#include <QColor>
#include <QFont>
#include <cstdint>

namespace look {

// 15 twips make one pixel at 96 dpi.
constexpr int px(int twips) { return (twips * 2 + 15) / 30; }

// A colour given as &H00BBGGRR&.
inline QColor colour(uint32_t bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

constexpr uint32_t Navy = 0x00800000;
constexpr uint32_t White = 0x00FFFFFF;
constexpr uint32_t Green = 0x0000FF00;
constexpr uint32_t Orange = 0x000080FF;
constexpr uint32_t Black = 0x00000000;
constexpr uint32_t Cyan = 0x00FFFF00; // the Quit button, a drop menu's first row
constexpr uint32_t Blue = 0x00C00000; // a drop menu's first-row text, the magnifier's face

// The panel font at a point size: 8.25 pt is 11 px, 9.75 is 13, 12 is 16, 13.5 is 18, 18 is 24.
QFont font(double points, bool bold, const char* family = nullptr);

} // namespace look
