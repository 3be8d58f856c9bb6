// The rain panel of roofs: natural rain at a rainfall rate, or laboratory rainfall at one
// of four intensities, and the change between the two.

#include "app/page_controls.h"
#include "app/rain_page.h"

#include "app/change_rain_type_dialog.h"
#include "app/controls.h"
#include "app/floor_pages.h"
#include "app/message_box_notifier.h"
#include "app/program_settings.h"
#include "app/typed_entry.h"
#include "widgets/message_box.h"
#include "widgets/named_widget.h"
#include "widgets/qt_text.h"
#include "widgets/shown_numbers.h"

#include "engine/construction.h"
#include "engine/display_units.h"
#include "engine/input_ranges.h"
#include "engine/interface_texts.h"
#include "engine/number_format.h"
#include "engine/rain_records.h"
#include "engine/settings_store.h"

#include "languages/table_helpers.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Settings name that decides whether the rain-type question is shown. The change button writes "1"
// under it the first time it finds the name unset.
constexpr const char* ShowRainTypePrompt = "ShowMessageChangeRainType";

} // namespace

// Builds both arrangements at once and hides the whole panel: the rate row for natural rain, and
// the intensity group and its labels for laboratory rain. SetRainArrangement later picks which
// controls show. The rate field shows 40 until SetRainFallParameters shows the construction's
// rate.
TRainPage::TRainPage(TConstruction& construction, const TDisplayUnits& units, TInterfaceTexts& texts,
                     const TProgramOptions& options, SettingsStore& settings, TPageHost& host, QWidget* parent)
    : QGroupBox(parent), construction_(construction), units_(units), texts_(texts), options_(options),
      settings_(settings), host_(host)
{
    setObjectName("PnRain");
    auto* column = new QVBoxLayout(this);

    GbRain = NewNamed<QGroupBox>("GbRain", this);
    auto* type = new QVBoxLayout(GbRain);
    RainTypeLabel = NewNamed<QLabel>("RainTypeLabel", QString(), GbRain);
    type->addWidget(RainTypeLabel);
    column->addWidget(GbRain);

    auto* rate = new QHBoxLayout;
    RainLabel = NewNamed<QLabel>("RainLabel", "Rainfall rate", this);
    RainRateEdit = NewNamed<QLineEdit>("RainRateEdit", this);
    RainRateEdit->setMaximumWidth(60);
    RainRateEdit->setAlignment(Qt::AlignRight);
    ShowValue(RainRateEdit, "40");
    Rainratelabel = NewNamed<QLabel>("Rainratelabel", "mm/hr", this);
    rate->addWidget(RainLabel);
    rate->addWidget(RainRateEdit);
    rate->addWidget(Rainratelabel);
    rate->addStretch();
    column->addLayout(rate);

    ISORainRateRadioGroup = new TRadioGroup("ISORainRateRadioGroup", 1, this);
    ISORainRateRadioGroup->setTitle("Rainfall");
    ISORainRateRadioGroup->SetItems({"Moderate", "Intense", "Heavy", "Cloudburst"});
    column->addWidget(ISORainRateRadioGroup);
    ISORainLabel = NewNamed<QLabel>("ISORainLabel", QString(), this);
    ISORainLabel->setWordWrap(true);
    column->addWidget(ISORainLabel);
    LBISORainArea = NewNamed<QLabel>("LBISORainArea", QString(), this);
    column->addWidget(LBISORainArea);

    ChangeRainTypeButton = NewNamed<QPushButton>("ChangeRainTypeButton", "Change rain type", this);
    column->addWidget(ChangeRainTypeButton);
    column->addStretch();
    setVisible(false);
}

