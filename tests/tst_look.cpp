// The look of every registered page, measured on the rendered page: pictures on whole device
// pixels and in their two colours, texts that fit their boxes in their table's face, text boxes
// that place their text alike, row captions in the font of their page, lines that cover their
// end pixels, edges on the outermost pixels, a caret and no selection in number entry.
#include "graph.h"
#include "images.h"
#include "look.h"
#include "manual_walk.h"
#include "module1.h"
#include "pictures.h"
#include "settings_database.h"
#include "showing.h"
#include "support.h"
#include "widgets.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace {

using support::pictureFoundIn;
using support::pictureOn;
using support::placeOfText;
using support::singleLine;
using support::TextPlace;
using support::textOf;
using support::wholePixelsOf;

// Every registered screen once, by its first screen number.
std::vector<std::pair<int, Screen*>> registeredScreens()
{
    std::vector<std::pair<int, Screen*>> screens;
    std::set<Screen*> seen;
    for (int n = 0; n <= kLastScreenNumber; ++n)
        if (Screen* s = support::screenAt(n); s && seen.insert(s).second)
            screens.emplace_back(n, s);
    return screens;
}

void show(int n)
{
    ShowScreen(n);
    support::settle();
}

frmManCalDetailPg10* finishedPage()
{
    return static_cast<frmManCalDetailPg10*>(screenNamed(QStringLiteral("frmManCalDetailPg10")));
}

// The states a page shows besides the one its activation leaves, for texts that change.
struct PageState {
    const char* name;
    int screen;
    std::function<void()> enter;
};

const std::vector<PageState>& extraStates()
{
    static const std::vector<PageState> states = {
        {"channel 4 current", 0, [] { shared().intChannel = 4; show(1); support::click("channel1", 4); }},
        {"span done", 33, [] { finishedPage()->SetFinishedState(calibration::FinishedState::SpanDone); show(33); }},
        {"zero done", 33, [] { finishedPage()->SetFinishedState(calibration::FinishedState::ZeroDone); show(33); }},
        {"gas units", 909, [] { shared().intNumField = 32; shared().strNumUnits = QStringLiteral("% O2"); show(909); }},
        {"time units", 93, [] { shared().intNumField = 40; shared().strNumUnits = QStringLiteral("min"); show(93); }},
    };
    return states;
}

// Captions whose box cannot hold their text in any face of their size (none so far).
const std::set<QString> kTooLongForAnyFace = {};

// Row captions: 13.5 pt regular unless the page's table says otherwise, by screen, then by row.
struct CaptionFont {
    double points;
    bool bold;
};
constexpr CaptionFont kMenuCaption{13.5, false};
const std::map<int, CaptionFont> kPageCaptions = {
    {12, {12, true}},  {82, {12, true}},  {83, {12, true}},  {84, {12, true}},  {85, {12, true}},
    {86, {12, true}},  {87, {12, true}},  {91, {12, true}},  {302, {12, true}}, {311, {12, true}},
    {101, {9.75, true}},
};
const std::map<std::pair<int, int>, CaptionFont> kRowCaptions = {
    {{23, 29}, {12, true}}, // "Change Value: 21.00%"
    {{24, 28}, {12, true}}, // "Change Value: 1.00%"
    {{36, 34}, {12, true}}, // "Cancel Calibration"
    {{83, 832}, {9.75, true}}, {{84, 832}, {9.75, true}}, // "Blow back time:"
    {{103, 315}, {9.75, true}}, // "Except Alarm Channel"
    {{311, 913}, {9.75, true}}, {{311, 915}, {9.75, true}}, {{311, 917}, {9.75, true}}, {{311, 919}, {9.75, true}},
};

// The device pixel ratios of the checks that must hold exactly: at 1.25 and 1.5 the scaling
// itself may blend.
void scalesOneAndTwo()
{
    QTest::addColumn<double>("ratio");
    for (double ratio : {1.0, 2.0})
        QTest::addRow("scale %g", ratio) << ratio;
}

// Prints every finding on its own line (a failure message is cut after a few hundred characters).
bool none(const QStringList& findings)
{
    for (const QString& finding : findings)
        qInfo().noquote() << finding;
    return findings.isEmpty();
}

} // namespace

