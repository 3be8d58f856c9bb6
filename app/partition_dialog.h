#pragma once

// The partition dialog: the partition's height and length, the floor's width and length,
// and the receiving room's volume and reverberation time.

#include "app/dialog_services.h"

#include "engine/construction_records.h"
#include "engine/interface_texts.h"
#include "engine/program_state.h"
#include "engine/simple_room.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Below these areas (m²) the finite-size corrections are not valid.
inline constexpr double SmallestPartitionArea = 1.59;
inline constexpr double SmallestFloorArea = 1.1;
// The side of the floor that replaces a smaller one (m).
inline constexpr double SmallFloorSide = 1.3;

class TFmPanelDimensions : public QDialog {
    Q_OBJECT
  public:
    TFmPanelDimensions(const TPartition& partition, const TSimpleRoom& room, const TDisplayUnits& units,
                       const TInterfaceTexts& texts, const TProgramOptions& options,
                       QWidget* parent = nullptr);

    // Shows the partition and the room in display units.
    void FormActivate();
    // OK: the fields read into the dialog's copies (with the area rules), or a refused
    // value named and the dialog kept open.
    void OKBtnClick();

    // The dialog's copies; the construction takes them only after OK.
    TPartition Partition;
    TSimpleRoom Room;

    QLineEdit* TxtHeight = nullptr;
    QLineEdit* TxtLength = nullptr;
    QLineEdit* FloorwidthEdit = nullptr;
    QLineEdit* FloorlengthEdit = nullptr;
    QLabel* UseCorrectionlabel = nullptr;
    QLabel* Edgedampinglabel = nullptr;
    QLineEdit* EdRoomVolume = nullptr;
    QLabel* Label6 = nullptr; // the volume unit
    QLineEdit* RoomRTEdit = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* BitBtn2 = nullptr;

  private:
    const TDisplayUnits units_;
    const TInterfaceTexts& texts_;
    const TProgramOptions& options_;
    std::array<QLabel*, 4> lengthUnits_{};
};

// Shows the dialog on the partition and room; after OK they hold the edited values and
// true is returned, after Cancel they are as they were.
bool EditPartition(QWidget* parent, TPartition& partition, TSimpleRoom& room, const TDialogServices& services,
                   const TInterfaceTexts& texts, const TProgramOptions& options);
