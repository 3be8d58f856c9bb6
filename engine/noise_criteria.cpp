#include "engine/noise_criteria.h"

#include "engine/calculation_result.h"
#include "engine/rating_checks.h"

#include <algorithm>
#include <cmath>

namespace {

// Curve rows for the ratings 10, 15, ..., 75 (row i belongs to 5i + 10), one
// column per octave 31.5 Hz to 8 kHz.
constexpr int RowCount = 14;
constexpr int ColumnCount = 9;
using CurveRow = std::array<double, ColumnCount>;
using CurveTable = std::array<CurveRow, RowCount>;

constexpr CurveTable PNCCurves = {{
    {0, 0, 0, 0, 0, 0, 0, 0, 0},
    {58, 43, 35, 28, 21, 15, 10, 8, 8},
    {59, 46, 39, 32, 26, 20, 15, 13, 13},
    {60, 49, 43, 37, 31, 25, 20, 18, 18},
    {61, 52, 46, 41, 35, 30, 25, 23, 23},
    {62, 55, 50, 45, 40, 35, 30, 28, 28},
    {64, 59, 54, 50, 45, 40, 36, 33, 33},
    {67, 63, 58, 54, 50, 45, 41, 38, 38},
    {70, 66, 62, 58, 54, 50, 46, 43, 43},
    {73, 70, 66, 62, 59, 55, 51, 48, 48},
    {76, 73, 69, 66, 63, 59, 56, 53, 53},
    {79, 76, 73, 70, 67, 64, 61, 58, 58},
    {84, 81, 78, 75, 72, 69, 66, 63, 63},
    {89, 86, 83, 80, 77, 74, 71, 68, 68},
}};

// The rating closes its top segment at 200 dB, so every level up to there is rated.
constexpr CurveTable WithTopRowAt200(CurveTable table)
{
    table[RowCount - 1].fill(200);
    return table;
}
constexpr CurveTable PNCRatingRows = WithTopRowAt200(PNCCurves);

// NC curves have no 31.5 Hz value; that column holds 0 up to the top row.
constexpr CurveTable NCCurves = WithTopRowAt200({{
    {0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 47, 36, 29, 22, 17, 14, 12, 11},
    {0, 51, 40, 33, 26, 22, 19, 17, 16},
    {0, 54, 44, 37, 31, 27, 24, 22, 21},
    {0, 57, 48, 41, 35, 31, 29, 28, 27},
    {0, 60, 52, 45, 40, 36, 34, 33, 32},
    {0, 64, 56, 50, 45, 41, 39, 38, 37},
    {0, 67, 60, 54, 49, 46, 44, 43, 42},
    {0, 71, 64, 58, 54, 51, 49, 48, 47},
    {0, 74, 67, 62, 58, 56, 54, 53, 52},
    {0, 77, 71, 67, 63, 61, 59, 58, 57},
    {0, 80, 75, 71, 68, 66, 64, 63, 62},
    {0, 81, 76, 72, 69, 67, 65, 64, 63},
    {},
}});

// NR curve N: L = a + b·N, octaves 31.5 Hz to 8 kHz.
constexpr CurveRow NRIntercept = {55.4, 35.5, 22.0, 12.0, 4.8, 0.0, -3.5, -6.1, -8.0};
constexpr CurveRow NRSlope = {0.681, 0.790, 0.870, 0.930, 0.974, 1.000, 1.015, 1.025, 1.030};

constexpr int FirstCurveOctave = 1; // 31.5 Hz is octave index 1

double RatingOfRow(int row)
{
    return 5.0 * row + 10.0;
}

// The highest rating any octave reaches by linear interpolation between the rows
// enclosing its level, limited to 15..65.
void CurveRating(const OctSpectrum& levels, const CurveTable& rows, int firstColumn, std::string_view name,
                 double& rating, bool& inRange)
{
    RequireFiniteBands(levels, OctaveCentres, FirstCurveOctave + firstColumn,
                       FirstCurveOctave + ColumnCount - 1, name);
    double result = 0;
    for (int j = firstColumn; j < ColumnCount; ++j) {
        const double level = levels[FirstCurveOctave + j];
        // A level at or above the top row lies above every curve.
        if (level >= rows[RowCount - 1][j])
            result = std::max(result, RatingOfRow(RowCount - 1));
        for (int i = 0; i + 1 < RowCount; ++i) {
            const double low = rows[i][j];
            const double high = rows[i + 1][j];
            if (low <= level && level < high)
                result = std::max(result, RatingOfRow(i) + 5.0 * (level - low) / (high - low));
        }
    }
    inRange = result >= 15 && result <= 65;
    rating = std::clamp(result, 15.0, 65.0);
}

// The curve row r (0..12) that a rating's segment starts from.
int SegmentRow(double steps)
{
    double r = std::fmod(steps - 2, RowCount - 1);
    if (r < 0)
        r += RowCount - 1;
    return static_cast<int>(r);
}

// Fills the curve from row r, moving `offset` rating points along the segment to row r + 1.
void FillCurve(const CurveTable& rows, int r, double offset, std::string_view name, OctSpectrum& curve)
{
    curve.fill(0);
    for (int j = 0; j < ColumnCount; ++j)
        curve[FirstCurveOctave + j] =
            FiniteRating(rows[r][j] + offset * (rows[r + 1][j] - rows[r][j]) / 5.0, name);
}

} // namespace

