#pragma once

// Dynamic real and integer vectors for the signal routines.

#include <cstdint>
#include <vector>

using TVector = std::vector<double>;
using TIntVector = std::vector<std::int32_t>;

// For n >= 0 gives the vector n + 1 entries, all zero; for n < 0 empties it.
void AllocVector(TVector& vector, long n);