class TestLook : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        support::startProgram();
        for (const auto& [n, s] : registeredScreens())
            show(n);
    }
    void picturesOnWholeDevicePixels_data();
    void picturesOnWholeDevicePixels();
    void textsFitTheirBoxes();
    void textsShowTheirWholeInk_data();
    void textsShowTheirWholeInk();
    void overviewCaptionsUnstretched();
    void tooLongTextCutAtTheFloor();
    void numberEntryCutsTypedTextAtTheMargin();
    void rowCaptionsInTheirPagesFont();
    void linesCoverTheirEndPixels();
    void runTraceInsideTheFrame_data();
    void runTraceInsideTheFrame();
    void captionButtonTheSameOnEveryStyle();
    void borderedBoxesShowTheirBorder();
    void textBoxesPlaceTheirTextAlike();
    void equalTopsGiveEqualTextRows_data();
    void equalTopsGiveEqualTextRows();
    void numberEntryHoldsTheCaret();
    void typingKeepsTheFace();
    void edgesOnOutermostPixels_data();
    void edgesOnOutermostPixels();
    void picturesInTheirTwoColours_data();
    void picturesInTheirTwoColours();
};

namespace {

// The device pixels of `area` nearer a text's colour than its ground: a glyph's faint edge is
// rounding, not ink.
QRect inkIn(const QImage& image, const QColor& ink, const QColor& ground, const QRect& area)
{
    auto distance = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    };
    QRect found;
    const QRect within = area & image.rect();
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (const QColor c(image.pixel(x, y)); distance(c, ink) < distance(c, ground))
                found |= QRect(x, y, 1, 1);
    return found;
}

// A single-line text control as its page shows it.
struct TextControl {
    QWidget* widget = nullptr;
    QString text;
    QFont face, table; // the face it is drawn in, its table's face
    QColor ink, ground;
    int border = 0;
    bool caret = false; // the user can type into it: the caret's pixel after the text stays
};

std::optional<TextControl> textControl(QWidget* w)
{
    if (auto* box = qobject_cast<TextBox*>(w))
        return TextControl{w, box->text(), box->font(), box->panelFont(), box->palette().color(QPalette::Text),
                           box->palette().color(QPalette::Base), box->border(), box->typable()};
    if (auto* caption = qobject_cast<Caption*>(w); caption && singleLine(caption))
        return TextControl{w, caption->text(), caption->face(), caption->panelFont(),
                           caption->palette().color(QPalette::WindowText), caption->palette().color(QPalette::Window),
                           caption->frameWidth(), false};
    return std::nullopt;
}

// The room inside a control's border, in device pixels.
QRect roomOf(const TextControl& t, double ratio)
{
    const QRect room = t.widget->rect().adjusted(t.border, t.border, -t.border, -t.border);
    return wholePixelsOf(QRectF(room), ratio);
}

