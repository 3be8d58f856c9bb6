/*
 * Tests the partition dimensions dialog through the element dialog fixture. Play hands a script to
 * the next dialog of the given type, and the window call that follows opens that dialog. The tests
 * check the values stored on OK and the recalculation, the smallest partition and floor, the
 * refusals that leave the construction unchanged as compared by its fingerprint, and the
 * correction labels.
 */
#include "element_dialog_fixture.h"

#include "app/partition_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

using PartitionDialog = ElementDialogWindow;

TEST_F(PartitionDialog, OkSizesThePartitionAndTheRoomAndRecalculates)
{
    Show(PartitionType::Wall, ConstructionPage::Panel1);
    const TCalculationResult before = window->CurrentResult;
    // The dialog first shows the current height, room volume and correction state. New sizes, a
    // new volume and a single reverberation time are then typed before OK.
    Play<TFmPanelDimensions>([](TFmPanelDimensions& d) {
        EXPECT_EQ(d.TxtHeight->text(), "2.7");
        EXPECT_EQ(d.EdRoomVolume->text(), "50.0");
        EXPECT_EQ(d.UseCorrectionlabel->text(), "Sewell's correction enabled");
        Type(d.TxtHeight, "2.4");
        Type(d.TxtLength, "1.5");
        Type(d.FloorwidthEdit, "3");
        Type(d.FloorlengthEdit, "4");
        Type(d.EdRoomVolume, "30");
        Type(d.RoomRTEdit, "0.8");
        d.OKBtn->click();
    });
    window->SbSetPartition->click();
    const TPartition& p = window->Construction.Partition;
    EXPECT_DOUBLE_EQ(p.Height, 2.4);
    EXPECT_DOUBLE_EQ(p.Length, 1.5);
    EXPECT_DOUBLE_EQ(p.FloorWidth, 3);
    EXPECT_DOUBLE_EQ(p.FloorLength, 4);
    const TSimpleRoom& room = window->Construction.ReceivingRoom;
    EXPECT_DOUBLE_EQ(room.Volume, 30);
    // The one time typed is stored in every band of the receiving room.
    for (double time : room.ReverberationTimes)
        EXPECT_DOUBLE_EQ(time, 0.8);
    // The window's new result must match the calculation core run on the same records.
    ExpectResultOfTheCore();
    // A smaller panel raises the low bands by its finite size.
    EXPECT_NE(window->CurrentResult.ResultSpectrum, before.ResultSpectrum);
    EXPECT_NE(window->CurrentResult.DnTw, before.DnTw);
}

TEST_F(PartitionDialog, SmallAreas)
{
    struct Case {
        const char *height, *length, *width, *floorLength;
        double storedHeight, storedFloor;
        int messages;
    };
    // A small partition is kept with the area message, and a small floor becomes 1.3 m square with
    // the same message. When both are small, both rules apply and the message appears twice.
    const Case cases[] = {
        {"1.2", "1.2", "2.4", "2.4", 1.2, 2.4, 1}, // a small partition is kept, with the message
        {"2.7", "4", "1", "1", 2.7, 1.3, 1},       // a small floor becomes 1.3 m square
        {"1.2", "1.2", "1", "1", 1.2, 1.3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        messages.Shown.clear();
        Play<TFmPanelDimensions>([&](TFmPanelDimensions& d) {
            Type(d.TxtHeight, c.height);
            Type(d.TxtLength, c.length);
            Type(d.FloorwidthEdit, c.width);
            Type(d.FloorlengthEdit, c.floorLength);
            d.OKBtn->click();
        });
        // DimensionsInput opens the dialog directly, without the toolbar button.
        window->DimensionsInput();
        EXPECT_DOUBLE_EQ(window->Construction.Partition.Height, c.storedHeight);
        EXPECT_DOUBLE_EQ(window->Construction.Partition.FloorWidth, c.storedFloor);
        EXPECT_DOUBLE_EQ(window->Construction.Partition.FloorLength, c.storedFloor);
        EXPECT_EQ(messages.Shown.count("Area should not be less than 1.6m2"), c.messages);
    }
}

TEST_F(PartitionDialog, CancelAndRefusedValuesChangeNothing)
{
    const std::string before = Fingerprint();
    Play<TFmPanelDimensions>([](TFmPanelDimensions& d) {
        Type(d.TxtHeight, "5");
        // Leaves by the dialog's second button after typing a height. The fingerprint shows
        // nothing was stored.
        d.BitBtn2->click();
    });
    window->DimensionsInput();
    EXPECT_TRUE(Fingerprint() == before) << "the construction changed";

    const RefusedEntry cases[] = {
        {"EdRoomVolume", "0", "Room volume must be greater than zero ('0')."},
        {"RoomRTEdit", "-1", "Reverberation time must be greater than zero ('-1')."},
        {"TxtLength", "4,0,0", "Length: '4,0,0' is not a valid floating point value"},
    };
    for (const RefusedEntry& c : cases) {
        SCOPED_TRACE(c.field);
        messages.Shown.clear();
        Play<TFmPanelDimensions>([&](TFmPanelDimensions& d) {
            // The field is found by its object name, and OK must not accept the dialog. Each
            // refusal shows exactly its message and leaves the construction as it was.
            Type(d.findChild<QLineEdit*>(c.field), c.text);
            d.OKBtn->click();
            EXPECT_NE(d.result(), QDialog::Accepted);
        });
        window->DimensionsInput();
        EXPECT_EQ(messages.Shown, QStringList{QString(c.message)});
        EXPECT_TRUE(Fingerprint() == before) << "the construction changed";
    }
}

TEST_F(PartitionDialog, TheCorrectionLabelsSayWhatIsOn)
{
    TPartition partition;
    partition.SewellsCorrection = false;
    partition.EdgeDamping = true;
    // The dialog is built directly from a partition that has Sewell's correction off and edge
    // damping on, so each label reflects its own setting.
    TFmPanelDimensions dialog(partition, TSimpleRoom{}, TDisplayUnits{}, window->Texts(), state.Options);
    EXPECT_EQ(dialog.UseCorrectionlabel->text(), "Sewell's correction disabled");
    EXPECT_EQ(dialog.Edgedampinglabel->text(), "Edge damping enabled");
}

} // namespace
