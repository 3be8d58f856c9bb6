#include "tools/outdoor_indoor/outdoor_indoor_data.h"

namespace {

constexpr double DefaultReverberationTime = 0.5; // s
constexpr double DefaultVolume = 50.0;           // m³
constexpr int FirstCalculationOctave = 2;        // 63 Hz
constexpr int LastCalculationOctave = 8;         // 4 kHz

} // namespace

TOutdoorIndoorCalc NewOutdoorIndoorCalc()
{
    TOutdoorIndoorCalc calc;
    calc.T.fill(DefaultReverberationTime);
    for (int band = FirstCalculationOctave; band <= LastCalculationOctave; ++band)
        calc.TOct[static_cast<std::size_t>(band)] = DefaultReverberationTime;
    InitSimpleRoom(calc.TheRoom, DefaultVolume, DefaultReverberationTime);
    return calc;
}