// The ink of the control's text as the control draws it, in device pixels.
QRect inkInBox(const TextControl& t, double ratio)
{
    const bool focused = t.widget->hasFocus();
    if (focused)
        t.widget->clearFocus(); // no caret in the picture
    QImage image((QSizeF(t.widget->size()) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(t.ground);
    t.widget->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    if (focused)
        t.widget->setFocus();
    return inkIn(image, t.ink, t.ground, roomOf(t, ratio));
}

// The ink of a text drawn whole, with room all round, in a face, in device pixels.
QRect inkDrawnWhole(const TextControl& t, const QFont& face, double ratio)
{
    const QFontMetrics metrics(face);
    const int air = metrics.height();
    const QSize size(metrics.horizontalAdvance(t.text) + 4 * air, 3 * air);
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(t.ground);
    QPainter painter(&image);
    painter.setFont(face);
    painter.setPen(t.ink);
    painter.drawText(QPoint(2 * air, air + metrics.ascent()), t.text);
    painter.end();
    return inkIn(image, t.ink, t.ground, image.rect());
}

int stretchOf(const QFont& face) { return face.stretch() == QFont::AnyStretch ? 100 : face.stretch(); }

// What is wrong with the face a single-line text is drawn in, if anything: its table's family,
// size and weight, condensed only where its ink (with the caret's pixel in a box the user can
// type into) would be cut by the box's edge in the table's face, then no further than it needs
// (a pixel for the rounding of the advances), and never below the legible floor.
QString condensingFault(const TextControl& t)
{
    const QFontInfo drawn(t.face), designed(t.table);
    if (drawn.family() != designed.family() || drawn.bold() != designed.bold() || drawn.pixelSize() != designed.pixelSize())
        return QStringLiteral("drawn in %1 %2 px %3, its table is %4 %5 px %6")
            .arg(drawn.family()).arg(drawn.pixelSize()).arg(drawn.bold() ? "bold" : "regular")
            .arg(designed.family()).arg(designed.pixelSize()).arg(designed.bold() ? "bold" : "regular");
    const int stretch = stretchOf(t.face);
    if (stretch == 100)
        return {};
    if (stretch < kLegibleStretch)
        return QStringLiteral("condensed to %1 %, below the floor of %2 %").arg(stretch).arg(kLegibleStretch);
    const int room = roomOf(t, 1).width() - (t.caret ? 1 : 0);
    if (inkDrawnWhole(t, t.table, 1).width() + 1 < room)
        return QStringLiteral("condensed to %1 % though its ink fits").arg(stretch);
    QFont wider = t.face;
    wider.setStretch(std::min(100, stretch + 3));
    if (stretch > kLegibleStretch && inkDrawnWhole(t, wider, 1).width() + 1 < room)
        return QStringLiteral("condensed to %1 %, %2 % would do").arg(stretch).arg(wider.stretch());
    if (qEnvironmentVariableIsSet("LOOK_LIST_CONDENSED"))
        qInfo().noquote() << "condensed" << t.widget->window()->objectName() << t.widget->objectName() << t.text << stretch;
    return {};
}

// Every registered page, then the extra states; `each` gets the page and the state's name.
void forEveryPageState(const std::function<void(Screen*, const QString&)>& each)
{
    for (const auto& [n, page] : registeredScreens()) {
        show(n);
        page->grab(); // a caption picks its face when it is drawn
        each(page, QString());
    }
    for (const PageState& state : extraStates()) {
        state.enter();
        Screen* page = support::screenAt(state.screen);
        QVERIFY2(page, state.name);
        page->grab();
        each(page, QStringLiteral(" [%1]").arg(QString::fromLatin1(state.name)));
    }
}

} // namespace

void TestLook::picturesOnWholeDevicePixels_data()
{
    QTest::addColumn<double>("ratio");
    for (double ratio : {1.0, 1.25, 1.5, 2.0})
        QTest::addRow("scale %g", ratio) << ratio;
}

void TestLook::picturesOnWholeDevicePixels()
{
    QFETCH(double, ratio);
    QStringList off;
    int checked = 0;
    for (const auto& [n, page] : registeredScreens()) {
        show(n);
        for (QWidget* w : page->findChildren<QWidget*>()) {
            if (!w->isEnabled())
                continue; // a disabled button shows its picture faded
            QString picture;
            QColor ground = look::colour(look::PageGround);
            if (auto* button = qobject_cast<OwnButton*>(w)) {
                picture = button->picture();
                ground = button->face();
            } else if (auto* key = qobject_cast<KeyControl*>(w)) {
                picture = key->picture();
            }
            if (picture.isEmpty())
                continue;
            // The control alone at its place on the page, so that no control in front of it counts.
            const QPoint at = w->mapTo(page, QPoint(0, 0));
            QImage image((QSizeF(page->size()) * ratio).toSize(), QImage::Format_RGB32);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::black);
            w->render(&image, at, QRegion(), QWidget::DrawWindowBackground);
            const QRect device = wholePixelsOf(QRectF(at, QSizeF(w->size())), ratio);
            ++checked;
            if (!pictureFoundIn(image, device, pictureOn(picture, ground, ratio)))
                off << QStringLiteral("%1 %2 (%3)").arg(page->objectName(), w->objectName(), picture);
        }
    }
    QVERIFY(checked > 150);
    QVERIFY2(none(off), "off the pixel grid");
}

void TestLook::textsFitTheirBoxes()
{
    QStringList cut;
    int checked = 0;
    forEveryPageState([&](Screen* page, const QString& state) {
        for (QWidget* w : page->findChildren<QWidget*>()) {
            const QString text = textOf(w);
            if (text.isEmpty() || kTooLongForAnyFace.count(page->objectName() + u'.' + w->objectName()))
                continue;
            if (!singleLine(w)) { // a label of several lines: its wrapped text must fit its height
                auto* label = qobject_cast<QLabel*>(w);
                if (!label)
                    continue;
                ++checked;
                const QRect room = label->contentsRect();
                const QRect needed = QFontMetrics(label->font()).boundingRect(room, Qt::TextWordWrap | label->alignment(), text);
                if (needed.height() > room.height() || needed.width() > room.width())
                    cut << QStringLiteral("%1%2 %3 \"%4\" needs %5 x %6 px in %7 x %8 px")
                               .arg(page->objectName(), state, w->objectName(), text)
                               .arg(needed.width()).arg(needed.height()).arg(room.width()).arg(room.height());
                continue;
            }
            ++checked;
            if (const auto t = textControl(w))
                if (const QString face = condensingFault(*t); !face.isEmpty())
                    cut << QStringLiteral("%1%2 %3 \"%4\": %5").arg(page->objectName(), state, w->objectName(), text, face);
        }
    });
    QVERIFY(checked > 500);
    QVERIFY2(none(cut), "texts cut");
}

// Every single-line text shows the ink of the same text drawn whole in the same face: cap tops
// and descenders where the box is tall enough for them, both ends where it is wide enough.
// Measured against the text drawn whole at the same scale; a text placed between pixels may
// round a pixel wider or narrower.
void TestLook::textsShowTheirWholeInk_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("tolerance"); // device pixels; at 1.5 a glyph may round either way
    QTest::newRow("scale 1") << 1.0 << 0;
    QTest::newRow("scale 1.5") << 1.5 << 1;
    QTest::newRow("scale 2") << 2.0 << 0;
}

