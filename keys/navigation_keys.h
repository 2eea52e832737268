#pragma once
// The five navigation keys: Back, Home, maintenance, graph and stacked graph. Each works on the
// active screen only, reads nothing of it but its Tag, and nothing of the page that hosts it.
#include <cstdint>
#include <optional>

class Screen;

// A screen's Tag as a 16-bit screen number; no value for a Tag that is not a number.
std::optional<int16_t> tagNumber(const Screen* screen);

struct cmdDoorReject {
    static void UserControl_Click();
};
struct cmdHomekey {
    static void UserControl_Click();
};
struct cmdMaint_menu {
    static void UserControl_Click();
};
struct cmdGraph {
    static void UserControl_Click();
};
struct cmdGraph_stack {
    static void UserControl_Click();
};
