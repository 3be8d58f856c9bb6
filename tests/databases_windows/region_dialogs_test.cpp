/*
 * Checks two region dialogs: one sets the editor-wide region filter, the other the region flags of
 * one record's block. The first loads its radio buttons and checks from TEditorState when shown.
 * On OK it writes them back to the state and to the settings store, and Cancel leaves both as they
 * were. The second edits its public Block, keeps a select-all box in step with the country checks,
 * and Cancel leaves Block unchanged.
 */
#include "databases/editor_state.h"
#include "databases/regions.h"
#include "databases/windows/material_regions_form.h"
#include "databases/windows/region_settings_form.h"
#include "engine/settings_store.h"
#include "tests/databases_windows/window_test_support.h"

#include <gtest/gtest.h>

namespace {

// The row must exist, since item() returns null past the end and this dereferences it.
Qt::CheckState CheckOf(QListWidget* list, int row)
{
    return list->item(row)->checkState();
}

TEST(RegionSettingsDialogTest, ViewAllDisablesTheListAndOkStoresTheChecksAsShown)
{
    TestApplication();
    MemorySettingsStore settings;
    TEditorState state;
    state.Regions.Flags[static_cast<std::size_t>(CountrySetting::Sweden)] = true;
    const TInterfaceTexts texts = EnglishTexts();
    TFMRegionSettings dialog(state, settings, texts);
    dialog.show();
    ASSERT_EQ(dialog.CLBRegions->count(), CountryCount);
    // Rows follow the CountrySetting order, so a country's row is its enum value.
    EXPECT_EQ(dialog.CLBRegions->item(static_cast<int>(CountrySetting::HongKong))->text(), "Hong Kong");
    EXPECT_EQ(CheckOf(dialog.CLBRegions, static_cast<int>(CountrySetting::Sweden)), Qt::Checked);
    EXPECT_TRUE(dialog.RBViewByRegion->isChecked());
    EXPECT_TRUE(dialog.CLBRegions->isEnabled());
    // Without FirstRun the welcome label stays hidden; the next test shows it once FirstRun is
    // set.
    EXPECT_FALSE(dialog.LBSelectRegionSettings->isVisibleTo(&dialog));

    dialog.CLBRegions->item(static_cast<int>(CountrySetting::Chile))->setCheckState(Qt::Checked);
    dialog.RBViewAll->click();
    // View all only disables the list; the checks in it are still stored on OK.
    EXPECT_FALSE(dialog.CLBRegions->isEnabled());
    dialog.BTOk->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(state.Regions.All);
    EXPECT_TRUE(state.Regions.Flags[static_cast<std::size_t>(CountrySetting::Chile)]);
    EXPECT_TRUE(state.Regions.Flags[static_cast<std::size_t>(CountrySetting::Sweden)]);
    EXPECT_FALSE(state.Regions.Flags[static_cast<std::size_t>(CountrySetting::USA)]);
    // Each country is stored as "1" or "0" under "Region" plus its name, and RegionAll keeps the
    // radio choice.
    EXPECT_EQ(settings.Read("RegionAll"), "1");
    EXPECT_EQ(settings.Read("RegionChile"), "1");
    EXPECT_EQ(settings.Read("RegionUSA"), "0");
}

TEST(RegionSettingsDialogTest, CancelKeepsTheFilterAndTheStoredRadioChoice)
{
    TestApplication();
    MemorySettingsStore settings;
    TEditorState state;
    state.Regions.FirstRun = true;
    const TInterfaceTexts texts = EnglishTexts();
    TFMRegionSettings dialog(state, settings, texts);
    dialog.show();
    EXPECT_TRUE(dialog.LBSelectRegionSettings->isVisibleTo(&dialog));
    EXPECT_TRUE(dialog.LBSelectRegionSettings->text().startsWith("Welcome to ORVEL Version 8.0.12"));
    dialog.RBViewAll->click();
    dialog.CLBRegions->item(0)->setCheckState(Qt::Checked);
    dialog.BTCancel->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(state.Regions.All);
    EXPECT_FALSE(state.Regions.Flags[0]);
    EXPECT_FALSE(settings.Read("RegionAll"));
    dialog.show();
    // Showing again reloads from the state, so the cancelled radio choice and check do not return.
    EXPECT_TRUE(dialog.RBViewByRegion->isChecked());
    EXPECT_EQ(CheckOf(dialog.CLBRegions, 0), Qt::Unchecked);
    dialog.reject();
}

TEST(MaterialRegionsDialogTest, SelectAllFollowsTheChecksAndOkWritesOnlyTheRegions)
{
    TestApplication();
    TCountryNames names;
    const TInterfaceTexts texts = EnglishTexts();
    TFMMaterialRegionsProperty dialog(names, texts);
    dialog.Block.Region.fill(true);
    dialog.Block.Custom = true;
    dialog.show();
    EXPECT_TRUE(dialog.RBCountryList->isChecked());
    EXPECT_TRUE(dialog.CHBSelectAll->isChecked());

    // Clearing one entry clears the select-all box and keeps the other 19.
    dialog.CLBSetRegions->item(3)->setCheckState(Qt::Unchecked);
    // Unchecking one entry clears select-all and leaves the others, so 19 checked means a list of
    // 20.
    EXPECT_FALSE(dialog.CHBSelectAll->isChecked());
    int checked = 0;
    for (int i = 0; i < CountryCount; ++i)
        checked += CheckOf(dialog.CLBSetRegions, i) == Qt::Checked;
    EXPECT_EQ(checked, 19);

    // Select all checks every entry; OK stores them and leaves Custom and AllRegions.
    dialog.CHBSelectAll->setChecked(true);
    dialog.BTOk->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    for (bool flag : dialog.Block.Region)
        EXPECT_TRUE(flag);
    EXPECT_TRUE(dialog.Block.Custom);
    // OK writes only Region: Custom keeps its value and AllRegions stays false even with every
    // entry checked.
    EXPECT_FALSE(dialog.Block.AllRegions);
}

TEST(MaterialRegionsDialogTest, ClearingSelectAllRestoresTheRecordUnlessAnEntryWasClicked)
{
    TestApplication();
    TCountryNames names;
    const TInterfaceTexts texts = EnglishTexts();
    TFMMaterialRegionsProperty dialog(names, texts);
    dialog.Block.Region[static_cast<std::size_t>(CountrySetting::UK)] = true;
    dialog.show();
    EXPECT_FALSE(dialog.CHBSelectAll->isChecked());
    dialog.CHBSelectAll->setChecked(true);
    EXPECT_EQ(CheckOf(dialog.CLBSetRegions, 0), Qt::Checked);
    dialog.CHBSelectAll->setChecked(false); // no entry clicked: the record's own flags return
    EXPECT_EQ(CheckOf(dialog.CLBSetRegions, 0), Qt::Unchecked);
    // Only the UK flag is set in the record, so its row is the one checked after select-all is
    // cleared.
    EXPECT_EQ(CheckOf(dialog.CLBSetRegions, static_cast<int>(CountrySetting::UK)), Qt::Checked);

    // Cancel leaves the block.
    dialog.CLBSetRegions->item(0)->setCheckState(Qt::Checked);
    dialog.BTCancel->click();
    // Cancel leaves the check made just before out of Block.
    EXPECT_FALSE(dialog.Block.Region[0]);
}

} // namespace
