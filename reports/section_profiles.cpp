/*
 * Converts a profile record's rib sizes into drawing units and builds profiled sheets period by
 * period. ProfilePeriod gives five break points of a period along the running coordinate. At turns
 * an (along, across) pair into a point, swapping the two for an upright sheet, so each outline
 * serves both orientations. An outline walks the near face forwards and the far face backwards,
 * closing into a polygon of ten points per period.
 */
#include "reports/section_profiles.h"

#include "reports/section_scale.h"

using CrossSectionScale::Pixels;

namespace {

// Five points of one period along the running coordinate, from its start: flat, up the
// web, crest, down the web.
struct Period {
    int Start, Valley, WebTop, CrestEnd, End;
};

Period ProfilePeriod(int origin, int k, const ProfileShape& p)
{
    // s is one web's run. With L 100, V 30 and W 40, s is 15, and period 1 from origin 0 gives
    // 100, 130, 145, 185, 200; an odd L - V - W leaves End one unit before the next Start.
    const int s = (p.L - p.V - p.W) / 2;
    const int o = origin + k * p.L;
    return {o, o + p.V, o + p.V + s, o + p.V + s + p.W, o + p.V + 2 * s + p.W};
}

DrawPoint At(bool upright, int along, int across)
{
    return upright ? DrawPoint{across, along} : DrawPoint{along, across};
}

} // namespace

ProfilePixels GetProfileDimensions(const TProfile& profile)
{
    return {Pixels(profile.RibW, 500), Pixels(profile.RibH, 500), Pixels(profile.RibL, 500),
            Pixels(profile.RibV, 500), Pixels(profile.RibH, 250)};
}

int ProfileAllowance(const TPlate& layer)
{
    const ProfilePixels p = GetProfileDimensions(layer.Profile);
    switch (layer.Sort) {
    case MatType::Trapezoidal:
        return 2 * p.RibH;
    case MatType::Corrugated:
        return 4 * p.QuarterH;
    default:
        return 0;
    }
}

std::vector<DrawPoint> TrapezoidalOutline(bool upright, int origin, int periods, int c, int direction,
                                          ProfileShape shape, int T)
{
    const int crest = c - direction * shape.H;
    std::vector<DrawPoint> points;
    // The max keeps a negative count from wrapping the reserve size; such a count gives an empty
    // outline.
    points.reserve(static_cast<std::size_t>(10 * std::max(periods, 0)));
    for (int k = 0; k < periods; ++k) {
        const Period p = ProfilePeriod(origin, k, shape);
        points.push_back(At(upright, p.Start, c));
        points.push_back(At(upright, p.Valley, c));
        points.push_back(At(upright, p.WebTop, crest));
        points.push_back(At(upright, p.CrestEnd, crest));
        points.push_back(At(upright, p.End, c));
    }
    for (int k = periods - 1; k >= 0; --k) {
        const Period p = ProfilePeriod(origin, k, shape);
        points.push_back(At(upright, p.End, c + T));
        points.push_back(At(upright, p.CrestEnd, crest + T));
        points.push_back(At(upright, p.WebTop, crest + T));
        points.push_back(At(upright, p.Valley, c + T));
        points.push_back(At(upright, p.Start, c + T));
    }
    return points;
}

std::vector<DrawPoint> SteelDeckOutline(bool upright, int origin, int periods, int c, ProfileShape shape,
                                        int T)
{
    std::vector<DrawPoint> points;
    points.reserve(static_cast<std::size_t>(10 * std::max(periods, 0)));
    for (int k = 0; k < periods; ++k) {
        const Period p = ProfilePeriod(origin, k, shape);
        for (const int along : {p.Start, p.Valley, p.WebTop, p.CrestEnd, p.End})
            points.push_back(At(upright, along, c));
    }
    for (int k = periods - 1; k >= 0; --k) {
        const Period p = ProfilePeriod(origin, k, shape);
        points.push_back(At(upright, p.End, c + T));
        // Only the crest stretch steps back by H, so the near face stays flat and the ribs show as
        // recesses in the far one.
        points.push_back(At(upright, p.CrestEnd, c + T - shape.H));
        points.push_back(At(upright, p.WebTop, c + T - shape.H));
        points.push_back(At(upright, p.Valley, c + T));
        points.push_back(At(upright, p.Start, c + T));
    }
    return points;
}

void DrawCorrugationPeriod(TSectionCanvas& canvas, bool upright, int centre, int e, int start, int middle,
                           int end)
{
    // Each box's rays run along the axis through its centre, so every arc is a half-ellipse:
    // upright, the first sweeps 270° to 90° through the right and the second 90° to 270° through
    // the left.
    if (upright) {
        canvas.Arc(centre - e, start, centre + e, middle, centre, middle, centre, start);
        canvas.Arc(centre - e, middle, centre + e, end, centre, start, centre, end);
    } else {
        // Lying, the first sweeps 0° to 180° over the top, the second back underneath.
        canvas.Arc(start, centre - e, middle, centre + e, middle, centre, start, centre);
        canvas.Arc(middle, centre - e, end, centre + e, start, centre, end, centre);
    }
}
