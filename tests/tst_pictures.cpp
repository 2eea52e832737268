// The pictures: each at its size, and a key control drawing its picture unstretched.
#include "look.h"
#include "pictures.h"
#include "support.h"
#include "widgets.h"

#include <QTest>

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    void picturesAtTheirSizes_data();
    void picturesAtTheirSizes();
    void keyShowsItsPictureUnstretched();
};

void TestPictures::picturesAtTheirSizes_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QSize>("size");
    // All eleven key pictures share one size, 64 by 60.
    const QSize key(64, 60);
    for (const char* name : {"picMagnifier", "picEnterKey", "picDoorKey", "picWrenchKey", "picGraphKey",
                             "picStackKey", "picHomeKey", "picDownKey", "picEnterKey2", "picLeftKey", "picBlankKey"})
        QTest::newRow(name) << QString::fromLatin1(name) << key;
    QTest::newRow("picAlarmX") << "picAlarmX" << QSize(63, 63);
    QTest::newRow("picDiamond") << "picDiamond" << QSize(46, 52);
    QTest::newRow("picHand") << "picHand" << QSize(365, 234);
    QTest::newRow("picSmallDown") << "picSmallDown" << QSize(32, 16);
    QTest::newRow("picSmallUp") << "picSmallUp" << QSize(32, 16);
    QTest::newRow("picSmallLeft") << "picSmallLeft" << QSize(16, 32);
    QTest::newRow("picSmallRight") << "picSmallRight" << QSize(16, 32);
}

void TestPictures::picturesAtTheirSizes()
{
    QFETCH(QString, picture);
    QFETCH(QSize, size);
    // The picture's name goes into the failure message, so a missing picture is reported by name
    // before its size is compared.
    QVERIFY2(pictureExists(picture), qPrintable(picture));
    QCOMPARE(pictureSize(picture), size);
}

// picBlankKey's frame has its 1-pixel right edge at x 61: a key control draws it there, an
// image box of twice the width stretches it to about x 122.
void TestPictures::keyShowsItsPictureUnstretched()
{
    const QColor white(255, 255, 255);
    // Every key is made to look up picBlankKey. The lookup in place before is kept and put back
    // once the image is grabbed, so the replacement does not outlive this test.
    const KeyLookup keys = setKeyLookup([](const QString&) { return KeyLook{QStringLiteral("picBlankKey"), nullptr}; });
    KeyControl key(QStringLiteral("cmdTest"));
    key.setFixedSize(look::px(1095), look::px(1095));
    const QImage keyImage = key.grab().toImage();
    setKeyLookup(keys);
    QCOMPARE(keyImage.pixelColor(61, 30), white);
    // Pixels just past the picture's 64 columns and below its 60 rows must show the control's own
    // colour, so the picture is drawn at its size and not stretched over the control.
    QCOMPARE(keyImage.pixelColor(64, 30), support::tableColour(0x00800000));
    QCOMPARE(keyImage.pixelColor(30, 70), support::tableColour(0x00800000));

    ImageBox box(QStringLiteral("picBlankKey"));
    // This is twice the picture's 64 by 60 in each direction, so the edge at x 61 should land near
    // 122.
    box.setFixedSize(128, 120);
    const QImage boxImage = box.grab().toImage();
    QVERIFY(boxImage.pixelColor(61, 60) != white);
    // Either column is accepted, and a near-white lightness is enough, since scaling may put the
    // doubled edge on 122 or 123 and blend it.
    QVERIFY(boxImage.pixelColor(122, 60).lightness() > 200 || boxImage.pixelColor(123, 60).lightness() > 200);
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
