#include "engine/engine_error.h"
#include "engine/noise_criteria.h"
#include "engine/ratings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace {

// Shape of the ISO 717-1 reference over 100 Hz to 3150 Hz (bands 7 to 22).
constexpr double RwShape[16] = {-19, -16, -13, -10, -7, -4, -1, 0, 1, 2, 3, 4, 4, 4, 4, 4};
// Shape of the ISO 717-2 reference over the same bands.
constexpr double LnwShape[16] = {2, 2, 2, 2, 2, 2, 1, 0, -1, -2, -3, -6, -9, -12, -15, -18};

spectrum Flat(double level)
{
    spectrum s;
    s.fill(level);
    return s;
}

spectrum WithBand(spectrum s, int band, double level)
{
    s[band] = level;
    return s;
}

// 52 dB at 500 Hz on the Rw reference shape, continued flat below 100 Hz and above 3150 Hz.
spectrum OnRwReference(double offset)
{
    spectrum s = Flat(33 + offset);
    for (int i = 0; i < 16; ++i)
        s[7 + i] = 52 + RwShape[i] + offset;
    for (int b = 23; b < 28; ++b)
        s[b] = 56 + offset;
    return s;
}

// 60 dB at 500 Hz on the Ln,w reference shape, 0 elsewhere.
spectrum OnLnwReference()
{
    spectrum s = Flat(0);
    for (int i = 0; i < 16; ++i)
        s[7 + i] = 60 + LnwShape[i];
    return s;
}

} // namespace

TEST(Ratings, AirborneRatingsOfHandDerivedSpectra)
{
    struct Case {
        const char* name;
        spectrum tl;
        int rw, c, ctr;
        bool deviation;
        int stc;
        bool stcDeviation;
        int oitc, pink, traffic;
    };
    // Flat 40 dB: at Rw 41 the bands from 500 Hz up deviate 1+2+3+4+5·5 = 35 > 32, at 40 only 26.
    //   The C and Ctr sources are normalised, so both terms are 0; a level difference of
    //   a flat 40 dB is 40 for any source.
    // On the reference at 52 dB (+0.5): 16 bands of 2 (1.5) dB at Rw 54, 3 (2.5) at 55. STC rounds
    //   each band half to even first, so five bands come out 1 dB high: 27 at 54, 43 at 55.
    // Flat 50 with 30 dB at 1 kHz: Rw 48 sums 21 + 5·2 = 31, Rw 49 sums 22 + 5·3 + 1 = 38;
    //   STC 36 would put the dip 9 dB below the contour, so STC stays 35.
    const Case cases[] = {
        {"flat", Flat(40), 40, 0, 0, false, 40, false, 40, 40, 40},
        {"on reference", OnRwReference(0), 54, -2, -6, false, 54, false, 45, 53, 48},
        {"on reference +0.5", OnRwReference(0.5), 54, -1, -6, false, 54, false, 45, 53, 49},
        {"deep dip", WithBand(Flat(50), 17, 30), 48, -8, -10, true, 35, true, 41, 41, 39},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        int rw = -1, c = -1, ctr = -1, stc = -1, oitc = -1, pink = -1, traffic = -1;
        bool deviation = false, stcDeviation = false;
        AirborneRatings(t.tl, 0, rw, c, ctr, deviation);
        EXPECT_EQ(rw, t.rw);
        EXPECT_EQ(c, t.c);
        EXPECT_EQ(ctr, t.ctr);
        EXPECT_EQ(deviation, t.deviation);
        STCRatingWithFlag(t.tl, stc, stcDeviation);
        EXPECT_EQ(stc, t.stc);
        EXPECT_EQ(stcDeviation, t.stcDeviation);
        STCRating(t.tl, stc);
        EXPECT_EQ(stc, t.stc);
        OITCRating(t.tl, oitc);
        EXPECT_EQ(oitc, t.oitc);
        DnTARatings(t.tl, 0.0, pink, traffic);
        EXPECT_EQ(pink, t.pink);
        EXPECT_EQ(traffic, t.traffic);
        DnTARatings(t.tl, 3.0, pink, traffic); // K lifts every band
        EXPECT_EQ(pink, t.pink + 3);
        EXPECT_EQ(traffic, t.traffic + 3);
    }
}

