// The message box itself, as the user meets it: opened by a page's own Enter with no hook in
// the way, it is modal, titled "Simpanel", shows its text with no icon and offers one OK button,
// whose press closes it and leaves the page as it was.
#include "activation.h"
#include "module1.h"
#include "screen.h"
#include "showing.h"
#include "support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QRegularExpression>
#include <QTimer>

#include <memory>

namespace {

// What the user sees of the box that was on show.
struct SeenBox {
    bool seen = false;
    bool modal = false;
    QString title;
    QString text;
    QStringList buttons; // their captions, mnemonics taken out
    bool buttonIcon = false;
    bool iconShown = false; // any picture in the box beside the text
};

QString caption(const QAbstractButton* button) { return button->text().remove(u'&'); }

// Looks at the modal box as soon as it is on show, then presses its OK button the way the user
// does; a box without one is closed so that the test goes on. The look-out ends with the timer.
std::unique_ptr<QTimer> inspectTheBoxWhenShown(SeenBox& seen)
{
    auto poll = std::make_unique<QTimer>();
    poll->setInterval(0);
    QTimer* timer = poll.get();
    QObject::connect(timer, &QTimer::timeout, timer, [timer, &seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        timer->stop();
        seen.seen = box->isVisible();
        seen.modal = box->isModal();
        seen.title = box->windowTitle();
        seen.text = box->text();
        QAbstractButton* ok = nullptr;
        for (QAbstractButton* button : box->buttons()) {
            if (!button->isVisible())
                continue;
            seen.buttons << caption(button);
            seen.buttonIcon = seen.buttonIcon || !button->icon().isNull();
            if (caption(button) == u"OK")
                ok = button;
        }
        for (const QLabel* label : box->findChildren<QLabel*>())
            if (label->isVisible() && !label->pixmap().isNull())
                seen.iconShown = true;
        if (ok)
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            box->done(0);
    });
    poll->start();
    return poll;
}

} // namespace

class TestMessageBox : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { support::startProgram(); }
    void oneOkButtonTitledWithoutIcon();
};

void TestMessageBox::oneOkButtonTitledWithoutIcon()
{
    ShowScreen(40);
    support::settle();
    Screen* page = support::screenAt(40);
    QCOMPARE(activeScreen(), page);
    const int16_t cursor = shared().intRowCursor;

    SeenBox seen;
    const std::unique_ptr<QTimer> lookOut = inspectTheBoxWhenShown(seen);
    support::click(QStringLiteral("Command1"));

    QVERIFY2(seen.seen, "no message box was shown");
    QVERIFY(seen.modal);
    QCOMPARE(seen.title, QStringLiteral("Simpanel"));
    QCOMPARE(seen.text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))),
             QStringList({QStringLiteral("Detector indication check may be activated from this screen"),
                          QStringLiteral("This function is not available on this DEMO")}));
    QCOMPARE(seen.buttons, QStringList{QStringLiteral("OK")});
    QVERIFY(!seen.buttonIcon);
    QVERIFY2(!seen.iconShown, "the box shows an icon");

    // OK closed it; the page is on show and active as before, nothing moved.
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(activeScreen(), page);
    QVERIFY(page->isVisible());
    QCOMPARE(shared().intRowCursor, cursor);
}

QTEST_MAIN(TestMessageBox)
#include "tst_message_box.moc"