void PNCRating(const OctSpectrum& levels, double& rating, bool& inRange)
{
    CurveRating(levels, PNCRatingRows, 0, "PNC", rating, inRange);
}

void NCRating(const OctSpectrum& levels, double& rating, bool& inRange)
{
    CurveRating(levels, NCCurves, 1, "NC", rating, inRange);
}

void NRRating(const OctSpectrum& levels, double& rating, bool& inRange)
{
    constexpr std::string_view name = "NR";
    RequireFiniteBands(levels, OctaveCentres, 2, 8, name);
    double result = -HUGE_VAL;
    for (int j = 1; j <= 7; ++j) // 63 Hz to 4 kHz
        result = std::max(result, (levels[FirstCurveOctave + j] - NRIntercept[j]) / NRSlope[j]);
    rating = FiniteRating(result, name);
    inRange = true;
}

void PNCCurve(double rating, OctSpectrum& curve)
{
    constexpr std::string_view name = "the PNC curve";
    RequireFiniteValue(rating, name, "the rating");
    // The segment of the nearest multiple of five, extrapolated just below it.
    const int r = SegmentRow(std::nearbyint(rating / 5.0));
    FillCurve(PNCCurves, r, std::nearbyint(rating) - RatingOfRow(r), name, curve);
}

void NCCurve(double rating, OctSpectrum& curve)
{
    constexpr std::string_view name = "the NC curve";
    RequireFiniteValue(rating, name, "the rating");
    // The segment of the multiple of five at or below the rating.
    const int r = SegmentRow(std::trunc(std::nearbyint(rating) / 5.0));
    FillCurve(NCCurves, r, rating - RatingOfRow(r), name, curve);
}

void NRCurve(double rating, OctSpectrum& curve)
{
    constexpr std::string_view name = "the NR curve";
    RequireFiniteValue(rating, name, "the rating");
    curve.fill(0);
    for (int j = 0; j < ColumnCount; ++j)
        curve[FirstCurveOctave + j] = FiniteRating(NRIntercept[j] + NRSlope[j] * rating, name);
}

const TNoiseCriterion& NoiseCriterionOf(int ratingMode)
{
    static constexpr TNoiseCriterion NC{"NC", NCRating, NCCurve};
    static constexpr TNoiseCriterion PNC{"PNC", PNCRating, PNCCurve};
    static constexpr TNoiseCriterion NR{"NR", NRRating, NRCurve};
    if (ratingMode == RatingModeNC)
        return NC;
    if (ratingMode == RatingModePNC)
        return PNC;
    return NR;
}
