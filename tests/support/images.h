#pragma once
// Measurements on rendered controls and pictures: where a picture lies on the device pixels,
// where a text box shows its text.
#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

class QWidget;
class TextBox;

namespace support {

// The device pixels that lie wholly inside a rectangle of logical pixels.
QRect wholePixelsOf(const QRectF& logical, double ratio);

// Whether the picture, drawn on whole device pixels on its ground as a key control draws it,
// appears somewhere in the device rectangle `area` of the page image (cut where it leaves it).
bool pictureFoundIn(const QImage& page, const QRect& area, const QImage& picture);

// The named picture at its own size, drawn on a ground as a key control draws it, at a device
// pixel ratio.
QImage pictureOn(const QString& name, const QColor& ground, double ratio);

// The text a box, label or button shows (empty for other controls).
QString textOf(QWidget* w);

// Single line: the control's height has no room for a second line of its font.
bool singleLine(QWidget* w);

// Where a single-line text box shows its text, measured on its own rendering: the ink's box,
// and from it the top of the text line (the ink's top less the glyphs' height above it) and
// the room left of and right of the ink less the first and last glyph's bearing.
struct TextPlace {
    bool found = false;
    QRect ink;
    int lineTop = 0, left = 0, right = 0;
};

TextPlace placeOfText(TextBox* box);

} // namespace support