TEST(Ratings, AdaptationTermsFollowTheRange)
{
    // On the reference: the wider ranges take in the low bands (33 dB below 100 Hz),
    // which weigh on Ctr most.
    struct Case {
        int type;
        int c, ctr;
    };
    const Case cases[] = {{0, -2, -6}, {1, -2, -8}, {2, -2, -8}, {3, -1, -6}, {4, -1, -8}};
    for (const auto& t : cases) {
        int rw, c, ctr;
        bool deviation;
        AirborneRatings(OnRwReference(0), t.type, rw, c, ctr, deviation);
        EXPECT_EQ(rw, 54) << t.type;
        EXPECT_EQ(c, t.c) << t.type;
        EXPECT_EQ(ctr, t.ctr) << t.type;
    }
    EXPECT_EQ(AirborneRangeLabels[1], " 50-5000");
}

TEST(Ratings, OctaveAirborneRatings)
{
    // Flat 40 dB: at Rw 42 the octaves deviate 2 + 5 + 6 = 13 > 10, at 41 exactly 10.
    OctSpectrum flat;
    flat.fill(40);
    int rw, c, ctr;
    bool deviation = true;
    AirborneRatingsOct(flat, 0, rw, c, ctr, deviation);
    EXPECT_EQ(rw, 41);
    EXPECT_FALSE(deviation);
    // A 20 dB dip at 500 Hz alone decides: Rw 30 sums 10, 31 sums 11.
    OctSpectrum dip = flat;
    dip[5] = 20;
    AirborneRatingsOct(dip, 1, rw, c, ctr, deviation);
    EXPECT_EQ(rw, 30);
    EXPECT_TRUE(deviation);
}

TEST(Ratings, ZeroTransmissionLossRatesZero)
{
    int rw = -1, c, ctr, stc = -1, iic = -1;
    bool deviation;
    AirborneRatings(Flat(0), 0, rw, c, ctr, deviation);
    STCRating(Flat(0), stc);
    EXPECT_EQ(rw, 0);
    EXPECT_EQ(stc, 0);
    // An impact level far above the contour fails IIC 1 already.
    IICRating(Flat(200), iic);
    EXPECT_EQ(iic, 0);
}

TEST(Ratings, ImpactRatingsOfHandDerivedSpectra)
{
    struct Case {
        const char* name;
        spectrum level;
        int lnw, iic;
        bool iicDeviation;
        double ci0, ci1;
    };
    // Flat 60: Ln,w 66 sums 3+6+9+12 = 30, 65 sums 35. IIC 41 would put 3150 Hz 9 dB above the
    //   contour. CI = 10·log10(15e6) − 15 − 66 (range 0) and 10·log10(18e6) − 15 − 66 (range 1).
    // On the reference at 60: 16 bands of 2 dB at Ln,w 58; the IIC contour is the same shape 50 dB
    //   higher, so IIC 52 (2 dB per band), and Ln,w + IIC = 110.
    // A dip is favourable and changes nothing but CI; a 20 dB peak at 1 kHz ends IIC at 45.
    const Case cases[] = {
        {"flat", Flat(60), 66, 40, true, 10 * std::log10(15e6) - 81, 10 * std::log10(18e6) - 81},
        {"on reference", OnLnwReference(), 58, 52, false, -1.4873568, -1.4873559},
        {"deep dip", WithBand(Flat(50), 17, 30), 56, 50, true, -9.5356186, -8.6929569},
        {"peak", WithBand(Flat(50), 17, 70), 59, 45, true, -3.4309515, -3.3181414},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        int lnw = 0, iic = -1;
        bool deviation = !t.iicDeviation;
        double ci = 0;
        LnwRating(t.level, lnw);
        EXPECT_EQ(lnw, t.lnw);
        IICRatingWithFlag(t.level, iic, deviation);
        EXPECT_EQ(iic, t.iic);
        EXPECT_EQ(deviation, t.iicDeviation);
        CIRating(t.level, lnw, 0, ci);
        EXPECT_NEAR(ci, t.ci0, 1e-6);
        CIRating(t.level, lnw, 1, ci);
        EXPECT_NEAR(ci, t.ci1, 1e-6);
    }
}

