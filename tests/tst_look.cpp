// The look of every registered page, measured on the rendered page: pictures on whole device
// pixels, texts that fit their boxes, row captions in the font of their page, lines that cover
// their end pixels.
#include "graph.h"
#include "look.h"
#include "manual_walk.h"
#include "module1.h"
#include "pictures.h"
#include "support.h"
#include "ui.h"
#include "widgets.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QTest>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>

namespace {

// Every registered screen once, by its first screen number.
std::vector<std::pair<int, Screen*>> registeredScreens()
{
    std::vector<std::pair<int, Screen*>> screens;
    std::set<Screen*> seen;
    for (int n = 0; n <= 2000; ++n)
        if (Screen* s = support::screenAt(n); s && seen.insert(s).second)
            screens.emplace_back(n, s);
    return screens;
}

void show(int n)
{
    ShowScreen(n);
    support::settle();
}

// The device pixels that lie wholly inside a rectangle of logical pixels.
QRect wholePixelsOf(const QRectF& logical, double ratio)
{
    const QRectF d(logical.topLeft() * ratio, logical.size() * ratio);
    return QRect(QPoint(int(std::ceil(d.left())), int(std::ceil(d.top()))),
                 QPoint(int(std::floor(d.right())) - 1, int(std::floor(d.bottom())) - 1));
}

bool near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
           && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Whether the picture, drawn on whole device pixels on its ground as a key control draws it,
// appears somewhere in the device rectangle `area` of the page image (cut where it leaves it).
bool pictureFoundIn(const QImage& page, const QRect& area, const QImage& picture)
{
    constexpr int kTolerance = 8; // rounding of the anti-aliased edges; a blurred edge is off by ~100
    const QRect within = area & page.rect();
    const int pw = picture.width(), ph = picture.height();
    for (int oy = area.top() - ph + 1; oy <= area.bottom(); ++oy) {
        for (int ox = area.left() - pw + 1; ox <= area.right(); ++ox) {
            const QRect overlap = QRect(ox, oy, pw, ph) & within;
            if (overlap.width() * overlap.height() * 10 < pw * ph * 6) // most of it must show
                continue;
            bool same = true;
            for (int y = overlap.top(); same && y <= overlap.bottom(); ++y) {
                const auto* row = reinterpret_cast<const QRgb*>(page.constScanLine(y));
                const auto* ref = reinterpret_cast<const QRgb*>(picture.constScanLine(y - oy));
                for (int x = overlap.left(); same && x <= overlap.right(); ++x)
                    same = near(row[x], ref[x - ox], kTolerance);
            }
            if (same)
                return true;
        }
    }
    return false;
}

QImage pictureOn(const QString& name, const QColor& ground, double ratio)
{
    QImage image((QSizeF(pictureSize(name)) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(ground);
    QPainter painter(&image);
    drawPicture(painter, name, QRectF(QPointF(0, 0), QSizeF(pictureSize(name))));
    return image;
}

// The width a single-line control has for its text.
int textRoom(QWidget* w)
{
    if (auto* box = qobject_cast<QLineEdit*>(w)) {
        QStyleOptionFrame option;
        option.initFrom(box);
        option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
        const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
        const QMargins margins = box->textMargins();
        return contents.width() - margins.left() - margins.right() - 2 * 2; // a line edit keeps 2 px each side
    }
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->contentsRect().width();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->width() - 2 * 2; // the edge and a pixel of air
    return 0;
}

QString textOf(QWidget* w)
{
    if (auto* box = qobject_cast<QLineEdit*>(w))
        return box->text();
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    return {};
}

// Single line: the control's height has no room for a second line of its font.
bool singleLine(QWidget* w)
{
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w))
        return true;
    auto* label = qobject_cast<QLabel*>(w);
    return label && label->contentsRect().height() < 2 * QFontMetrics(label->font()).lineSpacing();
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
    void rowCaptionsInTheirPagesFont();
    void linesCoverTheirEndPixels();
    void runTraceInsideTheFrame();
    void captionButtonTheSameOnEveryStyle();
    void borderedBoxesShowTheirBorder();
};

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
            QColor ground = look::colour(look::Navy);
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
    auto measure = [&](Screen* page, const QString& state) {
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
            const int advance = QFontMetrics(w->font()).horizontalAdvance(text);
            if (advance > textRoom(w))
                cut << QStringLiteral("%1%2 %3 \"%4\" %5 px in %6 px (%7)")
                           .arg(page->objectName(), state, w->objectName(), text)
                           .arg(advance)
                           .arg(textRoom(w))
                           .arg(w->font().family());
        }
    };
    for (const auto& [n, page] : registeredScreens()) {
        show(n);
        page->grab(); // a caption picks its face when it is drawn
        measure(page, QString());
    }
    for (const PageState& state : extraStates()) {
        state.enter();
        Screen* page = support::screenAt(state.screen);
        QVERIFY2(page, state.name);
        page->grab();
        measure(page, QStringLiteral(" [%1]").arg(QString::fromLatin1(state.name)));
    }
    QVERIFY(checked > 500);
    QVERIFY2(none(cut), "texts cut");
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

// A run's trace at 0 %O2 and its newest point lie inside the plot frame, which stays whole.
void TestLook::runTraceInsideTheFrame()
{
    TrendGraph graph;
    graph.resize(245, 165);
    graph.setPlotAreaColour(0);
    graph.setAxisRange(1, 0, 120);
    graph.setAxisRange(2, 0, 25);
    const QImage empty = graph.grab().toImage();
    for (int i = 0; i < 150; ++i) // past the end of the time axis: the newest point at the right
        graph.appendPoints({{{0.0}, {0.0}}});
    const QImage traced = graph.grab().toImage();

    // The frame: from the middle, the first pixel that is not the navy around the plot.
    const QRgb navy = look::colour(look::Navy).rgb();
    const int midX = empty.width() / 2, midY = empty.height() / 2;
    int bottom = empty.height() - 1, right = empty.width() - 1;
    while (bottom > 0 && empty.pixel(midX, bottom) == navy)
        --bottom;
    while (right > 0 && empty.pixel(right, midY) == navy)
        --right;
    const QRgb frame = empty.pixel(midX, bottom);
    QVERIFY(frame != empty.pixel(midX, bottom - 1));
    for (int x = 0; x < empty.width(); ++x)
        if (empty.pixel(x, bottom) == frame)
            QCOMPARE(traced.pixel(x, bottom), frame);
    for (int y = 0; y < empty.height(); ++y)
        if (empty.pixel(right, y) == frame)
            QCOMPARE(traced.pixel(right, y), frame);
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

QTEST_MAIN(TestLook)
#include "tst_look.moc"
