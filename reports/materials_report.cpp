/*
 * Prints the materials editor's active list as a ruled table that breaks over as many pages as it
 * needs. DrawMaterialsReport draws the title line, the logo and the header block, then
 * PrintMaterialsList builds a TMaterialsTable, which picks the table kind for the active page.
 * TMaterialsTable::PrintRows walks the records, asks each one how many text lines it takes and
 * draws it through that page's row function. In the multi-line tables a row's side borders are
 * drawn only when the next row is placed or when the table closes. Numbers go through
 * TColumnFormats, which scales SI values by the report's unit factors and uses its decimal
 * separator. The canvas's pen, brush and font size are shared state that the row functions set as
 * they go.
 */
#include "reports/materials_report.h"

#include "reports/report_furniture.h"
#include "reports/report_numbers.h"

#include "engine/engine_error.h"
#include "engine/floor_cover_improvement.h"
#include "engine/frequency_bands.h"
#include "widgets/qt_text.h"
#include "widgets/stored_colour.h"

#include <QLocale>

#include <functional>
#include <optional>

namespace {

// The table's frame: its left and right borders and the top of its heading box.
constexpr int BorderLeft = -25;
constexpr int BorderRight = 1830;
constexpr int HeadingTop = 455;
// The rule under the column titles, which stand at 470 and 510; HeadingTop is the box's upper
// rule.
constexpr int HeadingRule = 555;
// The y the row loop starts from. Each row first adds its Above step, so the first row's text line
// lands at 535 plus Above, which is 580 for materials.
constexpr int FirstRowY = 535;
// Above and Below of the one-line tables, whose rows each draw their own borders.
constexpr int OneLinePitch = 45;
constexpr int OneLineDepth = 55;
// The least room between a name and the column after it.
constexpr int NameGap = 15;

// One column title of a heading: the upper text, and the lower text (a unit) at its own x.
struct TColumnTitle {
    int X;
    QString Upper;
    int LowerX;
    QString Lower;
};

// What distinguishes the five tables.
struct TTableKind {
    // How far the heading box's two side borders reach down from HeadingTop; for materials that is
    // 455 + 185 = 640.
    int HeadingHeight;
    int Above;            // a: from a row's line back to the border's start
    int Below;            // b: from a row's line down to the border's end, per line
    double LimitSections; // the page limit in cross-section heights
    // Rows of a single text line draw their borders at once, instead of leaving them to the next
    // row.
    bool OneLine;
};

// Materials and glazing share the same steps and limit; profiles and absorbers are the one-line
// tables.
constexpr TTableKind MaterialsTable{185, 45, 55, 8.2, false};
constexpr TTableKind ProfilesTable{145, OneLinePitch, OneLineDepth, 9, true};
constexpr TTableKind GlazingTable{145, 45, 55, 8.2, false};
// Floor coverings step 55 per line with 45 below. A five-line covering therefore advances 275, and
// its borders end 225 under its line, where FloorCoverRow draws its rule.
constexpr TTableKind FloorCoversTable{290, 55, 45, 8, false};
constexpr TTableKind AbsorbersTable{145, OneLinePitch, OneLineDepth, 9, true};

bool IsProfiled(MatType sort)
{
    return sort == MatType::Trapezoidal || sort == MatType::Corrugated || sort == MatType::CompositeSteelFloor;
}

// The line steps a plate row takes. A cored plate prints its name, face A, core and face B on four
// lines; a profiled plate prints its face, captions and dimensions on three.
int MaterialLines(const TPlate& plate)
{
    if (IsCored(plate.Sort))
        return 4;
    return IsProfiled(plate.Sort) ? 3 : 1;
}

// In the glazing table a profiled plate prints nothing beyond its name, so only cored panes take
// more than one line.
int GlazingLines(const TPlate& plate)
{
    return IsCored(plate.Sort) ? 4 : 1;
}

// A nameless covering prints only its empty name and keeps one line; a named one fills lines down
// to y + 180.
int FloorCoverLines(const TFloorCover& cover)
{
    return cover.Name.str().empty() ? 1 : 5;
}

// The number formats of the report's columns.
class TColumnFormats {
  public:
    // Copies the unit factors and the separator, so the formats need nothing from the report after
    // construction.
    explicit TColumnFormats(const TMaterialsReport& report) : units_(report.Units), sep_(report.DecimalSeparator)
    {
    }
    QString Thickness(double metres) const
    {
        // For example, 0.0125 m with LengthFactor 1000 and ThicknessDecimals 1 prints 12.5.
        return Fixed(metres * units_.LengthFactor, 6, units_.ThicknessDecimals);
    }
    QString Density(double value) const
    {
        // Uses one decimal fewer than thickness, so with ThicknessDecimals 1 densities print as
        // whole numbers.
        return Fixed(value * units_.DensityFactor, 6, units_.ThicknessDecimals - 1);
    }
    // At factor 1 plate moduli print in GPa with 3 decimals (2.1e11 Pa gives 210.000), and core
    // moduli print in MPa with 1 decimal.
    QString Modulus(double pascals) const { return Fixed(pascals * units_.ModulusFactor / 1e9, 6, 3); }
    QString CoreModulus(double pascals) const { return Fixed(pascals * units_.ModulusFactor / 1e6, 6, 1); }
    QString Damping(double value) const { return Fixed(value, 6, 3); }
    // Profile dimensions use the length factor with precision 4 and one decimal.
    QString Dimension(double metres) const { return Fixed(metres * units_.LengthFactor, 4, 1); }
    // Every column format ends here, so all numbers share the report's decimal separator.
    QString Fixed(double value, int precision, int decimals) const
    {
        return Q(ReportFixed(value, precision, decimals, sep_));
    }
    int ThicknessDecimals() const { return units_.ThicknessDecimals; }