TEST(Ratings, LnwStopsAt110AndCountsDownFarBelow)
{
    int lnw = 0;
    LnwRating(Flat(500), lnw);
    EXPECT_EQ(lnw, 110);
    // A flat level rates 6 dB above itself (see the flat 60 dB case).
    LnwRating(Flat(-1000), lnw);
    EXPECT_EQ(lnw, -994);
}

TEST(Ratings, CIIgnoresBandsAbove2500Hz)
{
    spectrum level = Flat(60);
    for (int b = 22; b < 28; ++b)
        level[b] = 95;
    double ci = 0;
    CIRating(level, 40, 0, ci);
    EXPECT_NEAR(ci, 10 * std::log10(15e6) - 15 - 40, 1e-9);
    EXPECT_NEAR(ci, 16.76, 0.005);
}

TEST(Ratings, AWeighting)
{
    EXPECT_NEAR(AWeighting(100), -19.14, 0.005);
    EXPECT_NEAR(AWeighting(1000), 0.00, 0.005);
    EXPECT_NEAR(AWeighting(2500), 1.27, 0.005);
    EXPECT_THROW(AWeighting(0), EngineError);

    OctSpectrum oct{};
    double level = -1;
    AWeightedLevelOct(oct, level);
    EXPECT_EQ(level, 0.0); // nothing to sum
    oct[6] = 60;           // 1 kHz
    AWeightedLevelOct(oct, level);
    EXPECT_DOUBLE_EQ(level, 60.0);
    oct[3] = 60; // 125 Hz, weighted -16.1
    AWeightedLevelOct(oct, level);
    EXPECT_NEAR(level, 10 * std::log10(1e6 + std::pow(10, 4.39)), 1e-9);

    spectrum third{};
    third[17] = 60; // 1 kHz, +0.0002 by the formula
    third[7] = 60;  // 100 Hz
    AWeightedLevel(third, level);
    EXPECT_NEAR(
        level,
        10 * std::log10(std::pow(10, 6 + AWeighting(1000) / 10) + std::pow(10, 6 + AWeighting(100) / 10)),
        1e-9);
}

TEST(Ratings, NoiseCriteriaRatings)
{
    struct Case {
        const char* name;
        double level;
        double pnc;
        bool pncIn;
        double nc;
        bool ncIn;
    };
    const Case cases[] = {
        {"far below", -10, 15, false, 15, false},
        {"far above", 150, 65, false, 65, false},
        {"at and beyond the top row", 250, 65, false, 65, false},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        OctSpectrum levels;
        levels.fill(t.level);
        double rating = 0;
        bool inRange = true;
        PNCRating(levels, rating, inRange);
        EXPECT_EQ(rating, t.pnc);
        EXPECT_EQ(inRange, t.pncIn);
        inRange = true;
        NCRating(levels, rating, inRange);
        EXPECT_EQ(rating, t.nc);
        EXPECT_EQ(inRange, t.ncIn);
    }

    // The NC-40 curve rates 40; raising 1 kHz to midway between NC-45 and NC-50 rates 47.5.
    OctSpectrum levels;
    NCCurve(40, levels);
    double rating = 0;
    bool inRange = false;
    NCRating(levels, rating, inRange);
    EXPECT_DOUBLE_EQ(rating, 40);
    EXPECT_TRUE(inRange);
    levels[6] = 48.5;
    NCRating(levels, rating, inRange);
    EXPECT_DOUBLE_EQ(rating, 47.5);
    // On PNC the 31.5 Hz band counts: 63 dB there lies midway between PNC-35 and PNC-40.
    levels.fill(0);
    levels[1] = 63;
    PNCRating(levels, rating, inRange);
    EXPECT_DOUBLE_EQ(rating, 37.5);

    // NR takes the worst of 63 Hz to 4 kHz: 70 dB at 250 Hz is (70 - 12) / 0.93.
    levels.fill(0);
    levels[4] = 70;
    levels[1] = 120; // 31.5 Hz is not rated
    inRange = false;
    NRRating(levels, rating, inRange);
    EXPECT_DOUBLE_EQ(rating, 58 / 0.93);
    EXPECT_TRUE(inRange);
}

