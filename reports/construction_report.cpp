/*
 * Lays out the single-construction report page: the job header with its accuracy note, the
 * description and section, an optional leak note, the rating box with further ratings, a band
 * table and the chart. DrawConstructionReport runs these steps in a fixed order on one canvas.
 * Each step sets the font size, colour and pen it needs, and font state left by one step carries
 * into the next. The leak-only case therefore turns the colour white before the description and
 * relies on the leak note to set black again. Most positions below the header are fixed page
 * coordinates raised by page.BottomOffset.
 */
#include "reports/construction_report.h"

#include "reports/construction_description_lines.h"
#include "reports/report_furniture.h"
#include "reports/report_numbers.h"
#include "reports/report_section.h"

#include "engine/frequency_bands.h"
#include "engine/leak_models.h"
#include "widgets/qt_text.h"

#include <QFileInfo>
#include <QLocale>

#include <cmath>
#include <numbers>

namespace {

// The rating's name as the window shows it: a rain level carries the level it rates.
std::string RatingLabel(const TCalculationResult& result)
{
    return std::string(result.RatingName);
}

// The extended frequency range of C and Ctr, or of CI; empty for the standard range.
std::string ExtendedRange(const TCalculationResult& result)
{
    // Both standard ranges give an empty string. That drops the range from the subscripts and
    // narrows the label column (v is 75 instead of 175).
    const std::string range(result.FrequencyRangeLabel);
    if (range == "100-3150" || range == "100-2500")
        return {};
    return range;
}

int Degrees(double radians)
{
    // Example: an incident angle of 0.7854 rad rounds to 45.
    return ReportRound(radians * 180.0 / std::numbers::pi);
}

// Top left of a text centred on `centre`: the half width truncated toward zero.
int CentredLeft(TPageCanvas& canvas, int centre, const QString& text)
{
    // Example: a text 101 wide centred on 500 starts at 450.
    return centre - canvas.TextWidth(text) / 2;
}

constexpr int SubscriptRight = 30;
constexpr int SubscriptDown = 25;

// A rating label of a large letter and a small subscript.
void RatingLabelWithSubscript(TPageCanvas& canvas, int x, int y, const QString& letter,
                              const QString& subscript)
{
    // Leaves the font at 11 point, the size the callers carry on with.
    canvas.Font.Size = 11;
    canvas.TextOut(x, y, letter);
    canvas.Font.Size = 8;
    canvas.TextOut(x + SubscriptRight, y + SubscriptDown, subscript);
    canvas.Font.Size = 11;
}

} // namespace

std::optional<int> StandardizedLevelDifference(int rating, double volume, double area)
{
    // Adds 10·log10(0.32·V/S), rounded, to the rating. Example: V = 50 and S = 10 give
    // 10·log10(1.6) ≈ 2.04, so a rating of 45 becomes 47. A volume or area that is zero, negative,
    // infinite or NaN yields no value, which PrintResultsTable prints as "-".
    if (!(volume > 0) || !(area > 0) || !std::isfinite(volume) || !std::isfinite(area))
        return std::nullopt;
    return rating + ReportRound(10.0 * std::log10(0.32 * volume / area));
}

