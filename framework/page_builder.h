#pragma once
// A page is data: one row per control in twips, &H00BBGGRR& colours and point sizes.
// buildPage turns the rows into widgets named after control and index ("Label2(20)"),
// each row standing in front of the rows before it.
#include "look.h"

#include <Qt>
#include <cstdint>
#include <vector>

class Screen;

enum class Kind {
    Label,
    TextBox,   // single line
    TextArea,  // multi-line
    Image,     // stretched picture
    OwnButton, // graphical button with one picture
    Button,    // push button with a caption
    CheckBox,
    Frame,
    Line,      // left, top, width, height hold x1, y1, x2, y2
    Key,       // key control instance
    DropMenu,
    Row,       // list row k: Image1(k) hand, Image2(k) diamond, Label2(k) caption
};

struct Ctl {
    Kind kind = Kind::Label;
    const char* name = "";
    int index = -1;
    int left = 0, top = 0, width = 0, height = 0;
    const char* text = "";
    double points = 8.25;
    bool bold = true;
    uint32_t fore = look::PageText;
    uint32_t back = look::PageGround;
    bool transparent = false;    // label without its navy ground
    const char* picture = "";    // picture name; a Key's picture is the keys' own
    Qt::Alignment align = Qt::AlignLeft;
    int maxLength = 0;
    bool border = false;
    bool readOnly = false;
    bool visible = true;
    bool enabled = true;
    int lineWidth = 1;           // pixels
    const char* family = nullptr;
    const char* container = nullptr; // frame that holds the control; coordinates inside it
    int value = 0;               // check box
    int captionDx = 720, captionDy = 0, diamondDy = 0; // Row geometry relative to the hand

    Ctl pt(double p) const { Ctl c = *this; c.points = p; return c; }
    Ctl regular() const { Ctl c = *this; c.bold = false; return c; }
    Ctl boldFace() const { Ctl c = *this; c.bold = true; return c; }
    Ctl colours(uint32_t f, uint32_t b) const { Ctl c = *this; c.fore = f; c.back = b; return c; }
    Ctl foreColour(uint32_t f) const { Ctl c = *this; c.fore = f; return c; }
    Ctl backColour(uint32_t b) const { Ctl c = *this; c.back = b; return c; }
    Ctl clear() const { Ctl c = *this; c.transparent = true; return c; }
    Ctl aligned(Qt::Alignment a) const { Ctl c = *this; c.align = a; return c; }
    Ctl centred() const { return aligned(Qt::AlignHCenter); }
    Ctl right() const { return aligned(Qt::AlignRight); }
    Ctl maxLen(int n) const { Ctl c = *this; c.maxLength = n; return c; }
    Ctl bordered() const { Ctl c = *this; c.border = true; return c; }
    Ctl locked() const { Ctl c = *this; c.readOnly = true; return c; }
    Ctl hidden() const { Ctl c = *this; c.visible = false; return c; }
    Ctl disabled() const { Ctl c = *this; c.enabled = false; return c; }
    Ctl font(const char* f) const { Ctl c = *this; c.family = f; return c; }
    Ctl in(const char* frame) const { Ctl c = *this; c.container = frame; return c; }
    Ctl named(const char* n) const { Ctl c = *this; c.name = n; return c; }
    Ctl thick(int px) const { Ctl c = *this; c.lineWidth = px; return c; }
    Ctl checked(int v = 1) const { Ctl c = *this; c.value = v; return c; }
    Ctl captionAt(int dx, int dy = 0) const { Ctl c = *this; c.captionDx = dx; c.captionDy = dy; return c; }
    Ctl diamondLower(int dy = 60) const { Ctl c = *this; c.diamondDy = dy; return c; }
    Ctl captionHeight(int h) const { Ctl c = *this; c.height = h; return c; }
};

using Page = std::vector<Ctl>;

// The builder: the rows of a page's table and the one call that makes them. A page file brings
// it in with `using namespace builder;`.
namespace builder {

// The title Label1: green, bold, 13.5 pt, Height 495.
Ctl title(const char* text, int left, int top, int width, int height = 495);
// The title rule Line1: green, 3 pixels, from (x1, y) to (x2, y).
Ctl rule(int x1, int y, int x2, int widthPx = 3);
Ctl line(const char* name, int x1, int y1, int x2, int y2, uint32_t colour, int widthPx);
Ctl label(const char* name, int index, int left, int top, int width, int height, const char* text);
Ctl label(const char* name, int left, int top, int width, int height, const char* text);
// A value box: borderless single-line text box, bold 9.75 pt white on navy.
Ctl textBox(const char* name, int index, int left, int top, int width, int height, const char* text = "");
Ctl textBox(const char* name, int left, int top, int width, int height, const char* text = "");
Ctl textArea(const char* name, int left, int top, int width, int height, const char* text = "");
Ctl image(const char* name, int index, int left, int top, int width, int height, const char* picture);
Ctl ownButton(const char* name, int index, int left, int top, int width, int height, const char* picture);
Ctl ownButton(const char* name, int left, int top, const char* picture, int width = 975, int height = 975);
Ctl button(const char* name, int left, int top, int width, int height, const char* caption);
Ctl checkBox(const char* name, int index, int left, int top, int width, int height, const char* caption);
Ctl frame(const char* name, int left, int top, int width, int height, const char* caption = "");
// A key control instance: keyControl "cmdHomekey" makes "cmdHomekey1", with the picture and
// action the keys give it.
Ctl key(const char* keyControl, int left, int top, int width = 975, int height = 975);
Ctl dropMenu(const char* name, int index, int left, int top, int width, int height);
// List row k with the hand at (x, y) and its caption at (x + 720, y): 13.5 pt regular.
// A caption of nullptr makes a row with the two markers only.
Ctl row(int k, int x, int y, int captionWidth, const char* caption);

// Keeps a copy of the page, its names and texts included, and makes its widgets when the
// screen's page is built (Screen::whenBuilt): the first time the screen is shown or a control
// of it is looked up.
void buildPage(Screen& screen, Page page);

} // namespace builder
