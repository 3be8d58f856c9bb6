/*
 * Turns text typed or pasted into the composite grids into stored names, areas and transmission
 * losses. It refuses numbers that do not parse or fall outside their bounds and reports each
 * outcome in a TCellEdit. EditCompositeCell records undo, sets the current line and dispatches on
 * the column. CellRefusal runs the same parsing without storing anything, so a check and the later
 * edit agree. RestoreCompositeCell, RemoveCompositeLine, ResetComposite and PutCompositeElement
 * restore a single cell, empty a line, clear everything, or place a whole element.
 */
#include "tools/composite_editing.h"

#include "engine/text_helpers.h"
#include "engine/user_numbers.h"

#include <cmath>

int CompositeColumnCount(CompositeGrid grid)
{
    return grid == CompositeGrid::ThirdOctaves ? CompositeColumn::ThirdCount : CompositeColumn::OctaveCount;
}

int CompositeBandOfColumn(CompositeGrid grid, int column)
{
    // One-third grid columns sit two below their band index, so column c shows band c + 2. Columns
    // outside the band range give −1.
    if (grid == CompositeGrid::ThirdOctaves)
        return column >= CompositeColumn::FirstBand && column <= CompositeColumn::LastThirdBand ? column + 2 : -1;
    // Octave grid columns and octave bands share one index.
    return column >= CompositeColumn::FirstBand && column <= CompositeColumn::LastOctaveBand ? column : -1;
}

std::optional<std::string> AreaRefusal(double area, std::string_view typed)
{
    if (UsableElementArea(area))
        return std::nullopt;
    // An area above the bound gets the bound message; every other unusable area gets the negative
    // message.
    if (area > MaximumElementArea)
        return "An element area cannot be larger than " + FormatGeneral(MaximumElementArea, 15, '.') + ": '" +
               std::string(typed) + "'";
    return "An element area cannot be negative: '" + std::string(typed) + "'";
}

namespace {

// The start of every refusal of a loss above the bound that typing, pasting and adding keep to.
std::string AboveMaximumTL()
{
    // The bound is written with up to 15 significant digits and a '.' separator, whatever the
    // user's format.
    return "A transmission loss cannot be larger than " + FormatGeneral(MaximumElementTL, 15, '.') + " dB: ";
}

} // namespace

std::optional<std::string> TransmissionLossRefusal(double tl, std::string_view typed)
{
    if (UsableElementTL(tl))
        return std::nullopt;
    // A loss not below zero that is still unusable gets the message about the upper bound.
    if (tl < 0)
        return "A transmission loss cannot be negative: '" + std::string(typed) + "'";
    return AboveMaximumTL() + "'" + std::string(typed) + "'";
}

std::optional<std::string> ResultRefusal(const spectrum& thirds, const OctSpectrum& octaves)
{
    const std::string band = BandAboveMaximumTL(thirds, octaves);
    // An empty band name means no band of the result exceeds the bound.
    if (band.empty())
        return std::nullopt;
    return AboveMaximumTL() + "the result has more in the " + band;
}

namespace {

TCellEdit Failed(TCellEdit::Outcome outcome, std::string message)
{
    TCellEdit edit;
    edit.Result = outcome;
    edit.Message = std::move(message);
    return edit;
}

} // namespace

std::optional<double> TypedArea(std::string_view text, char decimalSeparator, double areaFactor,
                                TCellEdit& refused)
{
    const auto typed = ParseRealWithSeparator(text, decimalSeparator);
    if (!typed) {
        refused = Failed(TCellEdit::Outcome::NotANumber, NotANumberMessage(text, decimalSeparator));
        return std::nullopt;
    }
    // Typed in the unit in use, kept in square metres.
    const double area = *typed / areaFactor;
    // The bound is checked after conversion, so it holds in square metres whatever unit was typed.
    if (auto refusal = AreaRefusal(area, text)) {
        refused = Failed(TCellEdit::Outcome::Refused, std::move(*refusal));
        return std::nullopt;
    }
    return area;
}

