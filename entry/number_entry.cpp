#include "number_entry.h"

#include "messages.h"
#include "module1.h"
#include "number_texts.h"
#include "page_builder.h"
#include "setting_boxes.h"
#include "settings_database.h"
#include "showing.h"
#include "widgets.h"

#include <array>

using namespace builder;

namespace {

constexpr uint32_t kHintInk = 0x00000000; // black
constexpr uint32_t kHintGround = 0x0080FFFF; // light yellow

// The hint over the keypad, line breaks as the panel stores them.
constexpr char kHint[] = "Please use PC keyboard for \r\nnumber entry and \"click\" the blue enter key\r\n";

// Where a digit's key and its digit box stand (twips), by digit.
struct KeypadPlace {
    int keyLeft, keyTop;
    int digitLeft, digitTop;
};
constexpr std::array<KeypadPlace, 10> kKeypad = {{
    /* 0 */ {60, 2700, 420, 3060},
    /* 1 */ {1020, 2700, 1380, 3060},
    /* 2 */ {1920, 2700, 2340, 3060},
    /* 3 */ {2940, 2700, 3300, 3060},
    /* 4 */ {1020, 1740, 1380, 2100},
    /* 5 */ {1980, 1740, 2340, 2100},
    /* 6 */ {2940, 1740, 3300, 2100},
    /* 7 */ {1020, 780, 1380, 1140},
    /* 8 */ {1980, 780, 2340, 1140},
    /* 9 */ {2940, 780, 3300, 1140},
}};
constexpr const char* kDigits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

// Rows in stacking order: the digit boxes stand in front of the keys, the hint in front of both.
Page numberEntryPage()
{
    Page page = {
        title("New Value:", 240, 120, 1455, 375).pt(12),
        rule(0, 720, 4920, 2),
        textBox("txtNumChg", 1740, 120, 1335, 375).pt(12).right().bordered(),
        textBox("txtUnitsBox", 3060, 120, 495, 375).pt(12).locked(),
        key("cmdDoorReject", 3960, 780, 975, 1095),
        ownButton("cmdLeftArrow", 3960, 1740, "picLeftKey").disabled(),
        ownButton("Command1", 3960, 2700, "picEnterKey"),
    };
    for (int digit = 0; digit < 10; ++digit) {
        const KeypadPlace& p = kKeypad[size_t(digit)];
        page.push_back(ownButton("cmdNumber", digit, p.keyLeft, p.keyTop, 975, 975, "picBlankKey"));
    }
    for (int digit = 0; digit < 10; ++digit) {
        const KeypadPlace& p = kKeypad[size_t(digit)];
        page.push_back(textBox("Text1", digit, p.digitLeft, p.digitTop, 255, 285, kDigits[digit]).pt(13.5).locked());
    }
    page.push_back(textArea("Text2", 480, 1620, 3435, 1035, kHint)
                       .pt(12)
                       .colours(kHintInk, kHintGround)
                       .bordered()
                       .locked());
    return page;
}

// The text of a message telling that the value could not be stored, and why.
QString notStoredMessage(const QString& reason)
{
    return QStringLiteral("The new value was not stored.\n") + reason;
}

} // namespace

QString notANumberMessage()
{
    return QStringLiteral("The new value is not a number.\nType digits with at most one point, such as 30 or 4.5.");
}

frmNumEntry::frmNumEntry() : Screen(QStringLiteral("frmNumEntry"), QStringLiteral("121"))
{
    buildPage(*this, numberEntryPage());
    whenBuilt([this] {
        // Only the value box takes the keyboard: a click on the unit, a digit or the hint
        // leaves the focus where the typing goes.
        txtUnitsBox()->setFocusPolicy(Qt::NoFocus);
        for (int digit = 0; digit < 10; ++digit)
            need(QStringLiteral("Text1"), digit)->setFocusPolicy(Qt::NoFocus);
        QWidget* hint = need(QStringLiteral("Text2"));
        hint->setFocusPolicy(Qt::NoFocus);
        hint->setAttribute(Qt::WA_TransparentForMouseEvents); // no text cursor, no selection
    });

    onClick(QStringLiteral("Command1"), [this] { Command1_Click(); });
}

TextBox* frmNumEntry::txtNumChg() { return need<TextBox>(QStringLiteral("txtNumChg")); }

TextBox* frmNumEntry::txtUnitsBox() { return need<TextBox>(QStringLiteral("txtUnitsBox")); }

void frmNumEntry::Form_Activate()
{
    const Module1& state = shared();
    TextBox* value = txtNumChg();
    TextBox* units = txtUnitsBox();
    // A field that cannot be read leaves the box empty, and a message tells why.
    QString reason;
    const std::optional<QString> stored = readSetting(state.intNumField, &reason);
    value->setText(stored.value_or(QString()));
    units->setText(state.strNumUnits);
    units->setCursorPosition(0);
    value->setFocus(Qt::OtherFocusReason); // the caret in the box, nothing selected
    if (!stored) {
        const int field = state.intNumField;
        MessageBox(notReadMessage(std::span(&field, 1), reason));
    }
}

void frmNumEntry::Command1_Click()
{
    const Module1& state = shared();
    const QString text = txtNumChg()->text();
    const std::optional<double> value = ParseNumber(text);
    if (!value) {
        // A stored text that is no number (the file edited elsewhere) and was left as it
        // was needs no writing.
        if (text.isEmpty() || readSetting(state.intNumField) != text) {
            MessageBox(notANumberMessage());
            return;
        }
    } else {
        QString error;
        if (!writeSetting(state.intNumField, *value, &error)) {
            MessageBox(notStoredMessage(error));
            return;
        }
    }
    ShowScreen(state.intReturnScreen);
}
