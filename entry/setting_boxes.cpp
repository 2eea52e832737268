/*
 * Fills a setup page's value boxes from one settings read, and words the message that names the
 * fields that could not be read.
 */
#include "setting_boxes.h"

#include "messages.h"
#include "screen.h"
#include "widgets.h"

#include <vector>

void showSettings(Screen& page, std::span<const SettingBox> boxes)
{
    std::vector<Setting> settings;
    for (const SettingBox& box : boxes)
        settings.push_back(box.setting);
    QString reason;
    const std::vector<std::optional<QString>> values = readSettings(settings, &reason);
    std::vector<int> unread;
    for (size_t i = 0; i < boxes.size(); ++i) {
        // A values list shorter than the boxes counts the boxes past its end as unread, so every
        // box is still written, empty if need be.
        const bool read = i < values.size() && values[i];
        page.need<TextBox>(QString::fromLatin1(boxes[i].box))->setText(read ? *values[i] : QString());
        if (!read)
            unread.push_back(positionOf(boxes[i].setting));
    }
    if (!unread.empty())
        MessageBox(notReadMessage(unread, reason));
}

QString notReadMessage(std::span<const int> positions, const QString& reason)
{
    const QString names = quotedFieldNames(positions);
    // When the positions give no field names, the message states the failure without naming
    // fields.
    if (names.isEmpty())
        return QStringLiteral("The stored value was not read.\n") + reason;
    // Two or more positions give the plural, for example "The values of ... were not read."
    const bool several = positions.size() > 1;
    return QStringLiteral("The value%1 of %2 %3 not read.\n")
               .arg(several ? QStringLiteral("s") : QString(), names,
                    several ? QStringLiteral("were") : QStringLiteral("was"))
        + reason;
}
