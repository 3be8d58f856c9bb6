/*
 * A dialog that turns an A-weighted level and a chosen standard source spectrum into levels per
 * band, shown in a two-row grid: row 0 holds band labels and the overall heading, row 1 the chosen
 * name, the band levels and the overall level. Editing the level, changing the spectrum or
 * pressing Calc all run Calculate, whose exceptions become an error message. PrepareFor rebuilds
 * the grid for a bandwidth and must run before Calculate is relied on after the bandwidth changes,
 * since both read bandwidth_. The up and down buttons step position_, which Calculate keeps in
 * line with whole levels typed by hand.
 */
#include "tools/outdoor_indoor_windows/source_spectrum_form.h"

#include "tools/outdoor_indoor_windows/grid_numbers.h"
#include "widgets/dialog_buttons.h"
#include "widgets/message_box.h"

#include "tools/outdoor_indoor/band_columns.h"
#include "tools/outdoor_indoor/source_spectra.h"

#include "engine/display_units.h"
#include "engine/engine_error.h"
#include "engine/frequency_bands.h"
#include "engine/interface_texts.h"
#include "widgets/named_widget.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Column 0 holds text, so only columns from 1 are right-aligned; cells not yet created are
// skipped, which is why this runs again after each fill.
void AlignNumbers(QTableWidget& grid)
{
    for (int row = 0; row < grid.rowCount(); ++row)
        for (int c = 1; c < grid.columnCount(); ++c)
            if (QTableWidgetItem* item = grid.item(row, c))
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

} // namespace

TFmSourceSpectrumcalculator::TFmSourceSpectrumcalculator(const TInterfaceTexts& texts,
                                                         const TDisplayUnits& units, QWidget* parent)
    : QDialog(parent), texts_(texts), units_(units)
{
    setObjectName("FmSourceSpectrumcalculator");
    auto* column = new QVBoxLayout(this);
    Panel1 = NewNamed<QGroupBox>("Panel1", this);
    auto* row = new QHBoxLayout(Panel1);
    CbSourceSpectrum = NewNamed<QComboBox>("CbSourceSpectrum", Panel1);
    for (std::string_view name : SourceSpectrumNames)
        CbSourceSpectrum->addItem(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    // No spectrum is chosen at first, so Calculate receives index −1.
    CbSourceSpectrum->setCurrentIndex(-1);
    LbAWtdLevel = NewNamed<QLabel>("LbAWtdLevel", Panel1);
    // The starting text matches the starting position_ of 65.
    LE_AWtdLevel = NewNamed<QLineEdit>("LE_AWtdLevel", "65", Panel1);
    LE_AWtdLevel->setMaximumWidth(70);
    LbAWtdLevel->setBuddy(LE_AWtdLevel);
    auto* upDown = new QVBoxLayout;
    upDown->setSpacing(0);
    UpDnLevelUp = NewNamed<QToolButton>("UpDnLevelUp", Panel1);
    UpDnLevelUp->setArrowType(Qt::UpArrow);
    UpDnLevelDown = NewNamed<QToolButton>("UpDnLevelDown", Panel1);
    UpDnLevelDown->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {UpDnLevelUp, UpDnLevelDown})
        b->setFixedSize(18, 12);
    upDown->addWidget(UpDnLevelUp);
    upDown->addWidget(UpDnLevelDown);
    BBcalc = NewNamed<QPushButton>("BBcalc", Panel1);
    row->addWidget(CbSourceSpectrum, 1);
    row->addSpacing(12);
    row->addWidget(LbAWtdLevel);
    row->addWidget(LE_AWtdLevel);
    row->addLayout(upDown);
    row->addSpacing(12);
    row->addWidget(BBcalc);
    column->addWidget(Panel1);

    // The column count set here is replaced in PrepareFor.
    SgSourceSpectrum = NewNamed<QTableWidget>("SgSourceSpectrum", 2, 9, this);
    SgSourceSpectrum->horizontalHeader()->hide();
    SgSourceSpectrum->verticalHeader()->hide();
    SgSourceSpectrum->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SgSourceSpectrum->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SgSourceSpectrum->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->addWidget(SgSourceSpectrum);

    const TClosingButtons buttons = MakeClosingButtons(this, "BbClose", "BbCancel");
    BbClose = buttons.Accept;
    BbCancel = buttons.Reject;
    column->addLayout(buttons.Row);

    // Shared by all three triggers so a failed calculation is reported in a message box instead of
    // leaving the slot by an exception.
    auto calculate = [this] {
        try {
            Calculate();
        } catch (const std::exception& error) {
            Messages().Error(this, "Orvel", QString::fromUtf8(error.what()));
        }
    };
    // textChanged also fires when Step writes the field, which is how the buttons recalculate.
    connect(LE_AWtdLevel, &QLineEdit::textChanged, this, calculate);
    connect(CbSourceSpectrum, &QComboBox::currentIndexChanged, this, calculate);
    connect(BBcalc, &QPushButton::clicked, this, calculate);
    connect(UpDnLevelUp, &QToolButton::clicked, this, [this] { Step(1); });
    connect(UpDnLevelDown, &QToolButton::clicked, this, [this] { Step(-1); });
    // Lays the grid out for bandwidth 0 and fills row 1 once from the starting level.
    PrepareFor(0);
}