void TestLook::textsShowTheirWholeInk()
{
    QFETCH(double, ratio);
    QFETCH(int, tolerance);
    // The texts whose descenders were cut; each must be among the checked ones.
    std::set<QString> named = {
        "frmDetails_main Label1(0)", "frmDetails_main Label1(1)", "frmDetails_main Label1(2)",
        "main_screen_view2 Text18",  "frmAOSetupPg4 Label2(830)",  "frmAlarmSetupPg4 Label2(830)",
        "frmDisplaySetupPg1 Text2",
    };
    QStringList cut;
    int checked = 0;
    forEveryPageState([&](Screen* page, const QString& state) {
        for (QWidget* w : page->findChildren<QWidget*>()) {
            const auto t = textControl(w);
            if (!t || t->text.trimmed().isEmpty() || !w->isVisibleTo(page))
                continue;
            const QRect room = roomOf(*t, ratio), whole = inkDrawnWhole(*t, t->face, ratio), drawn = inkInBox(*t, ratio);
            const bool tallEnough = whole.height() <= room.height(), wideEnough = whole.width() <= room.width();
            if (!tallEnough)
                continue;
            ++checked;
            named.erase(page->objectName() + u' ' + w->objectName());
            QString wrong;
            if (std::abs(drawn.height() - whole.height()) > tolerance)
                wrong = QStringLiteral("%1 of %2 device px high").arg(drawn.height()).arg(whole.height());
            else if (wideEnough && std::abs(drawn.width() - whole.width()) > tolerance + 1) // placed between pixels
                wrong = QStringLiteral("%1 of %2 device px wide").arg(drawn.width()).arg(whole.width());
            if (!wrong.isEmpty())
                cut << QStringLiteral("%1%2 %3 \"%4\": %5").arg(page->objectName(), state, w->objectName(), t->text, wrong);
        }
    });
    QVERIFY(checked > 500);
    QVERIFY2(none(cut), "ink cut by the box");
    const QStringList unchecked(named.begin(), named.end());
    QVERIFY2(named.empty(), qPrintable(QStringLiteral("not checked: ") + unchecked.join(u", ")));
}

// The channel captions and "%" boxes of the overview fit unstretched once the inner margin
// gives way, like "Ch2" beside them.
void TestLook::overviewCaptionsUnstretched()
{
    show(1);
    Screen* page = support::screenAt(1);
    for (const char* name : {"Text9", "Text10", "Text12", "Text16", "Text1", "Text2", "Text3", "Text5", "Text6", "Text7", "Text8"}) {
        TextBox* box = support::control<TextBox>(page, QString::fromLatin1(name));
        QVERIFY2(stretchOf(box->font()) == 100, qPrintable(QStringLiteral("%1 \"%2\" at %3 %").arg(name, box->text()).arg(stretchOf(box->font()))));
    }
}

// A text the program writes that is too long for its box even at the floor ("12345630" in the
// auto return box) is drawn at the floor from the box's left and cut at its right.
void TestLook::tooLongTextCutAtTheFloor()
{
    QVERIFY(writeSetting(positionOf(Setting::AutoReturnTime), 12345630));
    show(81);
    TextBox* box = support::control<TextBox>(support::screenAt(81), QStringLiteral("txtAutoRtnTm"));
    const auto written = readSetting(positionOf(Setting::AutoReturnTime));
    QVERIFY(writeSetting(positionOf(Setting::AutoReturnTime), 30));
    QCOMPARE(box->text(), written.value_or(QString()));
    QCOMPARE(stretchOf(box->font()), kLegibleStretch);
    const auto t = textControl(box);
    const QRect ink = inkInBox(*t, 1), room = roomOf(*t, 1);
    QVERIFY2(ink.left() <= room.left() + 1, qPrintable(QStringLiteral("ink from %1").arg(ink.left())));
    QCOMPARE(ink.right(), room.right());
    show(81);
}

// Typing past number entry's box scrolls its text, which is cut at the inner margin: the
// 2 pixels inside the border stay the ground at both sides.
void TestLook::numberEntryCutsTypedTextAtTheMargin()
{
    shared().intNumField = 40;
    shared().strNumUnits = QStringLiteral("min");
    show(93);
    TextBox* box = support::control<TextBox>(support::screenAt(93), QStringLiteral("txtNumChg"));
    const QString before = box->text();
    box->setFocus();
    box->end(false);
    const QRgb ground = box->palette().color(QPalette::Base).rgb();
    QStringList inked;
    int scrolled = 0;
    for (int i = 0; i < 24; ++i) {
        QTest::keyClick(box, Qt::Key_8);
        if (TextBox::widthNeeded(box->font(), box->text()) <= box->width() - 2 * box->border() - 4)
            continue;
        ++scrolled;
        const QImage image = box->grab().toImage();
        const int line = box->border(), w = image.width();
        for (int y = line; y < image.height() - line; ++y)
            for (int x : {line, line + 1, w - line - 2, w - line - 1})
                if (image.pixel(x, y) != ground)
                    inked << QStringLiteral("\"%1\": pixel %2,%3").arg(box->text()).arg(x).arg(y);
    }
    box->setText(before);
    box->clearFocus();
    QVERIFY(scrolled >= 10);
    QVERIFY2(none(inked.mid(0, 5)), "typed text in the margin");
}

