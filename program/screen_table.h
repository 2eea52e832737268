#pragma once
#include <array>
#include <cstdint>

// One entry of the screen table: a screen number and the screen stored under it.
struct Registration {
    int16_t number;
    const char* screen;
};

// The 61 entries start-up stores, in their order.
extern const std::array<Registration, 61> kRegistrations;