// Click handlers run through the host's RunGuarded. The default question is bound here and reads
// the rain type at the moment it is asked. A test replaces AskChangeRainType after this call.
void TRainPage::ConnectHandlers()
{
    connect(ISORainRateRadioGroup, &TRadioGroup::ItemClicked, this,
            [this](int item) { host_.RunGuarded([this, item] { ISORainRateRadioGroupClick(item); }); });
    connect(ChangeRainTypeButton, &QPushButton::clicked, this,
            [this] { host_.RunGuarded([this] { ChangeRainTypeButtonClick(); }); });
    AskChangeRainType = [this](QWidget* parent, SettingsStore& settings) {
        return ShowChangeRainTypeDialog(parent, settings, construction_.CurrentRainFall.TypeOfRain, units_,
                                        texts_, options_);
    };
}

void TRainPage::ChangeRainTypeButtonClick()
{
    // An unreadable stored answer counts as asking. An absent setting is first written as "1", so
    // the question shows.
    bool prompt = true;
    if (const auto stored = settings_.Read(ShowRainTypePrompt))
        prompt = ParseBoolean(*stored).value_or(true);
    else
        settings_.Write(ShowRainTypePrompt, "1");
    bool change = true;
    // With the prompt turned off, or with no question function, the type changes without asking.
    if (prompt && AskChangeRainType)
        change = AskChangeRainType(window(), settings_);
    if (!change)
        return;
    TRainFallParameters& rain = construction_.CurrentRainFall;
    // Any type other than NaturalRain, unknown values included, becomes NaturalRain's opposite:
    // only NaturalRain turns into LaboratoryRain, and everything else turns into NaturalRain.
    rain.TypeOfRain = rain.TypeOfRain == NaturalRain ? LaboratoryRain : NaturalRain;
    // The panel is redrawn for the new type before the host recalculates.
    SetRainFallParameters();
    host_.RunCalculation();
}

void TRainPage::SetRainFallParameters()
{
    const TRainFallParameters& rain = construction_.CurrentRainFall;
    SetRainArrangement();
    ISORainRateRadioGroup->SetItemIndex(rain.ISORainIntensity);
    // The rate is kept in the stored unit and shown multiplied by the display factor. With a
    // factor of 2, a stored 20 shows as 40, and GatherRainInputs divides a typed 40 back to 20.
    ShowValue(RainRateEdit,
              ShownFixedText(rain.RainfallRate * units_.RainfallRateFactor, 15, 1, units_.DecimalSeparator));
    ChooseCurrentPowerLevelTitle(texts_, rain.RainOutPut);
    SetLaboratoryRainfall(construction_.LaboratoryRainDrops, rain.ISORainIntensity);
}

void TRainPage::SetRainArrangement()
{
    const std::uint8_t typeOfRain = construction_.CurrentRainFall.TypeOfRain;
    // Only the two known types change what is shown. Any other value leaves the controls and the
    // type label as they were.
    if (typeOfRain == NaturalRain) {
        RainTypeLabel->setText(Q(texts_.txtNaturalRain));
        for (QWidget* w : std::initializer_list<QWidget*>{RainLabel, RainRateEdit, Rainratelabel})
            w->setVisible(true);
        ISORainRateRadioGroup->setVisible(false);
        LBISORainArea->setVisible(false);
    } else if (typeOfRain == LaboratoryRain) {
        RainTypeLabel->setText(Q(texts_.txtLaboratoryRainfallISO14018));
        for (QWidget* w : std::initializer_list<QWidget*>{RainLabel, RainRateEdit, Rainratelabel})
            w->setVisible(false);
        LBISORainArea->setVisible(true);
        ISORainRateRadioGroup->setVisible(true);
    }
}

void TRainPage::StartRoofRain()
{
    TRainFallParameters& rain = construction_.CurrentRainFall;
    // Acts only on natural rain whose rate is zero or less. A laboratory rain, or a natural rain
    // that already has a rate, is kept.
    if (rain.TypeOfRain != NaturalRain || rain.RainfallRate > 0)
        return;
    // Only the rate and the intensity are taken from freshly initialised parameters; the rain type
    // and the output stay as they are.
    TRainFallParameters defaults;
    InitRainFallParameters(defaults);
    rain.RainfallRate = defaults.RainfallRate;
    rain.ISORainIntensity = defaults.ISORainIntensity;
    SetRainFallParameters();
}

