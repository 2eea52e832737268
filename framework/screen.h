#pragma once
// A screen: one window of the program, created once at start-up and never destroyed.
#include <QHash>
#include <QWidget>
#include <functional>
#include <vector>

// The panel's size in twips: every panel page's but a few.
inline constexpr int kPanelWidth = 4980;
inline constexpr int kPanelHeight = 3735;

class Screen : public QWidget {
    Q_OBJECT
public:
    enum class Style {
        PanelPage,  // borderless, fixed size, centred on the desktop when first shown
        TourWindow, // small tool window with title bar and close box
    };

    // name is the screen's name ("frmMaint_main"), the one place it is written; size in twips.
    Screen(const QString& name, const QString& tag, int widthTwips = kPanelWidth, int heightTwips = kPanelHeight,
           Style style = Style::PanelPage);

    QString Tag() const { return m_tag; }
    Style style() const { return m_style; }

    // The screen's activation work; runs each time it becomes the program's active screen.
    virtual void Form_Activate() {}

    // A page's widgets are made the first time anything needs them: when the screen is shown,
    // or when a control of it is looked up. Until then the steps that make them (buildPage,
    // whenBuilt) wait here and then run in the order they were given; the clicks (onClick) are
    // wired after them.
    // Every control is reached through a look-up that builds first, so a page behaves as if
    // it had been built in its constructor. Only those look-ups build: a screen asked about
    // (its name, Tag, visibility, isBuilt) stays as it is.
    void whenBuilt(std::function<void()> step); // at once when the page is built already
    void ensureBuilt();
    bool isBuilt() const { return m_built; }
    void setVisible(bool visible) override; // builds the page before it is first shown

    // Controls by name and index ("Label2", 20 is "Label2(20)"); null when the page has none or
    // the control is of another type (control<QLabel>, control<TextBox>). Builds the page first.
    QWidget* control(const QString& name, int index = -1);
    template <typename T> T* control(const QString& name, int index = -1)
    {
        return qobject_cast<T*>(control(name, index));
    }
    // A control the page's own table gives: never null. A page that asks for a control its
    // table lacks (or of another type) is a fault of the table and stops with its name.
    template <typename T = QWidget> T* need(const QString& name, int index = -1)
    {
        T* widget = control<T>(name, index);
        if (!widget)
            missingControl(name, index);
        return widget;
    }
    void addControl(QWidget* widget); // by its object name; the page builder calls it

    // Runs handler on a click of the named control (button, label, box, image); wired once the
    // page's controls are made, so a base class may ask for a control its subclass's page makes.
    void onClick(const QString& name, int index, std::function<void()> handler);
    void onClick(const QString& name, std::function<void()> handler) { onClick(name, -1, std::move(handler)); }

    // Places the screen in the centre of the desktop, once, before it is first shown.
    void placeOnFirstShow();

    static QString controlName(const QString& name, int index);

signals:
    void closedByUser(); // a tour window's close box has hidden it

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    [[noreturn]] void missingControl(const QString& name, int index) const;
    void wireClick(const QString& name, int index, const std::function<void()>& handler);

    QString m_tag;
    Style m_style;
    bool m_placed = false;
    bool m_built = false;
    std::vector<std::function<void()>> m_buildSteps;
    std::vector<std::function<void()>> m_clickWiring;
    QHash<QString, QWidget*> m_controls;
};

// The screens by name, as the areas create them at start-up.
using ScreenCatalog = QHash<QString, Screen*>;

// Every screen of the program by name ("frmDisplaySetupPg1"); null for an unknown name.
// Filled by start-up; this is how one screen reaches another's controls by name.
Screen* screenNamed(const QString& name);
const ScreenCatalog& allScreens();
void setAllScreens(const ScreenCatalog& catalog);