void PrintConstructionHeader(TPageCanvas& canvas, const TConstructionReport& report, const TReportPage& page)
{
    const TPrintOut& labels = report.Texts.ReportTexts;
    const TJobInfo& job = report.Construction.CurrentJob;
    const int x = page.Left;
    const int x2 = page.Column2();
    const int x3 = page.Column3();

    // The logo is loaded once and passed to both the page header and DrawReportLogo.
    const QImage logo = ReportLogo(report.UseCustomLogo, report.CustomLogoFile);
    PrintPageHeader(canvas, x, labels.Title, report.ProgramVersion, report.ProgramRelease, logo);
    DrawReportLogo(canvas, x, logo);
    canvas.Brush.Clear = true;

    canvas.Font.Size = 11;
    const std::string rating = RatingLabel(report.Result);
    std::string accuracy;
    // Floors get the impact note and roofs the rain note, both at ±5 dB. Every other kind gets the
    // general note at ±3 dB. Each note names the rating from RatingLabel.
    switch (report.DrawKind) {
    case DrawKinds::SingleFloor:
    case DrawKinds::DoubleFloor:
    case DrawKinds::TripleFloor:
        accuracy = labels.ImpactAccuracyNote + " " + rating + " +/- 5 dB";
        break;
    case DrawKinds::SingleRoof:
    case DrawKinds::DoubleRoof:
    case DrawKinds::TripleRoof:
        accuracy = labels.RainAccuracyNote + " " + rating + " +/- 5 dB";
        break;
    default:
        accuracy = labels.AccuracyNote + " " + rating + " +/- 3 dB";
        break;
    }
    canvas.TextOut(x, 300, Q(accuracy));

    canvas.TextOut(x, 365, Q(labels.JobName + ":" + job.JobName.str()));
    canvas.TextOut(x, 430, Q(labels.JobNo + ":" + job.JobNo.str()));
    canvas.TextOut(x2, 430, Q(labels.PageNo + ":"));
    canvas.TextOut(x, 495,
                   Q(labels.Date + ":  ") + QLocale().toString(report.Date, QStringLiteral("d MMM yy")));
    canvas.TextOut(x2, 495, Q(labels.Initials + ":" + job.Initials.str()));
    canvas.TextOut(x3, 375, Q(labels.Notes + ":"));
    canvas.TextOut(x, 560, Q(labels.FileName + ":"));

    canvas.Font.Size = 8;
    // Prints only the file name, without its directory, in 8 point at x+200.
    canvas.TextOut(x + 200, 570, QFileInfo(Q(report.ProjectFileName)).fileName());

    canvas.Font.Size = 11;
    // Notes go in the third column, one every 50 from y 440, as many as job.Notes holds.
    for (std::size_t i = 0; i < job.Notes.size(); ++i)
        canvas.TextOut(x3 + 50, 440 + 50 * static_cast<int>(i), Q(job.Notes[i]));
}

void PrintLeakNote(TPageCanvas& canvas, const TConstructionReport& report, const TReportPage& page)
{
    const TInterfaceTexts& texts = report.Texts;
    const TLeakageParameters& leak = report.Construction.LeakageParameters;
    const int x = page.Left;
    // Section-relative layout: y0 is 69 section units above the section origin, and Y(k) lies k
    // units below the section height measured from y0. Both are scaled by SectionScaleY and
    // rounded.
    const int y0 = ReportRound(-69 * page.SectionScaleY + page.SectionOriginY);
    auto Y = [&](int k) { return ReportRound((page.SectionHeight + k) * page.SectionScaleY + y0); };

    canvas.Font.Colour = Qt::red;
    canvas.Font.Size = 14;
    canvas.Brush.Clear = true;
    canvas.TextOut(ReportRound(page.SectionOriginX / 3) + ReportRound(150 * page.SectionScaleX),
                   ReportRound(page.SectionHeight / 2.0 * page.SectionScaleY + y0),
                   QStringLiteral("Leak only"));
    canvas.Font.Colour = Qt::black;
    canvas.Font.Size = 8;

    const std::string position = report.Leak.Position;
    canvas.Font.Size = 11;
    canvas.Font.Bold = true;
    canvas.Font.Underline = true;
    // This heading is at 1350 − BottomOffset, below the description heading's spot at 1255 −
    // BottomOffset.
    canvas.TextOut(x, 1350 - page.BottomOffset, Q(texts.txtSystemDescription));
    canvas.Font.Size = 8;
    canvas.Font.Bold = false;
    canvas.Font.Underline = false;

    const bool aperture = leak.LeakType == ApertureLeak;
    const bool slit = leak.LeakType == SlitLeak;
    const std::uint8_t model = aperture ? leak.ApertureModel : leak.SlitModel;
    // Only aperture and slit leaks under the Gomperts or Mechel model get text; any other
    // combination stops after the heading.
    if (!(aperture || slit) || (model != GompertsModel && model != MechelModel))
        return;
    const std::string method = std::string(model == GompertsModel ? "Gomperts" : "Mechel") +
                               (aperture ? " aperture calculation" : " slit calculation");
    // The sentence ends with a full stop only for a Gomperts aperture.
    const bool fullStop = aperture && model == GompertsModel;
    canvas.TextOut(x, Y(155), Q(method));
    canvas.TextOut(x, Y(190), Q("Leak at " + position + " of panel" + (fullStop ? "." : "")));

    // Gomperts stops here. Mechel adds the two masses when sealed, and the infill on the "Leak at"
    // row at 400 × SectionScaleX.
    if (model != MechelModel)
        return;
    const bool sealed =
        aperture ? report.Construction.TMechelaperture.Sealed : report.Construction.TMechelslit.Sealed;
    if (sealed) {
        canvas.TextOut(x, Y(225),
                       Q(report.Leak.Mass1Caption + ": " + report.Leak.Mass1Text + texts.txtUnitSurfaceMass));
        canvas.TextOut(x, Y(260),
                       Q(report.Leak.Mass2Caption + ": " + report.Leak.Mass2Text + texts.txtUnitSurfaceMass));
    }
    canvas.TextOut(ReportRound(400 * page.SectionScaleX), Y(190),
                   Q(texts.txtInfill + "  " + report.Leak.AbsorberName));
}

