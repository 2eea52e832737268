#include "widgets.h"

#include "look.h"
#include "pictures.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

KeyLookup& keyLookup()
{
    static KeyLookup lookup = nullptr;
    return lookup;
}

KeyLook keyLook(const QString& keyName)
{
    const KeyLookup lookup = keyLookup();
    return lookup ? lookup(keyName) : KeyLook{};
}

void paintNavy(QWidget* widget, QPainter& painter)
{
    painter.fillRect(widget->rect(), look::colour(look::PageGround));
}

// A 1-pixel edge on the outermost pixels of r, at any device pixel ratio: the top and left
// in one colour, the bottom and right in the other.
void drawEdge(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight)
{
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
}

} // namespace

QFont condensedToFit(const QFont& face, const QString& text, int room, WidthNeeded widthNeeded)
{
    const int full = text.isEmpty() ? 0 : widthNeeded(face, text);
    if (full <= room)
        return face;
    QFont condensed = face;
    // The stretch scales the advances; start just above the estimate and step down to the
    // first stretch at which the text fits.
    const int estimate = std::clamp(100 * room / full + 2, kNarrowestStretch, 99);
    for (int stretch = estimate; stretch >= kNarrowestStretch; --stretch) {
        condensed.setStretch(stretch);
        if (widthNeeded(condensed, text) <= room)
            return condensed;
    }
    return condensed;
}

TextBox::TextBox(QWidget* parent) : QLineEdit(parent)
{
    setFrame(false);
    setBordered(false);
    connect(this, &QLineEdit::textChanged, this, [this] {
        // Writing the text (setText) leaves the box unmodified; typing modifies it. A text the
        // program writes gets its face and shows from its first character; what the user types
        // keeps the face and follows the caret, the box scrolling as an edit box does.
        if (isModified())
            return;
        fitText();
        setCursorPosition(0);
    });
}

void TextBox::setPanelFont(const QFont& font)
{
    m_panelFont = font;
    setFont(font);
    fitText();
}

void TextBox::setBordered(bool bordered)
{
    m_bordered = bordered;
    // A line edit keeps 2 pixels of air left and right of its text and 1 above it, the inner
    // margin of an edit box; a border stands outside that margin.
    const int line = bordered ? 1 : 0;
    setTextMargins(line, line, line, line);
    fitText();
    update();
}

int TextBox::textRoom() const
{
    return contentsRect().marginsRemoved(textMargins()).width() - 2 * 2;
}

int TextBox::widthNeeded(const QFont& face, const QString& text)
{
    // As a line edit lays its text out: the advance to the nearest pixel and one for the caret.
    return int(std::lround(QFontMetricsF(face).horizontalAdvance(text))) + 1;
}

void TextBox::fitText()
{
    if (m_panelFont.pixelSize() <= 0)
        return;
    const QFont face = condensedToFit(m_panelFont, text(), textRoom(), &TextBox::widthNeeded);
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
        const QColor ink = palette().color(QPalette::Text);
        drawEdge(painter, rect(), ink, ink);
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
        const QFont face = singleLine ? condensedToFit(m_panelFont, text(), room.width(), &Caption::widthNeeded)
                                      : m_panelFont;
        if (face != font())
            setFont(face);
    }
    QLabel::paintEvent(event);
}

int Caption::widthNeeded(const QFont& face, const QString& text)
{
    return int(std::ceil(QFontMetricsF(face).horizontalAdvance(text)));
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
    const QColor light = look::colour(0x00FFFFFF), dark = look::colour(0x00808080);
    drawEdge(painter, r, pressed ? dark : light, pressed ? light : dark);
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

KeyLookup setKeyLookup(KeyLookup lookup) { return std::exchange(keyLookup(), lookup); }

KeyControl::KeyControl(const QString& keyName, QWidget* parent) : QWidget(parent), m_keyName(keyName)
{
    setFocusPolicy(Qt::NoFocus);
}

QString KeyControl::picture() const { return keyLook(m_keyName).picture; }

void KeyControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintNavy(this, painter);
    const QString shown = picture();
    if (!shown.isEmpty())
        drawPicture(painter, shown, QRectF(QPointF(0, 0), QSizeF(pictureSize(shown))));
}

void KeyControl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        UserControl_Click();
}

void KeyControl::UserControl_Click()
{
    if (const auto action = keyLook(m_keyName).action)
        action();
}

DropMenu::DropMenu(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette ground = palette();
    ground.setColor(QPalette::Window, look::colour(look::MenuGround));
    setPalette(ground);
    for (int y : {0, 660}) {
        auto* line = new LineControl(QPoint(0, look::px(y)), QPoint(look::px(1440), look::px(y)), look::colour(look::MenuRule), 2, this);
        line->setObjectName(y == 0 ? QStringLiteral("Line1") : QStringLiteral("Line2"));
    }
    for (int i = 0; i < 6; ++i) {
        auto* row = new TextBox(this);
        row->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        row->setPanelFont(look::font(9.75, true));
        row->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        QPalette colours = row->palette();
        colours.setColor(QPalette::Base, look::colour(i == 0 ? look::MenuFirstRowGround : look::MenuRowGround));
        colours.setColor(QPalette::Text, look::colour(i == 0 ? look::MenuFirstRowText : look::MenuRowText));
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
