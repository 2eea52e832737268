#include "pictures.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>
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

void drawPicture(QPainter& painter, const QString& name, const QRectF& target)
{
    if (QSvgRenderer* svg = renderer(name))
        svg->render(&painter, target);
}
