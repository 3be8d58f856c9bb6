// The program as its main starts it, with the shipped lists, in a process whose C library
// follows a decimal-comma locale (the tests' own, fixtures/comma_locale.h): where most of its
// users start it. Every list is read, and a save in the materials editor writes lists that
// the next start reads.

#include "command_walk.h"

#include "databases/editor_lists.h"
#include "databases/windows/materials_editor_form.h"
#include "engine/loaded_lists.h"

#include <QDirIterator>
#include <QFile>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <string>

namespace {

QStringList ListComplaints(const QStringList& events)
{
    return events.filter("could not be read");
}

void ExpectEveryKindLoaded(const TLoadedLists& lists)
{
    EXPECT_GE(lists.MaterialsLast, 0);
    EXPECT_GE(lists.ProfilesLast, 0);
    EXPECT_GE(lists.GlazingsLast, 0);
    EXPECT_GE(lists.FloorCoversLast, 0);
    EXPECT_GE(lists.AbsorbersLast, 0);
    EXPECT_GE(lists.CoresLast, 0);
}

// Whether every element name of the document is free of commas, as "Hz31,5" is not.
bool NamesKeepThePoint(const pugi::xml_node& node)
{
    for (const pugi::xml_node& child : node.children()) {
        if (std::string(child.name()).find(',') != std::string::npos || !NamesKeepThePoint(child))
            return false;
    }
    return true;
}

TEST(StartUnderCommaLocale, EveryShippedListIsRead)
{
    RunningProgram program;
    EXPECT_TRUE(ListComplaints(program.Asked().Events).isEmpty())
        << program.Asked().Events.join("\n").toStdString();
    ExpectEveryKindLoaded(program.State().Lists);
}

TEST(StartUnderCommaLocale, AnEditorSaveWritesListsTheProgramReadsAgain)
{
    RunningProgram program;
    const int materials = program.State().Lists.MaterialsLast;
    bool saved = false;
    program.Asked().Take = [&](QWidget* window) {
        auto* editor = qobject_cast<TMaterialsEditorForm*>(window);
        if (!editor || saved)
            return false;
        saved = true;
        QTimer::singleShot(0, editor, [&program, editor] {
            // A shipped record copied to the user's list, then OK and Yes to saving.
            editor->DuplicateClick(MEListCategory::MaterialsList);
            program.Asked().QuestionAnswer = true;
            editor->BTOk->click();
            program.Asked().QuestionAnswer = false;
        });
        return true;
    };
    program.Asked().Events.clear();
    program.Trigger(program.Window(), "MiEditor");
    ASSERT_TRUE(saved);

    // The reload after the editor read every list it wrote.
    EXPECT_TRUE(ListComplaints(program.Asked().Events).isEmpty())
        << program.Asked().Events.join("\n").toStdString();
    ExpectEveryKindLoaded(program.State().Lists);
    EXPECT_EQ(program.State().Lists.MaterialsLast, materials + 1);

    QDirIterator lists(program.Home().Path(), {"*.xml"}, QDir::Files, QDirIterator::Subdirectories);
    int files = 0;
    while (lists.hasNext()) {
        const QString path = lists.next();
        SCOPED_TRACE(path.toStdString());
        pugi::xml_document document;
        EXPECT_TRUE(document.load_file(path.toStdString().c_str()));
        EXPECT_TRUE(NamesKeepThePoint(document));
        ++files;
    }
    EXPECT_GE(files, 10);
}

// A list an earlier release broke (its numbers and band names written with commas) is
// named when the editor opens, and its factory copy brings it back.
TEST(StartUnderCommaLocale, AListBrokenByCommasIsRestoredFromTheFactoryCopy)
{
    RunningProgram program;
    const int floorCoverings = program.State().Lists.FloorCoversLast;
    const QString flooring = program.Home().Path("machine/Quenby/Orvel80/Materials/Orvel Flooring.xml");
    QFile file(flooring);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    file.close();
    text.replace("Hz31.5", "Hz31,5").replace("0.", "0,");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    file.close();

    bool restored = false;
    program.Asked().Take = [&](QWidget* window) {
        auto* editor = qobject_cast<TMaterialsEditorForm*>(window);
        if (!editor || restored)
            return false;
        restored = true;
        QTimer::singleShot(0, editor, [&program, editor] {
            program.Asked().QuestionAnswer = true;
            editor->RestoreFactoryClick(MEListCategory::FloorCoversList);
            editor->BTOk->click();
            program.Asked().QuestionAnswer = false;
        });
        return true;
    };
    program.Asked().Events.clear();
    program.Trigger(program.Window(), "MiEditor");
    ASSERT_TRUE(restored);
    EXPECT_EQ(program.Asked().Events.filter(flooring).size(), 1) << program.Asked().Events.join("\n").toStdString();
    EXPECT_TRUE(ListComplaints(program.Asked().Events).isEmpty());
    EXPECT_EQ(program.State().Lists.FloorCoversLast, floorCoverings);
    pugi::xml_document document;
    EXPECT_TRUE(document.load_file(flooring.toStdString().c_str()));
}

} // namespace