TEST(Ratings, NoiseCriteriaCurves)
{
    OctSpectrum nc;
    NCCurve(38, nc); // between the NC-35 and NC-40 rows, 3/5 of the way up
    const double nc35[] = {0, 60, 52, 45, 40, 36, 34, 33, 32};
    const double nc40[] = {0, 64, 56, 50, 45, 41, 39, 38, 37};
    for (int j = 0; j < 9; ++j)
        EXPECT_DOUBLE_EQ(nc[1 + j], nc35[j] + 0.6 * (nc40[j] - nc35[j])) << j;
    EXPECT_EQ(nc[0], 0);
    EXPECT_EQ(nc[10], 0);

    OctSpectrum pnc;
    PNCCurve(38, pnc); // extrapolated from the PNC-40 to PNC-45 segment, 2/5 of a step below PNC-40
    const double pnc40[] = {64, 59, 54, 50, 45, 40, 36, 33, 33};
    const double pnc45[] = {67, 63, 58, 54, 50, 45, 41, 38, 38};
    for (int j = 0; j < 9; ++j)
        EXPECT_DOUBLE_EQ(pnc[1 + j], pnc40[j] - 0.4 * (pnc45[j] - pnc40[j])) << j;
    // The PNC curve's top segment leads to the 75 row, not to the rating table's 200.
    PNCCurve(72, pnc);
    EXPECT_DOUBLE_EQ(pnc[1], 84 + 0.4 * 5);

    OctSpectrum nr;
    NRCurve(50, nr);
    EXPECT_DOUBLE_EQ(nr[1], 55.4 + 0.681 * 50);
    EXPECT_DOUBLE_EQ(nr[6], 50);
    EXPECT_DOUBLE_EQ(nr[9], -8.0 + 1.03 * 50);
    // A rating far below every row still gives a curve, never an out-of-bounds row.
    EXPECT_NO_THROW(PNCCurve(-12, pnc));
    EXPECT_NO_THROW(NCCurve(-12, nc));
}

