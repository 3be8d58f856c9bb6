#pragma once

// The joist dialog: automatic (timber or Z girt) or custom joists with their material,
// the joist's width and depth kept within limits, its length and flexural rigidity.

#include "app/dialog_services.h"

#include "engine/floor_records.h"
#include "engine/interface_texts.h"
#include "engine/program_state.h"

#include <QDialog>
#include <QString>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QGroupBox;
class TRadioGroup;

// The joist widths the models take (m).
inline constexpr double SmallestJoistWidth = 0.019;
inline constexpr double LargestJoistWidth = 0.3;

// What the dialog reads of the main window besides the joist.
struct TJoistDialogContext {
    bool ZGirtCeiling = false;       // the first ceiling-frame group shows the Z girt
    bool CeilingFrameChosen = false; // a joisted ceiling frame was chosen: a linked depth follows the air gap
    TDisplayUnits Units;             // the units the fields show values in
};

class TFmJoistDialog : public QDialog {
    Q_OBJECT
  public:
    TFmJoistDialog(const TJoist& joist, TJoistDialogContext context, const TInterfaceTexts& texts,
                   const TProgramOptions& options, QWidget* parent = nullptr);

    // Shows the working copy in the fields, in display units.
    void FormActivate();
    // Automatic (item 0) or custom (item 1) joists.
    void JoistTypeRadioGroupClick(int item);
    void JoistToggle();
    // Timber's density, modulus and damping into the fields; nothing is stored yet.
    void JoistDefaultButtonClick();
    // Leaving the width or the depth field: the fields read, the width kept within its
    // limits, the flexural rigidity recomputed and shown.
    void JoistDepthEditExit();
    void BTBendingStiffnessClick();
    // OK: every field read into the working copy, or a refused value named and the
    // dialog kept open.
    void OKBtnClick();

    // The dialog's copy of the joist; the construction takes it only after OK.
    TJoist Joist;
    // The depth text for the floor page's joist-depth field, when the depth was typed here.
    std::optional<QString> FloorJoistDepthText;

    TRadioGroup* JoistTypeRadioGroup = nullptr;
    QGroupBox* CustomJoistsGroupBox = nullptr;
    QLabel* JoistDensityLabel = nullptr;
    QLineEdit* JoistDensityEdit = nullptr;
    QLabel* DensityUnitLabel = nullptr;
    QLabel* JoistYoungsLabel = nullptr;
    QLineEdit* JoistYoungsEdit = nullptr;
    QLabel* YoungsUnitLabel = nullptr;
    QLabel* JoistDampingLabel = nullptr;
    QLineEdit* JoistDampingEdit = nullptr;
    QPushButton* JoistDefaultButton = nullptr;
    QLabel* JoistDefaultLabel = nullptr;
    QGroupBox* JoistDimensionsGroupBox = nullptr;
    QLabel* JoistDepthLabel = nullptr;
    QLineEdit* JoistDepthEdit = nullptr;
    QLabel* Label42 = nullptr;
    QLabel* JoistWidthLabel = nullptr;
    QLineEdit* JoistWidthEdit = nullptr;
    QLabel* Label43 = nullptr;
    QLabel* JoistLengthLabel = nullptr;
    QPushButton* BTBendingStiffness = nullptr;
    QLabel* LBBendingStiffness = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

  private:
    // Reads the material, width and depth into `joist`: false when a value is refused
    // (shown), and `joist` is then left as it was.
    bool ReadFields(TJoist& joist);
    // The width within its limits; the field shows the limit and the message is given.
    double CheckJoistWidth(double width);
    void ShowFlexuralRigidity();

    TJoistDialogContext context_;
    const TInterfaceTexts& texts_;
    bool depthEdited_ = false;
};

// What an accepted joist dialog hands back.
struct TJoistEdit {
    TJoist Joist;
    std::optional<QString> FloorJoistDepthText;
};

// Shows the dialog on `joist`; the edited joist after OK, none after Cancel.
std::optional<TJoistEdit> EditJoist(QWidget* parent, const TJoist& joist, TJoistDialogContext context,
                                    const TDialogServices& services, const TInterfaceTexts& texts,
                                    const TProgramOptions& options);
