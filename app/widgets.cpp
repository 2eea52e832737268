#include "widgets.h"

#include "look.h"
#include "pictures.h"

#include <QHash>
#include <algorithm>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>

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

TextBox::TextBox(QWidget* parent) : QLineEdit(parent)
{
    setFrame(false);
    connect(this, &QLineEdit::textChanged, this, [this] {
        fitText();
        if (!hasFocus()) // the program wrote it; what the user types follows the caret
            setCursorPosition(0);
    });
}

void TextBox::setPanelFont(const QFont& font)
{
    m_panelFont = font;
    fitText();
}

void TextBox::setBordered(bool bordered)
{
    m_bordered = bordered;
    // A line edit keeps 2 pixels each side of its text. Unbordered, the text uses the box's
    // full width, as a panel text box does; a border keeps them, a line and a pixel of air.
    const int margin = bordered ? 0 : -2;
    setTextMargins(margin, 0, margin, 0);
    fitText();
    update();
}

int TextBox::textRoom() const
{
    QStyleOptionFrame option;
    option.initFrom(this);
    option.lineWidth = 0;
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const QMargins margins = textMargins();
    return contents.width() - margins.left() - margins.right() - 2 * 2;
}

void TextBox::fitText()
{
    if (m_panelFont.pixelSize() <= 0)
        return;
    const QFont face = look::fittingFont(m_panelFont, text(), textRoom());
    if (face != font())
        setFont(face);
}

void TextBox::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    fitText();
}

void TextBox::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (m_bordered) {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Text));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void Caption::setPanelFont(const QFont& font)
{
    m_panelFont = font;
    m_hasPanelFont = true;
    setFont(font);
}

void Caption::paintEvent(QPaintEvent* event)
{
    // Chosen when drawn, so that every text put into the caption gets its face.
    if (m_hasPanelFont) {
        const QRect room = contentsRect();
        const bool singleLine = room.height() < 2 * QFontMetrics(m_panelFont).lineSpacing();
        const QFont face = singleLine ? look::fittingFont(m_panelFont, text(), room.width()) : m_panelFont;
        if (face != font())
            setFont(face);
    }
    QLabel::paintEvent(event);
}

CaptionButton::CaptionButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void CaptionButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect r = rect();
    painter.fillRect(r, palette().color(QPalette::Button));
    const bool pressed = isDown();
    const QColor light(255, 255, 255), dark(128, 128, 128);
    painter.setPen(pressed ? dark : light);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(pressed ? light : dark);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.setFont(font());
    painter.drawText(r.translated(pressed ? 1 : 0, pressed ? 1 : 0), Qt::AlignCenter | Qt::TextSingleLine, text());
}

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
    // Centred on whole pixels; drawPicture keeps it on whole device pixels at any scale.
    const QSize size = pictureSize(m_picture);
    QPoint origin((width() - size.width()) / 2, (height() - size.height()) / 2);
    if (isDown())
        origin += QPoint(1, 1);
    if (!isEnabled())
        painter.setOpacity(0.45);
    drawPicture(painter, m_picture, QRectF(origin, QSizeF(size)));
}

LineControl::LineControl(QPoint from, QPoint to, const QColor& colour, int widthPx, QWidget* parent)
    : QWidget(parent), m_ends(from, to), m_colour(colour), m_width(std::max(1, widthPx))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const int before = m_width / 2; // of the width, the pixels above (left of) the middle
    const int after = m_width - 1 - before;
    const QRect span = QRect(from, to).normalized();
    const bool across = from.y() != to.y(), down = from.x() != to.x(); // widen only across the line
    setGeometry(span.adjusted(across ? -before : 0, down ? -before : 0, across ? after : 0, down ? after : 0));
}

void LineControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QLine line = m_ends.translated(-pos());
    if (line.dy() == 0 || line.dx() == 0) {
        painter.fillRect(rect(), m_colour); // the control is exactly the line's pixels
        return;
    }
    painter.setPen(QPen(m_colour, m_width, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QLineF(line).translated(0.5, 0.5));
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
        auto* line = new LineControl(QPoint(0, look::px(y)), QPoint(look::px(1440), look::px(y)), look::colour(look::Green), 2, this);
        line->setObjectName(y == 0 ? QStringLiteral("Line1") : QStringLiteral("Line2"));
    }
    for (int i = 0; i < 6; ++i) {
        auto* row = new TextBox(this);
        row->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        row->setBordered(false);
        row->setPanelFont(look::font(9.75, true));
        QPalette colours = row->palette();
        colours.setColor(QPalette::Base, look::colour(i == 0 ? look::Cyan : look::Navy));
        colours.setColor(QPalette::Text, look::colour(i == 0 ? look::Blue : look::White));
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
