#pragma once
// The controls a panel page is built of.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <functional>
#include <span>

// A single-line text box. A maximum length cuts any text put into it, by the user or the program.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr) : QLineEdit(parent) {}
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

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString m_picture;
    QColor m_face{0, 0, 128};
};

// A straight line from one point to another, in a colour and a width in pixels.
class LineControl : public QWidget {
    Q_OBJECT
public:
    LineControl(QLineF line, const QColor& colour, int widthPx, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QLineF m_line; // in the control's own coordinates
    QColor m_colour;
    int m_width;
};

// A key control: a navy area showing its picture unstretched at the top-left corner, without
// pressed look or focus mark; a click anywhere on it runs the key's action.
class KeyControl : public QWidget {
    Q_OBJECT
public:
    // keyName is the key control ("cmdHomekey"); its action comes from setKeyAction.
    KeyControl(const QString& keyName, const QString& picture, QWidget* parent = nullptr);
    QString keyName() const { return m_keyName; }
    QString picture() const { return m_picture; }
    void UserControl_Click();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString m_keyName;
    QString m_picture;
};

// The actions of the key controls, by key control name; filled once at start-up.
using KeyAction = std::function<void()>;
void setKeyAction(const QString& keyName, KeyAction action);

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
