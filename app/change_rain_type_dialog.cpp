/*
 * Asks whether the roof's rain type should toggle between natural rain and laboratory rainfall,
 * and stores whether that question is asked at all. ConfirmRainTypeChange reads the stored flag
 * first and builds the dialog only when the flag reads true. ShowChangeRainTypeDialog then builds
 * the dialog, fills its texts with FormActivate, applies the language texts, runs it and returns
 * Confirmed. confirmed_ starts true and only "Do not change" sets it false, so closing the window
 * any other way still confirms the change. The checkbox writes the setting the moment it is
 * clicked, whatever button ends the dialog.
 */
#include "app/change_rain_type_dialog.h"

#include "app/controls.h"
#include "app/language_switch.h"
#include "app/program_settings.h"

#include "engine/display_units.h"
#include "engine/interface_texts.h"
#include "engine/rain_records.h"
#include "engine/settings_store.h"
#include "widgets/dialog_buttons.h"
#include "widgets/named_widget.h"
#include "widgets/program_title.h"
#include "widgets/qt_text.h"
#include "widgets/shown_numbers.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr double LaboratoryRainArea = 1.625; // m², the wetted area of the laboratory method

// Flags go into the settings store as "1" or "0"; ConfirmRainTypeChange reads them back with
// ParseBoolean.
std::string BoolText(bool value)
{
    return value ? "1" : "0";
}

} // namespace

TFmChangeRainType::TFmChangeRainType(SettingsStore& settings, const TInterfaceTexts& texts, QWidget* parent)
    : QDialog(parent), settings_(settings), texts_(texts)
{
    setObjectName("FmChangeRainType");
    setModal(true);
    resize(481, 187);

    ConfirmChangeRainTypeLabel = NewNamed<QLabel>("ConfirmChangeRainTypeLabel", this);
    ConfirmChangeRainTypeLabel2 = NewNamed<QLabel>("ConfirmChangeRainTypeLabel2", this);
    ConfirmChangeRainTypeLabel2->setWordWrap(true);
    AlwaysShowCheckBox = NewNamed<QCheckBox>("AlwaysShowCheckBox", this);
    CheckBoxAdditionalNote = NewNamed<QLabel>("CheckBoxAdditionalNote", this);
    ChangeRainButton = NewNamed<QPushButton>("ChangeRainButton", "Change", this);
    // Enter presses "Change", so the default answer lets the rain type change.
    ChangeRainButton->setDefault(true);
    DontChangeRainButton = NewNamed<QPushButton>("DontChangeRainButton", "Do not change", this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ConfirmChangeRainTypeLabel);
    layout->addWidget(ConfirmChangeRainTypeLabel2);
    layout->addStretch();
    layout->addWidget(AlwaysShowCheckBox);
    layout->addWidget(CheckBoxAdditionalNote);
    layout->addLayout(RightAlignedRow({ChangeRainButton, DontChangeRainButton}));

    // The checkbox is wired to clicked, not toggled, so the setChecked in FormActivate stores
    // nothing; only a user's click writes the setting.
    connect(ChangeRainButton, &QPushButton::clicked, this, [this] { ChangeRainButtonClick(); });
    connect(DontChangeRainButton, &QPushButton::clicked, this, [this] { DontChangeRainButtonClick(); });
    connect(AlwaysShowCheckBox, &QCheckBox::clicked, this, [this] { AlwaysShowCheckBoxClick(); });
}

void TFmChangeRainType::FormActivate(std::uint8_t typeOfRain, const TDisplayUnits& units)
{
    const TInterfaceTexts& t = texts_;
    // `typeOfRain` is the current type: natural rain now means the question is about switching to
    // laboratory rainfall, so the note quotes the laboratory's wetted area. With an area factor of
    // 1 the area stays 1.625.
    if (typeOfRain == NaturalRain) {
        // The laboratory area in the displayed unit of area (m² or ft²).
        const double area = LaboratoryRainArea * units.AreaFactor();
        ConfirmChangeRainTypeLabel->setText(Q(t.txtWouldLikeChangeLaboratoryRainfall));
        ConfirmChangeRainTypeLabel2->setText(Q(t.txtRainTypeNote) +
                                             FiniteFixedText(area, 5, 2, units.DecimalSeparator) +
                                             Q(t.txtUnitArea) + ".");
    } else {
        ConfirmChangeRainTypeLabel->setText(Q(t.txtWouldLikeChangeNaturalRain));
        ConfirmChangeRainTypeLabel2->setText(Q(t.txtNaturalRainComprisesRangeDifferentDrop));
    }
    AlwaysShowCheckBox->setText(Q(t.txtAlwaysShowMessage));
    // Each showing checks the box again and enables "Do not change", because an earlier unchecking
    // disabled that button.
    AlwaysShowCheckBox->setChecked(true);
    DontChangeRainButton->setEnabled(true);
    CheckBoxAdditionalNote->setText(Q(t.txtUncheckHideMessageChangeRainType));
    setWindowTitle(ProgramTitle());
}

void TFmChangeRainType::ChangeRainButtonClick()
{
    confirmed_ = true;
    accept();
}

void TFmChangeRainType::DontChangeRainButtonClick()
{
    confirmed_ = false;
    reject();
}

// Unchecking stores "0", so later changes skip the dialog. It also disables "Do not change" and
// forces confirmed_ to true. Checking the box again stores "1" and enables the button, but leaves
// confirmed_ true.
void TFmChangeRainType::AlwaysShowCheckBoxClick()
{
    const bool show = AlwaysShowCheckBox->isChecked();
    settings_.Write(ShowMessageChangeRainTypeSetting, BoolText(show));
    DontChangeRainButton->setEnabled(show);
    if (!show)
        confirmed_ = true;
}

bool ShowChangeRainTypeDialog(QWidget* parent, SettingsStore& settings, std::uint8_t typeOfRain,
                              const TDisplayUnits& units, const TInterfaceTexts& texts,
                              const TProgramOptions& options, const ShowRainTypeDialog& show)
{
    // The dialog lives on the stack and ends when this function returns; all its widgets are its
    // children.
    TFmChangeRainType dialog(settings, texts, parent);
    dialog.FormActivate(typeOfRain, units);
    SetLanguageWindowTexts(&dialog, texts, options);
    // A non-empty `show` replaces the modal exec, so a caller can run the prepared dialog its own
    // way. The answer is still read from Confirmed afterwards.
    if (show)
        show(dialog);
    else
        dialog.exec();
    // The result comes from confirmed_, not from exec's return code, so closing with the title bar
    // or Escape counts as a confirmed change.
    return dialog.Confirmed();
}

bool ConfirmRainTypeChange(QWidget* parent, SettingsStore& settings, std::uint8_t typeOfRain,
                           const TDisplayUnits& units, const TInterfaceTexts& texts,
                           const TProgramOptions& options, const ShowRainTypeDialog& show)
{
    // Asking is the default. A stored value that ParseBoolean cannot read also means asking, and a
    // missing setting is written as "1" so later reads find it.
    bool ask = true;
    if (const auto stored = settings.Read(ShowMessageChangeRainTypeSetting))
        ask = ParseBoolean(*stored).value_or(true);
    else
        settings.Write(ShowMessageChangeRainTypeSetting, BoolText(true));
    // When asking is switched off, no window appears and the change goes ahead.
    return ask ? ShowChangeRainTypeDialog(parent, settings, typeOfRain, units, texts, options, show) : true;
}
