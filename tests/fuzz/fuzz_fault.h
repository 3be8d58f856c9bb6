#pragma once

// How a fuzz target reports a broken promise: the fault on the standard error,
// then an abort, which libFuzzer records with the input that caused it.

#include <cstdio>
#include <cstdlib>
#include <string>

inline void AbortOnFault(const std::string& fault)
{
    if (fault.empty())
        return;
    std::fprintf(stderr, "%s\n", fault.c_str());
    std::abort();
}