std::optional<double> TypedTransmissionLoss(std::string_view text, char decimalSeparator, TCellEdit& refused)
{
    const auto tl = ParseRealWithSeparator(text, decimalSeparator);
    if (!tl) {
        refused = Failed(TCellEdit::Outcome::NotANumber, NotANumberMessage(text, decimalSeparator));
        return std::nullopt;
    }
    if (auto refusal = TransmissionLossRefusal(*tl, text)) {
        refused = Failed(TCellEdit::Outcome::Refused, std::move(*refusal));
        return std::nullopt;
    }
    // Only parsed values inside the bounds reach here.
    return tl;
}

std::optional<std::string> CellRefusal(CompositeGrid grid, int column, std::string_view text,
                                       char decimalSeparator, double areaFactor)
{
    const bool area = column == CompositeColumn::Area;
    const bool band = CompositeBandOfColumn(grid, column) >= 0;
    // An empty cell and a band's "-" are taken as the edit takes them.
    if (text.empty() || (!area && !band) || (band && text == "-"))
        return std::nullopt;
    // The same parsers as the edit are used, so a cell this function passes is also stored by the
    // edit.
    TCellEdit refused;
    const bool taken = area ? TypedArea(text, decimalSeparator, areaFactor, refused).has_value()
                            : TypedTransmissionLoss(text, decimalSeparator, refused).has_value();
    if (taken)
        return std::nullopt;
    return refused.Message;
}

void RestoreCompositeCell(TCompositeTL& composite, const TCompositeTL& before, CompositeGrid grid, int column,
                          int line)
{
    if (!IsCompositeLine(line))
        return;
    const auto i = static_cast<std::size_t>(line);
    // Every edit may set InUse, so it is restored whatever the column.
    composite.State.InUse[i] = before.State.InUse[i];
    if (column == CompositeColumn::Name) {
        composite.State.ElementNames[i] = before.State.ElementNames[i];
    } else if (column == CompositeColumn::Area) {
        composite.Data.Areas[i] = before.Data.Areas[i];
    } else if (const int band = CompositeBandOfColumn(grid, column); band >= 0) {
        const auto b = static_cast<std::size_t>(band);
        if (grid == CompositeGrid::ThirdOctaves)
            composite.Data.ThirdOctaveTL[i][b] = before.Data.ThirdOctaveTL[i][b];
        else
            composite.Data.OctaveTL[i][b] = before.Data.OctaveTL[i][b];
        // A band edit may also have set TLEntered and switched to octave data, so both are put
        // back as well.
        composite.Data.TLEntered[i] = before.Data.TLEntered[i];
        composite.Data.CalculationType = before.Data.CalculationType;
    }
}

namespace {

TCellEdit EditName(TCompositeTL& composite, std::size_t line, std::string_view text)
{
    TCellEdit edit;
    // Empty text leaves the name alone and returns the default outcome.
    if (text.empty())
        return edit;
    composite.State.ElementNames[line] = text;
    composite.State.InUse[line] = true;
    edit.Result = TCellEdit::Outcome::Stored;
    // When the name is too long, Text carries the name as it was stored so the cell can show what
    // was kept.
    if (Utf8Length(text) > ElementNameLength) {
        edit.Result = TCellEdit::Outcome::NameCut;
        edit.Text = composite.State.ElementNames[line].str();
    }
    return edit;
}

TCellEdit EditArea(TCompositeTL& composite, std::size_t line, std::string_view text, char separator,
                   double areaFactor)
{
    // An empty area cell changes nothing.
    if (text.empty())
        return {};
    TCellEdit refused;
    const auto area = TypedArea(text, separator, areaFactor, refused);
    if (!area)
        return refused;
    composite.Data.Areas[line] = *area;
    composite.State.InUse[line] = true;
    return {TCellEdit::Outcome::Stored, {}, {}};
}

TCellEdit EditBand(TCompositeTL& composite, CompositeGrid grid, std::size_t line, int band, std::string_view text,
                   char separator)
{
    double& value = grid == CompositeGrid::ThirdOctaves
                        ? composite.Data.ThirdOctaveTL[line][static_cast<std::size_t>(band)]
                        : composite.Data.OctaveTL[line][static_cast<std::size_t>(band)];
    // "-" is what a band without value shows, so writing it back leaves the value as it is.
    if (text == "-")
        return {};
    // Clearing a band stores 0 but does not mark the line as having a loss or as being in use.
    if (text.empty()) {
        value = 0;
        return {TCellEdit::Outcome::Stored, {}, {}};
    }
    TCellEdit refused;
    const auto tl = TypedTransmissionLoss(text, separator, refused);
    if (!tl)
        return refused;
    value = *tl;
    composite.Data.TLEntered[line] = true;
    composite.State.InUse[line] = true;
    // An octave entry switches the data to octaves; a one-third entry does not switch it back.
    if (grid == CompositeGrid::Octaves)
        composite.Data.CalculationType = CompositeOctaveData;
    return {TCellEdit::Outcome::Stored, {}, {}};
}

} // namespace