  private:
    TReportUnits units_;
    char sep_;
};

// The drawing of one table of the report over its pages.
class TMaterialsTable {
  public:
    // Keeps references to the canvas, report, page and logo, so all of them must outlive the
    // table; PrintMaterialsList builds it as a temporary for one Print call.
    TMaterialsTable(TPageCanvas& canvas, const TMaterialsReport& report, const TReportPage& page,
                    const QImage& logo)
        : canvas_(canvas), report_(report), texts_(report.Texts), formats_(report), page_(page),
          left_(page.Left), logo_(logo)
    {
    }

    void Print()
    {
        // Each page supplies its table kind, record count, heading, line count per record and row
        // drawer; materials and glazing both read Plates. An unknown page prints nothing, not even
        // a heading.
        switch (report_.ActivePage) {
        case MaterialsReportPage::Materials:
            PrintRows(MaterialsTable, report_.Plates.size(), [this] { MaterialsHeading(); },
                      [this](std::size_t i) { return MaterialLines(report_.Plates[i]); },
                      [this](std::size_t i, int y) { PlateRow(report_.Plates[i], y, false); });
            break;
        case MaterialsReportPage::Profiles:
            PrintRows(ProfilesTable, report_.Profiles.size(), [this] { ProfilesHeading(); },
                      [](std::size_t) { return 1; },
                      [this](std::size_t i, int y) { ProfileRow(report_.Profiles[i], y); });
            break;
        case MaterialsReportPage::Glazing:
            PrintRows(GlazingTable, report_.Plates.size(), [this] { GlazingHeading(); },
                      [this](std::size_t i) { return GlazingLines(report_.Plates[i]); },
                      [this](std::size_t i, int y) { PlateRow(report_.Plates[i], y, true); });
            break;
        case MaterialsReportPage::FloorCoverings:
            PrintRows(FloorCoversTable, report_.FloorCovers.size(), [this] { FloorCoversHeading(); },
                      [this](std::size_t i) { return FloorCoverLines(report_.FloorCovers[i]); },
                      [this](std::size_t i, int y) { FloorCoverRow(report_.FloorCovers[i], y); });
            break;
        case MaterialsReportPage::Absorbers:
            PrintRows(AbsorbersTable, report_.Absorbers.size(), [this] { AbsorbersHeading(); },
                      [](std::size_t) { return 1; },
                      [this](std::size_t i, int y) { AbsorberRow(report_.Absorbers[i], y); });
            break;
        default:
            break;
        }
    }