void PrintResultsTable(TPageCanvas& canvas, const TConstructionReport& report, const TReportPage& page)
{
    const TCalculationResult& r = report.Result;
    const TConstruction& c = report.Construction;
    const TInterfaceTexts& texts = report.Texts;
    const char sep = report.DecimalSeparator;
    const int xr = page.Column4();
    const int x = page.Left;
    // Every position below is relative to Y, so the box, the further ratings and the band table
    // move together with the bottom offset.
    const int Y = 950 - page.BottomOffset;

    // The rating line.
    const std::string name = RatingLabel(r);
    const std::string value = RatingText(r, r.RatingValue);
    std::string line = name + "  " + value;
    // An incident-angle sound field (type 1) puts the angle in whole degrees between name and
    // value, as "name (45°) value".
    if (c.SoundFieldSettings.TypeOfSoundField == 1)
        line = name + " (" + std::to_string(Degrees(c.SoundFieldSettings.IncidentAngle)) + "\u00B0" + ") " +
               value;
    const std::string prefix(r.RatingPrefix);
    // Rw and Lnw append " dB". A-weighted puts the prefix in front and "dB" directly after the
    // value. NC, PNC and NR put the prefix and a space in front. Other modes print the line bare.
    switch (r.RatingMode) {
    case RatingModeRw:
    case RatingModeLnw:
        line += " dB";
        break;
    case RatingModeAWeighted:
        line = prefix + line + "dB";
        break;
    case RatingModeNC:
    case RatingModePNC:
    case RatingModeNR:
        line = prefix + " " + line;
        break;
    default:
        break;
    }
    canvas.Font.Size = 14;
    canvas.TextOut(xr, Y + 20, Q(line));

    // The further ratings.
    canvas.Font.Size = 11;
    const std::string range = ExtendedRange(r);
    const int v = range.empty() ? 75 : 175;
    // STC adds OITC. Rw adds C, Ctr and DnT,w, followed by the volume and area used, in 5-point
    // type. Lnw adds CI rounded to a whole number. Other modes add nothing.
    switch (r.RatingMode) {
    case RatingModeSTC:
        canvas.TextOut(xr, Y + 120, Q("OITC    " + RatingText(r, r.RatingOITC)));
        break;
    case RatingModeRw: {
        RatingLabelWithSubscript(canvas, xr, Y + 95, QStringLiteral("C"), Q(range));
        canvas.TextOut(xr + v, Y + 95, Q("  " + RatingText(r, r.RatingC) + " dB"));
        RatingLabelWithSubscript(canvas, xr, Y + 155, QStringLiteral("C"),
                                 Q("tr" + (range.empty() ? std::string() : "," + range)));
        canvas.TextOut(xr + v, Y + 155, Q("  " + RatingText(r, r.RatingCtr) + " dB"));
        const double volume = c.ReceivingRoom.Volume;
        const double area = c.Partition.Height * c.Partition.Length;
        // There is no DnT,w when there is nothing to rate, even if the volume and area are valid.
        const std::optional<int> dntw =
            r.NothingToRate ? std::nullopt : StandardizedLevelDifference(r.RatingValue, volume, area);
        RatingLabelWithSubscript(canvas, xr, Y + 215, QStringLiteral("D"), QStringLiteral("nTw"));
        canvas.TextOut(xr + v, Y + 215, Q("  " + (dntw ? std::to_string(*dntw) : std::string("-")) + " dB"));
        canvas.Font.Size = 5;
        canvas.TextOut(xr + v + 150, Y + 215, Q("[V:" + ReportFixed(volume, 15, 0, sep) + "m\u00B3]"));
        canvas.TextOut(xr + v + 150, Y + 245, Q("[A:" + ReportFixed(area, 15, 0, sep) + "m\u00B2]"));
        break;
    }
    case RatingModeLnw:
        RatingLabelWithSubscript(canvas, xr, Y + 95, QStringLiteral("C"),
                                 Q("I" + (range.empty() ? std::string() : "," + range)));
        canvas.TextOut(xr + v, Y + 95, Q("  " + std::to_string(ReportRound(r.RatingCI)) + " dB"));
        break;
    default:
        break;
    }

    // The rating box.
    canvas.Font.Size = 11;
    canvas.Pen.Width = 3;
    canvas.Brush.Clear = true;
    // The box is 330 wide and 280 high in every mode.
    canvas.Polygon({{xr - 10, Y}, {xr - 10, Y + 280}, {xr + 320, Y + 280}, {xr + 320, Y}});

    if (c.SoundFieldSettings.TypeOfSoundField == 1)
        canvas.TextOut(
            x, Y + 700,
            Q(texts.txtIncidentAngleDeg + std::to_string(Degrees(c.SoundFieldSettings.IncidentAngle))));

    // The band table.
    canvas.Pen.Width = 1;
    canvas.Font.Size = 11;
    canvas.TextOut(x, Y + 770, Q(texts.txtFrequencyHz));
    const QString levelHeading = Q(texts.txtCurrentYAxisTitle + "(dB)");
    canvas.TextOut(x + 300, Y + 770, levelHeading);
    canvas.TextOut(x + 440, Y + 770, levelHeading);
    // A construction with nothing to rate has no band values either, as the window shows it.
    const auto bandText = [&r, sep](double level) {
        return Q(r.NothingToRate ? std::string(NoValueMark) : ReportFixed(level, 15, 0, sep));
    };
    // Third-octave bands 4 to 24 run 50 apart from Y+830 to Y+1830, with frequency and level each
    // centred in its column.
    for (std::size_t i = 4; i <= 24; ++i) {
        const int y = Y + 630 + 50 * static_cast<int>(i);
        const QString frequency = Q(ReportFixed(ThirdOctaveCentres[i], 15, 0, sep));
        const QString level = bandText(r.ResultSpectrum[i]);
        canvas.TextOut(CentredLeft(canvas, x + 120, frequency), y, frequency);
        canvas.TextOut(CentredLeft(canvas, x + 340, level), y, level);
    }
    // Octave i sits level with the middle of its three thirds, bands 3i−2 to 3i. For example,
    // octave 2 at Y+880 lines up with band 5.
    for (std::size_t i = 2; i <= 8; ++i)
        canvas.TextOut(x + 440, Y + 580 + 150 * static_cast<int>(i), bandText(r.OctaveResult[i]));

    canvas.Pen.Width = 3;
    canvas.Polyline(
        {{x - 10, Y + 755}, {x - 10, Y + 1880}, {x + 620, Y + 1880}, {x + 620, Y + 755}, {x - 10, Y + 755}});
    canvas.Line({x - 10, Y + 820}, {x + 620, Y + 820});
    canvas.Pen.Width = 1;
    // Thin rules from Y+980 to Y+1730, 150 apart, split the rows into groups of three bands, one
    // group per octave value.
    for (int k = 1; k <= 6; ++k)
        canvas.Line({x - 10, Y + 830 + 150 * k}, {x + 620, Y + 830 + 150 * k});
}

