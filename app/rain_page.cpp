// The rain panel of roofs: natural rain at a rainfall rate, or laboratory rainfall at one
// of four intensities, and the change between the two.

#include "app/controls.h"
#include "app/floor_pages.h"
#include "app/main_window.h"
#include "widgets/message_box.h"
#include "widgets/qt_text.h"
#include "app/message_box_notifier.h"
#include "app/program_settings.h"

#include "engine/display_units.h"
#include "engine/interface_texts.h"
#include "engine/number_format.h"
#include "engine/rain_records.h"
#include "engine/settings_store.h"
#include "engine/text_helpers.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

QString Fixed(double value, int decimals)
{
    return QString::fromStdString(FormatFixed(value, 15, decimals, LocaleDecimalSeparator));
}

QLabel* MakeLabel(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

constexpr const char* ShowRainTypePrompt = "ShowMessageChangeRainType";

} // namespace

QWidget* TForm1::BuildRainPanel()
{
    PnRain = new QGroupBox;
    PnRain->setObjectName("PnRain");
    auto* column = new QVBoxLayout(PnRain);

    GbRain = new QGroupBox(PnRain);
    GbRain->setObjectName("GbRain");
    auto* type = new QVBoxLayout(GbRain);
    RainTypeLabel = MakeLabel("RainTypeLabel", QString(), GbRain);
    type->addWidget(RainTypeLabel);
    column->addWidget(GbRain);

    auto* rate = new QHBoxLayout;
    RainLabel = MakeLabel("RainLabel", "Rainfall rate", PnRain);
    RainRateEdit = new QLineEdit(PnRain);
    RainRateEdit->setObjectName("RainRateEdit");
    RainRateEdit->setMaximumWidth(60);
    RainRateEdit->setAlignment(Qt::AlignRight);
    ShowValue(RainRateEdit, "40");
    Rainratelabel = MakeLabel("Rainratelabel", "mm/hr", PnRain);
    rate->addWidget(RainLabel);
    rate->addWidget(RainRateEdit);
    rate->addWidget(Rainratelabel);
    rate->addStretch();
    column->addLayout(rate);

    ISORainRateRadioGroup = new TRadioGroup("ISORainRateRadioGroup", 1, PnRain);
    ISORainRateRadioGroup->setTitle("Rainfall");
    ISORainRateRadioGroup->SetItems({"Moderate", "Intense", "Heavy", "Cloudburst"});
    column->addWidget(ISORainRateRadioGroup);
    ISORainLabel = MakeLabel("ISORainLabel", QString(), PnRain);
    ISORainLabel->setWordWrap(true);
    column->addWidget(ISORainLabel);
    LBISORainArea = MakeLabel("LBISORainArea", QString(), PnRain);
    column->addWidget(LBISORainArea);

    ChangeRainTypeButton = new QPushButton("Change rain type", PnRain);
    ChangeRainTypeButton->setObjectName("ChangeRainTypeButton");
    column->addWidget(ChangeRainTypeButton);
    column->addStretch();
    PnRain->setVisible(false);
    return PnRain;
}

void TForm1::ChangeRainTypeButtonClick()
{
    bool prompt = true;
    if (const auto stored = settings_.Read(ShowRainTypePrompt))
        prompt = ParseBoolean(*stored).value_or(true);
    else
        settings_.Write(ShowRainTypePrompt, "1");
    bool change = true;
    if (prompt && AskChangeRainType)
        change = AskChangeRainType(this, settings_);
    if (!change)
        return;
    TRainFallParameters& rain = Construction.CurrentRainFall;
    rain.TypeOfRain = rain.TypeOfRain == NaturalRain ? LaboratoryRain : NaturalRain;
    SetRainFallParameters();
    Calculate();
}

