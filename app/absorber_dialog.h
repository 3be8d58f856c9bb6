#pragma once

// The absorber properties dialog: name, thickness, density, flow resistivity and colour of
// the porous absorber of a frame page or of the porous facing, with an estimator of the
// flow resistivity of a fibrous blanket from its density.

#include "app/dialog_services.h"

#include "engine/construction.h"
#include "engine/interface_texts.h"
#include "engine/program_state.h"

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;
class TRadioGroup;

// Fibre types of the estimator, by item.
namespace FibreType {
enum : int { Fibreglass, MineralWool, Polyester };
} // namespace FibreType

// The flow resistivity (rayl/m) of a blanket of `fibreType` at `density` kg/m³:
// σ = a·ρ^b. Another type gives `typed`, the value the user left in the estimator.
double EstimatedFlowResistivity(int fibreType, double density, double typed);

class TFmAbsorberProperties : public QDialog {
    Q_OBJECT
  public:
    TFmAbsorberProperties(TDialogServices services, const TInterfaceTexts& texts,
                          const TProgramOptions& options, QWidget* parent = nullptr);

    // Shows `absorber` in the fields, in display units.
    void FormShow(const TInfill& absorber);
    // Reads the fields into EditedAbsorber; a value the models cannot take is refused by
    // name, and EditedAbsorber is then left as it was. True when all were taken.
    bool ReadFields();
    // The estimate for the chosen fibre type and density, into the estimator's field.
    void BbCalculateClick();
    // The colour dialog; cancelled, the colour stays.
    void SbEditClick();
    // Closes with Close when every field reads.
    void BbCloseClick();

    // The dialog's own copy: the construction changes only after Close.
    TInfill EditedAbsorber;

    QLineEdit* LeName = nullptr;
    QLineEdit* LeThickness = nullptr;
    QLabel* LBAbsorptionThicknessUnits = nullptr;
    QLineEdit* LeDensity = nullptr;
    QLabel* LBAbsorptionDensityUnits = nullptr;
    QLineEdit* LeFlowResistivity = nullptr;
    QLabel* LBAbsorptionDampingUnits = nullptr;
    QLineEdit* LeColour = nullptr;
    QWidget* PnColour = nullptr;
    QToolButton* SbEdit = nullptr;
    TRadioGroup* RgFibreType = nullptr;
    QLineEdit* LeDensityCalculator = nullptr;
    QLineEdit* LeFlowResistivityCalculator = nullptr;
    QPushButton* BbCalculate = nullptr;
    QPushButton* BbClose = nullptr;
    QPushButton* BbCancel = nullptr;

  private:
    void ShowColour(std::int32_t colour);
    TDialogServices services_;
    const TInterfaceTexts& texts_;
};

// The wall cavity (0..2) whose absorber a frame page of the construction pages edits; the
// ceiling, floor or roof cavity three further on takes the same absorber, as the page's
// absorber list gives it to both. None for the other pages.
std::optional<std::size_t> AbsorberCavityOfPage(int page);

// Shows the dialog on the absorber of construction page `page`: a frame page's cavity
// absorber (the ceiling cavity's for `ceilingCavities`) or the porous facing. After Close
// the edited values go into `construction`, after Cancel nothing does; a page without an
// absorber opens nothing. True when closed with Close.
bool EditAbsorber(QWidget* parent, TConstruction& construction, int page, bool ceilingCavities,
                  const TDialogServices& services, const TInterfaceTexts& texts,
                  const TProgramOptions& options);
