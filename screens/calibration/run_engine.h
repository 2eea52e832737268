#pragma once
// The calibration runs as data and plain state, without widgets: the ramps, one table row per
// run page (its profile, what follows the ramps, its automatic end and where its buttons lead)
// and the run itself, stepped once per point.
#include "module1.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace calibration {

// A ramp from A to B: its first seven entries hold A, the next ones A + (B - A) x k for the
// fractions k in order, its last entry holds B.
enum class RampShape : uint8_t { Long, Short };

inline constexpr int kLeadEntries = 7;
inline constexpr std::array<double, 11> kLongFractions{0.2, 0.4, 0.5, 0.7, 0.85, 0.92, 0.94, 0.95, 0.97, 0.98, 0.99};
inline constexpr std::array<double, 8> kShortFractions{0.2, 0.2, 0.7, 0.8, 0.92, 0.96, 0.97, 0.98};

constexpr std::span<const double> fractions(RampShape shape)
{
    return shape == RampShape::Long ? std::span<const double>(kLongFractions)
                                    : std::span<const double>(kShortFractions);
}
constexpr int rampLength(RampShape shape) { return kLeadEntries + int(fractions(shape).size()) + 1; }
static_assert(rampLength(RampShape::Long) == 19 && rampLength(RampShape::Short) == 16);

inline constexpr float kSpanGas = 21.0f;
inline constexpr float kZeroGas = 1.0f;

// Where a ramp starts or ends: the channel's reading at the run's start, the gas value the last
// run drove the reading to, or one of the two calibration gases.
enum class Level : uint8_t { Reading, LastCalGas, SpanGas, ZeroGas };

struct Ramp {
    RampShape shape;
    int16_t first; // entry of the profile the ramp starts at; entries count from 1
    Level from;
    Level to;
    constexpr int16_t last() const { return int16_t(first + rampLength(shape) - 1); }
};

// What a point after the last ramp is: that ramp's end value, or the channel's reading then.
enum class AfterRamps : uint8_t { HoldEnd, FollowReading };

enum class AutomaticEnd : uint8_t {
    None,
    HandOver,   // the run shows its end screen, then hides its page
    ReturnHome, // the run hides its page, shows its end screen and names the channel there
};

// The calibration-finished page's two states; None where a button does not set it.
enum class FinishedState : uint8_t { None, SpanDone, ZeroDone };

struct ButtonTarget {
    int16_t screen = -1; // -1: the page has no such button
    FinishedState state = FinishedState::None;
    constexpr bool exists() const { return screen >= 0; }
};

struct RunPlan {
    int16_t screen;
    std::array<Ramp, 2> ramps;
    int rampCount;
    std::optional<float> lastCalGas; // what the run stores as the last gas value at its start
    AfterRamps after;
    int16_t endPoint;                // 0: no automatic end
    AutomaticEnd end;
    int16_t endScreen;               // the screen the automatic end shows
    ButtonTarget enter;              // Command1
    ButtonTarget exit;               // Command2

    constexpr std::span<const Ramp> usedRamps() const { return std::span<const Ramp>(ramps).first(size_t(rampCount)); }
    constexpr int16_t lastEntry() const { return ramps[size_t(rampCount - 1)].last(); }
};

// One row per run page.
// The span run: from the reading up to the span gas.
inline constexpr RunPlan kSpanRun{
    .screen = 30,
    .ramps = {{{RampShape::Long, 1, Level::Reading, Level::SpanGas}}},
    .rampCount = 1,
    .lastCalGas = kSpanGas,
    .after = AfterRamps::HoldEnd,
    .endPoint = 0, .end = AutomaticEnd::None, .endScreen = -1,
    .enter = {33, FinishedState::SpanDone},
    .exit = {32},
};
// The zero run: from the reading down to the zero gas.
inline constexpr RunPlan kZeroRun{
    .screen = 31,
    .ramps = {{{RampShape::Long, 1, Level::Reading, Level::ZeroGas}}},
    .rampCount = 1,
    .lastCalGas = kZeroGas,
    .after = AfterRamps::HoldEnd,
    .endPoint = 0, .end = AutomaticEnd::None, .endScreen = -1,
    .enter = {33, FinishedState::ZeroDone},
    .exit = {22},
};
// The manual hold-time run: from the last gas back to the reading, then the live reading.
inline constexpr RunPlan kHoldTimeRun{
    .screen = 32,
    .ramps = {{{RampShape::Short, 1, Level::LastCalGas, Level::Reading}}},
    .rampCount = 1,
    .lastCalGas = std::nullopt,
    .after = AfterRamps::FollowReading,
    .endPoint = 0, .end = AutomaticEnd::None, .endScreen = -1,
    .enter = {22},
    .exit = {22},
};
// The semi-automatic run: up to the span gas, held there to point 100, down to the zero gas
// from point 101 (starting where the first ramp ended), handing over to its hold-time run.
inline constexpr RunPlan kSemiAutoRun{
    .screen = 37,
    .ramps = {{{RampShape::Long, 1, Level::Reading, Level::SpanGas},
               {RampShape::Long, 101, Level::SpanGas, Level::ZeroGas}}},
    .rampCount = 2,
    .lastCalGas = kZeroGas,
    .after = AfterRamps::HoldEnd,
    .endPoint = 200, .end = AutomaticEnd::HandOver, .endScreen = 38,
    .enter = {},
    .exit = {38},
};
// The semi-automatic hold-time run: as the manual one, and back on screen 0 at point 50.
inline constexpr RunPlan kSemiAutoHoldTimeRun{
    .screen = 38,
    .ramps = {{{RampShape::Short, 1, Level::LastCalGas, Level::Reading}}},
    .rampCount = 1,
    .lastCalGas = std::nullopt,
    .after = AfterRamps::FollowReading,
    .endPoint = 50, .end = AutomaticEnd::ReturnHome, .endScreen = 0,
    .enter = {35},
    .exit = {35},
};

