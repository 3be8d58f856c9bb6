/*
 * Turns a TCalculationResult into one line per group of fields, name first. Each value is preceded
 * by a space and written with Exact or Quoted, so a change in any listed field changes its line.
 */
#include "result_lines.h"

#include "engine/calculation_result.h"

namespace {

// An empty container gives an empty string, so the line is the bare name, for example "LeakTL"
// with no values.
template <typename Values> QString Numbers(const Values& values)
{
    QString text;
    for (const double v : values)
        text += QLatin1Char(' ') + Exact(v);
    return text;
}

// Flags and integers are passed here as doubles, so a true flag is written as Exact(1.0).
QString Number(double value)
{
    return QLatin1Char(' ') + Exact(value);
}

QString Text(std::string_view text)
{
    return QLatin1Char(' ') + Quoted(std::string(text));
}

} // namespace

DumpLines ResultLines(const TCalculationResult& r)
{
    DumpLines lines;
    // Lines come out in the order of the add calls below; the dumps are compared line by line, so
    // reordering the calls changes every dump.
    auto add = [&](const char* name, const QString& values) { lines << QString::fromLatin1(name) + values; };
    // Enums are written as their integer values, so renumbering an enum changes the dumps.
    add("State", Number(static_cast<int>(r.State)));
    add("Kind", Number(static_cast<int>(r.Kind)));
    add("NoModelReason", Text(r.NoModelReason));
    add("ResultSpectrum", Numbers(r.ResultSpectrum));
    add("PointTL", Numbers(r.PointTL));
    add("OctaveResult", Numbers(r.OctaveResult));
    add("HasObliqueResult", Number(r.HasObliqueResult));
    add("ObliqueResult", Numbers(r.ObliqueResult));
    add("ObliquePointTL", Numbers(r.ObliquePointTL));
    add("Panel", Number(r.PanelNumber) + Number(r.PanelSTC));
    add("PanelResult", Numbers(r.PanelResult));
    add("TripleImprovement", Numbers(r.TripleImprovement));
    add("Rating", Number(r.RatingMode) + Text(r.RatingName) + Text(r.RatingPrefix));
    add("Ratings", Number(r.RatingValue) + Number(r.RatingC) + Number(r.RatingCtr) + Number(r.RatingOITC) +
                       Number(r.RatingCI) + Number(r.RatingDeviationFlag));
    add("FrequencyRange", Text(r.FrequencyRangeLabel));
    add("CriterionInRange", Number(r.CriterionInRange));
    add("Room", Number(r.RoomTermValid) + Number(r.RoomTerm) + Number(r.DnTw) + Number(r.DnTAPink) +
                    Number(r.DnTATraffic));
    add("ReferenceOITC", Number(r.Reference1OITC) + Number(r.Reference2OITC));
    add("RatingContour", Number(r.RatingContourFirst) + Number(r.RatingContourLast));
    add("Mass", Number(r.ConstructionMass));
    add("Accuracy", Number(r.HasAccuracy) + Number(r.AccuracyEstimate));
    add("Glazing", Number(r.GlazingGap1Widened) + Number(r.GlazingGap2Widened) +
                       Number(r.TripleGlazingGapsTooWide));
    add("LightWeightFloor", Number(r.LightWeightFloor));
    add("FloorCover", Number(r.FloorCoverRating) + Text(r.FloorCoverRatingLabel) + Text(r.CoverResonanceText) +
                          Number(r.CoverResonanceFrequency));
    add("Leak", Number(r.LeakApplied) + Number(r.LeakArea) + Number(r.LeakWallArea) + Number(r.LimitedSlitHeight));
    add("LeakTL", Numbers(r.LeakTL));
    // Each notice is written as its enum number, in the order the result holds them; no notices
    // give a bare "Notices" line.
    QString notices;
    for (const CalculationNotice notice : r.Notices)
        notices += Number(static_cast<int>(notice));
    add("Notices", notices);
    return lines;
}
