#pragma once

// The layer material dialog: every property of one layer of a panel (the sheet material
// of side A and side B, the core of a cored sheet, the profile of a profiled sheet, the
// colours and hatch textures the cross-section paints it with) with the values derived
// from them. It edits a copy of the layer: OK checks the values the user changed and
// hands the copy back; Cancel drops it.

#include "engine/construction_records.h"
#include "engine/display_units.h"
#include "engine/interface_texts.h"
#include "engine/program_state.h"

#include <QDialog>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

struct TLoadedLists;

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;
class TColourBox;

struct TMaterialDialogContext {
    int Panel = 1;             // from 1
    int Layer = 1;             // from 1
    QStringList CategoryNames; // the material categories, by number
    bool UseLamWindle = false; // trapezoidal sheets may be predicted by the rib model
    TDisplayUnits Units;       // the units the fields show values in
};

class TFmMaterial : public QDialog {
    Q_OBJECT
  public:
    // `panel` is the panel holding the layer; its critical frequencies are shown. `lists`
    // gives the cores and profiles offered; it outlives the dialog.
    TFmMaterial(const TMultiLayer& panel, const TLoadedLists& lists, TMaterialDialogContext context,
                const TInterfaceTexts& texts, const TProgramOptions& options, QWidget* parent = nullptr);
    ~TFmMaterial() override;

    // The edited copy of the layer.
    const TPlate& Layer() const { return layer_; }

    // The parts with a colour and a texture: side A, the core, side B.
    enum Part { SideA, Core, SideB };
    void ChooseCore(int item);
    void ChooseProfile(int item);
    void ChoosePartColour(Part part);
    void ChoosePartTexture(Part part);
    void ToggleColourNumbers();
    void CopySide(Part from);

    // The colour chooser, the texture chooser and help; replaced by tests.
    std::function<std::optional<std::int32_t>(QWidget* parent, std::int32_t colour)> ChooseColour;
    std::function<std::optional<std::int32_t>(QWidget* parent, std::int32_t colour, std::int32_t texture)>
        ChooseTexture;
    std::function<void(int topic)> ShowHelp;

    QLineEdit* LeMaterialName = nullptr;
    QLabel* StMaterialType = nullptr;
    QLabel* LbRegions = nullptr;
    QTabWidget* PcMaterial = nullptr;
    QWidget* SideATab = nullptr;
    QWidget* CoreTab = nullptr;
    QWidget* SideBTab = nullptr;
    QWidget* MaterialProfileTab = nullptr;

    // The controls of one side; side B has no ratios.
    struct SideControls {
        QLineEdit* Thickness = nullptr;
        QLineEdit* Density = nullptr;
        QLineEdit* Youngs = nullptr;
        QLineEdit* Damping = nullptr;
        QLineEdit* PoissonsRatio = nullptr;
        QLabel* SurfaceMass = nullptr;
        QLabel* FcmValueAndUnits = nullptr;
        QToolButton* CopyToOther = nullptr;
    };
    SideControls Leaf1;
    SideControls Leaf2;
    QLineEdit* LeLeaf1OrthotropicRatio = nullptr;
    QLineEdit* LELeaf1AnisotropicRatio = nullptr;
    QLabel* LbCategory = nullptr;

    QComboBox* CbCoreType = nullptr;
    QLineEdit* LeCoreThicknessProps = nullptr;
    QLineEdit* LeCoreDensityProps = nullptr;
    QLineEdit* LeCoreModulusProps = nullptr;
    QLineEdit* LeCoreEta = nullptr;
    QLineEdit* LeCorePlateau = nullptr;
    QLineEdit* LeCorePoissonsRatio = nullptr;
    QLabel* LbSurfaceMassCore = nullptr;
    QLabel* LbDilFreq = nullptr;

    // Colour rows by part: the swatch, the "..." button, the colour number and the texture button.
    std::array<TColourBox*, 3> ColourBoxes{};
    std::array<QToolButton*, 3> ShowColourNumberButtons{};
    std::array<QLineEdit*, 3> ColourNumbers{};
    std::array<QPushButton*, 3> TextureButtons{};

    QLabel* MaterialProfileImage = nullptr;
    QLineEdit* EdMaterialProfilePeriod = nullptr;
    QLineEdit* EdMaterialProfileHeight = nullptr;
    QLineEdit* EdMaterialProfileRibWidth = nullptr;
    QLineEdit* EdMaterialProfileValleyWidth = nullptr;
    QLabel* LbProfileName = nullptr;
    QComboBox* CbProfile = nullptr;
    QLineEdit* EdFc1 = nullptr;
    QLineEdit* EdFc2 = nullptr;
    QWidget* PnLamWindle = nullptr;
    QLabel* LbLcLw = nullptr;
    QLabel* LbAlgorithm = nullptr;

    QPushButton* BbOk = nullptr;
    QPushButton* BbHelp = nullptr;
    QPushButton* BbCancel = nullptr;

  public slots:
    // OK: the changed values are checked and stored; a refused one keeps the dialog open.
    void accept() override;

  private:
    void BuildSideTab(QWidget* tab, Part part, SideControls& c);
    void BuildCoreTab();
    void BuildProfileTab();
    void BuildColourRow(QWidget* tab, class QGridLayout* grid, int row, Part part);
    void Show();
    void ShowDerivedValues();
    void ShowProfile();
    void ApplyProfileLayout();
    void ShowModelLabels();
    bool CopyBack();
    std::int32_t& PartColour(Part part);
    std::int32_t& PartTexture(Part part);

    TMultiLayer panel_;
    TPlate layer_;
    const TLoadedLists& lists_;
    const TInterfaceTexts& texts_;
    const TProgramOptions& options_;
    TMaterialDialogContext context_;
    bool showColourNumbers_ = false;
};
