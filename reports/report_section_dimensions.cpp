#include "reports/report_section_dimensions.h"

#include "reports/report_numbers.h"
#include "widgets/qt_text.h"

#include <algorithm>
#include <optional>

using namespace DrawColour;

namespace {

// A dimension draws in its own pen and font size and ends with the pen black, the font
// at 11 points and unturned.
struct DimensionStyle {
    DimensionStyle(TPageSectionCanvas& canvas, double fontSize, std::uint32_t pen) : canvas_(canvas)
    {
        canvas_.SetPen(pen);
        canvas_.Page().Font.Size = fontSize;
        canvas_.Page().Brush.Clear = true;
    }
    ~DimensionStyle()
    {
        canvas_.SetPen(Black);
        canvas_.Page().Font.Size = 11;
        canvas_.Page().Font.Angle = 0;
    }
    DimensionStyle(const DimensionStyle&) = delete;
    DimensionStyle& operator=(const DimensionStyle&) = delete;

  private:
    TPageSectionCanvas& canvas_;
};

// A label turned by `angle` degrees (90 reads upwards, -90 downwards) at the page column
// of section x, centred along its reading direction on page y.
void TurnedLabelAtPage(TPageSectionCanvas& canvas, int x, int pageY, const QString& text, double angle)
{
    TPageCanvas& page = canvas.Page();
    page.Brush.Clear = true;
    page.Font.Angle = angle;
    const int half = page.TextWidth(text) / 2;
    // A turned label stays whole inside the section's area.
    const int highest = canvas.Y(canvas.Area.Top) + half;
    const int lowest = canvas.Y(canvas.Area.Bottom) - half;
    const int middle = std::max(highest, std::min(pageY, lowest));
    const int top = angle > 0 ? middle + half : angle < 0 ? middle - half : middle;
    page.TextOut(canvas.X(canvas.HeldX(x)), top, text);
    page.Font.Angle = 0;
}

// The same centred on section y.
void TurnedLabel(TPageSectionCanvas& canvas, int x, int y, const QString& text, double angle)
{
    TurnedLabelAtPage(canvas, x, canvas.Y(canvas.HeldY(y)), text, angle);
}

// Page units a label keeps from the ticks either side of it, and that two labels end to
// end keep apart, wide enough that they read as two.
constexpr int LabelGap = 10;
constexpr int LabelsApart = 40;

// Whether ticks `span` page units apart hold a text between them, clear of both.
bool Holds(TPageSectionCanvas& canvas, int span, const QString& text)
{
    return span >= canvas.Page().TextWidth(text) + 2 * LabelGap;
}

// The same for the ticks at section x and x + length.
bool HoldsAcross(TPageSectionCanvas& canvas, int x, int length, const QString& text)
{
    return Holds(canvas, canvas.X(canvas.HeldX(x + length)) - canvas.X(canvas.HeldX(x)), text);
}

// A text's width in section units along x.
int SectionWidth(TPageSectionCanvas& canvas, const QString& text)
{
    return ReportRound(canvas.Page().TextWidth(text) / canvas.Mapping().SectionScaleX);
}

// A label beside the end of a horizontal line at section y, its middle on the line.
void LabelBeside(TPageSectionCanvas& canvas, int x, int y, const QString& text)
{
    canvas.TextAtPage(canvas.X(canvas.HeldX(x)),
                      canvas.Y(canvas.HeldY(y)) - canvas.Page().TextHeight(text) / 2, text);
}

// A horizontal dimension from x over `length` at `line`, with ticks from `tickFrom` to `tickTo`.
void HorizontalDimension(TPageSectionCanvas& canvas, int x, int length, int line, int tickFrom, int tickTo)
{
    canvas.Line(x, line, x + length, line);
    canvas.Line(x, tickFrom, x, tickTo);
    canvas.Line(x + length, tickFrom, x + length, tickTo);
}

// A layer's thickness across the section: the dimension on `line` with its ticks down to
// `tickTo`, the text centred below it, or beside its end (past `besideGap`) where the
// layer is too thin to hold the text clear of the ticks.
void ThicknessDimension(TPageSectionCanvas& canvas, int x, double metres, const QString& text, int line,
                        int tickTo, int besideGap)
{
    const int length = SectionMm(metres);
    HorizontalDimension(canvas, x, length, line, line + 15, tickTo);
    if (HoldsAcross(canvas, x, length, text))
        canvas.TextAt(x + length / 2 - SectionWidth(canvas, text) / 2, line + 2, text);
    else
        LabelBeside(canvas, x + length + besideGap + 10, line, text);
}

// A vertical dimension at column `at` from y over `length`, with ticks from `tickFrom` to `tickTo`.
void VerticalDimension(TPageSectionCanvas& canvas, int at, int y, int length, int tickFrom, int tickTo)
{
    canvas.Line(at, y, at, y + length);
    canvas.Line(tickFrom, y, tickTo, y);
    canvas.Line(tickFrom, y + length, tickTo, y + length);
}

// Where a narrow gap's label `width` wide starts: beside the gap's tick on its side, or,
// where the thickness tick at the wall's outer `face` on that side would run through it
// (a thin leaf leaves no room between the two), past that face.
int BesideGap(int x, int length, int width, bool right, std::optional<int> face)
{
    constexpr int clear = 10;
    if (right) {
        const int start = x + length + clear;
        return face && *face < start + width + clear ? *face + clear : start;
    }
    const int start = x - clear - width;
    return face && *face > start - clear ? *face - clear - width : start;
}

// The label of a depth from section y over `length`, read upwards at column x: between
// the depth's ticks, which cross its column, where they hold it with room to spare;
// otherwise from page y `below` down, clear of them. Returns the page y a further label
// below may start from.
int DepthLabel(TPageSectionCanvas& canvas, int x, int y, int length, int below, const QString& text)
{
    if (Holds(canvas, canvas.Y(canvas.HeldY(y + length)) - canvas.Y(canvas.HeldY(y)), text)) {
        TurnedLabel(canvas, x, y + length / 2, text, 90);
        return below;
    }
    const int width = canvas.Page().TextWidth(text);
    TurnedLabelAtPage(canvas, x, below + width / 2, text, 90);
    return below + width + LabelsApart;
}

} // namespace

