/*
 * Installs, once, a Qt message handler that drops warnings starting with "This plugin does not
 * support" and passes every other message on.
 */
#include "offscreen_quiet.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>

namespace {

QtMessageHandler g_before = nullptr;
bool g_installed = false;

void dropOffscreenWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(u"This plugin does not support"))
        return;
    if (g_before)
        g_before(type, context, message); // Qt's own handler when none was installed before
    else
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

void quietOffscreenWarnings()
{
    if (g_installed)
        return;
    g_installed = true;
    // The replaced handler is kept so that other messages still reach it.
    g_before = qInstallMessageHandler(dropOffscreenWarnings);
}
