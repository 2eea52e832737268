// Click to next page painted: the time from a click to the end of the first frame of the page
// it shows, for every page's first showing and for a later one, offscreen and under Xvfb.
// The click is a press and release on a key (the maintenance key of screen 0, the Back key of
// screen 11) or, for the sweep over every registered page, the showing a handler does; the
// time ends when the page's frame has been painted and flushed.
// Usage: bench_pages [runs]   Prints figures; never fails.
#include "private_display.h"

#include "activation.h"
#include "messages.h"
#include "module1.h"
#include "screen.h"
#include "settings_database.h"
#include "showing.h"
#include "startup.h"

#include <QApplication>
#include <QEventLoop>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Waits until the window has painted a frame, then returns the time that frame was done.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* window) : m_window(window) { window->installEventFilter(this); }
    ~PaintWatch() override { m_window->removeEventFilter(this); }

    // Milliseconds from start to the end of the window's next frame; -1 after a second without one.
    double waitFrom(Clock::time_point start)
    {
        if (!m_done) {
            QTimer limit;
            limit.setSingleShot(true);
            QObject::connect(&limit, &QTimer::timeout, &m_loop, &QEventLoop::quit);
            limit.start(1000);
            m_loop.exec();
        }
        return m_done ? std::chrono::duration<double, std::milli>(m_end - start).count() : -1.0;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, this, [this] { // after the frame has been flushed
                m_end = Clock::now();
                m_done = true;
                m_loop.quit();
            });
        }
        return false;
    }

private:
    QWidget* m_window;
    QEventLoop m_loop;
    bool m_seen = false;
    bool m_done = false;
    Clock::time_point m_end;
};

void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// A click on the named key of the active screen, timed to the next frame of the screen it shows.
double clickKey(const char* key, const char* target)
{
    Screen* to = screenNamed(QString::fromLatin1(target));
    QWidget* widget = activeScreen()->control(QString::fromLatin1(key));
    if (!widget)
        return -1.0;
    PaintWatch watch(to);
    const Clock::time_point start = Clock::now();
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    const double ms = watch.waitFrom(start);
    settle(50);
    return ms;
}

// What a handler does for screen n, from the event loop, timed to its next frame.
double showFromHandler(int n)
{
    Screen* to = shared().frmScreens[size_t(n)];
    PaintWatch watch(to);
    const Clock::time_point start = Clock::now();
    ShowScreen(n);
    const double ms = watch.waitFrom(start);
    shared().blnCalRunning = false; // a run page's run stops at once
    settle(30);
    return ms;
}

// One line per figure for the driver: what, page, milliseconds.
void put(const char* what, const QString& page, double ms)
{
    std::printf("%s %s %.3f\n", what, qPrintable(page), ms);
}

int measureHere(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Simpanel"));
    QApplication::setQuitOnLastWindowClosed(false);
    QTemporaryDir settings;
    setSettingsFolder(settings.path());
    readSetting(0); // the settings file exists before the first page reads it
    setMessageHook([](const QString&, const QString&) {});
    startUp();
    settle(500);

    // A road of real key clicks: screen 0 to the maintenance menu, Back, and again.
    put("key-first", QStringLiteral("frmMaint_main"), clickKey("cmdMaint_menu1", "frmMaint_main"));
    put("key-later", QStringLiteral("main_screen_view1"), clickKey("cmdDoorReject1", "main_screen_view1"));
    put("key-later", QStringLiteral("frmMaint_main"), clickKey("cmdMaint_menu1", "frmMaint_main"));
    // The Down key moves the row markers and closes every drop menu of the program, on pages
    // never shown too: timed to the menu page's next frame.
    put("down-first", QStringLiteral("frmMaint_main"), clickKey("cmdDownArrow21", "frmMaint_main"));
    put("down-later", QStringLiteral("frmMaint_main"), clickKey("cmdDownArrow21", "frmMaint_main"));
    clickKey("cmdDoorReject1", "main_screen_view1");

    // Every registered page: its first showing, then, after screen 0, a later one.
    QSet<Screen*> seen{shared().frmScreens[0], shared().frmScreens[11]};
    const Screen* shownAtStart = shared().frmScreens[400];
    for (int n = 0; n <= kLastScreenNumber; ++n) {
        Screen* screen = shared().frmScreens[size_t(n)];
        if (!screen || seen.contains(screen))
            continue;
        seen.insert(screen);
        const double once = showFromHandler(n);
        showFromHandler(0);
        const double again = showFromHandler(n);
        showFromHandler(0);
        if (screen != shownAtStart)
            put("first", screen->objectName(), once);
        put("later", screen->objectName(), again);
    }
    std::fflush(stdout);
    endProgram();
}

using Figures = std::map<std::string, std::map<std::string, std::vector<double>>>; // what, page

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1.0 : values[values.size() / 2];
}

void runChild(const std::string& self, Figures& figures)
{
    FILE* child = popen(("\"" + self + "\" --here 2>/dev/null").c_str(), "r");
    if (!child)
        return;
    char what[32], page[128];
    double ms = 0;
    while (std::fscanf(child, "%31s %127s %lf", what, page, &ms) == 3)
        figures[what][page].push_back(ms);
    pclose(child);
}

// Per page the median of the runs; over the pages the median, the slowest and how many miss.
void report(const char* where, const Figures& figures, int runs)
{
    std::printf("%s, click to next page painted [%d runs, per page the median]\n", where, runs);
    const struct {
        const char* what;
        const char* title;
        double goal;
    } kinds[] = {{"key-first", "key click, first showing", 16}, {"key-later", "key click, later showing", 8},
                 {"down-first", "Down key, first press", 16}, {"down-later", "Down key, later press", 8},
                 {"first", "every page, first showing", 16}, {"later", "every page, later showing", 8}};
    for (const auto& kind : kinds) {
        const auto found = figures.find(kind.what);
        if (found == figures.end()) {
            std::printf("  %-27s no figures\n", kind.title);
            continue;
        }
        std::vector<std::pair<double, std::string>> pages;
        for (const auto& [page, values] : found->second)
            pages.emplace_back(median(values), page);
        std::sort(pages.begin(), pages.end());
        const long over = std::count_if(pages.begin(), pages.end(), [&](const auto& p) { return p.first > kind.goal; });
        const long missing = std::count_if(pages.begin(), pages.end(), [](const auto& p) { return p.first < 0; });
        std::printf("  %-27s median %5.1f ms, slowest %5.1f ms (%s), %ld of %zu pages over %.0f ms%s\n", kind.title,
                    pages[pages.size() / 2].first, pages.back().first, pages.back().second.c_str(), over, pages.size(),
                    kind.goal, missing ? " (some did not paint)" : "");
    }
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc > 1 && std::string(argv[1]) == "--here")
        return measureHere(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    const std::string self = std::filesystem::absolute(argv[0]).string();
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    Figures offscreen;
    for (int i = 0; i < runs; ++i)
        runChild(self, offscreen);
    report("offscreen", offscreen, runs);

    PrivateDisplay x;
    if (x.running()) {
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        setenv("DISPLAY", x.name().c_str(), 1);
        Figures xvfb;
        for (int i = 0; i < runs; ++i)
            runChild(self, xvfb);
        report("Xvfb", xvfb, runs);
    }
    return 0;
}
