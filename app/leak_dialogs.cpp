/*
 * Builds one properties dialog for both leak kinds, an aperture with three positions or a slit
 * with two, whose control names come from the kind's name table. Formactivate loads working copies
 * of the leakage parameters and the Mechel record into the fields. ShowModel enables or greys the
 * Mechel controls by the leak model that model_ reports at that moment. Formclose reads the fields
 * back and accepts, and EditLeak runs the dialog on a construction and, after OK, copies only the
 * edited fields into it.
 */
#include "app/leak_dialogs.h"

#include "app/controls.h"
#include "app/dialog_fields.h"
#include "app/material_value_checks.h"
#include "app/element_dialog_texts.h"

#include "engine/display_units.h"
#include "engine/input_ranges.h"
#include "engine/interface_texts.h"
#include "engine/leak_models.h"
#include "engine/loaded_lists.h"
#include "widgets/named_widget.h"
#include "widgets/qt_text.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

// The settings dialog's page of the leak models: Calculation, then Leaks.
constexpr int CalculationPage = 0;
constexpr int LeaksPage = 2;

// Items of the sealed group.
constexpr int SealedItem = 0;
constexpr int UnsealedItem = 1;

// The names a leak kind gives its controls.
struct LeakControlNames {
    // Object names for one leak kind's window and controls; the two tables differ only in these
    // names, so the same code builds either dialog.
    const char* Window;
    const char* Position;
    const char* MechelBox;
    const char* Sealed;
    const char* AbsorberCaption;
    const char* Absorber;
    const char* Settings;
    const char* Ok;
    const char* Cancel;
};
constexpr LeakControlNames ApertureNames = {"Apertureform",
                                            "Apositionradiogroup",
                                            "Amechelbox",
                                            "aperturesealedradiogroup",
                                            "apertureabsorptiondescription",
                                            "CBApertureabsorber",
                                            "ApertureSettingsSB",
                                            "ApertureOKbtn",
                                            "ApertureCancelbtn"};
constexpr LeakControlNames SlitNames = {"Slitform",
                                        "Spositionradiogroup",
                                        "Smechelbox",
                                        "Slitsealedradiogroup",
                                        "Slitabsorptiondescription",
                                        "CBSlitabsorber",
                                        "SlitSettingsSB",
                                        "SlitOKbtn",
                                        "SlitCancelbtn"};

} // namespace

