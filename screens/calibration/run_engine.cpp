/*
 * Turns a run plan into the values of its points. The Run constructor fills a 120-entry profile
 * once, from the start reading and the last gas value. plannedValue then answers each point n from
 * that profile by the plan's ramps, and uses the live reading only past the last ramp of a plan
 * that follows it.
 */
#include "run_engine.h"

namespace calibration {

namespace {

float levelValue(Level level, float reading, float lastCalGas)
{
    switch (level) {
    case Level::Reading: return reading;
    case Level::LastCalGas: return lastCalGas;
    case Level::SpanGas: return kSpanGas;
    case Level::ZeroGas: return kZeroGas;
    }
    return 0.0f;
}

// Fills the ramp's entries from a to b, each worked out in doubles and stored as a 32-bit float.
void fillRamp(Profile& profile, const Ramp& ramp, float a, float b)
{
    const double from = a;
    const double to = b;
    int entry = ramp.first;
    for (int i = 0; i < kLeadEntries; ++i)
        profile[size_t(entry++)] = a;
    // For a Long ramp from 10 to 21 starting at entry 1, entries 1 to 7 hold 10, and entry 8 holds
    // 10 + 11 x 0.2 = 12.2.
    for (double k : fractions(ramp.shape))
        profile[size_t(entry++)] = float(from + (to - from) * k);
    profile[size_t(entry)] = b;
}

Profile buildProfile(const RunPlan& plan, float reading, float lastCalGas)
{
    Profile profile{};
    for (const Ramp& ramp : plan.usedRamps())
        fillRamp(profile, ramp, levelValue(ramp.from, reading, lastCalGas), levelValue(ramp.to, reading, lastCalGas));
    return profile;
}

} // namespace

std::optional<double> plannedValue(const RunPlan& plan, const Profile& profile, int n, std::optional<double> reading)
{
    const std::span<const Ramp> ramps = plan.usedRamps();
    int16_t endBefore = 0; // last entry of the latest ramp that ended before point n
    for (const Ramp& ramp : ramps) {
        // A point before the first ramp gives entry 0, which stays 0.
        if (n < ramp.first)
            break;
        if (n <= ramp.last())
            return double(profile[size_t(n)]);
        endBefore = ramp.last();
    }
    if (endBefore == ramps.back().last() && plan.after == AfterRamps::FollowReading)
        return reading;
    return double(profile[size_t(endBefore)]);
}

Run::Run(const RunPlan& plan, std::optional<float> reading, float lastCalGas)
    : m_plan(&plan), m_profile(buildProfile(plan, reading.value_or(0.0f), lastCalGas))
{
}

} // namespace calibration
