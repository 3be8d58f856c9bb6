#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// One value per one-third-octave band, 20 Hz (index 0) to 10 kHz (index 27).
using spectrum = std::array<double, 28>;
// One value per octave band, 16 Hz (index 0) to 16 kHz (index 10).
using OctSpectrum = std::array<double, 11>;
// One value per point of the fine frequency list the models compute on.
constexpr int FinePointCount = 121;
using FinePoints = std::array<double, FinePointCount>;

extern const std::array<double, 28> ThirdOctaveCentres;
extern const std::array<double, 11> OctaveCentres;
// 20·10^(p/40) Hz rounded to one decimal: forty points a decade, 20 Hz to 20 kHz.
extern const FinePoints FrequencyPoints;
// Labels of the one-third-octave bands from 10 Hz; band b of a spectrum is entry b + 3.
extern const std::array<std::string_view, 31> ThirdOctaveLabels;
extern const std::array<std::string_view, 11> OctaveLabels;

int FrequencyToBandIndex(double f);
std::int64_t FrequencyToBandNumber(double f);
int FrequencyToPointIndex(double f);

void PointsToThirdTL(const FinePoints& points, spectrum& bands);
void PointsToThirdLevel(const FinePoints& points, spectrum& bands);
void ThirdToOctaveTL(const spectrum& bands, OctSpectrum& octaves);
void ThirdToOctaveLevel(const spectrum& bands, OctSpectrum& octaves);

int ClampInt(int value, int lo, int hi);
double ClampReal(double value, double lo, double hi);

// A frequency that is not a finite number (a leaf without thickness gives a NaN
// critical frequency) names no band or point: raises EngineError. The band and
// point conversions below check their frequency so.
void RequireFiniteFrequency(double f);
double MaxReal(double a, double b);

// The project-file name of the one-third-octave band `band` ("F50" ... "F5k").
std::string_view BandElementName(int band);
