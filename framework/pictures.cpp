#include "pictures.h"

#include "look.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <cmath>
#include <memory>

namespace {

QSvgRenderer* renderer(const QString& name)
{
    static QHash<QString, std::shared_ptr<QSvgRenderer>> cache;
    auto it = cache.find(name);
    if (it == cache.end()) {
        auto svg = std::make_shared<QSvgRenderer>(QStringLiteral(":/pictures/%1.svg").arg(name));
        it = cache.insert(name, svg->isValid() ? svg : nullptr);
    }
    return it->get();
}

// The two pictures drawn in many colours; every other one is white on navy.
bool manyColoured(const QString& name)
{
    return name == QLatin1String("picHand") || name == QLatin1String("picAlarmX");
}

// A two-coloured picture at a size in device pixels: the drawing rendered there, each pixel
// then set to the nearer of its two colours, so that no edge is blended at any scale. Kept in
// the application's pixmap cache by name and size.
QPixmap twoColoured(QSvgRenderer& svg, const QString& name, const QSize& size)
{
    const QString key = QStringLiteral("simpanel picture %1 %2x%3").arg(name).arg(size.width()).arg(size.height());
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return cached;
    QImage image(size, QImage::Format_RGB32);
    const QColor pageNavy = look::colour(look::PageGround);
    image.fill(pageNavy);
    {
        QPainter painter(&image);
        svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    const QRgb navy = pageNavy.rgb(), white = look::colour(look::PictureInk).rgb();
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = qRed(row[x]) >= 128 ? white : navy; // white on navy: red runs 0 .. 255
    }
    const QPixmap pixmap = QPixmap::fromImage(image);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

// The target moved and sized to whole pixels of the painter's device.
QRectF onDevicePixels(const QPainter& painter, const QRectF& target)
{
    const QTransform toDevice = painter.deviceTransform();
    if (toDevice.type() > QTransform::TxScale)
        return target; // rotated or sheared: there is no pixel grid to keep to
    const QRectF device = toDevice.mapRect(target);
    const QRectF whole(std::round(device.left()), std::round(device.top()), std::round(device.width()),
                       std::round(device.height()));
    return toDevice.inverted().mapRect(whole);
}

} // namespace

bool pictureExists(const QString& name) { return renderer(name) != nullptr; }

QSize pictureSize(const QString& name)
{
    const QSvgRenderer* svg = renderer(name);
    return svg ? svg->defaultSize() : QSize();
}

void drawPicture(QPainter& painter, const QString& name, const QRectF& target)
{
    QSvgRenderer* svg = renderer(name);
    if (!svg)
        return;
    const QRectF whole = onDevicePixels(painter, target);
    const QTransform toDevice = painter.deviceTransform();
    if (manyColoured(name) || toDevice.type() > QTransform::TxScale) {
        svg->render(&painter, whole);
        return;
    }
    const QSize size = toDevice.mapRect(whole).size().toSize();
    if (size.isEmpty())
        return;
    const QPixmap picture = twoColoured(*svg, name, size);
    painter.drawPixmap(whole, picture, QRectF(picture.rect())); // one pixmap pixel on each device pixel
}