TEST(Ratings, NonFiniteInputEndsEveryRatingWithAnError)
{
    int i1, i2, i3;
    bool b;
    double d;
    OctSpectrum curve;
    using Rate = std::function<void(const spectrum&, const OctSpectrum&)>;
    struct Case {
        const char* name;
        int band;
        int octave;
        Rate rate;
    };
    // Each case poisons a band the rating reads.
    const Case cases[] = {
        {"Rw", 4, 2, [&](const spectrum& s, const OctSpectrum&) { AirborneRatings(s, 1, i1, i2, i3, b); }},
        {"Rw (octaves)", 0, 8,
         [&](const spectrum&, const OctSpectrum& o) { AirborneRatingsOct(o, 3, i1, i2, i3, b); }},
        {"STC", 23, 0, [&](const spectrum& s, const OctSpectrum&) { STCRating(s, i1); }},
        {"OITC", 6, 0, [&](const spectrum& s, const OctSpectrum&) { OITCRating(s, i1); }},
        {"DnT,A", 24, 0, [&](const spectrum& s, const OctSpectrum&) { DnTARatings(s, 0, i1, i2); }},
        {"Ln,w", 14, 0, [&](const spectrum& s, const OctSpectrum&) { LnwRating(s, i1); }},
        {"CI", 4, 0, [&](const spectrum& s, const OctSpectrum&) { CIRating(s, 50, 1, d); }},
        {"IIC", 22, 0, [&](const spectrum& s, const OctSpectrum&) { IICRating(s, i1); }},
        {"PNC", 0, 1, [&](const spectrum&, const OctSpectrum& o) { PNCRating(o, d, b); }},
        {"NC", 0, 9, [&](const spectrum&, const OctSpectrum& o) { NCRating(o, d, b); }},
        {"NR", 0, 8, [&](const spectrum&, const OctSpectrum& o) { NRRating(o, d, b); }},
        {"the A-weighted level", 0, 10,
         [&](const spectrum&, const OctSpectrum& o) { AWeightedLevelOct(o, d); }},
        {"the A-weighted level", 27, 0, [&](const spectrum& s, const OctSpectrum&) { AWeightedLevel(s, d); }},
    };
    const double poisons[] = {std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity()};
    for (const auto& t : cases) {
        for (double poison : poisons) {
            SCOPED_TRACE(std::string(t.name) + " with " + std::to_string(poison));
            spectrum third = Flat(40);
            OctSpectrum oct;
            oct.fill(40);
            EXPECT_NO_THROW(t.rate(third, oct));
            third[t.band] = poison;
            oct[t.octave] = poison;
            try {
                t.rate(third, oct);
                ADD_FAILURE() << "no error";
            } catch (const EngineError& e) {
                EXPECT_NE(std::string(e.what()).find(t.name), std::string::npos) << e.what();
                EXPECT_NE(std::string(e.what()).find("not a finite number"), std::string::npos) << e.what();
            }
        }
    }
    // Bands a rating does not read may hold anything.
    spectrum outside = WithBand(Flat(40), 0, std::numeric_limits<double>::quiet_NaN());
    EXPECT_NO_THROW(LnwRating(outside, i1));
    EXPECT_THROW(DnTARatings(Flat(40), std::numeric_limits<double>::infinity(), i1, i2), EngineError);
    EXPECT_THROW(NCCurve(std::numeric_limits<double>::quiet_NaN(), curve), EngineError);
}

TEST(Ratings, TheBandOfANonFiniteValueIsNamedWithThePoint)
{
    // The tests run under a decimal-comma locale: the message must not say "31,5 Hz".
    double level = 0;
    try {
        AWeightedLevel(WithBand(Flat(40), 2, std::numeric_limits<double>::quiet_NaN()), level);
        ADD_FAILURE() << "no error";
    } catch (const EngineError& e) {
        EXPECT_NE(std::string(e.what()).find("at 31.5 Hz"), std::string::npos) << e.what();
    }
}

TEST(Ratings, ExtremeFiniteInputEndsWithAnErrorOrARating)
{
    // Fits start where the bands leave no unfavourable deviation, so even huge values end quickly;
    // ratings that could not be an integer raise an error.
    int i1, i2, i3;
    bool b;
    EXPECT_THROW(AirborneRatings(Flat(1e300), 0, i1, i2, i3, b), EngineError);
    EXPECT_THROW(AirborneRatings(Flat(-1e300), 0, i1, i2, i3, b), EngineError); // C has no finite value
    EXPECT_THROW(LnwRating(Flat(-1e300), i1), EngineError);
    EXPECT_THROW(IICRating(Flat(-1e300), i1), EngineError);
    STCRating(Flat(1e7), i1);
    EXPECT_EQ(i1, 10000000); // a flat spectrum rates its own level, as the flat 40 dB case
    STCRating(Flat(-1e300), i1);
    EXPECT_EQ(i1, 0);
    EXPECT_THROW(AirborneRatings(Flat(40), 5, i1, i2, i3, b), EngineError);
}