void ReportDrawPanelThicknessDimension(TPageSectionCanvas& canvas, const ReportSectionContext& c,
                                       double metres, int x)
{
    const DimensionStyle style(canvas, 8, Black);
    const int h = c.SectionHeight;
    ThicknessDimension(canvas, x, metres, Q(c.LengthText(metres)), h + 47, h + 4, 0);
}

void ReportDrawCoreThicknessDimension(TPageSectionCanvas& canvas, const ReportSectionContext& c, int sideB,
                                      double core, int x)
{
    const DimensionStyle style(canvas, 8, Black);
    ThicknessDimension(canvas, x, core, Q(c.LengthText(core)), 22, 4, sideB);
}

void ReportDrawCavityDimension(TPageSectionCanvas& canvas, const ReportSectionContext& c, int x,
                               bool labelRight, double metres, std::optional<int> face)
{
    const DimensionStyle style(canvas, 8, Black);
    const int h = c.SectionHeight;
    const int length = SectionMm(metres);
    HorizontalDimension(canvas, x, length, h + 15, h + 30, h + 4);
    const QString text = Q(c.CavityText(metres));
    const int width = SectionWidth(canvas, text);
    if (HoldsAcross(canvas, x, length, text))
        canvas.TextAt(x + length / 2 - width / 2, h + 17, text);
    else
        canvas.TextAt(BesideGap(x, length, width, labelRight, face), h + 17, text);
}

int ReportDrawVerticalDimension(TPageSectionCanvas& canvas, const ReportSectionContext& c, int y, int depth,
                                double metres, int below)
{
    const DimensionStyle style(canvas, 8, Black);
    VerticalDimension(canvas, -35, y, depth / 2, -5, -45);
    return DepthLabel(canvas, -55, y, depth / 2, below, Q(c.LengthText(metres)));
}

int ReportDrawVerticalDimensionMm(TPageSectionCanvas& canvas, const ReportSectionContext& c, int depth,
                                  double metres, int y)
{
    const DimensionStyle style(canvas, 8, Black);
    const int length = depth / 2;
    VerticalDimension(canvas, -95, y, length, -5, -115);
    const int below = canvas.Y(canvas.HeldY(y + length)) + LabelGap;
    DepthLabel(canvas, -115, y, length, below, Q(c.LengthText(metres)));
    return below;
}

void ReportDrawTrapezoidalDimensions(TPageSectionCanvas& canvas, const ReportSectionContext& c,
                                     const TProfile& profile, int x, int d, ProfileShape p)
{
    const DimensionStyle style(canvas, 8, Gray);
    const int H = p.H;
    const int s = (p.L - p.V - p.W) / 2;
    const double angle = 90.0 * d;
    const int top = 51;
    // The period.
    canvas.Line(x - d * (H + 65), top, x - 7 * d, top);
    canvas.Line(x - d * (H + 65), top + p.L, x - 7 * d, top + p.L);
    canvas.Line(x - d * (H + 58), top, x - d * (H + 58), top + p.L);
    TurnedLabel(canvas, x - d * (H + 65) - 20 * d, top + p.L / 2, Q(c.ProfileText(profile.RibL)), angle);
    // The valley.
    canvas.Line(x - d * (H + 40), top + p.V, x - 10 * d, top + p.V);
    canvas.Line(x - d * (H + 30), top, x - d * (H + 30), top + p.V);
    TurnedLabel(canvas, x - d * (H + 40) - 20 * d, top + p.V / 2, Q(c.ProfileText(profile.RibV)), angle);
    // The rib.
    const int ribStart = top + p.V + s;
    const int ribEnd = ribStart + p.W;
    canvas.Line(x - d * (H + 40), ribStart, x - d * H - 7 * d, ribStart);
    canvas.Line(x - d * (H + 40), ribEnd, x - d * H - 7 * d, ribEnd);
    canvas.Line(x - d * (H + 30), ribStart, x - d * (H + 30), ribEnd);
    TurnedLabel(canvas, x - d * (H + 40) - 20 * d, ribStart + p.W / 2, Q(c.ProfileText(profile.RibW)), angle);
    // The height, above the sheet.
    canvas.Line(x, 46, x, 16);
    canvas.Line(x - d * H, 46, x - d * H, 16);
    canvas.Line(x, 26, x - d * H, 26);
    const QString height = Q(c.ProfileText(profile.RibH));
    canvas.TextAt(x - d * H / 2 - SectionWidth(canvas, height) / 2, 3, height);
}

