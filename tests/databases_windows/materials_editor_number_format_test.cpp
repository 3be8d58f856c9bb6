// The materials editor under a decimal comma: its fields and band table show and read the
// user's number format as every window does, and the lists it saves keep the point.

#include "databases/list_file.h"
// (the list kinds first: their names match the global lists)
#include "databases/editor_list_files.h"
#include "databases/windows/materials_editor_form.h"
#include "tests/databases_windows/editor_fixture.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>

namespace {

std::string FileText(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST_F(EditorFixture, UnderADecimalCommaFieldsShowAndReadTheCommaAndTheListKeepsThePoint)
{
    units.DecimalSeparator = ',';
    WriteUserMaterials({OpenMaterial("Test board", MatType::Isotropic)});
    TMaterialsEditorForm& e = Open();
    e.Pages[0].UserListButton->click();
    EXPECT_EQ(e.LESideADamping->text(), "0,000");
    EXPECT_EQ(e.LESideAThickness->text(), "6,0");

    struct Case {
        const char* typed;
        double thickness; // m, as stored afterwards
        bool refused;
    };
    const Case cases[] = {
        {"12,5", 0.0125, false},
        {"13.5", 0.0135, false}, // the point cannot separate thousands here
        {"1.500", 0.0135, true},
        {"1.500,5", 0.0135, true},
    };
    const TPlate& stored = WorkingMaterial(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        boxes.Shown.clear();
        Type(e.LESideAThickness, c.typed);
        EXPECT_DOUBLE_EQ(stored.SideA.Thickness, c.thickness);
        EXPECT_EQ(boxes.Shown.size(), c.refused ? 1 : 0);
        if (c.refused && !boxes.Shown.isEmpty()) {
            EXPECT_TRUE(
                boxes.Shown.back().contains(QString("'") + c.typed + "' is not a valid floating point value"))
                << boxes.Shown.back().toStdString();
        }
    }

    boxes.Answers = {true};
    e.BTOk->click();
    auto onDisk = std::make_unique<TMaterialsList>();
    ASSERT_TRUE(ReadEditorListFile(ListKind::Materials, files.FileLocationUserMaterials, *onDisk));
    EXPECT_DOUBLE_EQ(onDisk->MaterialItems[0].SideA.Thickness, 0.0135);
    EXPECT_EQ(FileText(files.FileLocationUserMaterials).find("0,0135"), std::string::npos);
}

TEST_F(EditorFixture, UnderADecimalCommaTheMeasuredBandsReadTheComma)
{
    units.DecimalSeparator = ',';
    const TFloorCover& cover = OpenFirstFloorCoverForEditing();
    TMaterialsEditorForm& e = *editor;
    e.SGFloorData->item(6, 3)->setText("4,5");
    EXPECT_EQ(cover.MeasuredDeltaL[9], 4.5);
    e.SGFloorData->item(6, 3)->setText("5.5");
    EXPECT_EQ(cover.MeasuredDeltaL[9], 5.5);
    boxes.Shown.clear();
    e.SGFloorData->item(6, 3)->setText("1.500");
    EXPECT_EQ(cover.MeasuredDeltaL[9], 5.5);
    EXPECT_EQ(boxes.Shown.size(), 1);
}

} // namespace
