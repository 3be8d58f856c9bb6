#pragma once

#include <array>

// The regions of the world by which database records and the user's view are filtered.
enum class CountrySetting : unsigned char {
    Australia,
    Belgium,
    Canada,
    Chile,
    China,
    France,
    Germany,
    HongKong,
    Hungary,
    India,
    Italy,
    Korea,
    MiddleEast,
    TheNetherlands,
    NewZealand,
    Poland,
    Spain,
    Sweden,
    UK,
    USA
};
constexpr int CountryCount = 20;

// One flag per region, indexed by the ordinal of CountrySetting.
using RegionSet = std::array<bool, CountryCount>;
