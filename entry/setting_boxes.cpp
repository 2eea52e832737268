#include "setting_boxes.h"

#include "screen.h"
#include "widgets.h"

#include <vector>

void showSettings(Screen& page, std::span<const SettingBox> boxes)
{
    std::vector<Setting> settings;
    for (const SettingBox& box : boxes)
        settings.push_back(box.setting);
    const std::vector<std::optional<QString>> values = readSettings(settings);
    for (size_t i = 0; i < boxes.size(); ++i)
        page.need<TextBox>(QString::fromLatin1(boxes[i].box))
            ->setText(i < values.size() && values[i] ? *values[i] : QString());
}
