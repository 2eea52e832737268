#pragma once
// How an area registers its screens: one table per area, one row per screen, giving the numbers
// the screen table stores it under and the class that builds it. Start-up creates every screen
// from these rows and fills the screen table from them, and the names from the screens: a screen
// names itself in its constructor.
#include <cstdint>
#include <initializer_list>
#include <span>

class Screen;

struct ScreenRow {
    std::initializer_list<int16_t> numbers; // screen table entries ({22, 27}: one window, two numbers)
    Screen* (*build)();                     // builds the screen: made<Class>
};

using ScreenRows = std::span<const ScreenRow>;

template <typename T> Screen* made() { return new T; }
