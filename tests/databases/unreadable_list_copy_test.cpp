/*
 * Tests keeping a copy of a list file before it is replaced. The copy goes in the same folder as
 * the file. Its name is the file's stem plus an "unreadable-" marker and the time, with the
 * extension kept. A second copy made at the same moment gets a name of its own, and the file
 * itself stays where it is.
 */
#include "database_test_support.h"

#include "databases/unreadable_list_copy.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

// Copies made in the same second never take each other's name, and say what they are.
TEST(UnreadableListCopy, EveryCopyGetsANameOfItsOwnBesideTheFile)
{
    ScratchFolder folder;
    const std::filesystem::path file = folder / "User Materials.xml";
    const auto now = std::chrono::system_clock::now();
    // With nothing at the path there is nothing to keep, so no path comes back.
    EXPECT_FALSE(KeepUnreadableCopy(file, now).has_value()) << "no file, no copy";

    std::ofstream(file) << "first";
    const std::optional<std::filesystem::path> first = KeepUnreadableCopy(file, now);
    std::ofstream(file, std::ios::trunc) << "second";
    const std::optional<std::filesystem::path> second = KeepUnreadableCopy(file, now);
    ASSERT_TRUE(first && second);

    EXPECT_EQ(*first, UnreadableCopyName(file, now));
    EXPECT_EQ(first->parent_path(), file.parent_path());
    EXPECT_TRUE(first->filename().string().starts_with("User Materials.unreadable-")) << *first;
    EXPECT_EQ(first->extension(), ".xml");
    // Both copies use the same `now`, so the second one takes the first copy's stem plus "-2" and
    // keeps the ".xml" extension.
    EXPECT_EQ(second->filename().string(), first->stem().string() + "-2.xml");
    EXPECT_EQ(ReadWholeFile(*first), "first");
    EXPECT_EQ(ReadWholeFile(*second), "second");
    // Making a copy leaves the file in place with its latest contents.
    EXPECT_EQ(ReadWholeFile(file), "second");
}
