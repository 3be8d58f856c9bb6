// The calculator window's edits: typing in the element grids, selecting a line, changing
// the page and adding an element from the main window.

#include "tools/windows/composite_tl_form.h"

#include "engine/interface_texts.h"
#include "widgets/message_box.h"
#include "widgets/qt_text.h"

#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>

#include <algorithm>

namespace {

CompositeGrid OtherGrid(CompositeGrid grid)
{
    return grid == CompositeGrid::ThirdOctaves ? CompositeGrid::Octaves : CompositeGrid::ThirdOctaves;
}

std::tuple<int, int, int> CellKey(CompositeGrid grid, int row, int column)
{
    return {static_cast<int>(grid), row, column};
}

} // namespace

void TCompositeTLForm::CellTextEdited(CompositeGrid grid, int row, int column, const QString& text)
{
    if (refreshing_ || !IsCompositeLine(row))
        return;
    const TCellEdit edit = EditCompositeCell(Composite, Undo, grid, column, row, text.toStdString(),
                                             units_.DecimalSeparator, units_.AreaFactor());
    UpdateUndoButtons();
    QTableWidget* own = ElementGrid(grid);
    QTableWidget* other = ElementGrid(OtherGrid(grid));
    const QString name = column == CompositeColumn::Name ? text : own->item(row, CompositeColumn::Name)->text();
    other->item(row, CompositeColumn::Name)->setText(name);

    // The cell's item is left alone: a change to it would reset an open editor to it.
    const auto key = CellKey(grid, row, column);
    switch (edit.Result) {
    case TCellEdit::Outcome::NotANumber:
    case TCellEdit::Outcome::Refused:
        refusedCells_[key] = edit.Message;
        LbCellWarning->setText(Q(edit.Message));
        return;
    case TCellEdit::Outcome::NameCut:
        own->item(row, CompositeColumn::Name)->setText(Q(edit.Text));
        other->item(row, CompositeColumn::Name)->setText(Q(edit.Text));
        Messages().Information(this, windowTitle(), Q(texts_.txtTheElementNameMaximumNumberCharacters));
        break;
    default:
        break;
    }
    refusedCells_.erase(key);
    LbCellWarning->clear();
}

void TCompositeTLForm::EditorOpened()
{
    // Each keystroke goes into the records: what the cell held is kept to be put back.
    editStart_ = Composite;
}

void TCompositeTLForm::CellEditFinished(CompositeGrid grid, int row, int column, bool cancelled)
{
    const auto refused = refusedCells_.find(CellKey(grid, row, column));
    const bool wasRefused = refused != refusedCells_.end();
    if (!wasRefused && !cancelled)
        return;
    // A refused or cancelled entry leaves the cell as it was before the editor opened, not
    // with the last of its keystrokes that read.
    RestoreCompositeCell(Composite, editStart_, grid, column, row);
    LbCellWarning->clear();
    Guarded([this] { CTLCalculate(); });
    if (!wasRefused)
        return;
    const QString message = Q(refused->second);
    refusedCells_.erase(refused);
    Messages().Error(this, windowTitle(), message);
}

bool TCompositeTLForm::CellRefused(CompositeGrid grid, int row, int column) const
{
    return refusedCells_.count(CellKey(grid, row, column)) > 0;
}

void TCompositeTLForm::EnterInGrid()
{
    Guarded([this] { Returnkeypress(); });
}

void TCompositeTLForm::SelectRow(CompositeGrid grid, int row)
{
    if (!IsCompositeLine(row) || selectingRow_)
        return;
    Composite.State.CurrentLine = row;
    QTableWidget* other = ElementGrid(OtherGrid(grid));
    // The other grid follows without selecting again.
    selectingRow_ = true;
    other->setCurrentCell(row, std::max(0, other->currentColumn()));
    selectingRow_ = false;
    if (grid == CompositeGrid::Octaves)
        CTLUpdateStringGrids();
    CTLCalculate();
}

void TCompositeTLForm::PageControl2Change()
{
    for (int row = 0; row < CompositeLineCount; ++row)
        CTLoctaveSG->item(row, CompositeColumn::Name)
            ->setText(CTLthirdOctaveSG->item(row, CompositeColumn::Name)->text());
    CTLCalculate();
}

void TCompositeTLForm::ShowPageOfData()
{
    PageControl2->setCurrentIndex(Composite.Data.CalculationType == CompositeOctaveData ? 1 : 0);
}

void TCompositeTLForm::AddElement(const spectrum& thirds, const OctSpectrum& octaves,
                                  const std::function<QString()>& askAreaText, const QString& name)
{
    PushCompositeUndo(Undo, Composite);
    UpdateUndoButtons();
    ShowPageOfData();
    const int line = FindFreeLine(Composite.State);
    if (!IsCompositeLine(line)) {
        Messages().Information(this, windowTitle(), Q(texts_.txtTheCompositeTLCalculatorFullAll));
    } else if (const auto refusal = ResultRefusal(thirds, octaves)) {
        // A file saved with it could not be opened again.
        Messages().Error(this, windowTitle(), Q(*refusal));
    } else {
        const QString typed = askAreaText ? askAreaText() : QString();
        TCellEdit refused;
        const auto area =
            TypedArea(typed.toStdString(), units_.DecimalSeparator, units_.AreaFactor(), refused);
        if (!area) {
            Messages().Error(this, windowTitle(), Q(refused.Message));
        } else if (!PutCompositeElement(Composite, line, *area, thirds, octaves)) {
            Messages().Error(this, windowTitle(), "The result holds a value that is not a number.");
        } else {
            Composite.State.CurrentLine = line;
            // A removed line's name is kept for the element that takes its place.
            ElementName& kept = Composite.State.ElementNames[static_cast<std::size_t>(line)];
            if (kept.empty())
                kept = name.trimmed().toStdString();
        }
    }
    CTLCalculate();
    show();
    raise();
}