void TestLook::rowCaptionsInTheirPagesFont()
{
    QStringList wrong;
    int checked = 0;
    for (const auto& [n, page] : registeredScreens()) {
        for (QLabel* caption : page->findChildren<QLabel*>()) {
            const QString name = caption->objectName();
            if (!name.startsWith(u"Label2("))
                continue;
            const int k = name.mid(7, name.size() - 8).toInt();
            if (!page->control(QStringLiteral("Image1"), k))
                continue; // not a list row
            ++checked;
            CaptionFont expected = kMenuCaption;
            if (auto it = kPageCaptions.find(n); it != kPageCaptions.end())
                expected = it->second;
            if (auto it = kRowCaptions.find({n, k}); it != kRowCaptions.end())
                expected = it->second;
            const QFont want = look::font(expected.points, expected.bold);
            const QFont& got = caption->font();
            if (got.pixelSize() != want.pixelSize() || got.bold() != want.bold())
                wrong << QStringLiteral("%1 %2 \"%3\": %4 px %5, table %6 px %7")
                             .arg(page->objectName(), name, caption->text())
                             .arg(got.pixelSize())
                             .arg(got.bold() ? "bold" : "regular")
                             .arg(want.pixelSize())
                             .arg(want.bold() ? "bold" : "regular");
        }
    }
    QVERIFY(checked > 100);
    QVERIFY2(none(wrong), "caption fonts");
}

void TestLook::linesCoverTheirEndPixels()
{
    QStringList wrong;
    for (const auto& [n, page] : registeredScreens()) {
        show(n);
        for (LineControl* line : page->findChildren<LineControl*>()) {
            if (!line->isVisibleTo(page) || line->parentWidget() != page)
                continue;
            // The line alone, so that a key standing in front of its end does not count.
            QImage image(page->size(), QImage::Format_RGB32);
            image.fill(Qt::black);
            line->render(&image, line->pos(), QRegion(), QWidget::DrawWindowBackground);
            const QLine ends = line->ends();
            if (ends.y1() != ends.y2())
                continue;
            const int y = ends.y1();
            const QRgb ink = line->colour().rgb();
            auto at = [&](int x) { return image.rect().contains(x, y) ? image.pixel(x, y) : 0u; };
            const bool covered = at(ends.x1()) == ink && at(ends.x2()) == ink;
            const bool beyond = (ends.x1() > 0 && at(ends.x1() - 1) == ink)
                                || (ends.x2() + 1 < image.width() && at(ends.x2() + 1) == ink);
            if (!covered || beyond)
                wrong << QStringLiteral("%1 %2 from %3 to %4 at %5").arg(page->objectName(), line->objectName())
                             .arg(ends.x1()).arg(ends.x2()).arg(y);
        }
    }
    QVERIFY2(none(wrong), "lines");
}

// A run's trace at 0 %O2 and its newest point, and the grid, lie inside the plot frame, which
// stays whole; outside the frame the graph is navy. At the graph sizes of the run pages.
void TestLook::runTraceInsideTheFrame_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("screens 30, 31") << QSize(245, 165);
    QTest::newRow("screens 32, 37, 38") << QSize(257, 173);
}