  private:
    // Runs the rows of a table, starting a page whenever a row would begin at or below the
    // page limit; the first row of a later page stands one row step below the heading.
    void PrintRows(const TTableKind& kind, std::size_t count, const std::function<void()>& heading,
                   const std::function<int(std::size_t)>& lines, const std::function<void(std::size_t, int)>& row)
    {
        // The heading is drawn before the loop, so an empty list still prints the heading box,
        // with no rows and no bottom rule.
        heading();
        // The product is truncated to an int; for example, 8.2 × 105 gives 861.
        const int limit = static_cast<int>(kind.LimitSections * page_.SectionHeight);
        int y = FirstRowY;
        for (std::size_t p = 0; p < count; ++p) {
            const bool last = p + 1 == count;
            // The gap before a row is sized by the row above it, so a multi-line row's line count
            // carries into the next iteration.
            const int previousLines = p == 0 ? 1 : lines(p - 1);
            if (y < limit) {
                if (kind.OneLine) {
                    y += kind.Above;
                    row(p, y);
                    Borders(y - kind.Above, y + kind.Below);
                    if (last)
                        BottomRule(y + kind.Below);
                    continue;
                }
                // Draws the borders of the row above, from its y less Above down Below per line,
                // then steps y past that row. For materials, after a one-line row at 580, a cored
                // row draws borders from 535 to 635 for the row above and lands at 625.
                Borders(y - kind.Above, y + kind.Below * previousLines);
                y += kind.Above * previousLines;
                row(p, y);
                // The last row closes itself. A cored row at 625 gets borders from 580 to 845 and
                // the bottom rule at 845.
                if (last)
                    CloseUnder(kind, y, lines(p));
                continue;
            }
            // The page is full: the table is closed under the last row and goes on overleaf.
            if (kind.OneLine)
                BottomRule(y + kind.Below);
            else
                CloseUnder(kind, y, previousLines);
            // The first row of the new page stands at FirstRowY plus Above, as on the first page.
            // In a multi-line table its borders come with the next row or with the closing.
            y = FirstRowY;
            // Each new page gets the frame, the logo and the heading again; the title line and the
            // header block appear on the first page only.
            canvas_.NewPage();
            DrawPageFrame(canvas_);
            DrawReportLogo(canvas_, left_, logo_);
            heading();
            y += kind.Above;
            row(p, y);
            if (kind.OneLine) {
                Borders(y - kind.Above, y + kind.Below);
                if (last)
                    BottomRule(y + kind.Below);
            } else if (last) {
                CloseUnder(kind, y, lines(p));
            }
        }
    }

    // Side borders at both edges of the table, between two absolute y values.
    void Borders(int top, int bottom)
    {
        canvas_.Line({left_ + BorderLeft, top}, {left_ + BorderLeft, bottom});
        canvas_.Line({left_ + BorderRight, top}, {left_ + BorderRight, bottom});
    }
    void BottomRule(int y) { canvas_.Line({left_ + BorderRight, y}, {left_ + BorderLeft, y}); }
    // Closes a row of `lines` lines whose text line is at y: side borders from y - Above, and the
    // bottom rule Below per line under it.
    void CloseUnder(const TTableKind& kind, int y, int lines)
    {
        Borders(y - kind.Above, y + kind.Below * lines);
        BottomRule(y + kind.Below * lines);
    }