inline constexpr std::array<const RunPlan*, 5> kRunPlans{&kSpanRun, &kZeroRun, &kHoldTimeRun, &kSemiAutoRun,
                                                         &kSemiAutoHoldTimeRun};

// Profile entries 1 .. 119 (entry 0 is never used; entries no ramp fills stay 0).
using Profile = std::array<float, 120>;

// What a plan must hold for a run to stay inside its profile and the screen table: one or two
// ramps, in order, apart, within entries 1 .. 119; an automatic end exactly when there is an
// end point, and then a screen to show; an exit button and, where there is one, an Enter
// button that lead to a screen.
constexpr bool isScreenNumber(int n) { return n >= 0 && n <= kLastScreenNumber; }

constexpr bool isSound(const RunPlan& plan)
{
    if (plan.rampCount < 1 || plan.rampCount > int(plan.ramps.size()))
        return false;
    int lastBefore = 0;
    for (const Ramp& ramp : plan.usedRamps()) {
        if (ramp.first <= lastBefore || ramp.last() >= int(std::tuple_size_v<Profile>))
            return false;
        lastBefore = ramp.last();
    }
    if ((plan.end == AutomaticEnd::None) != (plan.endPoint == 0))
        return false;
    if (plan.end != AutomaticEnd::None && (plan.endPoint < 1 || !isScreenNumber(plan.endScreen)))
        return false;
    if (!plan.exit.exists() || !isScreenNumber(plan.exit.screen))
        return false;
    return !plan.enter.exists() || isScreenNumber(plan.enter.screen);
}

static_assert(std::all_of(kRunPlans.begin(), kRunPlans.end(), [](const RunPlan* plan) { return isSound(*plan); }),
              "a run plan reaches outside its profile or the screen table");

// The value of point n by the plan: inside a ramp its entry; between two ramps and after the
// last the end value of the ramp before, except after the last ramp of a run that follows the
// reading, which gives the reading (no value when the reading is no number).
std::optional<double> plannedValue(const RunPlan& plan, const Profile& profile, int n,
                                   std::optional<double> reading);

// One run from its start to its end: the profile, the point counter and the point value.
class Run {
public:
    static constexpr int16_t kLastPoint = 32767; // the counter stops here; the run ends quietly

    struct Point {
        int16_t n;
        double value;
    };

    // reading: the channel's reading at the start; a reading that is no number counts as 0.0.
    Run(const RunPlan& plan, std::optional<float> reading, float lastCalGas);

    // The next point; no point when the counter already stands at kLastPoint. readReading is
    // called only for points that follow the channel's reading; a reading that is no number
    // there repeats the previous point.
    template <typename ReadReading>
    std::optional<Point> step(ReadReading&& readReading)
    {
        if (m_counter == kLastPoint)
            return std::nullopt;
        ++m_counter;
        const bool follows = m_plan->after == AfterRamps::FollowReading && m_counter > m_plan->lastEntry();
        const std::optional<double> value =
            plannedValue(*m_plan, m_profile, m_counter, follows ? readReading() : std::nullopt);
        if (value)
            m_value = *value;
        return Point{m_counter, m_value};
    }

    int16_t pointCounter() const { return m_counter; }

private:
    const RunPlan* m_plan;
    Profile m_profile;
    int16_t m_counter = 0;
    double m_value = 0.0;
};

} // namespace calibration
