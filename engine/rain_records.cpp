/*
 * Resets four rain settings; the output choice, wetted area and ISO ceiling flag keep their
 * values.
 */
#include "engine/rain_records.h"

void InitRainFallParameters(TRainFallParameters& rain)
{
    rain.RainHasCeiling = false;
    rain.RainfallRate = 40;
    rain.ISORainIntensity = 2;
    rain.TypeOfRain = NaturalRain;
}
