#pragma once

// The floor-covering dialog: the covering of a floor and its underlay (name, thicknesses,
// measured or calculated improvement, elastic properties, dynamic stiffness, colours and
// textures) on a working copy, with the improvement recomputed after every change and
// only the fields enabled that the covering's kind calculates with.

#include "app/dialog_services.h"

#include "engine/floor_records.h"
#include "engine/interface_texts.h"
#include "engine/program_state.h"

#include <QDialog>
#include <QString>

#include <cstdint>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;
class TRadioGroup;
class TSwatch;

// The thickest covering and underlay the models take (m), and the thickness a thicker
// entry is reset to.
inline constexpr double LargestFloorCoverThickness = 0.101;
inline constexpr double FloorCoverThicknessReset = 0.1;
inline constexpr double LargestUnderlayThickness = 0.0901;
inline constexpr double UnderlayThicknessReset = 0.09;

// Which fields the calculation of a covering's kind uses, and the note that says why the
// others are disabled (empty when none is).
struct TFloorCoverEnabling {
    bool CoverDensity = true;
    bool CoverYoungs = true;
    bool CoverDamping = true;
    bool CoverOrthoRatio = true;
    bool UnderlayThickness = true;
    bool UnderlayDensity = true;
    bool UnderlayYoungs = true;
    bool UnderlayDamping = true;
    bool ResultsActive = true; // the calculated improvement and the resonance mean something
    std::string Note;
};
TFloorCoverEnabling FloorCoverEnabling(const TFloorCover& cover, const TInterfaceTexts& texts);

class TFMFloorCoverProperties : public QDialog {
    Q_OBJECT
  public:
    // `joist` and `floorLength` are those the covering's improvement is computed on;
    // `ratingMode` the rating kind the results show, which names the improvement (ΔIIC or
    // ΔLw); `advancedShown` whether the two advanced groups show. The evaluation standard of
    // `options` names the improvement's rating.
    TFMFloorCoverProperties(const TFloorCover& cover, const TJoist& joist, double floorLength,
                            std::uint8_t ratingMode, bool advancedShown, TDialogServices services,
                            const TInterfaceTexts& texts, const TProgramOptions& options,
                            QWidget* parent = nullptr);

    // Fills the fields from the working copy, recomputes its improvement, shows the
    // ratings and enables the fields its kind uses. False when the improvement cannot be
    // computed (the message is shown).
    bool FillFields();
    // Reads the fields into the working copy and fills them again; a refused value is
    // named and leaves the working copy as it was. True when all were taken.
    bool ReadFields();
    // Dynamic stiffness typed: the underlay's Young's modulus it gives over the thickness.
    void LeDynamicStiffnessChange();
    // Leaving the underlay's Young's modulus: the dynamic stiffness it gives.
    void LEUnderlayYoungsExit();
    void ColourClick(bool underlay);
    void TextureClick(bool underlay);
    void AdvancedClick();
    void BbOkClick();

    // The dialog's copy of the covering; the construction takes it only after OK.
    TFloorCover FFLoorCover;
    bool AdvancedShown() const { return advancedShown_; }

    QLineEdit* LEFloorCoverName = nullptr;
    TRadioGroup* RGFloorCoverSource = nullptr;
    QLabel* LBFlooringType = nullptr;
    QLabel* LBBaseFloorType = nullptr;
    QLabel* LBFloorCoverGeneralHasUnderlay = nullptr;
    QLabel* LBFloorCoverSource = nullptr;
    QLabel* LBDeltaLw = nullptr;
    QTabWidget* PCFloorDetails = nullptr;
    QWidget* FloorSurfaceTab = nullptr;
    QWidget* UnderlayTab = nullptr;
    QLineEdit* LEFloorCoverThickness = nullptr;
    QLabel* LBFloorCoverThicknessUnit = nullptr;
    QPushButton* BTFloorCoverShowAdvanced = nullptr;
    QGroupBox* GBFloorCoverAdvanced = nullptr;
    QLineEdit* LEFloorCoverDensity = nullptr;
    QLabel* LBFloorCoverDensityUnit = nullptr;
    QLineEdit* LEFloorCoverYoungs = nullptr;
    QLabel* LBFloorCoverYoungsUnit = nullptr;
    QLineEdit* LEFloorCoverDamping = nullptr;
    QLineEdit* LEFLoorCoverOrthoRatio = nullptr;
    QLabel* LBCalculatedDeltaLw = nullptr;
    QLabel* LBFloorCoverResFreq = nullptr;
    QLabel* LBFloorCoverColour = nullptr;
    TSwatch* PanelFloorCoverDisplay = nullptr;
    QPushButton* BTFloorCoverTexture = nullptr;
    QLabel* LBFloorCoverHasUnderlay = nullptr;
    QComboBox* CBFloorCoverHasUnderlay = nullptr;
    QLineEdit* LEUnderlayThickness = nullptr;
    QLabel* LBUnderlayThicknessUnit = nullptr;
    QPushButton* BTUnderlayShowAdvanced = nullptr;
    QGroupBox* GBUnderlayAdvanced = nullptr;
    QLineEdit* LEUnderlayYoungs = nullptr;
    QLabel* LBUnderlayYoungsUnit = nullptr;
    QLineEdit* LeDynamicStiffness = nullptr;
    QLineEdit* LEUnderlayDamping = nullptr;
    QLineEdit* LEUnderlayDensity = nullptr;
    QLabel* LBUnderlayDensityUnit = nullptr;
    QLabel* LBUnderlayColour = nullptr;
    TSwatch* PanelUnderlayDisplay = nullptr;
    QPushButton* BTUnderlayTexture = nullptr;
    QPushButton* BbOk = nullptr;
    QPushButton* BbCancel = nullptr;

  private:
    void SetCaptions();
    void ShowAdvancedCaptions();
    void Enable(const TFloorCoverEnabling& enabling);
    // Reads the fields into `cover`; false when a value is refused (shown).
    bool ReadInto(TFloorCover& cover);
    // The improvement of `cover` recomputed; false when it cannot be (shown).
    bool Recompute(TFloorCover& cover);

    TJoist joist_;
    double floorLength_;
    std::uint8_t ratingMode_;
    bool advancedShown_;
    TDialogServices services_;
    const TInterfaceTexts& texts_;
    const TProgramOptions& options_;
    bool filling_ = false;
};

// Shows the dialog on `cover`; after OK `cover` is the edited covering and true is
// returned, after Cancel `cover` is as it was. `advancedShown` carries whether the
// advanced groups show from one showing to the next.
bool EditFloorCover(QWidget* parent, TFloorCover& cover, const TJoist& joist, double floorLength,
                    std::uint8_t ratingMode, bool& advancedShown, const TDialogServices& services,
                    const TInterfaceTexts& texts, const TProgramOptions& options);
