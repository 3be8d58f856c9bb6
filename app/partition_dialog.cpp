/*
 * Builds and runs the dialog that edits a partition's size, its floor's size and the receiving
 * room's volume and reverberation time. The dialog holds copies of the partition and the room.
 * FormActivate writes them into the fields in display units, and OKBtnClick reads all six fields
 * back through one TFieldReader. Only when nothing is refused does OKBtnClick write the values
 * into the copies, apply the two area rules and accept. EditPartition hands the copies back to the
 * caller only after an accepted run, so Cancel or a refused value leaves the caller's objects as
 * they were.
 */
#include "app/partition_dialog.h"

#include "app/dialog_fields.h"
#include "app/element_dialog_texts.h"
#include "app/material_value_checks.h"
#include "app/message_box_notifier.h"
#include "widgets/named_widget.h"
#include "widgets/dialog_buttons.h"
#include "widgets/message_box.h"
#include "widgets/qt_text.h"

#include "engine/display_units.h"
#include "engine/input_ranges.h"
#include "engine/interface_texts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// One message serves both area rules, the partition's and the floor's.
constexpr const char* AreaMessage = "Area should not be less than 1.6m2";
constexpr std::size_t FirstRatedBand = 4; // 50 Hz: the band the room's time field shows

// A row of a group: label, field and unit.
void AddRow(QGridLayout* grid, int row, QLabel* label, QLineEdit* edit, QLabel* unit)
{
    // Makes the label the field's buddy, so a mnemonic in the label's text moves focus to its
    // field.
    label->setBuddy(edit);
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1);
    grid->addWidget(unit, row, 2);
}

// Every field is written in this one fixed format with the display units' decimal separator.
// OKBtnClick reads the fields with a TFieldReader given that same separator.
QString Shown(double value, char separator)
{
    return ShownFixedText(value, 4, 1, separator);
}

} // namespace

// Builds three grouped grids (partition, floor, room), each with rows of label, field and unit,
// then the OK and Cancel buttons. The fields are filled last, once every widget they name exists.
TFmPanelDimensions::TFmPanelDimensions(const TPartition& partition, const TSimpleRoom& room,
                                       const TDisplayUnits& units, const TInterfaceTexts& texts,
                                       const TProgramOptions& options, QWidget* parent)
    : QDialog(parent), Partition(partition), Room(room), units_(units), texts_(texts), options_(options)
{
    setObjectName("FmPanelDimensions");
    setWindowTitle("Properties");
    setToolTip("Enter the test panel height and length");

    auto* partitionGroup = NewNamed<QGroupBox>("GroupBox1", "Partition properties", this);
    auto* partitionGrid = new QGridLayout(partitionGroup);
    TxtHeight = NumberField("TxtHeight", partitionGroup, 80);
    TxtLength = NumberField("TxtLength", partitionGroup, 80);
    // The unit labels start empty; FormActivate gives all four the length unit's text.
    lengthUnits_[0] = NewNamed<QLabel>("Label3", QString(), partitionGroup);
    lengthUnits_[1] = NewNamed<QLabel>("Label4", QString(), partitionGroup);
    AddRow(partitionGrid, 0, NewNamed<QLabel>("Label1", "Height", partitionGroup), TxtHeight,
           lengthUnits_[0]);
    AddRow(partitionGrid, 1, NewNamed<QLabel>("Label2", "Length", partitionGroup), TxtLength,
           lengthUnits_[1]);
    // These two rows span four columns and only report the partition's Sewell and edge-damping
    // settings. The dialog never changes those settings.
    UseCorrectionlabel = NewNamed<QLabel>("UseCorrectionlabel", QString(), partitionGroup);
    Edgedampinglabel = NewNamed<QLabel>("Edgedampinglabel", QString(), partitionGroup);
    partitionGrid->addWidget(UseCorrectionlabel, 2, 0, 1, 4);
    partitionGrid->addWidget(Edgedampinglabel, 3, 0, 1, 4);
    // Column 3 is left empty and takes all spare width, so the label, field and unit columns keep
    // their natural sizes.
    partitionGrid->setColumnStretch(3, 1);

    auto* floorGroup = NewNamed<QGroupBox>("GroupBox3", "Roof/floor properties", this);
    auto* floorGrid = new QGridLayout(floorGroup);
    FloorwidthEdit = NumberField("FloorwidthEdit", floorGroup, 80);
    FloorlengthEdit = NumberField("FloorlengthEdit", floorGroup, 80);
    lengthUnits_[2] = NewNamed<QLabel>("Label10", QString(), floorGroup);
    lengthUnits_[3] = NewNamed<QLabel>("Label13", QString(), floorGroup);
    AddRow(floorGrid, 0, NewNamed<QLabel>("Label8", "Width", floorGroup), FloorwidthEdit, lengthUnits_[2]);
    AddRow(floorGrid, 1, NewNamed<QLabel>("Label9", "Length", floorGroup), FloorlengthEdit, lengthUnits_[3]);
    floorGrid->setColumnStretch(3, 1);

    auto* roomGroup = NewNamed<QGroupBox>("GroupBox2", "Room properties", this);
    auto* roomGrid = new QGridLayout(roomGroup);
    EdRoomVolume = NumberField("EdRoomVolume", roomGroup, 80);
    Label6 = NewNamed<QLabel>("Label6", QString(), roomGroup);
    AddRow(roomGrid, 0, NewNamed<QLabel>("Label5", "Room volume", roomGroup), EdRoomVolume, Label6);
    RoomRTEdit = NumberField("RoomRTEdit", roomGroup, 80);
    AddRow(roomGrid, 1, NewNamed<QLabel>("Label11", "Reverberation time", roomGroup), RoomRTEdit,
           NewNamed<QLabel>("Label12", "s", roomGroup));
    roomGrid->setColumnStretch(3, 1);

    // OK runs OKBtnClick instead of closing straight away. The dialog closes with acceptance only
    // when OKBtnClick reaches accept().
    const TClosingButtons buttons =
        MakeCheckedClosingButtons(this, [this] { OKBtnClick(); }, "OKBtn", "BitBtn2", "OK", "Cancel");
    OKBtn = buttons.Accept;
    BitBtn2 = buttons.Reject;
    StackAboveClosingButtons(this, {partitionGroup, floorGroup, roomGroup}, buttons, true);

    ApplyElementDialogTexts(this, texts_, options_);
    FormActivate();
}

