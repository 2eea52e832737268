#include "widgets.h"

#include "look.h"
#include "pictures.h"

#include <QHash>
#include <QMouseEvent>
#include <QPainter>

namespace {

QHash<QString, KeyAction>& keyActions()
{
    static QHash<QString, KeyAction> actions;
    return actions;
}

void paintNavy(QWidget* widget, QPainter& painter)
{
    painter.fillRect(widget->rect(), look::colour(look::Navy));
}

} // namespace

TextArea::TextArea(QWidget* parent) : QPlainTextEdit(parent) {}

void TextArea::setText(const QString& text)
{
    setPlainText(m_maxLength > 0 ? text.left(m_maxLength) : text);
}

ImageBox::ImageBox(const QString& picture, QWidget* parent) : QWidget(parent), m_picture(picture) {}

void ImageBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawPicture(painter, m_picture, QRectF(rect()));
}

OwnButton::OwnButton(const QString& picture, QWidget* parent) : QPushButton(parent), m_picture(picture)
{
    setFocusPolicy(Qt::NoFocus);
}

void OwnButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_face);
    const QSize size = pictureSize(m_picture);
    QPointF origin((width() - size.width()) / 2.0, (height() - size.height()) / 2.0);
    if (isDown())
        origin += QPointF(1, 1);
    if (!isEnabled())
        painter.setOpacity(0.45);
    drawPicture(painter, m_picture, QRectF(origin, QSizeF(size)));
}

LineControl::LineControl(QLineF line, const QColor& colour, int widthPx, QWidget* parent)
    : QWidget(parent), m_line(line), m_colour(colour), m_width(widthPx)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QPen pen(m_colour, m_width, Qt::SolidLine, Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(m_line);
}

KeyControl::KeyControl(const QString& keyName, const QString& picture, QWidget* parent)
    : QWidget(parent), m_keyName(keyName), m_picture(picture)
{
    setFocusPolicy(Qt::NoFocus);
}

void KeyControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintNavy(this, painter);
    if (!m_picture.isEmpty())
        drawPicture(painter, m_picture, QRectF(QPointF(0, 0), QSizeF(pictureSize(m_picture))));
}

void KeyControl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        UserControl_Click();
}

void KeyControl::UserControl_Click()
{
    const auto action = keyActions().value(m_keyName);
    if (action)
        action();
}

void setKeyAction(const QString& keyName, KeyAction action) { keyActions().insert(keyName, std::move(action)); }

DropMenu::DropMenu(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette ground = palette();
    ground.setColor(QPalette::Window, look::colour(look::Navy));
    setPalette(ground);
    for (int y : {0, 660}) {
        auto* line = new LineControl(QLineF(0, 1, look::px(1440), 1), look::colour(look::Green), 2, this);
        line->setGeometry(0, look::px(y) - 1, look::px(1440) + 1, 2);
        line->setObjectName(y == 0 ? QStringLiteral("Line1") : QStringLiteral("Line2"));
    }
    for (int i = 0; i < 6; ++i) {
        auto* row = new TextBox(this);
        row->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        row->setFrame(false);
        row->setFont(look::font(9.75, true));
        row->setTextMargins(0, 0, 0, 0);
        QPalette colours = row->palette();
        colours.setColor(QPalette::Base, look::colour(i == 0 ? 0x00FFFF00 : look::Navy));
        colours.setColor(QPalette::Text, look::colour(i == 0 ? 0x00C00000 : look::White));
        row->setPalette(colours);
        row->setGeometry(0, look::px(360 * i), look::px(1455), look::px(375));
        row->hide();
        m_rows[size_t(i)] = row;
    }
}

void DropMenu::setSetMenu(bool visible, std::span<const QString> texts)
{
    for (int i = 0; i < int(texts.size()) && i < int(m_rows.size()); ++i) {
        m_rows[size_t(i)]->setText(texts[size_t(i)]);
        m_rows[size_t(i)]->setVisible(visible);
    }
}
