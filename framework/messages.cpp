#include "messages.h"

#include "activation.h"
#include "screen.h"

#include <QAbstractButton>
#include <QIcon>
#include <QMessageBox>

namespace {

MessageHook g_messageHook;

} // namespace

void setMessageHook(MessageHook hook) { g_messageHook = std::move(hook); }

void MessageBox(const QString& text)
{
    const QString title = QStringLiteral("Simpanel");
    if (g_messageHook) {
        g_messageHook(title, text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, activeScreen());
    if (QAbstractButton* ok = box.button(QMessageBox::Ok))
        ok->setIcon(QIcon()); // no icon, also where the desktop style gives buttons one
    box.exec();
    // Give the keyboard back to the page, as a desktop program does when its message closes;
    // the page is already the active screen, so no activation runs.
    if (Screen* active = activeScreen(); active && active->isVisible())
        active->activateWindow();
}

QString demoMessageText(const QStringList& lines, const QString& closing)
{
    QString text;
    for (const QString& line : lines)
        text += line + u'\n';
    return text + closing;
}

void DemoMessage(const QStringList& lines, const QString& closing)
{
    MessageBox(demoMessageText(lines, closing));
}
