/*
 * Builds a sans-serif, pixel-sized font from a point size, a weight and an optional family.
 */
#include "look.h"

#include <cmath>

namespace look {

QFont font(double points, bool bold, const char* family)
{
    QFont f(QString::fromLatin1(family ? family : "Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    // At 4/3 pixels per point, 9.75 points gives 13 pixels.
    f.setPixelSize(int(std::lround(points * 4.0 / 3.0)));
    f.setWeight(bold ? QFont::Bold : QFont::Normal);
    return f;
}

} // namespace look