void TForm1::SetRainFallParameters()
{
    const TRainFallParameters& rain = Construction.CurrentRainFall;
    SetRainArrangement();
    ISORainRateRadioGroup->SetItemIndex(rain.ISORainIntensity);
    ShowValue(RainRateEdit, Fixed(rain.RainfallRate * units_.RainfallRateFactor, 1));
    switch (rain.RainOutPut) {
    case 0:
        texts_.txtCurrentPowerLevelTitle = texts_.txtSoundIntensityLevelDB;
        break;
    case 1:
        texts_.txtCurrentPowerLevelTitle = texts_.txtSoundPowerLevelInputDB;
        break;
    case 2:
        texts_.txtCurrentPowerLevelTitle = texts_.txtSoundPowerLevelOutputDB;
        break;
    case 3:
        texts_.txtCurrentPowerLevelTitle = texts_.txtSoundPressureLevelLprevDB;
        break;
    default:
        break;
    }
    SetLaboratoryRainfall(Construction.LaboratoryRainDrops, rain.ISORainIntensity);
}

void TForm1::SetRainArrangement()
{
    const std::uint8_t typeOfRain = Construction.CurrentRainFall.TypeOfRain;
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

void TForm1::StartRoofRain()
{
    TRainFallParameters& rain = Construction.CurrentRainFall;
    if (rain.TypeOfRain != NaturalRain || rain.RainfallRate > 0)
        return;
    TRainFallParameters defaults;
    InitRainFallParameters(defaults);
    rain.RainfallRate = defaults.RainfallRate;
    rain.ISORainIntensity = defaults.ISORainIntensity;
    SetRainFallParameters();
}

void TForm1::ISORainRateRadioGroupClick(int item)
{
    SetLaboratoryRainfall(Construction.LaboratoryRainDrops, item);
    Calculate();
}

void TForm1::GatherRainInputs()
{
    TRainFallParameters& rain = Construction.CurrentRainFall;
    if (ValueEdited(RainRateEdit)) {
        rain.RainfallRate = FractionTextToFloat(RainRateEdit->text().toStdString(), LocaleDecimalSeparator) /
                            units_.RainfallRateFactor;
        RainRateEdit->setProperty("ShownValue", RainRateEdit->text());
    }
    if (ISORainRateRadioGroup->ItemIndex() >= 0)
        rain.ISORainIntensity = ISORainRateRadioGroup->ItemIndex();
    // No rain falls upwards: a project file keeps no negative rate.
    if (!(rain.RainfallRate >= InputRange::RainfallRate.Lowest)) {
        Messages().Information(this, MessageTitle, Q(texts_.txtRainfall) + " >= 0");
        rain.RainfallRate = InputRange::RainfallRate.Lowest;
        ShowValue(RainRateEdit, Fixed(0, 1));
    }
    if (rain.RainfallRate > MaximumRainfallRate) {
        Messages().Information(this, MessageTitle,
                               Q(texts_.txtRainfall) +
                                   " <= " + Fixed(MaximumRainfallRate * units_.RainfallRateFactor, 1));
        rain.RainfallRate = MaximumRainfallRate;
        ShowValue(RainRateEdit, Fixed(MaximumRainfallRate * units_.RainfallRateFactor, 1));
    }
    const TRainDrops& drops = Construction.LaboratoryRainDrops;
    ISORainLabel->setText(
        Q(texts_.txtLaboratoryRainfallISO14018) + "\n" + Q(texts_.txtRainfall) + " " +
        Fixed(std::nearbyint(drops.Rate * units_.RainfallRateFactor), 0) + " " +
        Q(texts_.txtUnitRainfallRate) + "\n" + Q(texts_.txtRainVelocity) + " " +
        Fixed(std::nearbyint(drops.Velocity * units_.VelocityFactor), 0) + " " +
        Q(texts_.txtUnitVelocity) + "\n" + Q(texts_.txtDropDiameter) + " " +
        Fixed(drops.Diameter * units_.LengthFactor, 1) + " " + Q(texts_.txtUnitThickness));
}
