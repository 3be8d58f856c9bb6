#include "engine/rain_records.h"

TRoofDoublePanel RoofDoublePanel;
TRainFallParameters CurrentRainFall;
TRainDrops NaturalRainDrops;
TRainDrops LaboratoryRainDrops;
TRainDrops XanRainDrops;

void InitRainFallParameters(TRainFallParameters& rain)
{
    rain.RainHasCeiling = false;
    rain.RainfallRate = 40;
    rain.ISORainIntensity = 2;
    rain.TypeOfRain = NaturalRain;
}
