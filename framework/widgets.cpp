#include "widgets.h"

#include "look.h"
#include "pictures.h"

#include <QFontMetricsF>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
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

namespace {

// The air a line edit keeps left and right of its text, the inner margin of an edit box.
constexpr int kSideMargin = 2;

// The ink of the letters, digits and brackets a panel text is made of, from the baseline.
struct Band {
    double top, bottom;
};

Band inkBand(const QFont& face)
{
    static QHash<QString, Band> bands;
    const QString key = face.key();
    if (const auto it = bands.constFind(key); it != bands.constEnd())
        return *it;
    // Measured on the outlines at ten times the size: at its own size the font's hinting rounds
    // the descender, which a scaled screen draws whole.
    QFont large = face;
    const double scale = face.pixelSize() > 0 ? 10.0 : 1.0;
    if (face.pixelSize() > 0)
        large.setPixelSize(face.pixelSize() * 10);
    const QRectF ink = QFontMetricsF(large).tightBoundingRect(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789()"));
    return *bands.insert(key, Band{ink.top() / scale, ink.bottom() / scale});
}

// What a text covers from its pen position: its ink and, with a caret, its advance to the
// nearest pixel and the caret's pixel after it.
struct Span {
    double from, to;
    double width() const { return to - from; }
};

Span spanOf(const QFont& face, const QString& text, bool caret)
{
    const QFontMetricsF metrics(face);
    const QRectF ink = metrics.tightBoundingRect(text);
    Span span{ink.left(), ink.right()};
    if (caret) {
        span.from = std::min(span.from, 0.0);
        span.to = std::max(span.to, std::round(metrics.horizontalAdvance(text)) + 1.0);
    }
    return span;
}

} // namespace

TextFit fitAcross(const QFont& face, const QString& text, int room, int margin, Qt::Alignment alignment, bool caret)
{
    TextFit fit{face, false, 0, 0};
    Span span = spanOf(face, text, caret);
    if (span.width() > room) {
        // The stretch scales the advances; start just above the estimate and step down to the
        // first stretch at which the ink fits.
        const int estimate = std::clamp(int(100 * room / span.width()) + 2, kLegibleStretch, 99);
        for (int stretch = estimate; stretch >= kLegibleStretch; --stretch) {
            fit.face.setStretch(stretch);
            span = spanOf(fit.face, text, caret);
            if (span.width() <= room)
                break;
        }
    }
    const Qt::Alignment across = alignment & Qt::AlignHorizontal_Mask;
    double pen = margin;
    if (across & Qt::AlignHCenter)
        pen = (room - span.width()) / 2 - span.from;
    else if (across & Qt::AlignRight)
        pen = room - margin - span.to;
    pen = std::min(pen, std::floor(room - span.to));
    fit.pen = int(std::max(std::round(pen), std::ceil(-span.from)));
    return fit;
}

int liftToFit(const QFont& face, double baseline, int height)
{
    constexpr double kRounding = 1e-6;
    const Band band = inkBand(face);
    const int over = int(std::ceil(baseline + band.bottom - height - kRounding));
    if (over <= 0)
        return 0;
    const int above = int(std::floor(baseline + band.top + kRounding));
    return std::clamp(over, 0, std::max(0, above));
}

TextBox::TextBox(QWidget* parent) : QLineEdit(parent)
{
    setFrame(false);
    setBordered(false);
    connect(this, &QLineEdit::textChanged, this, [this] {
        // Writing the text (setText) leaves the box unmodified; typing modifies it. A text the
        // program writes gets its face and place and shows from its first character; what the
        // user types keeps the face and follows the caret, the box scrolling as an edit box does.
        fitText();
        if (!isModified())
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
    fitText();
    update();
}

bool TextBox::typable() const { return !isReadOnly() && isEnabled() && focusPolicy() != Qt::NoFocus; }

int TextBox::widthNeeded(const QFont& face, const QString& text)
{
    // As a line edit lays its text out: the advance to the nearest pixel and one for the caret.
    return int(std::lround(QFontMetricsF(face).horizontalAdvance(text))) + 1;
}

void TextBox::fitText()
{
    // A line edit draws its text in a line kSideMargin inside its text margins and 1 pixel
    // below their top; a border stands outside that, and the margins place the line.
    const int line = border();
    const QRect room = rect().adjusted(line, line, -line, -line);
    QFont face = font(); // typing keeps the face
    int left = line, right = line;
    if (m_panelFont.pixelSize() > 0 && !isModified()) {
        face = m_panelFont;
        const QString shown = text();
        if (!shown.isEmpty() && widthNeeded(face, shown) > room.width() - 2 * kSideMargin) {
            const TextFit fit = fitAcross(face, shown, room.width(), kSideMargin, alignment(), typable());
            face = fit.face;
            // The text's line from the pen exactly as wide as the text needs, so that the line
            // edit neither scrolls nor aligns it (a right-aligned text keeps a pixel there).
            const int used = widthNeeded(face, shown) + (alignment() & Qt::AlignRight ? 1 : 0);
            left = line + fit.pen - kSideMargin;
            right = width() - line - fit.pen - used - kSideMargin;
        }
        if (face != font())
            setFont(face);
    }
    const int lift = liftToFit(face, 1 + QFontMetrics(face).ascent(), room.height());
    const QMargins margins(left, line - lift, right, line);
    if (margins != textMargins())
        setTextMargins(margins);
}

void TextBox::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    fitText();
}

void TextBox::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::ReadOnlyChange || event->type() == QEvent::EnabledChange)
        fitText();
}

void TextBox::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    const int line = border();
    if (isModified()) {
        // Typed text scrolled past the line is cut at the inner margin, not at the border.
        const QColor ground = palette().color(QPalette::Base);
        const int inside = height() - 2 * line;
        const QMargins margins = textMargins();
        painter.fillRect(QRect(line, line, margins.left() + kSideMargin - line, inside), ground);
        painter.fillRect(QRect(width() - margins.right() - kSideMargin, line, margins.right() + kSideMargin - line, inside),
                         ground);
    }
    if (m_bordered) {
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

bool Caption::singleLine() const
{
    return m_hasPanelFont && contentsRect().height() < 2 * QFontMetrics(m_panelFont).lineSpacing();
}

TextFit Caption::fit() const
{
    TextFit fit{m_panelFont};
    if (!singleLine())
        return fit;
    // Chosen when drawn, so that every text put into the caption gets its face and place.
    const QRect room = contentsRect();
    const QString shown = text();
    if (!shown.isEmpty() && widthNeeded(m_panelFont, shown) > room.width())
        fit = fitAcross(m_panelFont, shown, room.width(), 0, alignment(), false);
    fit.lift = liftToFit(fit.face, QFontMetricsF(fit.face).ascent(), room.height());
    return fit;
}

void Caption::paintEvent(QPaintEvent* event)
{
    const TextFit fit = this->fit();
    if (fit.aligned && fit.lift == 0) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QRect room = contentsRect();
    QRect line = room.adjusted(0, -fit.lift, 0, 0);
    Qt::Alignment alignment = this->alignment();
    if (!fit.aligned) {
        line.setLeft(room.left() + fit.pen);
        alignment = (alignment & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft;
    }
    painter.setClipRect(room);
    painter.setFont(fit.face);
    QStyleOption option;
    option.initFrom(this);
    style()->drawItemText(&painter, line, int(alignment) | Qt::TextSingleLine | Qt::TextDontClip, option.palette,
                          isEnabled(), text(), foregroundRole());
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