    // --- headings
    // The title at (L, 500), the 8 point column titles and the heading box of height h.
    void Heading(const QString& title, std::optional<double> titleSize, int height,
                 const std::vector<TColumnTitle>& columns)
    {
        // Without a given size the title keeps the canvas's current size. Upper titles go at 470
        // and lower titles at 510, so the rule at 555 runs under both.
        const int l = left_;
        canvas_.Brush.Clear = true;
        if (titleSize)
            canvas_.Font.Size = *titleSize;
        canvas_.TextOut(l, 500, title);
        canvas_.Font.Size = 8;
        for (const TColumnTitle& c : columns) {
            if (!c.Upper.isEmpty())
                canvas_.TextOut(l + c.X, 470, c.Upper);
            if (!c.Lower.isEmpty())
                canvas_.TextOut(l + c.LowerX, 510, c.Lower);
        }
        // The box is a top rule at 455, a rule under the titles at 555, and side borders reaching
        // HeadingHeight down from 455.
        canvas_.Line({l + BorderLeft, HeadingTop}, {l + BorderRight, HeadingTop});
        canvas_.Line({l + BorderRight, HeadingTop}, {l + BorderRight, HeadingTop + height});
        canvas_.Line({l + BorderLeft, HeadingRule}, {l + BorderRight, HeadingRule});
        canvas_.Line({l + BorderLeft, HeadingTop}, {l + BorderLeft, HeadingTop + height});
        canvas_.Font.Size = 8;
    }

    // The value columns of materials, glazing and floor coverings; the colour title at `colourX`.
    std::vector<TColumnTitle> LayerColumns(int colourX, bool withType) const
    {
        // The type column leads only for materials and glazing. The density unit starts 10 left of
        // its title, and damping, display and colour carry only a lower title.
        std::vector<TColumnTitle> columns;
        if (withType)
            columns.push_back({625, Q(texts_.txtType2), 625, {}});
        columns.push_back({800, Q(texts_.txtThickness), 800, Q(texts_.txtUnitThicknessBracketed)});
        columns.push_back({975, Q(texts_.txtDensity), 965, Q(texts_.txtUnitDensityBracketed)});
        columns.push_back({1150, Q(texts_.txtYoungsModulus), 1150, Q(texts_.txtUnitModulusBracketed)});
        columns.push_back({1400, {}, 1400, Q(texts_.txtDamping)});
        columns.push_back({1570, {}, 1570, Q(texts_.txtDisplay)});
        columns.push_back({colourX, {}, colourX, Q(texts_.txtColour)});
        return columns;
    }

    void MaterialsHeading()
    {
        canvas_.Pen.Colour = Qt::black;
        canvas_.Brush.Colour = Qt::black;
        Heading(Q(texts_.txtMaterials), 11, MaterialsTable.HeadingHeight, LayerColumns(1695, true));
    }
    void GlazingHeading()
    {
        // No title size is passed, so the glazing title takes the canvas's current size, which is
        // 11 on the first page after PrintMaterialsList.
        Heading(Q(report_.GlazingCaption), std::nullopt, GlazingTable.HeadingHeight, LayerColumns(1710, true));
    }
    void FloorCoversHeading()
    {
        Heading(Q(texts_.txtFloorCover), 11, FloorCoversTable.HeadingHeight, LayerColumns(1710, false));
    }
    void ProfilesHeading()
    {
        canvas_.Pen.Colour = Qt::black;
        const QString unit = Q(texts_.txtUnitThicknessBracketed);
        // Every value column carries the thickness unit, because each one is a length printed
        // through Dimension.
        Heading(Q(texts_.txtProfile), 11, ProfilesTable.HeadingHeight,
                {{700, {}, 700, Q(texts_.txtType2)},
                 {1000, Q(report_.ProfileHeightCaption), 1000, unit},
                 {1200, Q(report_.ProfilePeriodCaption), 1200, unit},
                 {1400, Q(texts_.txtRibWidth), 1400, unit},
                 {1600, Q(texts_.txtRibValley), 1600, unit}});
    }
    void AbsorbersHeading()
    {
        // Flow resistivity takes the 1150 position that holds Young's modulus in the layer tables.
        Heading(Q(report_.AbsorberCaption), std::nullopt, AbsorbersTable.HeadingHeight,
                {{800, Q(texts_.txtThickness), 800, Q(texts_.txtUnitThicknessBracketed)},
                 {975, Q(texts_.txtDensity), 965, Q(texts_.txtUnitDensityBracketed)},
                 {1150, Q(texts_.txtFlowResistivityCopy), 1150, Q(texts_.txtUnitFlowResistivity)},
                 {1570, {}, 1570, Q(texts_.txtDisplay)},
                 {1710, {}, 1710, Q(texts_.txtColour)}});
    }

