#include "note_windows.h"

#include "look.h"
#include "page_builder.h"
#include "screen.h"
#include "showing.h"
#include "window_states.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <string_view>

using namespace builder;

namespace {

// Where each button of the tour leads. The tour runs in screen-number order, 400 to 405;
// Enter on the last window asks for 406, under which nothing is registered, so that window
// stays where it is.
struct TourStep {
    const char* window;
    const char* button;
    int target;
};

constexpr TourStep kTourSteps[] = {
    {"frmNotesPg1", "Command3", 401},
    {"frmNotesPg2", "Command2", 400}, {"frmNotesPg2", "Command1", 400}, {"frmNotesPg2", "Command3", 402},
    {"frmNotesPg5", "Command2", 400}, {"frmNotesPg5", "Command1", 401}, {"frmNotesPg5", "Command3", 403},
    {"frmNotesPg3", "Command2", 400}, {"frmNotesPg3", "Command1", 402}, {"frmNotesPg3", "Command3", 404},
    {"frmNotesPg4", "Command2", 400}, {"frmNotesPg4", "Command1", 403}, {"frmNotesPg4", "Command3", 405},
    {"frmNotesPg6", "Command2", 400}, {"frmNotesPg6", "Command1", 404}, {"frmNotesPg6", "Command3", 406},
};

constexpr int tourTarget(const char* window, const char* button)
{
    for (const TourStep& step : kTourSteps)
        if (std::string_view(step.window) == window && std::string_view(step.button) == button)
            return step.target;
    return -1;
}

static_assert(tourTarget("frmNotesPg5", "Command1") == 401 && tourTarget("frmNotesPg1", "Command1") == -1);

constexpr int kHeight = 3195;      // client height of every tour window, twips
constexpr double kFirstPt = 9.75;  // text size on the welcome window
constexpr double kNotePt = 8.25;   // text size on the other five

// A line of tour text: bold orange on navy.
Ctl note(const char* name, int left, int top, int width, int height, const char* text, double points = kNotePt)
{
    return label(name, left, top, width, height, text).foreColour(look::TourText).pt(points);
}

Ctl home(int left, int top) { return ownButton("Command2", left, top, "picHomeKey"); }
Ctl back(int left, int top) { return ownButton("Command1", left, top, "picDoorKey"); }
Ctl enter(int left, int top) { return ownButton("Command3", left, top, "picEnterKey"); }

// A tour window: a small tool window beside the panel with a few lines of text and up to
// three buttons, each showing a fixed screen of the tour. It has no activation work.
class NoteWindow : public Screen {
public:
    NoteWindow(const char* name, int number, int widthTwips, const char* caption, const Page& page)
        : Screen(QString::fromLatin1(name), QString::number(number), widthTwips, kHeight, Style::TourWindow)
    {
        // The window system puts the program's name in an empty title bar; a lone blank keeps
        // the bar empty.
        const QString title = QString::fromLatin1(caption);
        setWindowTitle(title.isEmpty() ? QStringLiteral(" ") : title);
        buildPage(*this, page);
        m_keptNormalOnX = keepNormalOnX(this);
        whenBuilt([this] {
            if (control(QStringLiteral("Command1")))
                onClick(QStringLiteral("Command1"), [this] { Command1_Click(); });
            if (control(QStringLiteral("Command2")))
                onClick(QStringLiteral("Command2"), [this] { Command2_Click(); });
            if (control(QStringLiteral("Command3")))
                onClick(QStringLiteral("Command3"), [this] { Command3_Click(); });
        });
    }

    void Command1_Click() { go("Command1"); } // Back
    void Command2_Click() { go("Command2"); } // Home
    void Command3_Click() { go("Command3"); } // Enter

protected:
    // A tour window has no minimise or maximise box, but a window manager may offer both
    // anyway (and full screen): a shown tour window goes straight back to its normal state,
    // and the window manager gives it back its own size and place. A minimised window
    // would be lost for good, as the program's windows have no task-bar entry. Under X the
    // manager's own record is watched (keepNormalOnX); elsewhere the toolkit's states are.
    void changeEvent(QEvent* event) override
    {
        Screen::changeEvent(event);
        constexpr Qt::WindowStates kNotNormal = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
        if (event->type() == QEvent::WindowStateChange && !m_keptNormalOnX
            && (windowState() & kNotNormal) && isVisible())
            setWindowState(windowState() & ~kNotNormal);
    }

private:
    void go(const char* button)
    {
        const QByteArray window = objectName().toLatin1();
        ShowScreen(tourTarget(window.constData(), button));
    }

