#include "look.h"

#include <cmath>

namespace look {

QFont font(double points, bool bold, const char* family)
{
    // A family that is not installed ("Tahoma", say) falls back to the panel's sans-serif,
    // not to whatever the system substitutes for it.
    QFont f;
    QStringList families{QStringLiteral("Liberation Sans")};
    if (family)
        families.prepend(QString::fromLatin1(family));
    f.setFamilies(families);
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(int(std::lround(points * 4.0 / 3.0)));
    f.setWeight(bold ? QFont::Bold : QFont::Normal);
    return f;
}

} // namespace look
