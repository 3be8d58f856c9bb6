// Results to and from the clipboard as tab-separated text: the one-third-octave and
// octave spectra with their ratings, a one-line spectrum for other acoustic programs,
// ranges of the results tables, and pasting a range into a table. Numbers carry the
// user's decimal separator; pasted numbers may carry the point or the comma.

#include "app/main_window.h"
#include "widgets/message_box.h"
#include "widgets/named_widget.h"
#include "app/message_box_notifier.h"
#include "app/program_settings.h"
#include "app/results_tables.h"

#include "engine/calculation_core.h"
#include "engine/number_format.h"
#include "engine/pasted_table.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPixmap>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>

#include <array>
#include <span>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Lines end in CR LF for every copy, and SBGraphToClipBoardClick splits the rating lines on this
// same text to take them apart again.
constexpr const char* LineEnd = "\r\n";

std::string Frequency(double f, char separator)
{
    return FormatGeneral(f, 4, separator);
}

// Passed by pointer to BandLines and BandText so one loop serves both spectra; the third-octave
// formatter differs from OctaveValue only in passing 1 instead of 0 to FormatFixed.
std::string ThirdOctaveValue(double value, char separator)
{
    return FormatFixed(value, 7, 1, separator);
}

std::string OctaveValue(double value, char separator)
{
    return FormatFixed(value, 7, 0, separator);
}

// A band value of `r` as the window shows it: none where the construction has nothing to rate.
std::string BandText(const TCalculationResult& r, double value, std::string (*format)(double, char),
                     char separator)
{
    // Every band of a construction with nothing to rate shows NoValueMark, so a copied spectrum
    // matches the window rather than holding meaningless numbers.
    return r.NothingToRate ? std::string(NoValueMark) : format(value, separator);
}

// A line "<centre>\t<value>" for each band of `r`'s `values` from `first` to `last`.
std::string BandLines(const TCalculationResult& r, std::span<const double> centres,
                      std::span<const double> values, std::size_t first, std::size_t last,
                      std::string (*format)(double, char), char separator)
{
    std::string text;
    // The range is inclusive at both ends, and `first` and `last` index both spans, so the caller
    // must keep them within each. Bands 4 to 24 give 21 lines, and octave bands 2 to 8 give 7.
    for (std::size_t b = first; b <= last; ++b)
        text += Frequency(centres[b], separator) + "\t" + BandText(r, values[b], format, separator) + LineEnd;
    return text;
}

// The rating line and the lines of the terms that go with the rating of a construction type
// under evaluation standard `standard`.
std::string RatingLines(const TCalculationResult& r, int constructionType, const TProgramSettings& program,
                        std::uint8_t standard)
{
    std::string text = program.RatingName + "\t" + RatingText(r, r.RatingValue) + LineEnd;
    switch (constructionType) {
    case PartitionType::Wall:
    case PartitionType::Ceiling:
    case PartitionType::Glazing:
        // A non-zero standard adds only OITC. Standard 0 adds C and Ctr, both with the same range
        // suffix.
        if (standard != 0) {
            text += "OITC\t" + RatingText(r, r.RatingOITC) + LineEnd;
        } else {
            // CCorrectionRange picks the suffix. Values 0 to 4 index the table, where 0 is a
            // single blank, and any other value also gives a blank. Example: range 2 gives the
            // line "C,50-3150\t…".
            static const char* suffixes[] = {" ", ",50-5000", ",50-3150", ",100-5000", ",50-2500"};
            const char* suffix = program.CCorrectionRange >= 0 && program.CCorrectionRange <= 4
                                     ? suffixes[program.CCorrectionRange]
                                     : " ";
            text += std::string("C") + suffix + "\t" + RatingText(r, r.RatingC) + LineEnd;
            text += std::string("Ctr") + suffix + "\t" + RatingText(r, r.RatingCtr) + LineEnd;
        }
        break;
    case PartitionType::Floor:
        // Floors get a CI line only under standard 0. The value is clamped to ±1e9 before rounding
        // so the int cast cannot overflow. CiCorrectionRange 1 adds ",50-2500", and anything else
        // adds a blank.
        if (standard == 0)
            text += std::string("CI") + (program.CiCorrectionRange == 1 ? ",50-2500" : " ") + "\t" +
                    std::to_string(static_cast<int>(std::nearbyint(ClampReal(r.RatingCI, -1.0e9, 1.0e9)))) +
                    LineEnd;
        break;
    // Roof, porous and any other type copy the rating line alone.
    default:
        break;
    }
    return text;
}