void DrawConstructionReport(TPageCanvas& canvas, const TConstructionReport& report, TReportPage& page)
{
    // Page start.
    canvas.Font = TPageFont{};
    DrawPageFrame(canvas);
    canvas.Font.Size = 14;
    canvas.Font.Name = QStringLiteral("Tahoma");

    PrintConstructionHeader(canvas, report, page);
    // A calculation of the leak alone prints the construction's description and section
    // invisibly: the leak note stands in their place.
    const bool leakOnly = report.Leak.LeakOnly;
    // Only the font colour turns white, and it stays set while the section is drawn. PrintLeakNote
    // sets black again.
    if (leakOnly)
        canvas.Font.Colour = Qt::white;
    PrintConstructionDescription(canvas, report, page);

    DrawConstructionSection(canvas, report, page);

    if (leakOnly) {
        PrintLeakNote(canvas, report, page);
        canvas.Font.Colour = Qt::red;
        canvas.Font.Size = 11;
        canvas.Brush.Clear = true;
        // A second "Leak only" mark in 11-point red at a fixed spot near the top of the page.
        canvas.TextOut(80, 180, QStringLiteral("Leak only"));
        canvas.Font.Colour = Qt::black;
    }
    PrintResultsTable(canvas, report, page);

    // The chart rectangle is 1160 wide and 1140 high, with its bottom at 2840 − BottomOffset. It
    // is stored in page so the caller gets it back.
    page.ChartRect = {page.Left + 670, 2840 - page.BottomOffset - 1140, page.Left + 1830,
                      2840 - page.BottomOffset};
    DrawReportChart(canvas, page.ChartRect, report.Chart);
}
