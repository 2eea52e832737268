/*
 * Helpers for tests that check rendered pixels. They turn logical rectangles into the device
 * pixels wholly inside them, render a named picture at a device pixel ratio and search a page
 * image for it within a small colour tolerance. They also measure where a text box draws its ink
 * relative to its line and its edges.
 */
#include "images.h"

#include "pictures.h"
#include "widgets.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionFrame>
#include <cmath>
#include <cstdlib>

namespace {

// Each of red, green and blue may differ by up to the tolerance; alpha is not compared.
bool near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
           && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

} // namespace

namespace support {

QRect wholePixelsOf(const QRectF& logical, double ratio)
{
    const QRectF d(logical.topLeft() * ratio, logical.size() * ratio);
    // Left and top are rounded up and right and bottom down, so only wholly covered pixels remain:
    // logical (0.5, 0.5, 10 x 10) at ratio 1.5 spans 0.75 to 15.75, which gives device pixels 1 to
    // 14 each way.
    return QRect(QPoint(int(std::ceil(d.left())), int(std::ceil(d.top()))),
                 QPoint(int(std::floor(d.right())) - 1, int(std::floor(d.bottom())) - 1));
}

bool pictureFoundIn(const QImage& page, const QRect& area, const QImage& picture)
{
    constexpr int kTolerance = 8; // rounding of the anti-aliased edges; a blurred edge is off by ~100
    const QRect within = area & page.rect();
    const int pw = picture.width(), ph = picture.height();
    // Offsets start a picture's height or width less one before the area, so a picture cut off by
    // the area's edge is still tried.
    for (int oy = area.top() - ph + 1; oy <= area.bottom(); ++oy) {
        for (int ox = area.left() - pw + 1; ox <= area.right(); ++ox) {
            const QRect overlap = QRect(ox, oy, pw, ph) & within;
            // A 10 x 10 picture needs at least 60 overlapping pixels: 6 x 10 gives 600, which is
            // not below 600, so it is compared; 5 x 10 gives 500 and is skipped.
            if (overlap.width() * overlap.height() * 10 < pw * ph * 6) // most of it must show
                continue;
            bool same = true;
            for (int y = overlap.top(); same && y <= overlap.bottom(); ++y) {
                const auto* row = reinterpret_cast<const QRgb*>(page.constScanLine(y));
                const auto* ref = reinterpret_cast<const QRgb*>(picture.constScanLine(y - oy));
                for (int x = overlap.left(); same && x <= overlap.right(); ++x)
                    same = near(row[x], ref[x - ox], kTolerance);
            }
            if (same)
                return true;
        }
    }
    return false;
}

QImage pictureOn(const QString& name, const QColor& ground, double ratio)
{
    QImage image((QSizeF(pictureSize(name)) * ratio).toSize(), QImage::Format_RGB32);
    // With the ratio set, the painter works in logical units, so drawing at the picture's logical
    // size fills the image sized in device pixels.
    image.setDevicePixelRatio(ratio);
    image.fill(ground);
    QPainter painter(&image);
    drawPicture(painter, name, QRectF(QPointF(0, 0), QSizeF(pictureSize(name))));
    return image;
}

QString textOf(QWidget* w)
{
    if (auto* box = qobject_cast<QLineEdit*>(w))
        return box->text();
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    return {};
}

bool singleLine(QWidget* w)
{
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w))
        return true;
    auto* label = qobject_cast<QLabel*>(w);
    return label && label->contentsRect().height() < 2 * QFontMetrics(label->font()).lineSpacing();
}

TextPlace placeOfText(TextBox* box)
{
    TextPlace place;
    const bool focused = box->hasFocus();
    if (focused)
        box->clearFocus(); // no caret in the picture
    QImage image(box->size(), QImage::Format_RGB32);
    box->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    // Focus is given back after rendering, so the box is left in the state the test had set up.
    if (focused)
        box->setFocus();
    const QColor ground = box->palette().color(QPalette::Base), ink = box->palette().color(QPalette::Text);
    // Only pixels nearer the text colour than the ground count: a glyph's faint edge is rounding.
    auto inked = [&](QRgb p) {
        const QColor c(p);
        auto dist = [&](const QColor& a) {
            return std::abs(c.red() - a.red()) + std::abs(c.green() - a.green()) + std::abs(c.blue() - a.blue());
        };
        return dist(ink) < dist(ground);
    };
    const int inset = box->border(); // a border is not ink
    for (int y = inset; y < image.height() - inset; ++y)
        for (int x = inset; x < image.width() - inset; ++x)
            if (inked(image.pixel(x, y)))
                place.ink |= QRect(x, y, 1, 1);
    if (place.ink.isEmpty())
        return place;
    place.found = true;
    const QFontMetricsF metrics(box->font());
    const QString text = box->displayText();
    const QRectF glyphs = metrics.tightBoundingRect(text); // relative to the baseline
    // glyphs.top() is negative above the baseline, so ascent plus it is the gap from the line's
    // top to the highest ink: ascent 12 and top -9, with ink starting at row 7, give lineTop 4.
    place.lineTop = place.ink.top() - int(std::lround(metrics.ascent() + glyphs.top()));
    // Blanks before the first glyph and after the last one are room of the text, not margin.
    qsizetype first = 0, last = text.size() - 1;
    while (text[first].isSpace())
        ++first;
    while (text[last].isSpace())
        --last;
    const double before = metrics.horizontalAdvance(text.left(first)) + metrics.leftBearing(text[first]);
    const double after = metrics.horizontalAdvance(text.mid(last + 1)) + metrics.rightBearing(text[last]);
    place.left = place.ink.left() - int(std::lround(before));
    // The right side mirrors the left: the columns from the ink to the image's last column, less
    // the advance of trailing blanks and the last glyph's right bearing.
    place.right = image.width() - 1 - place.ink.right() - int(std::lround(after));
    return place;
}

} // namespace support