void PutText(const std::string& text)
{
    QApplication::clipboard()->setText(QString::fromStdString(text));
}

} // namespace

// The menu item CopytoClip and the tool button CutButton both run CutButtonClick. If there is no
// "ToolBar1", a new bar named "ToolBar2" is added so the buttons still have a home.
void TForm1::BuildClipboardCommands(QMenu* tools)
{
    QMenu* copy = AddNamedMenu(tools, "Copysubmenu", "Copy");
    // The member-function pointer is wrapped in a lambda, so each item runs through
    // AddGuardedItem's guard.
    auto item = [&](const char* name, const QString& text, void (TForm1::*handler)()) {
        return AddGuardedItem(copy, name, text, [this, handler] { (this->*handler)(); });
    };
    CopytoClip = item("CopytoClip", "Copy spectrum to Clipboard", &TForm1::CutButtonClick);
    CopyOcttoClip =
        item("CopyOcttoClip", "Copy octave spectrum to Clipboard", &TForm1::CopyOctaveSpectrumClick);
    CopytoBastian = item("CopytoBastian", "Copy to Clipboard in Bastian format", &TForm1::SBBastianCopyClick);
    CopygraphtoClip = item("CopygraphtoClip", "Copy graph to Clipboard", &TForm1::SBGraphToClipBoardClick);

    QToolBar* bar = findChild<QToolBar*>("ToolBar1");
    if (bar == nullptr) {
        bar = addToolBar("Results");
        bar->setObjectName("ToolBar2");
    }
    auto button = [&](const char* name, const QString& text, void (TForm1::*handler)()) {
        return AddToolBarButton(bar, name, text, QString(), [this, handler] { (this->*handler)(); });
    };
    CutButton = button("CutButton", "Copy", &TForm1::CutButtonClick);
    SBBastianCopy = button("SBBastianCopy", "Bastian", &TForm1::SBBastianCopyClick);
    SBGraphToClipBoard = button("SBGraphToClipBoard", "Graph", &TForm1::SBGraphToClipBoardClick);
}

void TForm1::CutButtonClick()
{
    std::string description;
    // The description line comes first, then the third-octave bands 4 to 24, then the rating
    // lines; the octave copy below leaves out the description.
    GenerateDescription(description);
    PutText(
        description + LineEnd +
        BandLines(CurrentResult, ThirdOctaveCentres, CurrentResult.ResultSpectrum, 4, 24, ThirdOctaveValue,
                  units_.DecimalSeparator) +
        RatingLines(CurrentResult, ConstructionType, programSettings_, state_.Options.EvaluationStandard));
}

void TForm1::CopyOctaveSpectrumClick()
{
    PutText(
        BandLines(CurrentResult, OctaveCentres, CurrentResult.OctaveResult, 2, 8, OctaveValue,
                  units_.DecimalSeparator) +
        RatingLines(CurrentResult, ConstructionType, programSettings_, state_.Options.EvaluationStandard));
}

void TForm1::SBBastianCopyClick()
{
    std::string text;
    // Bastian format is one line of the same 21 third-octave values without frequencies. Every
    // value, including the last, is followed by a tab, and no line end is written.
    for (std::size_t b = 4; b <= 24; ++b)
        text += BandText(CurrentResult, CurrentResult.ResultSpectrum[b], ThirdOctaveValue,
                         units_.DecimalSeparator) +
                "\t";
    PutText(text);
}