void ReportDrawTrapezoidalDimensionsHorizontal(TPageSectionCanvas& canvas, const ReportSectionContext& c,
                                               const TProfile& profile, int y, int d, ProfileShape p)
{
    const DimensionStyle style(canvas, 6, Gray);
    const int H = p.H;
    const int s = (p.L - p.V - p.W) / 2;
    const double angle = 90.0 * d - 90.0;
    const int left = 1;
    auto along = [&](int from, int to, int line, int reach, int labelAt, const std::string& text) {
        canvas.Line(from, y - d * (H + reach), from, y - 3 * d);
        canvas.Line(to, y - d * (H + reach), to, y - 3 * d);
        canvas.Line(from, y - d * (H + line), to, y - d * (H + line));
        const QString label = Q(text);
        const int width = SectionWidth(canvas, label);
        // Upright over a sheet whose ribs rise; turned half round under one whose ribs hang.
        const int x = d > 0 ? (from + to) / 2 - width / 2 : (from + to) / 2 + width / 2;
        canvas.Page().Font.Angle = angle;
        canvas.TextAt(x, y - d * (H + labelAt), label);
        canvas.Page().Font.Angle = 0;
    };
    along(left, left + p.L, 35, 40, 50, c.ProfileText(profile.RibL));
    along(left + p.L, left + p.L + p.V, 15, 20, 28, c.ProfileText(profile.RibV));
    const int ribStart = left + p.L + p.V + s;
    along(ribStart, ribStart + p.W, 15, 20, 28, c.ProfileText(profile.RibW));
    // The height past the sheet's end, read upwards.
    const int right = 1 + c.LyingPeriods(p.L) * p.L + 3;
    canvas.Line(right, y, right + 30, y);
    canvas.Line(right, y - d * H, right + 30, y - d * H);
    canvas.Line(right + 20, y, right + 20, y - d * H);
    TurnedLabel(canvas, right + 24, y - d * H / 2, Q(c.ProfileText(profile.RibH)), 90);
}

void ReportDrawCorrugatedDimension(TPageSectionCanvas& canvas, const ReportSectionContext& c,
                                   const TProfile& profile, int x, int d, int height, int period)
{
    const DimensionStyle style(canvas, 6, Gray);
    const int H = height;
    canvas.Line(x - d * (H + 40), 1, x - 3 * d, 1);
    canvas.Line(x - d * (H + 40), period + 1, x - 3 * d, period + 1);
    canvas.Line(x - d * (H + 29), 1, x - d * (H + 29), period + 1);
    TurnedLabel(canvas, x - d * (H + 40) - 10 * d, period / 2 + 1, Q(c.ProfileText(profile.RibL)), 90.0 * d);
}

void ReportDrawCorrugatedDimensionHorizontal(TPageSectionCanvas& canvas, const ReportSectionContext& c,
                                             const TProfile& profile, int y, int d, int height, int period)
{
    const DimensionStyle style(canvas, 6, Gray);
    const int H = height;
    // The period above (or below) the first corrugation.
    canvas.Line(1, y - d * (H + 20), 1, y - 3 * d);
    canvas.Line(period + 1, y - d * (H + 20), period + 1, y - 3 * d);
    canvas.Line(1, y - d * (H + 15), period + 1, y - d * (H + 15));
    const QString length = Q(c.ProfileText(profile.RibL));
    canvas.TextAt(period / 2 + 1 - SectionWidth(canvas, length) / 2, y - d * (H + (d > 0 ? 28 : 16)), length);
    // The height at the picture's right end, read upwards.
    const int right = c.LyingRight() + 3;
    canvas.Line(right, y - d * H / 2, right + 30, y - d * H / 2);
    canvas.Line(right, y + d * H / 2, right + 30, y + d * H / 2);
    canvas.Line(right + 20, y - d * H / 2, right + 20, y + d * H / 2);
    TurnedLabel(canvas, right + 24, y, Q(c.ProfileText(profile.RibH)), 90);
}