    // --- rows
    void Text(int x, int y, const QString& text) { canvas_.TextOut(left_ + x, y, text); }

    // A name that would run into the next column is cut short with an ellipsis.
    void Name(int y, const QString& name, int nextColumn)
    {
        // Both the name and the next column are measured from the margin, so nextColumn less
        // NameGap is the width the name may use; 625 leaves 610.
        const int room = nextColumn - NameGap;
        QString shown = name;
        if (canvas_.TextWidth(shown) > room) {
            const QString ellipsis = QString::fromUtf8("…");
            // Characters are removed from the end until the name with its ellipsis fits; if none
            // fit, the ellipsis is shown alone. The width is measured at the font size set before
            // the call.
            while (!shown.isEmpty() && canvas_.TextWidth(shown + ellipsis) > room)
                shown.chop(1);
            // Trailing blanks are dropped so that the ellipsis follows the last visible character.
            shown = shown.trimmed() + ellipsis;
        }
        Text(0, y, shown);
    }

    // One material on the text line at y: thickness, density, stiffness, loss factor and swatch.
    void MaterialLine(int y, int numberX, double thickness, double density, const QString& modulus,
                      double damping, std::int32_t colour, std::int32_t texture)
    {
        // The columns match the heading's x positions. The modulus comes preformatted so that a
        // core can print in its own unit with a suffix.
        Text(800, y, formats_.Thickness(thickness));
        Text(975, y, formats_.Density(density));
        Text(1150, y, modulus);
        Text(1400, y, formats_.Damping(damping));
        // numberX arrives relative to the margin and is made absolute here, as PrintColourSwatch
        // takes absolute x.
        PrintColourSwatch(canvas_, left_, y, left_ + numberX, colour, texture);
    }

    // One face of a plate on the text line at y: its values and its swatch.
    void SideLine(const TSheetMaterial& side, int y, int numberX)
    {
        MaterialLine(y, numberX, side.Thickness, side.Density, formats_.Modulus(side.YoungsModulus), side.eta,
                     side.Colour, side.Texture);
    }

    QString SortName(MatType sort) const
    {
        const auto index = static_cast<std::size_t>(sort);
        // Indexed by the enum's value; a type outside the name table prints blank.
        return index < report_.SortNames.size() ? Q(report_.SortNames[index]) : QString();
    }

    // A materials row, or a glazing row: glazing names its cored panes laminated, keeps the
    // number of a single face's swatch further right and prints no profile.
    void PlateRow(const TPlate& plate, int y, bool glazing)
    {
        canvas_.Font.Size = 8;
        Name(y, Q(plate.Name), 625);
        // The name is drawn even when it is empty, so a nameless record still takes its row and
        // borders but prints no values.
        if (plate.Name.empty())
            return;
        const MatType sort = plate.Sort;
        // A single-face plate prints on the name line. Its swatch number sits at 1710 in glazing,
        // under that heading's colour title, and at 1695 otherwise.
        if (sort == MatType::Isotropic || sort == MatType::Orthotropic) {
            Text(625, y, SortName(sort));
            SideLine(plate.SideA, y, glazing ? 1710 : 1695);
        } else if (IsCored(sort)) {
            Text(625, y, glazing ? Q(report_.LaminateName) : SortName(sort));
            CoredLines(plate, y);
        } else if (IsProfiled(sort) && !glazing) {
            Text(625, y, SortName(sort));
            ProfiledLines(plate, y);
        }
    }

