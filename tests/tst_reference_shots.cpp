// Every registered page, as first shown after start-up, pixel for pixel against its reference
// shot under tests/reference_shots/scale<N>/ (N the device pixel ratio the test runs at). A page
// whose text, value, colour, picture, place or size changes fails here with the count of pixels
// that differ; its shot is written beside the build for a look. A change of look that is meant
// updates the references with scripts/update_reference_shots.sh, in the same commit.
#include "page_shooter.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <map>

namespace {

// The shot and the reference as 32-bit pixels: the count of pixels that differ, and the first.
struct Difference {
    qsizetype pixels = 0;
    QPoint first;
};

Difference compare(const QImage& shot, const QImage& reference)
{
    const QImage a = shot.convertToFormat(QImage::Format_ARGB32);
    const QImage b = reference.convertToFormat(QImage::Format_ARGB32);
    Difference d;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if (rowA[x] != rowB[x] && d.pixels++ == 0)
                d.first = QPoint(x, y);
    }
    return d;
}

} // namespace

class ReferenceShots : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void pageMatchesItsReference_data();
    void pageMatchesItsReference();

private:
    std::map<QString, QImage> m_shots; // by file name
    QDir m_references;
    QString m_differing; // where the shots of differing pages go
};

void ReferenceShots::initTestCase()
{
    for (PageShot& shot : shootEveryPage())
        m_shots.emplace(shot.fileName, std::move(shot.image));
    QVERIFY(!m_shots.empty());
    const int scale = qRound(m_shots.begin()->second.devicePixelRatio());
    const QString folder = QStringLiteral("scale%1").arg(scale);
    m_references.setPath(QStringLiteral(SIMPANEL_REFERENCE_SHOTS "/") + folder);
    QVERIFY2(m_references.exists(), qPrintable(u"no reference shots at "_qs + m_references.path()));
    m_differing = QStringLiteral(SIMPANEL_DIFFERING_SHOTS "/") + folder;
    QDir(m_differing).removeRecursively();
}

// One row per page shot and per reference, so that a page without a reference and a reference
// without a page both fail by name.
void ReferenceShots::pageMatchesItsReference_data()
{
    QTest::addColumn<QString>("page");
    std::map<QString, bool> pages;
    for (const auto& [name, image] : m_shots)
        pages[name] = true;
    for (const QString& name : m_references.entryList({QStringLiteral("*.png")}, QDir::Files))
        pages[name] = true;
    for (const auto& [name, present] : pages)
        QTest::newRow(qPrintable(name)) << name;
}

void ReferenceShots::pageMatchesItsReference()
{
    QFETCH(QString, page);
    const auto shot = m_shots.find(page);
    QVERIFY2(shot != m_shots.end(), "a reference shot of a page the program no longer registers");
    const QImage reference(m_references.filePath(page));
    QVERIFY2(!reference.isNull(), "no reference shot of this page");
    const QImage& image = shot->second;
    const auto keepForALook = [&] {
        QDir().mkpath(m_differing);
        const QString file = m_differing + u'/' + page;
        image.save(file);
        return file;
    };
    if (image.size() != reference.size()) {
        const QString file = keepForALook();
        QFAIL(qPrintable(QStringLiteral("%1 x %2 pixels, the reference %3 x %4; the shot is %5")
                             .arg(image.width()).arg(image.height())
                             .arg(reference.width()).arg(reference.height()).arg(file)));
    }
    const Difference d = compare(image, reference);
    if (d.pixels > 0) {
        const QString file = keepForALook();
        QFAIL(qPrintable(QStringLiteral("%1 of %2 pixels differ, the first at %3, %4; the shot is %5")
                             .arg(d.pixels).arg(qsizetype(image.width()) * image.height())
                             .arg(d.first.x()).arg(d.first.y()).arg(file)));
    }
}

QTEST_MAIN(ReferenceShots)
#include "tst_reference_shots.moc"