void TFmSourceSpectrumcalculator::Step(int direction)
{
    // Held between 0 and 140: 140 plus one stays 140, 0 minus one stays 0.
    position_ = std::clamp(position_ + direction, 0, 140);
    LE_AWtdLevel->setText(QString::number(position_)); // recalculates
}

void TFmSourceSpectrumcalculator::PrepareFor(std::int32_t bandwidth)
{
    bandwidth_ = bandwidth;
    const TBandColumns columns = BandColumnsFor(bandwidth);
    const bool thirds = bandwidth == ThirdOctaveBands;
    SgSourceSpectrum->clearContents();
    // One label column before the bands and one overall column after them.
    SgSourceSpectrum->setColumnCount(columns.Count() + 2);
    const QFontMetrics metrics = SgSourceSpectrum->fontMetrics();
    int labelWidth = 120;
    // Row 1 column 0 shows the chosen spectrum's name, so the column is at least 120 px and is
    // widened to the longest name plus 12 px.
    for (int i = 0; i < CbSourceSpectrum->count(); ++i)
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(CbSourceSpectrum->itemText(i)) + 12);
    // One-third octave columns are narrow, at least 30 px or the width of "100.0" plus 10; octave
    // columns are a fixed 60 px.
    const int bandWidth = thirds ? std::max(30, metrics.horizontalAdvance("100.0") + 10) : 60;
    // An empty table entry falls back to "Overall".
    const QString overall = QString::fromStdString(texts_.txtOverall.empty() ? "Overall" : texts_.txtOverall);
    const int overallWidth = std::max(60, metrics.horizontalAdvance(overall) + 14);
    SgSourceSpectrum->setColumnWidth(0, labelWidth);
    for (int c = columns.First; c <= columns.Last; ++c) {
        SgSourceSpectrum->setColumnWidth(c, bandWidth);
        const int band = columns.Band(c);
        const std::string_view label = thirds ? ThirdOctaveLabels[static_cast<std::size_t>(band + 3)]
                                              : OctaveLabels[static_cast<std::size_t>(band)];
        SetCellText(*SgSourceSpectrum, c, 0,
                    QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size())));
    }
    SgSourceSpectrum->setColumnWidth(columns.Last + 1, overallWidth);
    SetCellText(*SgSourceSpectrum, columns.Last + 1, 0, overall);
    AlignNumbers(*SgSourceSpectrum);
    const int rowHeight = metrics.height() + 8;
    SgSourceSpectrum->verticalHeader()->setDefaultSectionSize(rowHeight);
    // Scroll bars are off and headers hidden, so the grid is sized to exactly its column widths
    // and two rows plus the frame on each side.
    SgSourceSpectrum->setFixedSize(labelWidth + columns.Count() * bandWidth + overallWidth +
                                       2 * SgSourceSpectrum->frameWidth(),
                                   2 * rowHeight + 2 * SgSourceSpectrum->frameWidth());
    try {
        Calculate();
    } catch (const std::exception&) {
        // The level field is reported when the user next changes it.
    }
    // Runs after the grid's new fixed size so the dialog grows or shrinks with the bandwidth.
    adjustSize();
}

void TFmSourceSpectrumcalculator::Calculate()
{
    const double level = CellValue(LE_AWtdLevel->text(), units_.DecimalSeparator);
    const int choice = CbSourceSpectrum->currentIndex();
    const TSourceLevels source = SourceLevels(level, choice, bandwidth_);
    const TBandColumns columns = BandColumnsFor(bandwidth_);
    // Index maps a grid column to its place in the source's levels.
    for (int c = columns.First; c <= columns.Last; ++c)
        SetCellText(*SgSourceSpectrum, c, 1,
                    CellNumber(source.Levels[columns.Index(c)], 1, units_.DecimalSeparator));
    // The name cell is blank while no spectrum is chosen.
    SetCellText(*SgSourceSpectrum, 0, 1, choice >= 0 ? CbSourceSpectrum->currentText() : QString());
    SetCellText(*SgSourceSpectrum, columns.Last + 1, 1,
                CellNumber(source.Overall, 1, units_.DecimalSeparator));
    AlignNumbers(*SgSourceSpectrum);
    // Only whole finite levels move the buttons' position: typing 72 makes Up give 73, typing 200
    // gives 140, and typing 72.5 leaves the previous position, so Up steps from there and
    // overwrites the field.
    if (std::isfinite(level) && level == std::trunc(level))
        position_ = std::clamp(static_cast<int>(level), 0, 140);
}