    void CoredLines(const TPlate& plate, int y)
    {
        // The three lines step 45 below the name, the Above of the materials and glazing kinds,
        // hence the four lines MaterialLines and GlazingLines count. Captions go at x 300 in 7
        // point and values in 8 point.
        canvas_.Font.Size = 7;
        Text(300, y + 45, Q(texts_.txtSide));
        canvas_.Font.Size = 8;
        SideLine(plate.SideA, y + 45, 1695);

        const TCoreMaterial& core = plate.Core;
        canvas_.Font.Size = 7;
        // The plateau height uses the thickness decimals with a dB suffix.
        Text(300, y + 90,
             Q(texts_.txtCore + "  (" + texts_.txtPlateauHeight + " ") +
                 formats_.Fixed(core.Plateau, 6, formats_.ThicknessDecimals()) + " dB)");
        canvas_.Font.Size = 8;
        // The core's modulus is printed in millions, with the core unit text appended.
        MaterialLine(y + 90, 1695, core.T, core.Density,
                     formats_.CoreModulus(core.E) + " " + Q(texts_.txtUnitCoreModulus), core.eta, core.Colour,
                     core.Texture);

        canvas_.Font.Size = 7;
        Text(300, y + 135, Q(texts_.txtSideB));
        canvas_.Font.Size = 8;
        SideLine(plate.SideB, y + 135, 1695);
    }

    // The face sits on the name line, captions at +45 and dimensions at +90: the three lines that
    // MaterialLines counts.
    void ProfiledLines(const TPlate& plate, int y)
    {
        SideLine(plate.SideA, y, 1695);
        const TProfile& profile = plate.Profile;
        canvas_.Font.Size = 7;
        Text(300, y + 90,
             Q(texts_.txtProfile + " " + texts_.txtDimensions + " " + texts_.txtUnitThicknessBracketed));
        Text(800, y + 45, Q(report_.ProfileHeightCaption));
        Text(975, y + 45, Q(report_.ProfilePeriodCaption));
        canvas_.Font.Size = 8;
        Text(800, y + 90, formats_.Dimension(profile.RibH));
        Text(975, y + 90, formats_.Dimension(profile.RibL));
        // Only trapezoidal sheets print rib width and valley; corrugated and composite steel floor
        // stop after height and period.
        if (plate.Sort != MatType::Trapezoidal)
            return;
        canvas_.Font.Size = 7;
        Text(1150, y + 45, Q(texts_.txtRibWidth));
        Text(1400, y + 45, Q(texts_.txtRibValley));
        canvas_.Font.Size = 8;
        Text(1150, y + 90, formats_.Dimension(profile.RibW));
        Text(1400, y + 90, formats_.Dimension(profile.RibV));
    }

    void ProfileRow(const TProfile& profile, int y)
    {
        Name(y, Q(profile.Name.str()), 700);
        if (profile.Name.str().empty())
            return;
        // Composite steel floor is captioned trapezoidal, and every type other than the three
        // profiled ones is captioned flat.
        switch (profile.Type) {
        case MatType::Trapezoidal:
        case MatType::CompositeSteelFloor:
            Text(700, y, Q(texts_.txtTrapezoidal));
            break;
        case MatType::Corrugated:
            Text(700, y, Q(texts_.txtCorrugations));
            break;
        default:
            Text(700, y, Q(texts_.txtFlat));
            break;
        }
        Text(1000, y, formats_.Dimension(profile.RibH));
        Text(1200, y, formats_.Dimension(profile.RibL));
        Text(1400, y, formats_.Dimension(profile.RibW));
        Text(1600, y, formats_.Dimension(profile.RibV));
    }

    // The covering's improvement computed afresh for the report's floor, on a copy: the
    // editor's record stays as the user left it. A covering the model refuses prints the
    // improvement it holds.
    TFloorCover Recomputed(const TFloorCover& cover) const
    {
        // CalcFloorCoverImprovement works on the copy with the report's joist and partition, so
        // the record the editor shows is not touched.
        TFloorCover copy = cover;
        try {
            CalcFloorCoverImprovement(copy, report_.FloorJoist, report_.FloorPartition);
        } catch (const EngineError&) {
            // On an engine error only the computed improvement is put back from the stored record.
            copy.CalculatedDeltaL = cover.CalculatedDeltaL;
        }
        // Measured coverings print their measured improvement whatever the recalculation gave;
        // every other source uses the calculated one.
        copy.DeltaL = copy.Source == OrvelDataSource::Measured ? copy.MeasuredDeltaL : copy.CalculatedDeltaL;
        return copy;
    }

