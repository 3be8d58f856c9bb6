/*
 * Runs the batch reference test. It lists the ".oxl" files of a folder in name order and opens
 * each into a project of its own. For each it builds the request the main window would make from
 * the saved page, prepares the construction as the window would, recalculates, and compares the
 * prediction with the first reference spectrum band by band and by rating. Differences feed
 * running statistics per band and for the rating, and any failure raises EngineError naming the
 * file. The results become CSV text written through a file replacement.
 */
#include "app/batch_test.h"

#include "app/base_floor_rules.h"

#include "engine/calculation_kinds.h"
#include "engine/connection_codes.h"
#include "engine/display_units.h"
#include "engine/engine_error.h"
#include "engine/file_replace.h"
#include "engine/floor_cover_improvement.h"
#include "engine/frequency_bands.h"
#include "engine/noise_criteria.h"
#include "engine/number_format.h"
#include "engine/panel_properties.h"
#include "engine/ratings.h"
#include "engine/text_helpers.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

namespace fs = std::filesystem;

namespace {

constexpr double NoValue = -50; // a band of a reference spectrum without a value

// Pages of the main window's construction page control, as a project saves them.
constexpr int SinglePanelPage = 0;
constexpr int GlazingPage = 5;
constexpr int FacingPage = 6;

constexpr int GlazingGap = 21;        // the connection of a glazing gap
constexpr int DoubleMasonry = 27;     // a double-masonry cavity damps as no absorber does
constexpr double DoubleMasonryResistance = 10000;
constexpr double SmallestAbsorber = 0.024;
constexpr double LargestAbsorber = 0.401;

// The ranges (spectrum indices) the C and Ctr terms read, by range type.
constexpr std::array<std::pair<int, int>, 5> CRanges = {{{7, 22}, {4, 24}, {4, 22}, {7, 24}, {4, 21}}};

bool HoldsValues(const spectrum& s, int first, int last)
{
    // Inclusive at both ends, and a band fails only when it equals -50 exactly.
    for (int b = first; b <= last; ++b)
        if (s[static_cast<std::size_t>(b)] == NoValue)
            return false;
    return true;
}

int Nearest(double x)
{
    // nearbyint follows the current rounding mode; under the default, halves go to the even
    // integer, so 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(x));
}

// A panel without sheets in its first two layers is no panel.
bool Unlined(const TMultiLayer& panel)
{
    // Only layers 0 and 1 are looked at; later layers do not count.
    return panel.Layers[0].NumberOfLinings == 0 && panel.Layers[1].NumberOfLinings == 0;
}

bool CeilingType(int type)
{
    // Any type numbered from CeilingConstruction to RoofConstruction inclusive counts.
    return type >= CeilingConstruction && type <= RoofConstruction;
}

// A depth as the joist field shows and reads it: three significant digits of display units.
double AsShownInJoistField(double metres, double lengthFactor)
{
    // Converts to display units, formats, parses back and converts to metres; with a factor of
    // 1000, 0.12345 m shows as 123 and comes back as 0.123 m. An unparsable text keeps the
    // unrounded value.
    return ParseReal(FormatGeneral(metres * lengthFactor, 3)).value_or(metres * lengthFactor) / lengthFactor;
}

// A text field of the results file. A spreadsheet runs a cell that begins with "=", "+",
// "-" or "@" (or a tab or carriage return before one) as a formula, so a file name such
// as =HYPERLINK(...) would run: such a text is kept as text by a leading apostrophe.
// A name that is not UTF-8 is written with U+FFFD for what it cannot show.
std::string Quoted(const std::string& raw)
{
    std::string text = ValidUtf8(raw);
    // The apostrophe goes in before quoting, so =1 is written as "'=1".
    if (!text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos)
        text.insert(0, 1, '\'');
    std::string quoted = "\"";
    for (const char c : text) {
        // An inner double quote is doubled: a"b becomes "a""b".
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string Fixed(double value, int precision)
{
    return FormatFixed(value, precision, 1, '.');
}

std::string Failure(const fs::path& file, const std::string& reason)
{
    // Only the file name is kept, not its folder.
    return file.filename().string() + ": " + reason;
}

} // namespace

// ---------------------------------------------------------------------------------------
// Statistics

void TRunningStatistics::Add(double value)
{
    sum_ += value;
    sumOfSquares_ += value * value;
    ++count_;
}

double TRunningStatistics::Mean() const
{
    // Three values or fewer give 0, so a band measured in only three files shows a mean of 0.
    return count_ > 3 ? sum_ / count_ : 0.0;
}

double TRunningStatistics::StandardDeviation() const
{
    if (count_ <= 3)
        return 0.0;
    // Population variance, dividing by the count: 1, 2, 3, 4 give 30/4 − 2.5² = 1.25, a deviation
    // of about 1.118.
    const double mean = sum_ / count_;
    // Equal values can leave a variance a rounding error below zero.
    return std::sqrt(std::max(0.0, sumOfSquares_ / count_ - mean * mean));
}

// ---------------------------------------------------------------------------------------
// One project

std::vector<fs::path> BatchProjectFiles(const fs::path& folder)
{
    std::vector<fs::path> files;
    // Not recursive; std::filesystem raises filesystem_error when the folder cannot be read.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (!entry.is_regular_file())
            continue;
        std::string extension = entry.path().extension().string();
        // Lowercased byte by byte, so ".OXL" and ".Oxl" match too.
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (extension == ".oxl")
            files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes every run visit the files in the same order.
    std::sort(files.begin(), files.end());
    return files;
}

TCalculationRequest RequestForProject(const TProject& project, const TBatchSettings& settings)
{
    const TProgramState& state = project.State;
    const TConstruction& c = project.Construction;
    // Rows are the number of panels and columns the construction type, so the type indexes a
    // column directly.
    static constexpr CalcType byPage[3][4] = {
        {CalcType::SinglePanelCalc, CalcType::SinglePanelCalc, CalcType::ImpactCalc, CalcType::RainNoiseCalc},
        {CalcType::DoublePanelCalc, CalcType::CeilingCalc, CalcType::DoubleImpactCalc,
         CalcType::DoubleRainNoiseCalc},
        {CalcType::TriplePanelCalc, CalcType::TripleCeilingCalc, CalcType::TripleImpactCalc,
         CalcType::TripleRainNoiseCalc}};
    TCalculationRequest request;
    const int page = state.ConstructionTab;
    // Page 0 gives row 0, pages 1–2 row 1, pages 3–4 row 2; pages 5 and 6 give -1 but are caught
    // just below.
    const int row = page == SinglePanelPage ? 0 : (page == 1 || page == 2) ? 1 : (page == 3 || page == 4) ? 2 : -1;
    // Glazing is chosen by page or by type before any row is consulted.
    if (page == GlazingPage || state.ConstructionType == GlazingConstruction)
        request.Kind = CalcType::GlazingCalc;
    else if (page == FacingPage)
        request.Kind = CalcType::PorousCalc;
    else if (row >= 0 && state.ConstructionType <= RoofConstruction)
        request.Kind = byPage[row][state.ConstructionType];
    else
        throw EngineError("the project was saved on a page without a calculation");
    // Replaces whatever kind was picked above: a project saved on page 3 whose third panel has no
    // sheets in its first two layers is predicted as a double panel.
    if (row == 1 && Unlined(c.Panels[1]))
        request.Kind = CalcType::SinglePanelCalc;
    if (row == 2 && Unlined(c.Panels[2]))
        request.Kind = CalcType::DoublePanelCalc;

    request.ConstructionType = page == FacingPage ? PorousConstruction : state.ConstructionType;
    request.GlazingType = state.GlazingType;
    request.CCorrectionRange = settings.CCorrectionRange;
    request.CiCorrectionRange = settings.CiCorrectionRange;
    // For impact kinds in Sweden with C range 2, the CI range is forced to 1.
    if (IsImpactKind(request.Kind) && settings.Region == CountrySetting::Sweden && settings.CCorrectionRange == 2)
        request.CiCorrectionRange = 1;
    // Any mode numbered below RatingModeAWeighted is raised to it.
    request.NoiseCriteria = std::max(settings.NoiseCriteria, RatingModeAWeighted);
    // The first frame page shows the wall cavity, or the ceiling cavity of the other types.
    const TCavity& frame = c.Cavities[CeilingType(request.ConstructionType) ? 3 : 0];
    request.StudToStud = frame.StudSpacing;
    request.FrameAirgap = frame.D;
    for (std::size_t k = 0; k < 2; ++k) {
        const TJoist& joist = c.Joists[k];
        const TCavity& floorCavity = c.Cavities[3 + k];
        // A linked depth is the floor cavity's depth less its connection's width, rounded as the
        // field shows it: 0.2 m less 0.045 m at a factor of 1000 gives 155 and so 0.155 m.
        const double depth = joist.LinkToAirgap
                                 ? AsShownInJoistField(floorCavity.D - ConnectionWidth(floorCavity.Connection), settings.Units.LengthFactor)
                                 : joist.Depth;
        (k == 0 ? request.FloorJoistDepth : request.FloorJoistDepth2) = depth;
    }
    return request;
}

void PrepareProjectForCalculation(TProject& project, const TCalculationRequest& request)
{
    TConstruction& c = project.Construction;
    const TPartition& partition = c.Partition;
    // Sheet size for the plate modes: the stud spacing by the height; a pane is the whole element.
    for (std::size_t p = 0; p < 4; ++p)
        for (TPlate& layer : c.Panels[p].Layers) {
            layer.Lx = c.Cavities[0].StudSpacing;
            layer.Ly = partition.Height;
        }
    for (std::size_t p = 4; p < 7; ++p) {
        c.Panels[p].Layers[0].Lx = partition.Length;
        c.Panels[p].Layers[0].Ly = partition.Height;
    }
    // A freshly initialised cavity supplies the default resistance that replaces the
    // double-masonry value.
    TCavity plain;
    InitCavity(plain);
    for (std::size_t n = 0; n < 3; ++n) {
        TCavity& wall = c.Cavities[n];
        // A double-masonry wall gets 10000; any other wall cavity, and every ceiling cavity,
        // holding exactly 10000 goes back to the default.
        if (wall.Connection == DoubleMasonry)
            wall.Resistance = DoubleMasonryResistance;
        else if (wall.Resistance == DoubleMasonryResistance)
            wall.Resistance = plain.Resistance;
        TCavity& ceiling = c.Cavities[n + 3];
        if (ceiling.Resistance == DoubleMasonryResistance)
            ceiling.Resistance = plain.Resistance;
        if (ceiling.Connection == CushionConnection)
            ceiling.D = ceiling.Core.T;
    }
    for (std::size_t g = 0; g < 2; ++g)
        if (project.State.GlazingType > g) {
            c.Cavities[6 + g].Connection = GlazingGap;
            c.Cavities[6 + g].StudSpacing = 1;
        }
    // A wall uses cavities 0–2; every other type uses 3–5.
    const std::size_t firstCavity = request.ConstructionType == WallConstruction ? 0 : 3;
    for (std::size_t n = 0; n < 3; ++n) {
        TInfill& absorber = c.Cavities[firstCavity + n].Absorber;
        // 0.01 m becomes 0.025 m and 0.5 m becomes 0.4 m, while 0.3 m stays as it is.
        if (absorber.Thickness < SmallestAbsorber)
            absorber.Thickness = 0.025;
        else if (absorber.Thickness > LargestAbsorber)
            absorber.Thickness = 0.4;
    }
    // A facing of zero thickness counts as not applied; it stands alone only when saved on the
    // facing page.
    c.FacingMaterial.Applied = c.FacingMaterial.Applied && c.FacingMaterial.Thickness != 0;
    c.FacingMaterial.Alone = project.State.ConstructionTab == FacingPage;

    // Same steps as ApplyBaseFloorRules without the window; filling to 5 kHz comes after DeltaL is
    // chosen, so it fills the spectrum in use.
    if (IsImpactKind(request.Kind)) {
        TFloorCover& cover = c.CurrentFloorCover;
        CalcFloorCoverImprovement(cover, c.Joists[0], partition.FloorLength);
        cover.DeltaL = cover.Source == OrvelDataSource::Measured ? cover.MeasuredDeltaL : cover.CalculatedDeltaL;
        ContinueImprovementFlatTo5kHz(cover.DeltaL);
    }
}

std::optional<int> RateReference(const spectrum& s, std::uint8_t ratingMode, int cCorrectionRange,
                                 int ciCorrectionRange)
{
    int rating = 0;
    switch (ratingMode) {
    // STC reads bands 8–23; Rw, IIC and Lnw read 7–22; NC, PNC and NR read every compared band.
    case RatingModeSTC:
        if (!HoldsValues(s, 8, 23))
            return std::nullopt;
        STCRating(s, rating);
        return rating;
    case RatingModeRw: {
        if (!HoldsValues(s, 7, 22))
            return std::nullopt;
        int c = 0;
        int ctr = 0;
        bool deviation = false;
        // The range type is held to 0–4, the indices of CRanges: 7 gives 4 and -1 gives 0.
        AirborneRatings(s, std::clamp(cCorrectionRange, 0, static_cast<int>(CRanges.size()) - 1), rating, c, ctr,
                        deviation);
        return rating;
    }
    case RatingModeIIC:
        if (!HoldsValues(s, 7, 22))
            return std::nullopt;
        IICRating(s, rating);
        return rating;
    case RatingModeLnw:
        if (!HoldsValues(s, 7, 22))
            return std::nullopt;
        LnwRating(s, rating);
        static_cast<void>(ciCorrectionRange); // CI is not part of the rating compared
        return rating;
    case RatingModeAWeighted: {
        // Levels: a band without a value adds no sound, but one band at least must hold one.
        spectrum levels = s;
        bool any = false;
        for (int b = BatchFirstBand; b <= BatchLastBand; ++b) {
            double& v = levels[static_cast<std::size_t>(b)];
            any = any || v != NoValue;
            if (v == NoValue)
                v = 0;
        }
        if (!any)
            return std::nullopt;
        double level = 0;
        AWeightedLevel(levels, level);
        return Nearest(level);
    }
    case RatingModeNC:
    case RatingModePNC:
    case RatingModeNR: {
        if (!HoldsValues(s, BatchFirstBand, BatchLastBand))
            return std::nullopt;
        OctSpectrum octaves{};
        // The criteria rate octave bands, so the thirds are combined first.
        ThirdToOctaveLevel(s, octaves);
        double value = 0;
        bool inRange = true;
        NoiseCriterionOf(ratingMode).Rating(octaves, value, inRange);
        return Nearest(value);
    }
    default:
        return std::nullopt;
    }
}

TBatchFileRow CompareProjectFile(const fs::path& file, const TProject& current, const TBatchSettings& settings)
{
    TProjectOpenResult opened;
    // Only EngineError is rewrapped with the file name; other exceptions pass through unchanged.
    try {
        opened = OpenProjectFile(file, current);
    } catch (const EngineError& error) {
        throw EngineError(Failure(file, error.what()));
    }
    TProject& project = opened.Project;
    TCalculationResult result;
    try {
        const TCalculationRequest request = RequestForProject(project, settings);
        PrepareProjectForCalculation(project, request);
        result = Recalculate(project.Construction, settings.Calculation, request);
    } catch (const EngineError& error) {
        throw EngineError(Failure(file, error.what()));
    }
    if (result.State != CalculationState::Calculated)
        throw EngineError(Failure(file, result.NoModelReason.empty() ? std::string("the construction cannot be predicted")
                                                                     : std::string(result.NoModelReason)));

    const spectrum& measured = project.Construction.UserReference1;
    const std::optional<int> laboratory =
        RateReference(measured, result.RatingMode, settings.CCorrectionRange, settings.CiCorrectionRange);
    if (!laboratory)
        throw EngineError(Failure(file, "its first reference spectrum gives no " + std::string(result.RatingName) +
                                            ": a band the rating reads has no value"));

    TBatchFileRow row;
    row.FileName = file.filename().string();
    row.Version = opened.Version.str();
    row.PredictedRating = result.RatingValue;
    row.LaboratoryRating = *laboratory;
    // A -50 band leaves its slot empty; band b goes to slot b − 4, so band 7 fills slot 3.
    for (int b = BatchFirstBand; b <= BatchLastBand; ++b) {
        const double reference = measured[static_cast<std::size_t>(b)];
        if (reference == NoValue)
            continue;
        const double difference = result.ResultSpectrum[static_cast<std::size_t>(b)] - reference;
        // An infinite or NaN prediction in a measured band stops the file. The labels sit three
        // places after the spectrum index.
        if (!std::isfinite(difference))
            throw EngineError(Failure(file, "the prediction at " +
                                                std::string(ThirdOctaveLabels[static_cast<std::size_t>(b + 3)]) +
                                                " Hz is not a number"));
        row.BandDifferences[static_cast<std::size_t>(b - BatchFirstBand)] = difference;
    }
    return row;
}

TBatchResults RunBatchTest(const fs::path& folder, const TProject& current, const TBatchSettings& settings)
{
    TBatchResults results;
    // The first EngineError leaves the loop, and no partial results are returned.
    for (const fs::path& file : BatchProjectFiles(folder)) {
        TBatchFileRow row = CompareProjectFile(file, current, settings);
        for (std::size_t i = 0; i < row.BandDifferences.size(); ++i)
            if (row.BandDifferences[i])
                results.Bands[i].Add(*row.BandDifferences[i]);
        // A predicted rating of 0 keeps its row but adds nothing to the rating statistics.
        if (row.PredictedRating != 0)
            results.Ratings.Add(row.RatingDifference());
        // Overwritten for each file, so these end up holding the last one.
        results.LastFile = file;
        results.LastVersion = row.Version;
        results.Rows.push_back(std::move(row));
    }
    return results;
}

// ---------------------------------------------------------------------------------------
// The results file

std::string BatchResultsCsv(const TBatchResults& results)
{
    const std::string end = "\r\n";
    // The second heading cell is the version of the last file read; the rating headings are fixed
    // texts whatever the rating mode.
    std::string text = Quoted("File") + "," + Quoted(results.LastVersion) + "," + Quoted("STC") + "," +
                       Quoted("Ref STC") + "," + Quoted("ORVEL-Lab");
    for (int b = BatchFirstBand; b <= BatchLastBand; ++b)
        text += "," + Quoted(std::string(ThirdOctaveLabels[static_cast<std::size_t>(b + 3)]));
    text += end;
    for (const TBatchFileRow& row : results.Rows) {
        text += Quoted(row.FileName) + "," + Quoted(row.Version) + "," + std::to_string(row.PredictedRating) + "," +
                std::to_string(row.LaboratoryRating) + "," + std::to_string(row.RatingDifference());
        for (const std::optional<double>& difference : row.BandDifferences)
            text += "," + (difference ? Fixed(*difference, 3) : std::string());
        text += end;
    }
    // The label and three empty cells put the rating mean under the difference column and each
    // band mean under its band; ratings get four decimals, bands three.
    text += Quoted("Mean (ORVEL minus Lab)") + ",,,," + Fixed(results.Ratings.Mean(), 4);
    for (const TRunningStatistics& band : results.Bands)
        text += "," + Fixed(band.Mean(), 3);
    text += end;
    text += Quoted("Standard Deviation") + ",,,," + Fixed(results.Ratings.StandardDeviation(), 4);
    for (const TRunningStatistics& band : results.Bands)
        text += "," + Fixed(band.StandardDeviation(), 3);
    text += end;
    return text;
}

void WriteBatchResults(const fs::path& file, const TBatchResults& results)
{
    ReplaceFileContents(file, BatchResultsCsv(results));
}

std::optional<double> ReproducibilityLimit(int band)
{
    // 100 Hz (index 7) to 5 kHz (24).
    static constexpr double limits[] = {7.0, 7.0, 7.0, 7.0, 5.5, 4.0, 3.5, 3.5, 3.0,
                                        3.0, 3.0, 3.0, 3.0, 3.0, 4.0, 4.0, 4.0, 4.0};
    if (band < 7 || band > BatchLastBand)
        return std::nullopt;
    // The table holds 18 limits for bands 7–24: band 11 reads limits[4], 5.5 dB; bands 4–6 and any
    // outside index give nothing.
    return limits[band - 7];
}
