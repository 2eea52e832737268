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

// The panel's colours by what they colour, each the value its table gives. Roles that share a
// value are named apart, so that each can change alone.

// Every page: its ground and that of its labels, value boxes, own buttons and keys; the texts
// on it; the title and its rule; the caption of a button with a caption.
constexpr uint32_t PageGround = 0x00800000;
constexpr uint32_t PageText = 0x00FFFFFF;
constexpr uint32_t Title = 0x0000FF00;
constexpr uint32_t ButtonCaption = 0x00000000;
constexpr uint32_t PictureInk = 0x00FFFFFF; // the pictures are this on the page's ground

// The list rows: the selected row's caption, and a caption that the walk leaves.
constexpr uint32_t SelectedCaption = 0x000080FF;
constexpr uint32_t LeftCaption = 0x00FFFFFF;

// The drop menu: its ground, its first row, the other rows and its two rules.
constexpr uint32_t MenuGround = 0x00800000;
constexpr uint32_t MenuFirstRowGround = 0x00FFFF00;
constexpr uint32_t MenuFirstRowText = 0x00C00000;
constexpr uint32_t MenuRowGround = 0x00800000;
constexpr uint32_t MenuRowText = 0x00FFFFFF;
constexpr uint32_t MenuRule = 0x0000FF00;

// The measurement screens: the Warmup box, the Quit button's face, the magnifier's face.
constexpr uint32_t WarmupGround = 0x000080FF;
constexpr uint32_t QuitFace = 0x00FFFF00;
constexpr uint32_t MagnifierFace = 0x00C00000;

// The calibration pages: the channel box of the walks and runs, the runs' blinking phase
// caption, the run graph round its plot and its plot area until a run page sets one.
constexpr uint32_t ChannelBoxText = 0x00800000;
constexpr uint32_t ChannelBoxGround = 0x00FFFFFF;
constexpr uint32_t HoldTimeGround = 0x000080FF;
constexpr uint32_t GraphGround = 0x00800000;
constexpr uint32_t GraphPlotArea = 0x00000000;

// The trend charts' ground and their axes (gridlines, ticks and labels), and the tour windows' text.
constexpr uint32_t ChartGround = 0x00800000;
constexpr uint32_t ChartAxes = 0x00000000;
constexpr uint32_t TourText = 0x000080FF;

// The panel font at a point size: 8.25 pt is 11 px, 9.75 is 13, 12 is 16, 13.5 is 18, 18 is 24.
QFont font(double points, bool bold, const char* family = nullptr);

} // namespace look