void TestLook::runTraceInsideTheFrame()
{
    QFETCH(QSize, size);
    TrendGraph graph;
    graph.resize(size);
    graph.setPlotAreaColour(0);
    graph.setAxisRange(1, 0, 120);
    graph.setAxisRange(2, 0, 25);
    const QImage empty = graph.grab().toImage();
    for (int i = 0; i < 150; ++i) // past the end of the time axis: the newest point at the right
        graph.appendPoints({{{0.0}, {0.0}}});
    const QImage traced = graph.grab().toImage();

    // The frame: from the middle, the first pixel that is not the navy around the plot.
    const QRgb navy = look::colour(look::GraphGround).rgb();
    const int midX = empty.width() / 2, midY = empty.height() / 2;
    int top = 0, left = 0, bottom = empty.height() - 1, right = empty.width() - 1;
    while (top < midY && empty.pixel(midX, top) == navy)
        ++top;
    while (left < midX && empty.pixel(left, midY) == navy)
        ++left;
    while (bottom > 0 && empty.pixel(midX, bottom) == navy)
        --bottom;
    while (right > 0 && empty.pixel(right, midY) == navy)
        --right;
    const QRgb frame = empty.pixel(midX, bottom);
    QVERIFY(frame != empty.pixel(midX, bottom - 1));
    const QRect inFrame(QPoint(left, top), QPoint(right, bottom));
    for (const QImage& image : {empty, traced}) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (!inFrame.contains(x, y) && image.pixel(x, y) != navy)
                    QFAIL(qPrintable(QStringLiteral("ink outside the frame at %1,%2").arg(x).arg(y)));
        for (int x = left; x <= right; ++x)
            QVERIFY(image.pixel(x, top) == frame && image.pixel(x, bottom) == frame);
        for (int y = top; y <= bottom; ++y)
            QVERIFY(image.pixel(left, y) == frame && image.pixel(right, y) == frame);
    }
    // The trace shows in the rows just above the bottom line, up to the column left of the right one.
    bool seenAtBottom = false, seenAtRight = false;
    for (int y = bottom - 3; y < bottom; ++y)
        for (int x = right - 3; x < right; ++x)
            if (traced.pixel(x, y) != empty.pixel(x, y))
                (x == right - 1 ? seenAtRight : seenAtBottom) = true;
    QVERIFY(seenAtBottom);
    QVERIFY(seenAtRight);
}

// "Quit ": the solid face of its table, a light top-left and a dark bottom-right edge, whatever
// the style.
void TestLook::captionButtonTheSameOnEveryStyle()
{
    show(0);
    QWidget* quit = support::control(support::screenAt(0), QStringLiteral("Command1"));
    QImage first;
    for (const QString& name : {QStringLiteral("Fusion"), QStringLiteral("Windows")}) {
        std::unique_ptr<QStyle> style(QStyleFactory::create(name));
        QVERIFY(style);
        quit->setStyle(style.get());
        const QImage image = quit->grab().toImage().convertToFormat(QImage::Format_RGB32);
        quit->setStyle(nullptr);
        const int w = image.width(), h = image.height();
        QCOMPARE(QColor(image.pixel(2, h / 2)), QColor(0, 255, 255)); // &H00FFFF00&
        QCOMPARE(QColor(image.pixel(w / 2, 0)), QColor(Qt::white));
        QCOMPARE(QColor(image.pixel(0, h / 2)), QColor(Qt::white));
        const QColor bottom(image.pixel(w / 2, h - 1)), right(image.pixel(w - 1, h / 2));
        QVERIFY(bottom.lightness() < 160 && bottom == right);
        if (first.isNull())
            first = image;
        else
            QCOMPARE(image, first);
    }
}

// txtNumChg "with a border": a line in its text colour round the box, focused or not.
void TestLook::borderedBoxesShowTheirBorder()
{
    shared().intNumField = 32;
    shared().strNumUnits = QStringLiteral("% O2");
    show(909);
    TextBox* box = support::control<TextBox>(support::screenAt(909), QStringLiteral("txtNumChg"));
    for (bool focused : {true, false}) {
        if (!focused)
            box->clearFocus();
        const QImage image = box->grab().toImage();
        const QRgb ink = box->palette().color(QPalette::Text).rgb();
        const int w = image.width(), h = image.height();
        for (const QPoint& p : {QPoint(0, h / 2), QPoint(w - 1, h / 2), QPoint(w / 2, 0), QPoint(w / 2, h - 1)})
            QVERIFY2(image.pixel(p) == ink, qPrintable(QStringLiteral("border pixel %1,%2").arg(p.x()).arg(p.y())));
    }
}