    void FloorCoverRow(const TFloorCover& stored, int y)
    {
        canvas_.Font.Size = 8;
        // The name line stands 10 above the row's y, and the name may run up to the source text at
        // 1400.
        Name(y - 10, Q(stored.Name.str()), 1400);
        if (stored.Name.str().empty())
            return;
        const auto source = static_cast<std::size_t>(stored.Source);
        // A source outside the name table prints as an empty name after the caption.
        const std::string sourceName =
            source < report_.DataSourceNames.size() ? report_.DataSourceNames[source] : std::string();
        Text(1400, y - 10, Q(texts_.txtSource + ": " + sourceName));

        const TFloorCover cover = Recomputed(stored);
        const bool astm = report_.Astm;
        // The single rating comes from the chosen improvement: ΔIIC under ASTM, ΔLw otherwise.
        const int rating = FloorCoverRatingText(astm ? DeltaIICRatingKind : DeltaLwRatingKind, cover.DeltaL);
        Text(1695, y - 10, (astm ? QString::fromUtf8("ΔIIC") : QString::fromUtf8("ΔLw")) + " " +
                               QString::number(rating));

        canvas_.Font.Size = 7;
        // The covering and underlay lines reuse the layer columns at +45 and +90.
        Text(0, y + 45, Q(texts_.txtFloorCover));
        MaterialLine(y + 45, 1695, cover.Thickness, cover.Density, formats_.Modulus(cover.ElasticModulus),
                     cover.Damping, cover.Colour, cover.Texture);

        canvas_.Font.Size = 7;
        Text(0, y + 90, Q(texts_.txtUnderlay));
        MaterialLine(y + 90, 1695, cover.UnderlayThickness, cover.UnderlayDensity,
                     formats_.Modulus(cover.UnderlayElasticModulus), cover.UnderlayDamping,
                     cover.UnderlayColour, cover.UnderlayTexture);

        canvas_.Font.Size = 7;
        Text(0, y + 135, Q(texts_.txtFrequency) + " (Hz)");
        Text(0, y + 180, Q(texts_.txtReductionImpactSound));
        // Twenty-one bands at steps of 66, from x 420 to 1740. Label 7 + k stands over value 4 +
        // k, so the first column pairs label 7 with DeltaL[4].
        for (std::size_t k = 0; k <= 20; ++k) {
            const int x = 420 + 66 * static_cast<int>(k);
            const std::string_view label = ThirdOctaveLabels[7 + k];
            Text(x, y + 135, QString::fromLatin1(label.data(), static_cast<qsizetype>(label.size())));
            Text(x, y + 180, formats_.Fixed(cover.DeltaL[4 + k], 6, formats_.ThicknessDecimals()));
        }
        // The rule at +225 equals five Below steps of 45, so it falls where PrintRows ends this
        // row's borders.
        canvas_.Line({left_ + BorderLeft, y + 225}, {left_ + BorderRight, y + 225});
    }

    void AbsorberRow(const TInfill& absorber, int y)
    {
        // Absorber names may run up to the thickness column at 800.
        Name(y, Q(absorber.Description), 800);
        if (absorber.Description.empty())
            return;
        Text(800, y, formats_.Thickness(absorber.Thickness));
        Text(975, y, formats_.Density(absorber.Density));
        // Flow resistivity is printed with no unit factor and 3 decimals.
        Text(1150, y, formats_.Fixed(absorber.FlowResistivity, 6, 3));
        PrintColourSwatch(canvas_, left_, y, left_ + 1710, absorber.Colour, absorber.Texture);
    }

    TPageCanvas& canvas_;
    const TMaterialsReport& report_;
    const TInterfaceTexts& texts_;
    TColumnFormats formats_;
    const TReportPage& page_;
    int left_;
    const QImage& logo_;
};

} // namespace

PageHatch TextureHatch(std::int32_t texture)
{
    // Stored numbers 2 to 7 map to hatches; 0, 1 and any other number draw none.
    switch (texture) {
    case 2:
        return PageHatch::Horizontal;
    case 3:
        return PageHatch::Vertical;
    case 4:
        return PageHatch::ForwardDiagonal;
    case 5:
        return PageHatch::BackwardDiagonal;
    case 6:
        return PageHatch::Cross;
    case 7:
        return PageHatch::DiagonalCross;
    default:
        return PageHatch::None;
    }
}

