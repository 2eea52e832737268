#pragma once
// The controls a panel page is built of.
#include "look.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <span>

// The narrowest a text the program writes is condensed to, still easy to read; a text that
// needs more is drawn at this stretch and cut at the right.
constexpr int kLegibleStretch = 70;

// How a single-line text stands in the room a box has for it (inside any border): the face,
// the pen's x from the room's left where the alignment does not place it, and how many pixels
// the text line stands above its usual place.
struct TextFit {
    QFont face;
    bool aligned = true; // placed by the box's alignment; otherwise at `pen`
    int pen = 0;
    int lift = 0;
};

// The face and place of a text that does not fit a room `room` pixels wide in its own face with
// the box's inner margin (`margin` pixels each side): the margin gives way first, and with no
// caret (a box the user cannot type into) so does the caret's pixel after the text; where the
// ink is still cut by the room's edge the face is condensed (QFont::setStretch) just far
// enough, to kLegibleStretch at most. The text stays as near to where the alignment puts it
// with the margin as its ink allows; a text too wide at the floor starts at the room's left.
TextFit fitAcross(const QFont& face, const QString& text, int room, int margin, Qt::Alignment alignment, bool caret);

// How many pixels a text line in `face` whose baseline stands `baseline` pixels below the top
// of a room `height` pixels high moves up so that the ink of its letters, digits and brackets,
// cap top to descender, lies inside the room: none where it fits, and never so far that the
// top of the ink leaves the room.
int liftToFit(const QFont& face, double baseline, int height);

// A single-line text box with the inner margin of an edit box, its text drawn from the top. A
// maximum length cuts any text put into it, by the user or the program. A text the program
// writes shows from its first character in the panel font; where it does not fit, the margin
// gives way and then the face is condensed (fitAcross). A line lower than the box moves up
// (liftToFit). What the user types never changes the face: the box scrolls with the caret, and
// the scrolled text is cut at the inner margin. A box with a border draws it as a 1-pixel line
// in its text colour on its outermost pixels.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);
    void setPanelFont(const QFont& font);
    QFont panelFont() const { return m_panelFont; }
    void setBordered(bool bordered);
    int border() const { return m_bordered ? 1 : 0; }
    // Whether the user can type into the box.
    bool typable() const;
    static int widthNeeded(const QFont& face, const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitText();

    QFont m_panelFont;
    bool m_bordered = false;
};

// A label: a single-line caption that does not fit its box in the panel font is placed and
// condensed as a text box's text is (fitAcross, liftToFit), in a face of its own drawing; the
// label's font stays the panel font.
class Caption : public QLabel {
    Q_OBJECT
public:
    explicit Caption(const QString& text, QWidget* parent = nullptr) : QLabel(text, parent) {}
    void setPanelFont(const QFont& font);
    QFont panelFont() const { return m_panelFont; }
    // The face the caption's text is drawn in.
    QFont face() const { return fit().face; }
    static int widthNeeded(const QFont& face, const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool singleLine() const;
    TextFit fit() const;

    QFont m_panelFont;
    bool m_hasPanelFont = false;
};

// A push button with a caption, drawn the same on every style: a solid face in the button
// colour, a 1-pixel raised edge on its outermost pixels (light top and left, dark bottom and
// right; swapped while pressed) and the caption centred in the button's font and text colour.
class CaptionButton : public QPushButton {
    Q_OBJECT
public:
    explicit CaptionButton(const QString& caption, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A multi-line text box; a maximum length cuts any text put into it.
class TextArea : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TextArea(QWidget* parent = nullptr);
    void setMaxLength(int length) { m_maxLength = length; setText(text()); }
    int maxLength() const { return m_maxLength; }
    void setText(const QString& text);
    QString text() const { return toPlainText(); }

private:
    int m_maxLength = 0;
};

// An image box: its picture stretched to the control's size.
class ImageBox : public QWidget {
    Q_OBJECT
public:
    ImageBox(const QString& picture, QWidget* parent = nullptr);
    QString picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString m_picture;
};

// A page's own graphical button: navy face, one picture, no caption.
class OwnButton : public QPushButton {
    Q_OBJECT
public:
    OwnButton(const QString& picture, QWidget* parent = nullptr);
    QString picture() const { return m_picture; }
    void setFace(const QColor& face) { m_face = face; update(); } // navy unless a page says otherwise
    QColor face() const { return m_face; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString m_picture;
    QColor m_face = look::colour(look::PageGround);
};

// A straight line between two pixels of its parent, in a colour and a width in pixels. A
// horizontal or vertical line covers both end pixels and every pixel between them; its width
// lies across it, the middle pixel row (or column) on the end points.
class LineControl : public QWidget {
    Q_OBJECT
public:
    LineControl(QPoint from, QPoint to, const QColor& colour, int widthPx, QWidget* parent = nullptr);
    QLine ends() const { return m_ends; } // in the parent's coordinates
    QColor colour() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QLine m_ends;
    QColor m_colour;
    int m_width;
};

// What a key control shows and does, as the keys describe it.
struct KeyLook {
    QString picture;            // drawn unstretched at the top-left corner; none when empty
    void (*action)() = nullptr; // run on a click; none when null
};
// The keys' description of a key control by its name ("cmdHomekey"). The keys fill it in once at
// start-up; until then, and for a name the keys do not know, a key control shows and does nothing.
using KeyLookup = KeyLook (*)(const QString& keyName);
// Gives the look-up that every key control asks; returns the one it replaces.
KeyLookup setKeyLookup(KeyLookup lookup);

// A key control: a navy area showing its picture unstretched at the top-left corner, without
// pressed look or focus mark; a click anywhere on it runs the key's action. Both come from the
// keys' look-up, asked when the key is drawn or clicked.
class KeyControl : public QWidget {
    Q_OBJECT
public:
    // keyName is the key control ("cmdHomekey").
    explicit KeyControl(const QString& keyName, QWidget* parent = nullptr);
    QString keyName() const { return m_keyName; }
    QString picture() const;
    void UserControl_Click();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString m_keyName;
};

// The drop menu: up to six stacked rows filled from the texts its SetMenu is given.
class DropMenu : public QWidget {
    Q_OBJECT
public:
    explicit DropMenu(QWidget* parent = nullptr);
    // Writes rows 0 .. texts.size() - 1 from the texts and shows or hides them; other rows
    // are not touched.
    void setSetMenu(bool visible, std::span<const QString> texts);
    bool SetMenu() const { return false; } // reading it always gives False
    TextBox* row(int i) const { return m_rows[size_t(i)]; }

private:
    std::array<TextBox*, 6> m_rows{};
};