// Every single-line text box draws its text from its top after its border and the inner margin
// of an edit box (1 pixel above, 2 beside it, and a pixel for the caret after right-aligned text),
// on every page; only a box lower than its font's line has its text higher, and only a text
// wider than that margin leaves it. Measured on the glyphs, which round to a pixel either way.
void TestLook::textBoxesPlaceTheirTextAlike()
{
    QStringList off;
    int checked = 0;
    for (const auto& [n, page] : registeredScreens()) {
        show(n);
        for (TextBox* box : page->findChildren<TextBox*>()) {
            if (!box->isVisibleTo(page) || box->text().trimmed().isEmpty())
                continue;
            const TextPlace place = placeOfText(box);
            if (!place.found)
                continue;
            ++checked;
            const int border = box->border();
            const QFontMetricsF metrics(box->font());
            const bool lineFits = 1 + border + metrics.ascent() + metrics.descent() <= box->height() - border;
            const bool marginFits = TextBox::widthNeeded(box->panelFont(), box->text()) <= box->width() - 2 * border - 4;
            const Qt::Alignment across = box->alignment() & Qt::AlignHorizontal_Mask;
            auto within = [](int value, int least) { return value >= least && value <= least + 1; };
            QString wrong;
            if (lineFits ? !within(place.lineTop, 1 + border) : place.lineTop > 2 + border)
                wrong = QStringLiteral("text line at %1 px from the top").arg(place.lineTop);
            else if (!marginFits)
                continue;
            else if (across == Qt::AlignLeft && !within(place.left, 2 + border))
                wrong = QStringLiteral("text at %1 px from the left").arg(place.left);
            else if (across == Qt::AlignRight && !within(place.right, 4 + border))
                wrong = QStringLiteral("text at %1 px from the right").arg(place.right);
            else if (place.right < 2 + border) // a text wider than its box is cut at the right
                wrong = QStringLiteral("text cut at the right");
            if (!wrong.isEmpty())
                off << QStringLiteral("%1 %2 \"%3\": %4").arg(page->objectName(), box->objectName(), box->text(), wrong);
        }
    }
    QVERIFY(checked > 100);
    QVERIFY2(none(off), "text places");
}

// Boxes with the same Top show their texts on the same row, whatever their heights and sizes.
void TestLook::equalTopsGiveEqualTextRows_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("30 value and unit (3360)") << 30 << "Text1" << "Text4";
    QTest::newRow("1 Ch1 and Ch5 (420)") << 1 << "Text9" << "Text13";
    for (int screen : {21, 35}) {
        QTest::addRow("%d Ch1 405 and Ch5 510 high", screen) << screen << "Text9" << "Text13";
        QTest::addRow("%d Ch2 390 and Ch6 510 high", screen) << screen << "Text10" << "Text14";
        QTest::addRow("%d Ch3 390 and Ch7 510 high", screen) << screen << "Text11" << "Text15";
        QTest::addRow("%d Ch4 510 and Ch8 495 high", screen) << screen << "Text12" << "Text16";
    }
}

void TestLook::equalTopsGiveEqualTextRows()
{
    QFETCH(int, screen);
    QFETCH(QString, first);
    QFETCH(QString, second);
    show(screen);
    Screen* page = support::screenAt(screen);
    TextBox* a = support::control<TextBox>(page, first);
    TextBox* b = support::control<TextBox>(page, second);
    QCOMPARE(a->mapTo(page, QPoint()).y(), b->mapTo(page, QPoint()).y());
    const TextPlace pa = placeOfText(a), pb = placeOfText(b);
    QVERIFY(pa.found && pb.found);
    const int rowA = a->mapTo(page, QPoint()).y() + pa.lineTop, rowB = b->mapTo(page, QPoint()).y() + pb.lineTop;
    QVERIFY2(std::abs(rowA - rowB) <= 1, qPrintable(QStringLiteral("text rows at y %1 and %2").arg(rowA).arg(rowB)));
    if (a->font().pixelSize() == b->font().pixelSize()) // the same face: the same ink rows
        QCOMPARE(a->mapTo(page, pa.ink.topLeft()).y(), b->mapTo(page, pb.ink.topLeft()).y());
}

// Activation gives the value box the keyboard: the caret stands in it, nothing is selected, and
// what is typed goes in at the caret beside the shown value.
void TestLook::numberEntryHoldsTheCaret()
{
    shared().intNumField = 32;
    shared().strNumUnits = QStringLiteral("% O2");
    show(909);
    TextBox* box = support::control<TextBox>(support::screenAt(909), QStringLiteral("txtNumChg"));
    const QString shown = box->text();
    QVERIFY(!shown.isEmpty());
    QVERIFY(box->hasFocus());
    QVERIFY(!box->hasSelectedText());
    QTest::keyClick(box, Qt::Key_5);
    QCOMPARE(box->text().size(), shown.size() + 1);
    QVERIFY(box->text().contains(shown));
    show(909); // the stored value again
}

// Typing into an editable box, past its width, leaves its face as it was.
void TestLook::typingKeepsTheFace()
{
    QStringList changed;
    int checked = 0;
    for (const auto& [n, page] : registeredScreens()) {
        show(n);
        for (TextBox* box : page->findChildren<TextBox*>()) {
            if (box->isReadOnly() || !box->isVisibleTo(page) || box->focusPolicy() == Qt::NoFocus)
                continue;
            ++checked;
            const QString before = box->text();
            const QFont face = box->font();
            box->setFocus();
            box->end(false);
            QString faces;
            for (int i = 0; i < 30 && box->text().size() < 30; ++i) {
                QTest::keyClick(box, Qt::Key_W, Qt::ShiftModifier);
                if (box->font() != face)
                    faces = QStringLiteral("stretch %1 after \"%2\"").arg(box->font().stretch()).arg(box->text());
            }
            for (int i = 0; i < 30; ++i)
                QTest::keyClick(box, Qt::Key_Backspace);
            if (box->font() != face && faces.isEmpty())
                faces = QStringLiteral("stretch %1 after deleting").arg(box->font().stretch());
            if (!faces.isEmpty())
                changed << QStringLiteral("%1 %2: %3").arg(page->objectName(), box->objectName(), faces);
            box->setText(before);
            box->clearFocus();
        }
    }
    QVERIFY(checked >= 2); // the Tag box of the single-channel screen and number entry's value box
    QVERIFY2(none(changed), "faces changed while typing");
}

