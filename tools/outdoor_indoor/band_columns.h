#pragma once

// Which bands the calculator's grids show. The calculation always works in 28-entry
// spectra: the band of grid column c is entry c + Offset. Octave mode keeps its seven
// octaves 63 Hz to 4 kHz in entries 2 to 8 (their octave-spectrum places), third-octave
// mode its 21 bands 50 Hz to 5 kHz in entries 4 to 24.

#include "tools/outdoor_indoor/outdoor_indoor_data.h"

#include "engine/frequency_bands.h"
#include "engine/number_format.h"

#include <cstddef>
#include <cstdint>
#include <string>

struct TBandColumns {
    int First = 1;
    int Last = 7;
    int Offset = 1;

    int Band(int column) const { return column + Offset; }
    std::size_t Index(int column) const { return static_cast<std::size_t>(column + Offset); }
    int Count() const { return Last - First + 1; }
    // Whether a grid column shows entry `band`.
    bool Shows(std::size_t band) const { return band >= Index(First) && band <= Index(Last); }
    // "250 Hz": the centre frequency of a column's band, as messages name it, with the
    // decimal mark `decimalSeparator`.
    std::string BandName(int column, char decimalSeparator) const
    {
        return BandNameAt(Index(column), decimalSeparator);
    }
    // The same for entry `band` of the spectra, shown or not: 0 to 10 in octave mode, 0 to
    // 27 in third-octave mode.
    std::string BandNameAt(std::size_t band, char decimalSeparator) const
    {
        const double centre = Offset == 1 ? OctaveCentres[band] : ThirdOctaveCentres[band];
        return FormatGeneral(centre, 5, decimalSeparator) + " Hz";
    }
};

inline TBandColumns BandColumnsFor(std::int32_t bandwidth)
{
    if (bandwidth == ThirdOctaveBands)
        return TBandColumns{1, 21, 3};
    return TBandColumns{1, 7, 1};
}