TLeakDialog::TLeakDialog(LeakKind kind, std::function<std::uint8_t()> model, TDialogServices services,
                         const TLoadedLists& lists, const TInterfaceTexts& texts,
                         const TProgramOptions& options, QWidget* parent)
    : QDialog(parent), kind_(kind), model_(std::move(model)), services_(std::move(services)), lists_(lists),
      texts_(texts)
{
    const LeakControlNames& names = kind == LeakKind::Aperture ? ApertureNames : SlitNames;
    setObjectName(names.Window);
    setWindowTitle(kind == LeakKind::Aperture ? "Aperture properties" : "Slit properties");

    PositionGroup = new TRadioGroup(names.Position, 1, this);
    PositionGroup->setTitle(kind == LeakKind::Aperture ? "Aperture position in wall"
                                                       : "Slit position in wall");
    // Slits have no Corner position, so a slit's position index is 0 or 1.
    if (kind == LeakKind::Aperture)
        PositionGroup->SetItems({"Middle", "Edge", "Corner"});
    else
        PositionGroup->SetItems({"Middle", "Edge"});

    MechelBox = NewNamed<QGroupBox>(names.MechelBox, "Mechel model properties", this);
    auto* grid = new QGridLayout(MechelBox);
    SealedGroup = new TRadioGroup(names.Sealed, 2, MechelBox);
    SealedGroup->SetItems({"Sealed", "Unsealed"});
    grid->addWidget(SealedGroup, 0, 0, 1, 3);
    // Builds one mass row in grid row `row`: a caption, an edit at most 80 pixels wide and a unit
    // label, whose text is left empty here and filled by Formactivate from the interface texts.
    auto mass = [&](int row, const char* labelName, const char* editName, QLabel*& label, QLineEdit*& edit,
                    QLabel*& unit, const QString& caption) {
        label = NewNamed<QLabel>(labelName, caption, MechelBox);
        edit = NewNamed<QLineEdit>(editName, MechelBox);
        edit->setMaximumWidth(80);
        label->setBuddy(edit);
        unit = new QLabel(MechelBox);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        grid->addWidget(unit, row, 2);
    };
    mass(1, "Massonelabel", "massoneedit", Massonelabel, massoneedit, MassOneUnit, "Mass side 1");
    mass(2, "Masstwolabel", "masstwoedit", Masstwolabel, masstwoedit, MassTwoUnit, "Mass side 2");
    AbsorberCaption = NewNamed<QLabel>(names.AbsorberCaption, "Cavity absorption", MechelBox);
    AbsorberList = NewNamed<QComboBox>(names.Absorber, MechelBox);
    AbsorberList->setMinimumContentsLength(24);
    AbsorberList->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    AbsorberCaption->setBuddy(AbsorberList);
    grid->addWidget(AbsorberCaption, 3, 0, 1, 3);
    // The absorber list spans four columns against the three of the rows above, and column 3 takes
    // the spare width, so the list can grow wider than the mass edits.
    grid->addWidget(AbsorberList, 4, 0, 1, 4);
    grid->setColumnStretch(3, 1);

    SettingsButton = NewNamed<QToolButton>(names.Settings, this);
    SettingsButton->setText(QString::fromUtf8("\u2699"));
    SettingsButton->setToolTip("Settings");
    OkButton = NewNamed<QPushButton>(names.Ok, "OK", this);
    OkButton->setDefault(true);
    CancelButton = NewNamed<QPushButton>(names.Cancel, "Cancel", this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(SettingsButton);
    buttons->addStretch();
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);

    auto* column = new QVBoxLayout(this);
    column->addWidget(PositionGroup);
    column->addWidget(MechelBox);
    column->addStretch();
    column->addLayout(buttons);

    // Clicking either sealed item re-runs ShowModel, which enables the mass rows only for Sealed.
    connect(SealedGroup, &TRadioGroup::ItemClicked, this, [this] { SealedClick(); });
    connect(SettingsButton, &QToolButton::clicked, this, [this] { SettingsClick(); });
    // OK goes through Formclose, which may refuse a value and leave the dialog open; Cancel
    // rejects at once with nothing stored.
    connect(OkButton, &QPushButton::clicked, this, [this] { Formclose(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    ApplyElementDialogTexts(this, texts_, options);
}

void TLeakDialog::Formactivate(const TLeakageParameters& leak, const TMechelApertureRecord& mechel)
{
    const char separator = services_.Units.DecimalSeparator;
    // Both records are copies, so Cancel leaves the caller's untouched; the fields then show the
    // copies in display units.
    Leak = leak;
    Mechel = mechel;
    const QString unit = Q(texts_.txtUnitSurfaceMass).trimmed();
    MassOneUnit->setText(unit);
    MassTwoUnit->setText(unit);
    // The absorbers of the list; the last of the infill's name is chosen, or the first.
    AbsorberList->clear();
    int chosen = 0;
    // AbsorbersLast is the inclusive last index; each item stores its list index as item data,
    // which Formclose reads back. With no absorbers listed the list stays empty and no item is
    // chosen.
    for (int i = 0; i <= lists_.AbsorbersLast; ++i) {
        const std::string& description = lists_.Absorbers[static_cast<std::size_t>(i)].Description;
        AbsorberList->addItem(Q(description), i);
        if (description == Mechel.Infill.Description)
            chosen = i;
    }
    if (AbsorberList->count() > 0)
        AbsorberList->setCurrentIndex(chosen);
    // Masses are kept in SI units and multiplied by SurfaceMassFactor for display; Formclose reads
    // them back with a check built on the same factor.
    massoneedit->setText(ShownGeneralText(Mechel.Mass1 * services_.Units.SurfaceMassFactor, 15, separator));
    masstwoedit->setText(ShownGeneralText(Mechel.Mass2 * services_.Units.SurfaceMassFactor, 15, separator));
    // Leak holds both kinds' positions; the dialog shows only its own kind's.
    PositionGroup->SetItemIndex(kind_ == LeakKind::Aperture ? Leak.APositionIndex : Leak.SPositionIndex);
    SealedGroup->SetItemIndex(Mechel.Sealed ? SealedItem : UnsealedItem);
    ShowModel();
}

void TLeakDialog::ShowModel()
{
    // model_ is asked anew on every call, so a model changed in Settings shows here once
    // SettingsClick returns; an empty model_ counts as not Mechel.
    const bool mechel = model_ && model_() == MechelModel;
    QPalette palette = MechelBox->palette();
    // Outside the Mechel model the box's caption takes the palette's dark colour and a hint names
    // where the model is set.
    palette.setColor(QPalette::WindowText, mechel ? QColor(Qt::black) : palette.color(QPalette::Dark));
    MechelBox->setPalette(palette);
    MechelBox->setToolTip(mechel ? QString() : "Set to Mechel calculation in Tools/Settings...");
    SealedGroup->setEnabled(mechel);
    const bool sealed = SealedGroup->ItemIndex() == SealedItem;
    // The mass rows need both the Mechel model and the Sealed item: unsealed leaks carry no
    // masses.
    for (QWidget* w : std::initializer_list<QWidget*>{Massonelabel, massoneedit, MassOneUnit, Masstwolabel,
                                                      masstwoedit, MassTwoUnit})
        w->setEnabled(mechel && sealed);
    AbsorberCaption->setEnabled(mechel);
    AbsorberList->setEnabled(mechel);
    // The aperture's Gomperts model has no absorber to show; the slit's stays in view, disabled.
    const bool absorberShown = mechel || kind_ == LeakKind::Slit;
    AbsorberCaption->setVisible(absorberShown);
    AbsorberList->setVisible(absorberShown);
}

void TLeakDialog::SealedClick()
{
    ShowModel();
}

void TLeakDialog::SettingsClick()
{
    // Opens the settings on the leak models' page; with no settings service nothing opens, but the
    // view is still refreshed.
    if (services_.ShowSettings)
        services_.ShowSettings(this, CalculationPage, LeaksPage);
    ShowModel();
}

void TLeakDialog::Formclose()
{
    const bool sealed = SealedGroup->ItemIndex() == SealedItem;
    TFieldReader reader(services_.Units.DecimalSeparator);
    // Unsealed leaks keep these zeros, since their mass fields are not read.
    double mass1 = 0;
    double mass2 = 0;
    if (sealed) {
        // In SI units, within the range a project file's reader checks.
        const TValueCheck mass{InputRange::SealMass, services_.Units.SurfaceMassFactor,
                               QString::fromStdString(texts_.txtUnitSurfaceMass).trimmed()};
        mass1 = reader.Number(massoneedit, FieldName(Massonelabel->text()), mass);
        mass2 = reader.Number(masstwoedit, FieldName(Masstwolabel->text()), mass);
    }
    // On a refused mass nothing below runs, so the working copies stay as they were and the dialog
    // stays open.
    if (ShowRefusal(this, reader))
        return;
    // An index below 0 is stored as 0, the Middle item.
    const int position = std::max(0, PositionGroup->ItemIndex());
    if (kind_ == LeakKind::Aperture) {
        Leak.APositionIndex = position;
        Leak.APosition = static_cast<std::uint8_t>(position);
    } else {
        Leak.SPositionIndex = position;
        Leak.SPosition = static_cast<std::uint8_t>(position);
    }
    Mechel.Sealed = sealed;
    Mechel.Mass1 = mass1;
    Mechel.Mass2 = mass2;
    // The leakage parameters mirror the Mechel record's sealing and masses, so both describe the
    // same leak.
    Leak.LeakSealed = Mechel.Sealed;
    Leak.mass1 = Mechel.Mass1;
    Leak.mass2 = Mechel.Mass2;
    // The item's data, not its position, picks the absorber record; with an empty list nothing
    // changes and the earlier infill is kept.
    const int item = AbsorberList->currentIndex();
    if (item >= 0) {
        const TInfill& entry =
            lists_.Absorbers[static_cast<std::size_t>(AbsorberList->itemData(item).toInt())];
        Mechel.Infill.Description = entry.Description;
        Mechel.Infill.Thickness = entry.Thickness;
        Mechel.Infill.FlowResistivity = entry.FlowResistivity;
    }
    accept();
}

bool EditLeak(QWidget* parent, TConstruction& construction, LeakKind kind, const TDialogServices& services,
              const TLoadedLists& lists, const TInterfaceTexts& texts, const TProgramOptions& options)
{
    const bool aperture = kind == LeakKind::Aperture;
    // The model is read through the construction on each call, not copied, so the dialog sees a
    // change made in Settings while it is open.
    auto model = [&construction, aperture] {
        return aperture ? construction.LeakageParameters.ApertureModel
                        : construction.LeakageParameters.SlitModel;
    };
    // Aperture and slit have separate Mechel records; the dialog edits the one that belongs to its
    // kind.
    TMechelApertureRecord& mechel = aperture ? construction.TMechelaperture
                                             : static_cast<TMechelApertureRecord&>(construction.TMechelslit);
    std::unique_ptr<TLeakDialog> dialog;
    if (aperture)
        dialog = std::make_unique<TApertureform>(model, services, lists, texts, options, parent);
    else
        dialog = std::make_unique<TSlitform>(model, services, lists, texts, options, parent);
    dialog->Formactivate(construction.LeakageParameters, mechel);
    const int result = RunDialog(services, *dialog);
    // Any result but Accepted returns false with the construction unchanged.
    if (result != QDialog::Accepted)
        return false;
    // Only what the dialog edits: the models may have been changed meanwhile.
    TLeakageParameters& leak = construction.LeakageParameters;
    const TLeakageParameters& edited = dialog->Leak;
    // The dialog's Leak started as a copy of these parameters, so the other kind's position comes
    // back unchanged, and ApertureModel and SlitModel are never written.
    leak.APositionIndex = edited.APositionIndex;
    leak.APosition = edited.APosition;
    leak.SPositionIndex = edited.SPositionIndex;
    leak.SPosition = edited.SPosition;
    leak.LeakSealed = edited.LeakSealed;
    leak.mass1 = edited.mass1;
    leak.mass2 = edited.mass2;
    mechel.Sealed = dialog->Mechel.Sealed;
    mechel.Mass1 = dialog->Mechel.Mass1;
    mechel.Mass2 = dialog->Mechel.Mass2;
    // The whole infill record is copied: description, thickness and flow resistivity as Formclose
    // left them.
    mechel.Infill = dialog->Mechel.Infill;
    return true;
}
