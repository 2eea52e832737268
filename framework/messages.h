#pragma once
// The program's messages: every modal message goes through MessageBox.
#include <QString>
#include <QStringList>
#include <functional>

// One modal, OK-only, icon-less message box titled "Simpanel". Every message goes here.
void MessageBox(const QString& text);
// Each line followed by a line break, then "This function is not available on this DEMO".
void DemoMessage(const QStringList& lines, const QString& closing = QStringLiteral("This function is not available on this DEMO"));
QString demoMessageText(const QStringList& lines, const QString& closing);

// Tests: while set, messages go to the hook instead of a box.
using MessageHook = std::function<void(const QString& title, const QString& text)>;
void setMessageHook(MessageHook hook);
