#include "display_setup.h"

#include "list_pages.h"
#include "module1.h"
#include "page_builder.h"
#include "settings_database.h"
#include "ui.h"
#include "widgets.h"

#include <array>

namespace {

constexpr int16_t kDisplaySetupPage = 81;
constexpr int16_t kTrendGraphRow = 92;
constexpr int16_t kAutoReturnRow = 93;
constexpr int16_t kLanguageRow = 94;

// The auto return time on the number-entry screen: its field position and unit.
constexpr int16_t kAutoReturnField = 40;
constexpr char kAutoReturnUnits[] = "min";
constexpr char kAutoReturnSetting[] = "Display Auto return time";

constexpr std::array<const char*, 2> kLanguages{"English", "Japanese"};

// A value or unit box of the display pages: 12 pt bold.
Ctl valueBox(const char* name, int left, int top, int width, const char* text)
{
    return textBox(name, left, top, width, 285, text).pt(12);
}

} // namespace

frmDisplaySetupPg1::frmDisplaySetupPg1()
    : Screen(QStringLiteral("frmDisplaySetupPg1"), QStringLiteral("81"), 4980, 3735)
{
    // Value boxes stand in front of the captions, the unit box in front of the value, and the
    // language list in front of everything it covers.
    buildPage(*this, {
        title("Display setup", 720, 240, 2535).pt(18),
        rule(360, 720, 3480, 2).named("Line2"),
        row(kTrendGraphRow, 0, 960, 2775, "Trend graph"),
        row(kAutoReturnRow, 0, 1560, 2775, "Auto return time:"),
        row(kLanguageRow, 0, 2160, 2775, "Language:"),
        valueBox("txtAutoRtnTm", 2880, 1620, 615, ""),
        valueBox("Text1", 3420, 1620, 615, "min"),
        valueBox("Text2", 2220, 2220, 1275, "English"),
        key("cmdHomekey", 3960, 60),
        key("cmdDoorReject", 3960, 960),
        key("cmdDownArrow2", 3960, 1860),
        ownButton("Command1", 3960, 2760, "picEnterKey"),
        dropMenu("cntlDropMenu1", -1, 2100, 2520, 1455, 1095), // shown from the start, never hidden
    });
    onClick(QStringLiteral("Command1"), [this] { Command1_Click(); });
}

void frmDisplaySetupPg1::Form_Activate()
{
    ActivateListPage(1, kTrendGraphRow, kLanguageRow, kDisplaySetupPage, true);
    // One access; a field that cannot be read leaves the box empty and the page goes on.
    const std::vector<std::optional<QString>> values = readSettings({QString::fromLatin1(kAutoReturnSetting)});
    textBox(QStringLiteral("txtAutoRtnTm"))->setText(!values.empty() && values[0] ? *values[0] : QString());
}

void frmDisplaySetupPg1::Command1_Click()
{
    PickSelectedRow();
    Module1& state = shared();
    switch (state.intEnterTarget) {
    case kTrendGraphRow:
        ShowScreen(kTrendGraphRow);
        break;
    case kAutoReturnRow:
        // The number-entry screen's activation runs after this handler and reads both values.
        ShowScreen(kAutoReturnRow);
        state.intNumField = kAutoReturnField;
        state.strNumUnits = QString::fromLatin1(kAutoReturnUnits);
        break;
    case kLanguageRow: {
        // The language list opens and closes its rows only; the control stays shown.
        QStringList languages;
        for (const char* language : kLanguages)
            languages << QString::fromLatin1(language);
        ToggleDropMenu(control<DropMenu>(QStringLiteral("cntlDropMenu1")), languages, ListControl::StaysShown);
        break;
    }
    default:
        break;
    }
}

frmDisplaySetUpPg2::frmDisplaySetUpPg2()
    : Screen(QStringLiteral("frmDisplaySetUpPg2"), QStringLiteral("82"), 4980, 3735)
{
    buildPage(*this, {
        title("Trend graph", 720, 180, 2535).pt(18),
        rule(360, 660, 3480, 2).named("Line2"),
        ::label("Label3", 180, 1740, 915, 315, "Scale").pt(12),
        row(821, 0, 900, 2115, "Sample interval"),
        row(822, 60, 2100, 1695, "Upper limit:"),
        row(823, 60, 2700, 1575, "Lower limit:"),
        valueBox("txtAutoRtnTm", 2820, 960, 615, " 30"),
        valueBox("Text1", 3420, 960, 615, "sec"),
        valueBox("Text2", 2640, 2160, 1095, " 25% O2"),
        valueBox("Text3", 2760, 2760, 915, " 0% O2"),
        key("cmdHomekey", 3960, 0),
        key("cmdDoorReject", 3960, 900),
        key("cmdDownArrow2", 3960, 1800),
        ownButton("Command1", 3960, 2700, "picEnterKey"),
    });
    onClick(QStringLiteral("Command1"), [this] { Command1_Click(); });
}

// No return screen: intReturnScreen keeps the display setup page's number.
void frmDisplaySetUpPg2::Form_Activate() { ActivateListPage(1, 821, 823, std::nullopt, true); }

// On any row: the demonstration message; nothing else changes.
void frmDisplaySetUpPg2::Command1_Click()
{
    DemoMessage({QStringLiteral("The trend plot screen may be configured from this display")});
}