void TRainPage::ISORainRateRadioGroupClick(int item)
{
    // The construction's intensity is not set here; GatherRainInputs copies it from the group's
    // selected index.
    SetLaboratoryRainfall(construction_.LaboratoryRainDrops, item);
    host_.RunCalculation();
}

void TRainPage::GatherRainInputs()
{
    const char separator = units_.DecimalSeparator;
    TRainFallParameters& rain = construction_.CurrentRainFall;
    if (ValueEdited(RainRateEdit)) {
        if (const auto rate = ReadTypedEntry(window(), RainRateEdit, true, separator)) {
            // Typed values are in display units, so dividing by the factor returns the stored
            // unit. The accepted text is recorded as the field's "ShownValue" property.
            rain.RainfallRate = *rate / units_.RainfallRateFactor;
            RainRateEdit->setProperty("ShownValue", RainRateEdit->text());
        } else {
            // Not a number: the rain keeps its rate, and the field shows it again.
            ShowValue(RainRateEdit,
                      ShownFixedText(rain.RainfallRate * units_.RainfallRateFactor, 15, 1, separator));
        }
    }
    // An index below zero means nothing is selected, and the stored intensity then stays.
    if (ISORainRateRadioGroup->ItemIndex() >= 0)
        rain.ISORainIntensity = ISORainRateRadioGroup->ItemIndex();
    // No rain falls upwards: a project file keeps no negative rate.
    if (!(rain.RainfallRate >= InputRange::RainfallRate.Lowest)) {
        // Also reached for a NaN rate, because the negated >= test is true for NaN. The rate is
        // then set to the lowest allowed value.
        Messages().Information(window(), MessageTitle, Q(texts_.txtRainfall) + " >= 0");
        rain.RainfallRate = InputRange::RainfallRate.Lowest;
        ShowValue(RainRateEdit, ShownFixedText(0, 15, 1, separator));
    }
    // Checked after the lower limit, so the rate always ends within the range. The message and the
    // field both give the maximum in display units.
    if (rain.RainfallRate > MaximumRainfallRate) {
        const QString maximum =
            ShownFixedText(MaximumRainfallRate * units_.RainfallRateFactor, 15, 1, separator);
        Messages().Information(window(), MessageTitle, Q(texts_.txtRainfall) + " <= " + maximum);
        rain.RainfallRate = MaximumRainfallRate;
        ShowValue(RainRateEdit, maximum);
    }
    // The laboratory description is rebuilt on every gather from the drops, whatever rain type is
    // chosen. Rate and velocity are rounded to whole numbers in display units. The drop diameter
    // uses the length factor and is labelled with the thickness unit.
    const TRainDrops& drops = construction_.LaboratoryRainDrops;
    ISORainLabel->setText(
        Q(texts_.txtLaboratoryRainfallISO14018) + "\n" + Q(texts_.txtRainfall) + " " +
        ShownFixedText(std::nearbyint(drops.Rate * units_.RainfallRateFactor), 15, 0, separator) + " " +
        Q(texts_.txtUnitRainfallRate) + "\n" + Q(texts_.txtRainVelocity) + " " +
        ShownFixedText(std::nearbyint(drops.Velocity * units_.VelocityFactor), 15, 0, separator) + " " +
        Q(texts_.txtUnitVelocity) + "\n" + Q(texts_.txtDropDiameter) + " " +
        ShownFixedText(drops.Diameter * units_.LengthFactor, 15, 1, separator) + " " +
        Q(texts_.txtUnitThickness));
}

void TRainPage::ShowUnits()
{
    // Only the rate's unit label depends on the units. The shown values are converted when
    // SetRainFallParameters or GatherRainInputs shows them.
    Rainratelabel->setText(Q(texts_.txtUnitRainfallRate));
}