    bool m_keptNormalOnX = false;
};

class frmNotesPg1 : public NoteWindow {
public:
    frmNotesPg1()
        : NoteWindow("frmNotesPg1", 400, 4230, "Form1", {
              note("Label2", 120, 480, 2775, 375, "WELCOME", kFirstPt).centred(),
              note("Label1", 240, 900, 2775, 1755,
                   "Thank you for taking the time to learn about the Tessaran Averaging oxygen analyzer.  "
                   "To exit the program return to the main screen and \"click\" the exit button.",
                   kFirstPt),
              enter(3240, 2220),
          })
    {
        // The client area stands at 60 x 300 twips from the desktop's corner, so the frame
        // sits in the corner itself.
        QPoint corner;
        if (const QScreen* desktop = QGuiApplication::primaryScreen())
            corner = desktop->geometry().topLeft();
        setGeometry(QRect(corner + QPoint(look::px(60), look::px(300)), size()));
    }
};

class frmNotesPg2 : public NoteWindow {
public:
    frmNotesPg2()
        : NoteWindow("frmNotesPg2", 401, 4230, "", {
              note("Label1", 240, 300, 2775, 1995,
                   "Tessaran has a great deal of functionality but all the interesting stuff happens on the "
                   "color display.  The display is where the oxygen measurements are show and where the unit "
                   "is configured for operation. "),
              note("Label2", 240, 1920, 2775, 975,
                   "The touch screen is time sensitive not pressure.  Leave your touch on the display an "
                   "instant or two for best results."),
              home(3240, 60),
              back(3240, 1140),
              enter(3240, 2220),
          })
    {
    }
};

class frmNotesPg5 : public NoteWindow {
public:
    frmNotesPg5()
        : NoteWindow("frmNotesPg5", 402, 4230, "", {
              note("Label1", 180, 540, 2775, 915,
                   "From the main screen, touch the oxygen measurement reading to display the oxygen readings "
                   "of all the detectors."),
              note("Label2", 240, 1740, 2775, 915,
                   "Now touch the channel #3 oxygen reading to set the main screen, single channel view, to "
                   "view channel #3 oxygen data."),
              home(3180, 60),
              back(3180, 1140),
              enter(3180, 2220),
          })
    {
    }
};

class frmNotesPg3 : public NoteWindow {
public:
    frmNotesPg3()
        : NoteWindow("frmNotesPg3", 403, 4230, "", {
              note("Label1", 120, 120, 2955, 1095,
                   "Note that there are some colorful icon on this page.  These indicate that there is "
                   "something happening that could be of interest to the user."),
              note("Label2", 120, 1200, 2955, 1275,
                   "In this instance, there is a red X icon and an orange \"warm up\" box.  The X tells the "
                   "user of alarms or product failures.  Touch the red icon to see what has occured."),
              note("Label3", 120, 2520, 3015, 615,
                   "The orange \"warm up\" box is lit to indicate there are detectors still warming up."),
              home(3240, 60),
              back(3240, 1140),
              enter(3240, 2220),
          })
    {
    }
};

class frmNotesPg4 : public NoteWindow {
public:
    frmNotesPg4()
        : NoteWindow("frmNotesPg4", 404, 4230, "", {
              note("Label1", 240, 120, 2775, 855,
                   "The home icon is used to take the user from anywhere in the menu structure to the screen "
                   "directly before the main screen"),
              note("Label2", 240, 1080, 2775, 435, "The graph icon  displays the trend graph information"),
              note("Label3", 240, 1620, 2775, 795,
                   "The inspection icon allows the user to view the performance and diagnostics data of the "
                   "zirconia detectors."),
              note("Label4", 240, 2580, 2775, 435, "The maintenance icon allows the user to configure Tessaran"),
              home(3240, 0),
              back(3240, 1080),
              enter(3240, 2160),
          })
    {
    }
};

class frmNotesPg6 : public NoteWindow {
public:
    frmNotesPg6()
        : NoteWindow("frmNotesPg6", 405, 4125, "", {
              note("Label1", 60, 780, 2955, 1815,
                   "From this point this page will only open to discuss new features or points of interest.  "
                   "The instruction manual contains the most comprehensive information on Tessaran but "
                   "additional information can be found at www.example.com"),
              home(3120, 0),
              back(3120, 1080),
              enter(3120, 2160),
          })
    {
    }
};

const ScreenRow kScreens[] = {
    {{400}, made<frmNotesPg1>},
    {{401}, made<frmNotesPg2>},
    {{402}, made<frmNotesPg5>},
    {{403}, made<frmNotesPg3>},
    {{404}, made<frmNotesPg4>},
    {{405}, made<frmNotesPg6>},
};

} // namespace

ScreenRows noteWindows() { return kScreens; }
