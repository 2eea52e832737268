/*
 * Builds a page's widgets from a table of `Ctl` rows. The `builder` functions return rows with
 * preset names, sizes and fonts, which callers refine with the `Ctl` modifiers. `buildPage` copies
 * the table, together with every string it points at, into a shared `StoredPage` and hands
 * `Screen::whenBuilt` a step that runs `makeWidgets` later. `makeWidgets` walks the rows in table
 * order and makes one widget per row, or three for a list row. It parents each widget to the
 * screen or to the frame named in `container`, sizes it from twips through `look::px`, and
 * registers it with `Screen::addControl` under its name and index.
 */
#include "page_builder.h"

#include "screen.h"
#include "widgets.h"

#include <QtGlobal>
#include <deque>
#include <memory>
#include <string>
#include <utility>

namespace {

Ctl make(Kind kind, const char* name, int index, int left, int top, int width, int height, const char* text)
{
    Ctl c;
    c.kind = kind;
    c.name = name;
    c.index = index;
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    c.text = text;
    return c;
}

// Converts each of the four twip values separately, so a width is rounded on its own and not as
// right minus left.
QRect pixels(int left, int top, int width, int height)
{
    return QRect(look::px(left), look::px(top), look::px(width), look::px(height));
}

// A null text, as a list row made with a `nullptr` caption has, gives an empty string.
QString text(const Ctl& c) { return c.text ? QString::fromUtf8(c.text) : QString(); }

void setColours(QWidget* widget, const Ctl& c, QPalette::ColorRole ground, QPalette::ColorRole ink)
{
    QPalette p = widget->palette();
    p.setColor(ground, look::colour(c.back));
    p.setColor(ink, look::colour(c.fore));
    p.setColor(QPalette::Disabled, ink, look::colour(c.fore));
    widget->setPalette(p);
}

// `AlignTop` is always added, so wrapped text starts at the top whatever horizontal alignment the
// row asks for. A clear label fills no background, so its parent's ground shows through it.
QLabel* makeLabel(const Ctl& c, QWidget* parent)
{
    auto* widget = new Caption(text(c), parent);
    widget->setPanelFont(look::font(c.points, c.bold, c.family));
    widget->setTextFormat(Qt::PlainText);
    widget->setWordWrap(true);
    widget->setMargin(0);
    widget->setIndent(0);
    widget->setAlignment(c.align | Qt::AlignTop);
    setColours(widget, c, QPalette::Window, QPalette::WindowText);
    widget->setAutoFillBackground(!c.transparent);
    if (c.border)
        widget->setFrameStyle(QFrame::Box | QFrame::Plain);
    return widget;
}

TextBox* makeTextBox(const Ctl& c, QWidget* parent)
{
    auto* box = new TextBox(parent);
    box->setFocusPolicy(Qt::ClickFocus); // no caret in a value box until it is touched
    box->setBordered(c.border);
    box->setPanelFont(look::font(c.points, c.bold, c.family));
    box->setAlignment(c.align | Qt::AlignTop);
    box->setReadOnly(c.readOnly);
    setColours(box, c, QPalette::Base, QPalette::Text);
    // A `maxLength` of 0, the default, leaves the box's own limit in place.
    if (c.maxLength > 0)
        box->setMaxLength(c.maxLength);
    box->setText(text(c));
    box->setCursorPosition(0);
    return box;
}

// Unlike `makeTextBox`, this passes `maxLength` on even when it is 0, so `TextArea` decides what a
// zero limit means. Both scroll bars are off, so text beyond the box is cut off rather than
// scrolled.
TextArea* makeTextArea(const Ctl& c, QWidget* parent)
{
    auto* box = new TextArea(parent);
    box->setFocusPolicy(Qt::ClickFocus);
    box->setFrameStyle(c.border ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    box->setFont(look::font(c.points, c.bold, c.family));
    box->setReadOnly(c.readOnly);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->document()->setDocumentMargin(1);
    setColours(box, c, QPalette::Base, QPalette::Text);
    box->setMaxLength(c.maxLength);
    box->setText(text(c));
    return box;
}

// A line row keeps its end points in `width` and `height`, so they are converted as a second
// point, not as a size. The width is in pixels and is passed unconverted. The caller passes a null
// rect, so `place` never sets the geometry that `LineControl` works out itself.
QWidget* makeLine(const Ctl& c, QWidget* parent)
{
    const QPoint from(look::px(c.left), look::px(c.top));
    const QPoint to(look::px(c.width), look::px(c.height));
    return new LineControl(from, to, look::colour(c.fore), c.lineWidth, parent);
}

// The object name must be set before `addControl`, which stores the widget under that name. A null
// geometry skips `setGeometry` and is used only for lines.
void place(QWidget* widget, const QString& name, const QRect& geometry, Screen& screen, bool visible = true)
{
    widget->setObjectName(name);
    if (!geometry.isNull())
        widget->setGeometry(geometry);
    widget->setVisible(visible);
    screen.addControl(widget);
}

} // namespace

namespace builder {

// Stays bold from the `Ctl` default, with index -1, so the control is plain `Label1`.
Ctl title(const char* text, int left, int top, int width, int height)
{
    return make(Kind::Label, "Label1", -1, left, top, width, height, text).pt(13.5).foreColour(look::Title);
}

// Both ends share y, so the rule is always horizontal.
Ctl rule(int x1, int y, int x2, int widthPx)
{
    return line("Line1", x1, y, x2, y, look::Title, widthPx);
}

Ctl line(const char* name, int x1, int y1, int x2, int y2, uint32_t colour, int widthPx)
{
    return make(Kind::Line, name, -1, x1, y1, x2, y2, "").foreColour(colour).thick(widthPx);
}

Ctl label(const char* name, int index, int left, int top, int width, int height, const char* text)
{
    return make(Kind::Label, name, index, left, top, width, height, text);
}

Ctl label(const char* name, int left, int top, int width, int height, const char* text)
{
    return label(name, -1, left, top, width, height, text);
}

// Keeps the default bold face and the page's colours.
Ctl textBox(const char* name, int index, int left, int top, int width, int height, const char* text)
{
    return make(Kind::TextBox, name, index, left, top, width, height, text).pt(9.75);
}

Ctl textBox(const char* name, int left, int top, int width, int height, const char* text)
{
    return textBox(name, -1, left, top, width, height, text);
}

Ctl textArea(const char* name, int left, int top, int width, int height, const char* text)
{
    return make(Kind::TextArea, name, -1, left, top, width, height, text).pt(9.75);
}

// Images and graphical buttons carry no text; their picture goes in `picture`.
Ctl image(const char* name, int index, int left, int top, int width, int height, const char* picture)
{
    Ctl c = make(Kind::Image, name, index, left, top, width, height, "");
    c.picture = picture;
    return c;
}

Ctl ownButton(const char* name, int index, int left, int top, int width, int height, const char* picture)
{
    Ctl c = make(Kind::OwnButton, name, index, left, top, width, height, "");
    c.picture = picture;
    return c;
}

// Takes the picture before the size, so that the 975 × 975 default can apply.
Ctl ownButton(const char* name, int left, int top, const char* picture, int width, int height)
{
    return ownButton(name, -1, left, top, width, height, picture);
}

Ctl button(const char* name, int left, int top, int width, int height, const char* caption)
{
    return make(Kind::Button, name, -1, left, top, width, height, caption);
}

Ctl checkBox(const char* name, int index, int left, int top, int width, int height, const char* caption)
{
    return make(Kind::CheckBox, name, index, left, top, width, height, caption);
}

Ctl frame(const char* name, int left, int top, int width, int height, const char* caption)
{
    return make(Kind::Frame, name, -1, left, top, width, height, caption);
}

// The row keeps the key control's name; the build appends '1', so "cmdHomekey" becomes
// "cmdHomekey1".
Ctl key(const char* keyControl, int left, int top, int width, int height)
{
    return make(Kind::Key, keyControl, -1, left, top, width, height, "");
}

Ctl dropMenu(const char* name, int index, int left, int top, int width, int height)
{
    return make(Kind::DropMenu, name, index, left, top, width, height, "");
}

// Height 495 is the caption's. The hand and the diamond have fixed sizes set at build time, and
// `captionDx` defaults to 720.
Ctl row(int k, int x, int y, int captionWidth, const char* caption)
{
    return make(Kind::Row, "Label2", k, x, y, captionWidth, 495, caption).pt(13.5).regular();
}

} // namespace builder

namespace {

// Rows are made in table order, so each widget is created after, and lies above, the rows before
// it. A frame must come earlier in the table than the rows placed in it.
void makeWidgets(Screen& screen, const Page& page)
{
    for (const Ctl& c : page) {
        QWidget* parent = &screen;
        if (c.container) {
            // `control` calls `ensureBuilt`, which returns at once here because the screen marks
            // itself built before running its steps.
            parent = screen.control(QString::fromLatin1(c.container));
            if (!parent) // a row placed in a frame the page lacks is a fault of its table
                qFatal("%s: no frame %s for %s", qPrintable(screen.objectName()), c.container, c.name);
        }
        // Index -1 gives the plain name; "Label2" with index 20 gives "Label2(20)".
        const QString name = Screen::controlName(QString::fromLatin1(c.name), c.index);
        const QRect geometry = pixels(c.left, c.top, c.width, c.height);
        switch (c.kind) {
        case Kind::Label:
            place(makeLabel(c, parent), name, geometry, screen, c.visible);
            break;
        case Kind::TextBox:
            place(makeTextBox(c, parent), name, geometry, screen, c.visible);
            break;
        case Kind::TextArea:
            place(makeTextArea(c, parent), name, geometry, screen, c.visible);
            break;
        case Kind::Image:
            place(new ImageBox(QString::fromLatin1(c.picture), parent), name, geometry, screen, c.visible);
            break;
        // The face colour comes from the row's back colour.
        case Kind::OwnButton: {
            auto* button = new OwnButton(QString::fromLatin1(c.picture), parent);
            button->setFace(look::colour(c.back));
            button->setEnabled(c.enabled);
            place(button, name, geometry, screen, c.visible);
            break;
        }
        // The caption ink is always `look::ButtonCaption`; the row's fore colour is not used.
        case Kind::Button: {
            auto* button = new CaptionButton(text(c), parent);
            button->setFont(look::font(c.points, c.bold, c.family));
            QPalette colours = button->palette();
            colours.setColor(QPalette::Button, look::colour(c.back));
            colours.setColor(QPalette::ButtonText, look::colour(look::ButtonCaption));
            button->setPalette(colours);
            button->setEnabled(c.enabled);
            place(button, name, geometry, screen, c.visible);
            break;
        }
        case Kind::CheckBox: {
            auto* box = new QCheckBox(text(c), parent);
            box->setFont(look::font(c.points, c.bold, c.family));
            // Any nonzero value checks the box.
            box->setChecked(c.value != 0);
            setColours(box, c, QPalette::Window, QPalette::WindowText);
            QPalette ground = box->palette(); // the style paints a check box's ground as a button
            ground.setColor(QPalette::Button, look::colour(c.back));
            box->setPalette(ground);
            box->setAutoFillBackground(true);
            box->setEnabled(c.enabled);
            place(box, name, geometry, screen, c.visible);
            break;
        }
        case Kind::Frame: {
            auto* group = new QGroupBox(text(c), parent);
            group->setFont(look::font(c.points, c.bold, c.family));
            setColours(group, c, QPalette::Window, QPalette::WindowText);
            group->setAutoFillBackground(true);
            place(group, name, geometry, screen, c.visible);
            break;
        }
        case Kind::Line:
            place(makeLine(c, parent), name, QRect(), screen, c.visible);
            break;
        case Kind::Key: {
            const QString keyControl = QString::fromLatin1(c.name);
            auto* keyWidget = new KeyControl(keyControl, parent);
            // The index follows the '1', so index 3 gives "cmdHomekey1(3)".
            place(keyWidget, Screen::controlName(keyControl + u'1', c.index), geometry, screen, c.visible);
            break;
        }
        case Kind::DropMenu:
            place(new DropMenu(parent), name, geometry, screen, c.visible);
            break;
        // Worked case with the defaults and a row at (600, 1200): `Image1(k)` is placed at (600,
        // 1200), 675 × 390 twips; `Image2(k)` at (840, 1200), 330 × 345; `Label2(k)` at (1320,
        // 1200), captionWidth × 495. The hand and the diamond are always visible; only the caption
        // follows `visible`. The caption is made last, so it lies above both pictures.
        case Kind::Row: {
            const int k = c.index;
            place(new ImageBox(QStringLiteral("picHand"), parent), Screen::controlName(QStringLiteral("Image1"), k),
                  pixels(c.left, c.top, 675, 390), screen);
            place(new ImageBox(QStringLiteral("picDiamond"), parent), Screen::controlName(QStringLiteral("Image2"), k),
                  pixels(c.left + 240, c.top + c.diamondDy, 330, 345), screen);
            if (c.text) // rows walked without caption colours may have no caption
                place(makeLabel(c, parent), name,
                      pixels(c.left + c.captionDx, c.top + c.captionDy, c.width, c.height), screen, c.visible);
            break;
        }
        }
    }
}

// A page as the builder keeps it until the build: the rows, with a copy of every name and text
// of its own, so a row never points at a caller's string.
class StoredPage {
public:
    // Each non-null string pointer is redirected to a copy held in `m_texts`; null pointers, such
    // as an unset family or container, stay null.
    explicit StoredPage(Page page) : m_rows(std::move(page))
    {
        for (Ctl& c : m_rows)
            for (const char** text : {&c.name, &c.text, &c.picture, &c.family, &c.container})
                if (*text)
                    *text = m_texts.emplace_back(*text).c_str();
    }
    // A copied page would hold rows pointing into the original's strings, so copying is not
    // allowed.
    StoredPage(const StoredPage&) = delete;
    StoredPage& operator=(const StoredPage&) = delete;

    const Page& rows() const { return m_rows; }

private:
    Page m_rows;
    std::deque<std::string> m_texts; // grows without moving the strings the rows point at
};

} // namespace

// The stored page is shared through a `shared_ptr` because a `std::function` step must be
// copyable. The step keeps a reference to the screen, so the screen must outlive it. If the screen
// is built already, the widgets are made at once.
void builder::buildPage(Screen& screen, Page page)
{
    auto stored = std::make_shared<const StoredPage>(std::move(page));
    screen.whenBuilt([&screen, stored] { makeWidgets(screen, stored->rows()); });
}
