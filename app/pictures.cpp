#include "pictures.h"

#include "look.h"

#include <QHash>
#include <QImage>
#include <QPainter>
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
// then set to the nearer of its two colours, so that no edge is blended at any scale.
const QImage& twoColoured(QSvgRenderer& svg, const QString& name, const QSize& size)
{
    static QHash<QString, QImage> cache;
    const QString key = QStringLiteral("%1 %2x%3").arg(name).arg(size.width()).arg(size.height());
    auto it = cache.find(key);
    if (it != cache.end())
        return *it;
    QImage image(size, QImage::Format_RGB32);
    const QColor pageNavy = look::colour(look::PageGround);
    image.fill(pageNavy);
    {
        QPainter painter(&image);
        svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    const QRgb navy = pageNavy.rgb(), white = qRgb(255, 255, 255);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = qRed(row[x]) >= 128 ? white : navy; // white on navy: red runs 0 .. 255
    }
    return *cache.insert(key, image);
}

} // namespace

bool pictureExists(const QString& name) { return renderer(name) != nullptr; }

QSize pictureSize(const QString& name)
{
    const QSvgRenderer* svg = renderer(name);
    return svg ? svg->defaultSize() : QSize();
}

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
    painter.drawImage(whole, twoColoured(*svg, name, size)); // one image pixel on each device pixel
}