void PrintColourSwatch(TPageCanvas& canvas, int left, int y, int numberX, std::int32_t colour,
                       std::int32_t texture)
{
    // The box spans x 1565 to 1670 from the margin, and from 4 above to 37 below the text line,
    // under the layer tables' display title at 1570.
    const TPageRect box{left + 1565, y - 4, left + 1670, y + 37};
    // The first pass fills the box with the colour and outlines it in black.
    canvas.Brush = TPageBrush{false, ColourOf(colour), PageHatch::None};
    canvas.Pen.Colour = Qt::black;
    canvas.Rectangle(box);
    // The texture in black over the colour. A solid texture shows the colour, as the
    // editor's own swatch does, rather than covering it in black.
    const PageHatch hatch = TextureHatch(texture);
    canvas.Brush = TPageBrush{hatch == PageHatch::None, Qt::black, hatch};
    canvas.Rectangle(box);
    // The number stands on the paper, not on a filled box.
    canvas.Brush = TPageBrush{};
    canvas.Font.Size = 7;
    canvas.TextOut(numberX, y, QString::number(colour));
    // Leaves the canvas at 8 point with a black pen and a default brush.
    canvas.Font.Size = 8;
    canvas.Pen.Colour = Qt::black;
}

std::string MaterialsReportRegionText(const TMaterialsReport& report)
{
    // The user's list wins even when all regions are set, and an all-regions view wins over the
    // flags.
    if (!report.ProgramListShown)
        return report.Texts.txtUserList;
    if (report.RegionAll)
        return report.Texts.txtAllRegions;
    std::string text;
    // Each flagged region adds a blank and then its name, so the text starts with a blank; with no
    // flag set the line is empty.
    for (std::size_t region = 0; region < report.RegionFlags.size(); ++region)
        if (report.RegionFlags[region])
            text += " " + report.RegionNames[region];
    return text;
}

void PrintMaterialsHeader(TPageCanvas& canvas, const TMaterialsReport& report, int left)
{
    const TPrintOut& labels = report.Texts.ReportTexts;
    // Labels go in 11 point at 235, 305 and 375; their values go in 7 point, 200 to the right and
    // set a little lower.
    canvas.Brush.Clear = true;
    canvas.Font.Size = 11;
    // The month name follows the default QLocale, with a two-digit year.
    canvas.TextOut(left, 235, Q(labels.Date + ":  ") + QLocale().toString(report.Date, QStringLiteral("d MMM yy")));
    canvas.TextOut(left, 305, Q(labels.FileName + ":"));
    canvas.Font.Size = 7;
    canvas.TextOut(left + 200, 317, Q(report.ListFile));
    canvas.Font.Size = 11;
    canvas.TextOut(left, 375, Q(report.Texts.txtRegions + ":"));
    canvas.Font.Size = 7;
    canvas.TextOut(left + 200, 380, Q(MaterialsReportRegionText(report)));
}

void PrintMaterialsList(TPageCanvas& canvas, const TMaterialsReport& report, const TReportPage& page,
                        const QImage& logo)
{
    // This 11 point size becomes the title size of the headings that pass none (glazing and
    // absorbers) on the first page.
    canvas.Font.Size = 11;
    TMaterialsTable(canvas, report, page, logo).Print();
}

void DrawMaterialsReport(TPageCanvas& canvas, const TMaterialsReport& report, const TReportPage& page)
{
    // The logo is loaded once and handed on, so every later page of the table draws the same image
    // without loading it again.
    const QImage logo = ReportLogo(report.UseCustomLogo, report.CustomLogoFile);
    PrintPageHeader(canvas, page.Left, report.Texts.ReportTexts.Title, report.ProgramVersion,
                    report.ProgramRelease, logo);
    DrawReportLogo(canvas, page.Left, logo);
    PrintMaterialsHeader(canvas, report, page.Left);
    PrintMaterialsList(canvas, report, page, logo);
}
