#include "pictures.h"

#include <QHash>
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
    if (QSvgRenderer* svg = renderer(name))
        svg->render(&painter, onDevicePixels(painter, target));
}
