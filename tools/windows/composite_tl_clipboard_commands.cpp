// The calculator window's copy and paste.

#include "tools/windows/composite_tl_form.h"

#include "engine/interface_texts.h"
#include "widgets/message_box.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTableWidget>

namespace {

void PutOnClipboard(const std::string& text)
{
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setText(QString::fromStdString(text));
}

TCompositeTableTexts TableTexts(const TInterfaceTexts& t)
{
    TCompositeTableTexts texts;
    if (!t.txtElement.empty())
        texts.Element = t.txtElement;
    if (!t.txtArea2.empty())
        texts.Area = t.txtArea2;
    if (!t.txtTotal.empty())
        texts.Total = t.txtTotal;
    return texts;
}

} // namespace

void TCompositeTLForm::CopySpeedButtonClick()
{
    QTableWidget* grid = FocusedGrid();
    if (!grid)
        return;
    const QList<QTableWidgetSelectionRange> ranges = grid->selectedRanges();
    if (ranges.isEmpty())
        return;
    const QTableWidgetSelectionRange& range = ranges.front();
    std::string text;
    for (int row = range.topRow(); row <= range.bottomRow(); ++row) {
        for (int column = range.leftColumn(); column <= range.rightColumn(); ++column) {
            if (column > range.leftColumn())
                text += '\t';
            if (const QTableWidgetItem* item = grid->item(row, column))
                text += item->text().toStdString();
        }
        text += "\r\n";
    }
    PutOnClipboard(text);
}

void TCompositeTLForm::Copyz2Click()
{
    const CompositePage page = CurrentPage();
    QTableWidget* elements = page == CompositePage::ThirdOctaves ? CTLthirdOctaveSG : CTLoctaveSG;
    // The selected line when its element grid has the focus, else the composite.
    int line = CompositeEntry;
    if (FocusedGrid() == elements) {
        line = elements->currentRow();
        if (!IsCompositeLine(line))
            return;
    }
    PutOnClipboard(CompositeSpectrumText(Composite, page, line, services_.DecimalSeparator));
}

void TCompositeTLForm::CopyAllClick()
{
    CTLCalculate();
    PutOnClipboard(CompositeTableText(Composite, CurrentPage(), TableTexts(texts_),
                                      services_.DecimalSeparator, AreaFactor()));
}

void TCompositeTLForm::Pastez1Click()
{
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    if (!mime || !mime->hasText()) {
        Messages().Information(this, windowTitle(), "There is no text on the Clipboard");
        CTLCalculate();
        return;
    }
    const std::string text = mime->text().toStdString();
    QTableWidget* grid = FocusedGrid();
    // Only the element grids hold lines: a totals row has none to paste into.
    const bool elements = grid == CTLthirdOctaveSG || grid == CTLoctaveSG;
    if (elements && grid->isEnabled()) {
        PushCompositeUndo(Undo, Composite);
        const CompositeGrid kind = grid == CTLthirdOctaveSG ? CompositeGrid::ThirdOctaves : CompositeGrid::Octaves;
        const int startRow = std::max(0, grid->currentRow());
        const int startColumn = std::max(0, grid->currentColumn());
        int refused = 0;
        QString first;
        for (const TPastedCell& cell :
             SplitPastedText(text, startColumn, startRow, grid->columnCount() - 1, CompositeLineCount - 1)) {
            const QString cellText = QString::fromStdString(cell.Text);
            grid->item(cell.Row, cell.Column)->setText(cellText);
            CellTextEdited(kind, cell.Row, cell.Column, cellText);
            const auto key = std::make_tuple(static_cast<int>(kind), cell.Row, cell.Column);
            if (const auto found = refusedCells_.find(key); found != refusedCells_.end()) {
                if (refused++ == 0)
                    first = QString::fromStdString(found->second);
                refusedCells_.erase(found); // reported below, with the others
                MarkCell(kind, cell.Row, cell.Column, true);
            } else {
                MarkCell(kind, cell.Row, cell.Column, false);
            }
        }
        UpdateUndoButtons();
        CTLCalculate();
        // The cells not taken keep their mark until a value is typed into them; the paste
        // reports them once.
        if (refused > 0)
            Messages().Error(this, windowTitle(),
                             refused == 1 ? first
                                          : first + QString("\n(%1 cells were not taken.)").arg(refused));
        return;
    }
    CTLCalculate();
}
