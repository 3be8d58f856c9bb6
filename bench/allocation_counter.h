#pragma once

#include <cstdint>

// Number of global operator new calls so far in this program; benchmarks use it
// to show that a routine allocates nothing.
std::int64_t AllocationCount();