// The 1-pixel edges of the caption button ("Quit ") and of the bordered box (txtNumChg) lie
// on the control's outermost pixels at every scale: a ring of `ratio` device pixels, and the
// face next to it.
void TestLook::edgesOnOutermostPixels_data() { scalesOneAndTwo(); }

void TestLook::edgesOnOutermostPixels()
{
    QFETCH(double, ratio);
    shared().intNumField = 32;
    shared().strNumUnits = QStringLiteral("% O2");
    show(909);
    TextBox* box = support::control<TextBox>(support::screenAt(909), QStringLiteral("txtNumChg"));
    box->clearFocus(); // no caret near the edge
    show(0);
    QWidget* quit = support::control(support::screenAt(0), QStringLiteral("Command1"));
    const QRgb white = qRgb(255, 255, 255), grey = qRgb(128, 128, 128), cyan = qRgb(0, 255, 255);
    const QRgb ink = box->palette().color(QPalette::Text).rgb(), navy = box->palette().color(QPalette::Base).rgb();
    struct Case {
        QWidget* control;
        QRgb topLeft, bottomRight, face;
    };
    QStringList wrong;
    for (const Case& c : {Case{quit, white, grey, cyan}, Case{box, ink, ink, navy}}) {
        QImage image((QSizeF(c.control->size()) * ratio).toSize(), QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::black);
        c.control->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        const int w = image.width(), h = image.height(), edge = int(ratio);
        // Along each side, away from the corners: the edge, then the face.
        auto expect = [&](int x, int y, QRgb colour, const char* where) {
            if (image.pixel(x, y) != colour)
                wrong << QStringLiteral("%1 %2 at device pixel %3,%4: %5")
                             .arg(c.control->objectName(), where).arg(x).arg(y).arg(QColor(image.pixel(x, y)).name());
        };
        for (int d = 0; d <= edge; ++d) {
            const bool inEdge = d < edge;
            expect(w / 2, d, inEdge ? c.topLeft : c.face, "top");
            expect(d, h / 2, inEdge ? c.topLeft : c.face, "left");
            expect(w / 2, h - 1 - d, inEdge ? c.bottomRight : c.face, "bottom");
            expect(w - 1 - d, h / 2, inEdge ? c.bottomRight : c.face, "right");
        }
    }
    QVERIFY2(none(wrong), "edges");
}

// Every picture but the hand and the alarm picture is white on navy and nothing between, at its
// own size and stretched as the list rows stretch the diamond, at scales 1 and 2.
void TestLook::picturesInTheirTwoColours_data() { scalesOneAndTwo(); }

void TestLook::picturesInTheirTwoColours()
{
    QFETCH(double, ratio);
    const QSet<QRgb> twoColours{qRgb(0, 0, 128), qRgb(255, 255, 255)};
    auto coloursOf = [](const QImage& image) {
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                colours.insert(image.pixel(x, y));
        return colours;
    };
    QStringList blended;
    int checked = 0;
    for (const QString& file : QDir(QStringLiteral(":/pictures")).entryList()) {
        const QString name = QFileInfo(file).baseName();
        if (name == u"picHand" || name == u"picAlarmX")
            continue;
        ++checked;
        const QSet<QRgb> colours = coloursOf(pictureOn(name, look::colour(look::PageGround), ratio));
        if (colours != twoColours)
            blended << QStringLiteral("%1: %2 colours").arg(name).arg(colours.size());
    }
    QCOMPARE(checked, 16);
    show(11);
    QWidget* diamond = support::control(support::screenAt(11), QStringLiteral("Image2"), 40);
    QImage stretched((QSizeF(diamond->size()) * ratio).toSize(), QImage::Format_RGB32);
    stretched.setDevicePixelRatio(ratio);
    stretched.fill(look::colour(look::PageGround));
    diamond->render(&stretched, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    if (const QSet<QRgb> colours = coloursOf(stretched); colours != twoColours)
        blended << QStringLiteral("stretched diamond: %1 colours").arg(colours.size());
    QVERIFY2(none(blended), "blended pictures");
}

QTEST_MAIN(TestLook)
#include "tst_look.moc"
