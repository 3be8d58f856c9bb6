#pragma once

#include <array>

// The reference contours the results table and chart draw against a rating, one value
// per chart position 1 (50 Hz) to 21 (5 kHz), index position − 1. They include the
// bands outside each rating's range. The contour of a rating R at position p is
// R + AirborneContour (STC and Rw), −R + IICContour (IIC) or R + LnwContour (Ln,w).
inline constexpr std::array<int, 21> AirborneContour = {-19, -19, -19, -19, -16, -13, -10, -7, -4, -1, 0,
                                                        1,   2,   3,   4,   4,   4,   4,   4,  4,  4};
inline constexpr std::array<int, 21> IICContour = {0,   0,   0,   112, 112, 112, 112, 112, 112, 111, 110,
                                                   109, 108, 107, 104, 101, 98,  95,  92,  89,  86};
inline constexpr std::array<int, 21> LnwContour = {0,  0,  0,  2,  2,  2,   2,   2,   2,   1,  0,
                                                   -1, -2, -3, -6, -9, -12, -15, -18, -21, -24};
