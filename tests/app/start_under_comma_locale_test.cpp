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

#include <functional>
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

// Opens the materials editor from the main window and takes `steps` in it, every question
// answered Yes. Returns whether the editor opened.
bool InTheEditor(RunningProgram& program, const std::function<void(TMaterialsEditorForm&)>& steps)
{
    bool opened = false;
    program.Asked().Take = [&](QWidget* window) {
        auto* editor = qobject_cast<TMaterialsEditorForm*>(window);
        if (!editor || opened)
            return false;
        opened = true;
        QTimer::singleShot(0, editor, [&program, editor, &steps] {
            program.Asked().QuestionAnswer = true;
            steps(*editor);
            program.Asked().QuestionAnswer = false;
        });
        return true;
    };
    program.Asked().Events.clear();
    program.Trigger(program.Window(), "MiEditor");
    program.Asked().Take = nullptr;
    return opened;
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
    // A shipped record copied to the user's list, then OK and Yes to saving.
    ASSERT_TRUE(InTheEditor(program, [](TMaterialsEditorForm& editor) {
        editor.DuplicateClick(MEListCategory::MaterialsList);
        editor.BTOk->click();
    }));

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

    ASSERT_TRUE(InTheEditor(program, [](TMaterialsEditorForm& editor) {
        editor.RestoreFactoryClick(MEListCategory::FloorCoversList);
        editor.BTOk->click();
    }));
    EXPECT_EQ(program.Asked().Events.filter(flooring).size(), 1)
        << program.Asked().Events.join("\n").toStdString();
    EXPECT_TRUE(ListComplaints(program.Asked().Events).isEmpty());
    EXPECT_EQ(program.State().Lists.FloorCoversLast, floorCoverings);
    pugi::xml_document document;
    EXPECT_TRUE(document.load_file(flooring.toStdString().c_str()));
}

} // namespace
