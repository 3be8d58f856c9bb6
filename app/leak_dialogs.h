#pragma once

// The aperture and slit dialogs: where the leak sits in the element and, for the Mechel
// model, whether it is sealed with two masses and what absorber fills it.

#include "app/dialog_services.h"

#include "engine/construction.h"
#include "engine/interface_texts.h"
#include "engine/program_state.h"

#include <QDialog>

#include <cstdint>
#include <functional>

struct TLoadedLists;

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TRadioGroup;

// Leak kinds as the dialogs and the leak page count them.
enum class LeakKind { Aperture, Slit };

// The dialog of one leak kind; TApertureform and TSlitform name its controls.
class TLeakDialog : public QDialog {
    Q_OBJECT
  public:
    // `model` tells the leak model in use now (it may change while the dialog is open,
    // through the settings dialog). `lists` gives the absorbers offered; it outlives the dialog.
    TLeakDialog(LeakKind kind, std::function<std::uint8_t()> model, TDialogServices services,
                const TLoadedLists& lists, const TInterfaceTexts& texts, const TProgramOptions& options,
                QWidget* parent = nullptr);

    // Fills the fields from the leak's records and shows the controls the model uses.
    void Formactivate(const TLeakageParameters& leak, const TMechelApertureRecord& mechel);
    // "Sealed" enables the masses, "Unsealed" disables them.
    void SealedClick();
    // The settings dialog on its leak page; then the dialog follows a changed model.
    void SettingsClick();
    // OK: the fields into the dialog's copies, or a refused value named and the dialog kept open.
    void Formclose();

    LeakKind Kind() const { return kind_; }
    // The dialog's copies; the construction takes them only after OK.
    TLeakageParameters Leak;
    TMechelApertureRecord Mechel;

    TRadioGroup* PositionGroup = nullptr; // Apositionradiogroup, Spositionradiogroup
    QGroupBox* MechelBox = nullptr;       // Amechelbox, Smechelbox
    TRadioGroup* SealedGroup = nullptr;   // aperturesealedradiogroup, Slitsealedradiogroup
    QLabel* Massonelabel = nullptr;
    QLineEdit* massoneedit = nullptr;
    QLabel* MassOneUnit = nullptr;
    QLabel* Masstwolabel = nullptr;
    QLineEdit* masstwoedit = nullptr;
    QLabel* MassTwoUnit = nullptr;
    QLabel* AbsorberCaption = nullptr;     // apertureabsorptiondescription, Slitabsorptiondescription
    QComboBox* AbsorberList = nullptr;     // CBApertureabsorber, CBSlitabsorber
    QToolButton* SettingsButton = nullptr; // ApertureSettingsSB, SlitSettingsSB
    QPushButton* OkButton = nullptr;       // ApertureOKbtn, SlitOKbtn
    QPushButton* CancelButton = nullptr;   // ApertureCancelbtn, SlitCancelbtn

  private:
    void ShowModel();
    LeakKind kind_;
    std::function<std::uint8_t()> model_;
    TDialogServices services_;
    const TLoadedLists& lists_;
    const TInterfaceTexts& texts_;
};

class TApertureform : public TLeakDialog {
    Q_OBJECT
  public:
    TApertureform(std::function<std::uint8_t()> model, TDialogServices services, const TLoadedLists& lists,
                  const TInterfaceTexts& texts, const TProgramOptions& options, QWidget* parent = nullptr)
        : TLeakDialog(LeakKind::Aperture, std::move(model), std::move(services), lists, texts, options,
                      parent)
    {
    }
};

class TSlitform : public TLeakDialog {
    Q_OBJECT
  public:
    TSlitform(std::function<std::uint8_t()> model, TDialogServices services, const TLoadedLists& lists,
              const TInterfaceTexts& texts, const TProgramOptions& options, QWidget* parent = nullptr)
        : TLeakDialog(LeakKind::Slit, std::move(model), std::move(services), lists, texts, options, parent)
    {
    }
};

// Shows the dialog of `kind` on the leak of `construction`. After OK the position, the
// seal, the masses and the absorber go into its records (the leak model keeps what the
// settings dialog may have set meanwhile); after Cancel nothing changes. True after OK.
bool EditLeak(QWidget* parent, TConstruction& construction, LeakKind kind, const TDialogServices& services,
              const TLoadedLists& lists, const TInterfaceTexts& texts, const TProgramOptions& options);