TCellEdit EditCompositeCell(TCompositeTL& composite, TCompositeTLUndo& undo, CompositeGrid grid, int column,
                            int line, std::string_view text, char decimalSeparator, double areaFactor)
{
    if (!IsCompositeLine(line))
        return {};
    // Undo is recorded before anything changes, even for an edit that is then refused.
    CompositeCellEdited(undo, composite, CompositeCellIdentity(static_cast<int>(grid), column, line));
    composite.State.CurrentLine = line;
    const auto i = static_cast<std::size_t>(line);
    if (column == CompositeColumn::Name)
        return EditName(composite, i, text);
    if (column == CompositeColumn::Area)
        return EditArea(composite, i, text, decimalSeparator, areaFactor);
    if (const int band = CompositeBandOfColumn(grid, column); band >= 0)
        return EditBand(composite, grid, i, band, text, decimalSeparator);
    return {};
}

bool RemoveCompositeLine(TCompositeTL& composite, TCompositeTLUndo& undo)
{
    if (!IsCompositeLine(composite.State.CurrentLine))
        return false;
    // The undo snapshot comes before the line is emptied, so the removal can be undone.
    PushCompositeUndo(undo, composite);
    EmptyLine(composite, composite.State.CurrentLine);
    return true;
}

void ResetComposite(TCompositeTL& composite, TJobInfo& job, TCompositeTLUndo& undo)
{
    PushCompositeUndo(undo, composite);
    for (int line = 0; line < CompositeLineCount; ++line) {
        EmptyLine(composite, line);
        composite.Data.MainRating[static_cast<std::size_t>(line)] = 0;
        composite.State.ElementNames[static_cast<std::size_t>(line)] = "";
    }
    job.JobNo = "";
    job.JobName = "";
    job.Initials = "";
    job.NoteLines = {};
    job.Notes.clear();
    composite.State.AreaEdited = false;
    composite.State.FileName.clear();
    // A reset always returns to one-third-octave data.
    composite.Data.CalculationType = CompositeThirdOctaveData;
}

bool PutCompositeElement(TCompositeTL& composite, int line, double area, const spectrum& thirds,
                         const OctSpectrum& octaves)
{
    // Empty typed text is passed because only the refusal itself matters here, not its message.
    if (!IsCompositeLine(line) || AreaRefusal(area, {}) || !BandAboveMaximumTL(thirds, octaves).empty())
        return false;
    // Values must also be finite; every check runs before anything is stored, so a refusal leaves
    // the composite unchanged.
    for (double value : thirds)
        if (!std::isfinite(value))
            return false;
    for (double value : octaves)
        if (!std::isfinite(value))
            return false;
    const auto i = static_cast<std::size_t>(line);
    composite.Data.Areas[i] = area;
    composite.Data.ThirdOctaveTL[i] = thirds;
    composite.Data.OctaveTL[i] = octaves;
    composite.Data.TLEntered[i] = true;
    composite.State.InUse[i] = true;
    return true;
}
