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

// The width in pixels a control needs to show a text in one line in a face.
using WidthNeeded = int (*)(const QFont& face, const QString& text);
// The narrowest a face is condensed to fit a text.
constexpr int kNarrowestStretch = 50;
// The face a control draws a single-line text in: its own face where the text fits `room`
// pixels, otherwise the same family, size and weight condensed (QFont::setStretch) just far
// enough for the text to fit.
QFont condensedToFit(const QFont& face, const QString& text, int room, WidthNeeded widthNeeded);

// A single-line text box with the inner margin of an edit box, its text drawn from the top. A
// maximum length cuts any text put into it, by the user or the program. A text the program
// writes shows from its first character, in the panel font condensed where it is wider than
// the box; what the user types never changes the face: the box scrolls with the caret. A box
// with a border draws it as a 1-pixel line in its text colour on its outermost pixels.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);
    void setPanelFont(const QFont& font);
    QFont panelFont() const { return m_panelFont; }
    void setBordered(bool bordered);
    // The width the box has for a text without scrolling, in pixels.
    int textRoom() const;
    static int widthNeeded(const QFont& face, const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitText();

    QFont m_panelFont;
    bool m_bordered = false;
};

// A label: a single-line caption that is wider than its box in the panel font is drawn in
// that font condensed just enough to fit.
class Caption : public QLabel {
    Q_OBJECT
public:
    explicit Caption(const QString& text, QWidget* parent = nullptr) : QLabel(text, parent) {}
    void setPanelFont(const QFont& font);
    QFont panelFont() const { return m_panelFont; }
    static int widthNeeded(const QFont& face, const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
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
