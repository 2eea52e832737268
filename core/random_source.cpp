#include "random_source.h"

#include <random>

namespace {

std::mt19937_64& generator()
{
    static std::mt19937_64 engine; // default seed, never seeded again
    return engine;
}

} // namespace

double Rnd()
{
    return double(generator()() >> 11) * 0x1.0p-53; // 53 random bits: always below 1
}

void resetRnd() { generator().seed(std::mt19937_64::default_seed); }