void TFmPanelDimensions::FormActivate()
{
    const char separator = units_.DecimalSeparator;
    const TInterfaceTexts& t = texts_;
    // The copies hold stored values, and each is multiplied by the display factor to be shown.
    // OKBtnClick passes the same factors to its value checks.
    TxtHeight->setText(Shown(Partition.Height * units_.DimensionFactor, separator));
    TxtLength->setText(Shown(Partition.Length * units_.DimensionFactor, separator));
    FloorwidthEdit->setText(Shown(Partition.FloorWidth * units_.DimensionFactor, separator));
    FloorlengthEdit->setText(Shown(Partition.FloorLength * units_.DimensionFactor, separator));
    for (QLabel* unit : lengthUnits_)
        unit->setText(Q(t.txtUnitLength).trimmed());
    const TPanelDimensionsTexts texts = PanelDimensionsTexts(texts_, options_);
    UseCorrectionlabel->setText(
        Q(Partition.SewellsCorrection ? texts.SewellEnabledText : texts.SewellDisabledText));
    Edgedampinglabel->setText(
        Q(Partition.EdgeDamping ? texts.EdgeDampingEnabledText : texts.EdgeDampingDisabledText));
    EdRoomVolume->setText(Shown(Room.Volume * units_.VolumeFactor, separator));
    // The reverberation time is shown without any unit factor, and only the band FirstRatedBand is
    // shown, whatever the other bands hold.
    RoomRTEdit->setText(Shown(Room.ReverberationTimes[FirstRatedBand], separator));
    Label6->setText(Q(t.txtUnitVolume).trimmed());
}

void TFmPanelDimensions::OKBtnClick()
{
    // A refusal names a field by the text its label shows, which may be translated. If no label of
    // that object name is found, the object name itself is used.
    auto name = [this](const char* label) {
        auto* l = findChild<QLabel*>(label);
        return l ? FieldName(l->text()) : QString(label);
    };
    // The ranges a project file's reader checks: what is accepted here saves and opens again.
    const QString length = Q(texts_.txtUnitLength).trimmed();
    // This one check, with the length unit, serves all four dimension fields, partition and floor
    // alike.
    const TValueCheck dimension{InputRange::ElementDimension, units_.DimensionFactor, length};
    const TValueCheck roomVolume{InputRange::RoomVolume, units_.VolumeFactor,
                                 Q(texts_.txtUnitVolume).trimmed()};
    // The time has factor 1 and unit "s", so it is read as typed, in seconds.
    const TValueCheck time{AboveLowest(InputRange::ReverberationTime), 1, "s"};
    // All six reads happen before ShowRefusal. On a refusal the method returns before the first
    // assignment, so the copies keep their earlier values and the dialog stays open.
    TFieldReader reader(units_.DecimalSeparator);
    const double height = reader.Number(TxtHeight, name("Label1"), dimension);
    const double width = reader.Number(TxtLength, name("Label2"), dimension);
    const double floorWidth = reader.Number(FloorwidthEdit, name("Label8"), dimension);
    const double floorLength = reader.Number(FloorlengthEdit, name("Label9"), dimension);
    const double volume = reader.Number(EdRoomVolume, name("Label5"), roomVolume);
    const double reverberation = reader.Number(RoomRTEdit, name("Label11"), time);
    if (ShowRefusal(this, reader))
        return;

    Partition.Height = height;
    Partition.Length = width;
    // A partition that is too small only brings up the message; its sides are kept. For example,
    // 1.2 × 1.3 = 1.56, which is below 1.59, so the message shows and both values stay.
    if (Partition.Height * Partition.Length < SmallestPartitionArea)
        Messages().Information(this, MessageTitle, AreaMessage);
    Partition.FloorWidth = floorWidth;
    Partition.FloorLength = floorLength;
    // A floor that is too small is replaced. For example, 1.0 × 1.0 = 1.0, which is below 1.1, so
    // after the message both sides become 1.3, an area of 1.69.
    if (Partition.FloorWidth * Partition.FloorLength < SmallestFloorArea) {
        Messages().Information(this, MessageTitle, AreaMessage);
        Partition.FloorWidth = SmallFloorSide;
        Partition.FloorLength = SmallFloorSide;
    }
    Room.Volume = volume;
    // The single time entered fills every band, so separate band values in the room are lost once
    // OK succeeds.
    Room.ReverberationTimes.fill(reverberation);
    // Acceptance comes only after every write to the copies, so EditPartition always receives
    // complete values.
    accept();
}

// The dialog works on copies of `partition` and `room`. They are assigned back only when RunDialog
// reports QDialog::Accepted.
bool EditPartition(QWidget* parent, TPartition& partition, TSimpleRoom& room, const TDialogServices& services,
                   const TInterfaceTexts& texts, const TProgramOptions& options)
{
    TFmPanelDimensions dialog(partition, room, services.Units, texts, options, parent);
    const int result = RunDialog(services, dialog);
    if (result != QDialog::Accepted)
        return false;
    partition = dialog.Partition;
    room = dialog.Room;
    return true;
}
