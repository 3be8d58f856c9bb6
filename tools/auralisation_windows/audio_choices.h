#pragma once

// The items of the listening dialogs and the values they stand for.

#include "tools/auralisation/auralisation.h"

#include <QStringList>

#include <array>

// "0 dB" to "+ 40 dB": amplitude factors.
inline constexpr std::array<int, 5> GainFactors{1, 3, 10, 30, 100};
inline const QStringList GainItems{"0 dB", "+ 10 dB", "+ 20 dB", "+ 30 dB", "+ 40 dB"};
inline constexpr std::array<int, 3> RampSeconds{0, 3, 6};

// The item of `value` in `values`, or -1.
template <std::size_t N> int ItemOf(const std::array<int, N>& values, int value)
{
    for (std::size_t i = 0; i < N; ++i)
        if (values[i] == value)
            return static_cast<int>(i);
    return -1;
}