void TForm1::SBGraphToClipBoardClick()
{
    // The plot under the rating it shows ("Rw 45; C -1; Ctr -5"), without the chart's controls.
    QString title = LbSTC->text().trimmed();
    // Ratings are added to the title only for a calculated result. SkipEmptyParts drops the empty
    // piece after the final CR LF. Lines from 1 on are joined with "; ", tabs become blanks, and
    // simplified collapses runs of blanks, so "C,50-3150\t-1" becomes "C,50-3150 -1".
    if (CurrentResult.State == CalculationState::Calculated) {
        const QStringList lines =
            QString::fromStdString(
                RatingLines(CurrentResult, ConstructionType, programSettings_, state_.Options.EvaluationStandard))
                .split(QString::fromLatin1(LineEnd), Qt::SkipEmptyParts);
        for (qsizetype i = 1; i < lines.size(); ++i)
            title += "; " + QString(lines[i]).replace('\t', ' ').simplified();
    }
    QApplication::clipboard()->setPixmap(Chart1->Picture(title));
}

void TForm1::SbCopyFromGridClick()
{
    // The command acts only on the table that has focus; with any other widget focused it does
    // nothing.
    auto* grid = qobject_cast<QTableWidget*>(focusWidget());
    if (grid == nullptr)
        return;
    QTableWidgetSelectionRange range;
    const QList<QTableWidgetSelectionRange> ranges = grid->selectedRanges();
    // Only the first selected range is copied. With no selection the current cell is copied, and
    // with no current cell nothing is.
    if (!ranges.isEmpty())
        range = ranges.front();
    else if (grid->currentRow() >= 0 && grid->currentColumn() >= 0)
        range = QTableWidgetSelectionRange(grid->currentRow(), grid->currentColumn(), grid->currentRow(),
                                           grid->currentColumn());
    else
        return;
    QString text;
    // Cells within a row are tab-separated, and every row, including the last, ends in CR LF. A
    // cell without an item adds no text but keeps its tab, so columns stay aligned.
    for (int r = range.topRow(); r <= range.bottomRow(); ++r) {
        for (int c = range.leftColumn(); c <= range.rightColumn(); ++c) {
            if (c > range.leftColumn())
                text += '\t';
            if (const QTableWidgetItem* item = grid->item(r, c))
                text += item->text();
        }
        text += LineEnd;
    }
    QApplication::clipboard()->setText(text);
}

void TForm1::SbPasteToGridClick()
{
    const QMimeData* clip = QApplication::clipboard()->mimeData();
    if (clip == nullptr || !clip->hasText()) {
        Messages().Information(this, MessageTitle, "There is no text on the Clipboard");
        return;
    }
    auto* grid = qobject_cast<QTableWidget*>(focusWidget());
    // The paste starts from the current cell, so without one it is silently ignored.
    if (grid == nullptr || grid->currentRow() < 0 || grid->currentColumn() < 0)
        return;
    std::vector<TPastedTableCell> cells = PlacePastedTable(
        QApplication::clipboard()->text().toStdString(), grid->currentColumn(), grid->currentRow(),
        grid->columnCount(), grid->rowCount(), PastedTextEnd::MoreThanOneCharacter);
    // Every field must be a number in the user's number format (or empty); a text that is
    // not leaves the table as it was, for a silent 0 dB reference would misrate it.
    for (TPastedTableCell& cell : cells) {
        // Every cell is checked before any is written. The first refusal shows its message and
        // returns, so a paste changes either the whole range or nothing. The flag tells ReadEntry
        // whether the target is the third-octave table.
        ResultsTable::TEntry entry = ResultsTable::ReadEntry(
            cell.Text, cell.Row, cell.Column, units_.DecimalSeparator, grid == SgThirdOctTable, "pasted");
        if (!entry.Refusal.empty()) {
            Messages().Error(this, MessageTitle, QString::fromStdString(entry.Refusal));
            return;
        }
        // The cell keeps ReadEntry's text, not the raw pasted field, so the second loop writes the
        // checked form.
        cell.Text = std::move(entry.Text);
    }
    for (const TPastedTableCell& cell : cells) {
        QTableWidgetItem* item = grid->item(cell.Row, cell.Column);
        // Cells that never had an item get a new centred one, owned by the table through setItem.
        if (item == nullptr) {
            item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            grid->setItem(cell.Row, cell.Column, item);
        }
        item->setText(QString::fromStdString(cell.Text));
    }
}
