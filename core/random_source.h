#pragma once
// The fixed, never seeded pseudo-random source: a value in [0, 1). Every run repeats.

double Rnd();
void resetRnd(); // tests
