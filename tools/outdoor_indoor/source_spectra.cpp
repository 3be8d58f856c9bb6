/*
 * Holds the relative level tables of the source spectra and turns a typed overall level and a
 * spectrum choice into band levels with an A-weighted overall. The one-third octave table is
 * written band by band and transposed by ByRows when the program starts, so both published tables
 * are read as [spectrum][band]. SourceLevels takes the band columns of the bandwidth, adds the
 * typed level to each relative value, then computes the overall from the band levels it built.
 */
#include "tools/outdoor_indoor/source_spectra.h"

#include "tools/outdoor_indoor/band_columns.h"

#include "engine/ratings.h"

// The index of a name is the row of both tables it labels; entry 6 is "Pink", the row
// PinkSourceSpectrum selects.
const std::array<std::string_view, SourceSpectrumCount> SourceSpectrumNames = {
    "Traffic (ISO 717)",
    "Aircraft - jets",
    "Aircraft - turbo prop",
    "Normal Male Speech (ANSI S3.5)",
    "Port",
    "Entertainment",
    "Pink",
    "Red"};

// Seven relative dB values per spectrum; SourceLevels reads entry k for band column First + k.
const std::array<std::array<double, 7>, SourceSpectrumCount> OctaveSourceSpectra = {{
    {7.9, 1.8, -1.7, -4.1, -4.3, -7.5, -12.3},
    {-3.0, 1.0, 0.0, -3.0, -6.0, -6.0, -13.0},
    {3.4, 5.4, 0.4, -4.6, -7.6, -9.6, -6.6},
    {-50.0, -8.8, -1.8, 0.2, -5.8, -10.8, -15.8},
    {3.8, 0.8, -1.2, -4.2, -6.2, -7.2, -8.2},
    {10.4, 9.4, -0.6, -1.6, -6.6, -13.6, -17.6},
    {-6.3, -6.3, -6.3, -6.3, -6.3, -6.3, -6.3},
    {6.3, 3.3, 0.3, -2.7, -5.7, -8.7, -11.7},
}};

namespace {

// Stored by band (50 Hz to 5 kHz) as the table reads, one column per spectrum.
constexpr std::array<std::array<double, SourceSpectrumCount>, 21> ThirdOctaveColumns = {{
    {5.0, -11.0, -11.0, -65.0, -11.0, 5.4, -11.0, 2.6},
    {3.0, -11.0, -11.0, -65.0, -11.0, 5.4, -11.0, 1.6},
    {1.3, -11.0, -11.0, -65.0, -11.0, 5.1, -11.0, 0.6},
    {-1.1, -11.0, -11.0, -65.0, -11.0, 4.7, -11.0, -0.4},
    {-4.1, -11.0, -11.0, -65.0, -11.0, 4.4, -11.0, -1.4},
    {-4.8, -11.0, -11.0, -65.0, -11.0, 1.1, -11.0, -2.4},
    {-5.3, -11.0, -11.0, -9.5, -11.0, -2.3, -11.0, -3.4},
    {-6.6, -11.0, -11.0, -5.5, -11.0, -5.6, -11.0, -4.4},
    {-7.6, -11.0, -11.0, -6.5, -11.0, -5.9, -11.0, -5.4},
    {-8.4, -11.0, -11.0, -4.5, -11.0, -6.3, -11.0, -6.4},
    {-9.0, -11.0, -11.0, -3.5, -11.0, -6.6, -11.0, -7.4},
    {-9.3, -11.0, -11.0, -5.5, -11.0, -7.3, -11.0, -8.4},
    {-8.4, -11.0, -11.0, -11.5, -11.0, -9.0, -11.0, -9.4},
    {-8.2, -11.0, -11.0, -11.5, -11.0, -11.6, -11.0, -10.4},
    {-9.8, -11.0, -11.0, -10.5, -11.0, -13.6, -11.0, -11.4},
    {-11.2, -11.0, -11.0, -13.5, -11.0, -16.6, -11.0, -12.4},
    {-12.4, -11.0, -11.0, -17.5, -11.0, -18.6, -11.0, -13.4},
    {-14.5, -11.0, -11.0, -16.5, -11.0, -20.6, -11.0, -14.4},
    {-16.4, -11.0, -11.0, -16.5, -11.0, -21.6, -11.0, -15.4},
    {-17.2, -11.0, -11.0, -19.5, -11.0, -22.6, -11.0, -16.4},
    {-18.7, -11.0, -11.0, -23.5, -11.0, -22.6, -11.0, -17.4},
}};

// Transposes the table: rows[s][band] = ThirdOctaveColumns[band][s], so column 7 of the first band
// (2.6) becomes rows[7][0]. The loops cover all 21 bands and 8 spectra, so every entry is written.
std::array<std::array<double, 21>, SourceSpectrumCount> ByRows()
{
    std::array<std::array<double, 21>, SourceSpectrumCount> rows{};
    for (std::size_t band = 0; band < ThirdOctaveColumns.size(); ++band)
        for (std::size_t s = 0; s < SourceSpectrumCount; ++s)
            rows[s][band] = ThirdOctaveColumns[band][s];
    return rows;
}

} // namespace

// Filled once during static initialisation, from the band-by-band table above.
const std::array<std::array<double, 21>, SourceSpectrumCount> ThirdOctaveSourceSpectra = ByRows();

TSourceLevels SourceLevels(double level, int choice, std::int32_t bandwidth)
{
    // Any choice outside 0 to 7 (for example -1 or 8) falls back to spectrum 6.
    if (choice < 0 || choice >= SourceSpectrumCount)
        choice = PinkSourceSpectrum;
    const auto s = static_cast<std::size_t>(choice);
    // Table entries are read at offsets 0 to Last - First, so that span has to fit the 7 octave or
    // 21 third-octave entries.
    const TBandColumns columns = BandColumnsFor(bandwidth);
    TSourceLevels source;
    for (int c = columns.First; c <= columns.Last; ++c) {
        const auto k = static_cast<std::size_t>(c - columns.First);
        // Any bandwidth other than ThirdOctaveBands reads the octave table. For example, level 70
        // with choice 6 in octaves gives 63.7 in every band.
        const double relative =
            bandwidth == ThirdOctaveBands ? ThirdOctaveSourceSpectra[s][k] : OctaveSourceSpectra[s][k];
        source.Levels[columns.Index(c)] = level + relative;
    }
    // Third octaves pass the whole spectrum. Octaves are first copied at the same indices into an
    // OctSpectrum, which AWeightedLevelOct takes.
    if (bandwidth == ThirdOctaveBands) {
        AWeightedLevel(source.Levels, source.Overall);
    } else {
        // Zero-initialised, so entries outside the octave columns stay 0.
        OctSpectrum octaves{};
        for (int c = columns.First; c <= columns.Last; ++c)
            octaves[columns.Index(c)] = source.Levels[columns.Index(c)];
        AWeightedLevelOct(octaves, source.Overall);
    }
    return source;
}
