/*
 * Builds the settings dialog: bandwidth and criterion groups side by side above a one-item
 * standard group, with OK and Cancel below. ShowFor loads a calculation's values into the groups,
 * and the caller reads the groups back after the dialog closes.
 */
#include "tools/outdoor_indoor_windows/calculator_settings_form.h"

#include "tools/outdoor_indoor_windows/choice_group.h"
#include "widgets/dialog_buttons.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TFmSettings::TFmSettings(QWidget* parent) : QDialog(parent)
{
    setObjectName("FmSettings");
    auto* column = new QVBoxLayout(this);
    RgBandwidth = new TChoiceGroup("RgBandwidth", {"Octave", "1/3 Octave"}, this);
    RgStandard =
        new TChoiceGroup("RgStandard", {"EN 12354/3 Airborne sound insulation against outdoor sound"}, this);
    RgCriteria = new TChoiceGroup("RgCriteria", {"dBA", "NC", "PNC", "NR"}, this);
    auto* groups = new QHBoxLayout;
    groups->addWidget(RgBandwidth, 0, Qt::AlignTop);
    groups->addWidget(RgCriteria, 0, Qt::AlignTop);
    column->addLayout(groups);
    column->addWidget(RgStandard);
    const TClosingButtons buttons = MakeClosingButtons(this, "BbOk", "BbCancel", "OK");
    BbOk = buttons.Accept;
    BbCancel = buttons.Reject;
    column->addLayout(buttons.Row);
}

// The standard argument is not read.
void TFmSettings::ShowFor(std::int32_t bandwidth, std::int32_t, std::uint8_t criterion)
{
    // The bandwidth is used directly as the item index: 0 is "Octave" and 1 is "1/3 Octave".
    RgBandwidth->SetItemIndex(bandwidth);
    // One standard is offered; a calculation read with the other shows it.
    RgStandard->SetItemIndex(0);
    // Criteria are numbered from 4, so 4 shows item 0 (dBA) and 7 shows item 3 (NR).
    RgCriteria->SetItemIndex(static_cast<int>(criterion) - 4);
}
