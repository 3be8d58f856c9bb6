// The program as its main starts it, with the shipped lists, in a process whose C library
// follows a decimal-comma locale (the tests' own, fixtures/comma_locale.h): where most of its
// users start it. Every list is read, and a save in the materials editor writes lists that
// the next start reads.

#include "command_walk.h"

#include "databases/editor_lists.h"
#include "databases/windows/materials_editor_form.h"
#include "engine/loaded_lists.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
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

// What an earlier build that wrote numbers in the user's format left of the shipped list
// `shipped`: its band names ("<Hz31,5>") and its numbers written with decimal commas.
QByteArray WrittenWithCommas(const QString& shipped)
{
    QFile file(shipped);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << shipped.toStdString();
    return file.readAll().replace("Hz31.5", "Hz31,5").replace("0.", "0,");
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The program at a first start (no region settings stored yet), with the user's materials
// list one an earlier build wrote with decimal commas: every shipped material, 828 KB.
struct StartWithBrokenUserList {
    QString UserMaterials;
    RunningProgram Program{[this](ProgramHome& home, SettingsStore& settings) {
        QDir().mkpath(home.Path("lists"));
        UserMaterials = home.Path("lists/User Materials.xml");
        WriteBytes(UserMaterials, WrittenWithCommas(home.Path("machine/Quenby/Orvel80/Materials/Orvel Materials.xml")));
        settings.Write("FileLocationUserMaterials", UserMaterials.toStdString());
    }};

    // The copies kept beside the list of what it held before a save replaced it.
    QStringList CopiesBeside() const
    {
        return QDir(QFileInfo(UserMaterials).path()).entryList({"User Materials.unreadable-*.xml"}, QDir::Files);
    }
};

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
// named when the editor opens, with the factory restore that exists for it, and its factory
// copy brings it back: the save asks before it replaces the file and keeps a copy of it.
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
    const QStringList named = program.Asked().Events.filter(flooring);
    ASSERT_EQ(named.size(), 3) << program.Asked().Events.join("\n").toStdString();
    EXPECT_TRUE(named[0].startsWith("error: ") && named[0].contains("Tools > \"Restore: Orvel factory files\"") &&
                !named[0].contains("Restore: From back up file"))
        << named[0].toStdString();
    EXPECT_TRUE(named[1].startsWith("question: ")) << named[1].toStdString();
    EXPECT_TRUE(named[2].startsWith("message: ") && named[2].contains("Orvel Flooring.unreadable-"))
        << named[2].toStdString();
    EXPECT_TRUE(ListComplaints(program.Asked().Events).isEmpty());
    EXPECT_EQ(program.State().Lists.FloorCoversLast, floorCoverings);
    pugi::xml_document document;
    EXPECT_TRUE(document.load_file(flooring.toStdString().c_str()));
}

// At a first start the lists are loaded when the window is made and again after the region
// choice: the user is told once of the list that cannot be read, and offered no restore
// that does not exist for it.
TEST(StartUnderCommaLocale, AFirstStartTellsOnceOfAUserListItCannotRead)
{
    StartWithBrokenUserList start;
    const QStringList told = start.Program.Asked().Events.filter(start.UserMaterials);
    ASSERT_EQ(told.size(), 1) << start.Program.Asked().Events.join("\n").toStdString();
    EXPECT_TRUE(told[0].contains("could not be read")) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains("No backup of this list exists")) << told[0].toStdString();
    EXPECT_FALSE(told[0].contains("Restore: ")) << told[0].toStdString();
    ExpectEveryKindLoaded(start.Program.State().Lists);
}

// A record copied into that user list in the editor, then OK and Yes to saving: the file is
// replaced only after a question that names it, and what it held is kept in a copy beside
// it, which the user is told of. No to that question leaves it byte for byte and still
// saves the other lists.
TEST(StartUnderCommaLocale, AUserListItCannotReadIsReplacedOnlyAfterAYesAndKeptInACopy)
{
    StartWithBrokenUserList start;
    RunningProgram& program = start.Program;
    const QByteArray broken = Bytes(start.UserMaterials);
    const QString userProfiles = QString::fromStdString(program.State().Files.FileLocationUserProfile.string());
    const QByteArray profilesBefore = Bytes(userProfiles);
    auto isTheReplaceQuestion = [&](const QString& event) {
        return event.startsWith("question: ") && event.contains(start.UserMaterials) &&
               event.contains("replaces everything it holds");
    };
    auto copyIntoTheUserLists = [](TMaterialsEditorForm& editor) {
        editor.DuplicateClick(MEListCategory::MaterialsList);
        editor.TFEPageControl->setCurrentIndex(static_cast<int>(MEListCategory::ProfilesList));
        editor.DuplicateClick(MEListCategory::ProfilesList);
        editor.BTOk->click();
    };

    program.Asked().AnswerTo = [](const QString& text) { return !text.contains("replaces everything it holds"); };
    ASSERT_TRUE(InTheEditor(program, copyIntoTheUserLists));
    program.Asked().AnswerTo = nullptr;
    const QStringList asked = program.Asked().Events;
    EXPECT_EQ(std::count_if(asked.begin(), asked.end(), isTheReplaceQuestion), 1) << asked.join("\n").toStdString();
    const QStringList opening = asked.filter("error: ");
    ASSERT_FALSE(opening.isEmpty());
    EXPECT_TRUE(opening[0].contains("No backup of this list exists")) << opening[0].toStdString();
    EXPECT_FALSE(opening[0].contains("Restore: ")) << opening[0].toStdString();
    EXPECT_EQ(Bytes(start.UserMaterials), broken);
    EXPECT_TRUE(start.CopiesBeside().isEmpty());
    EXPECT_NE(Bytes(userProfiles), profilesBefore);

    ASSERT_TRUE(InTheEditor(program, [](TMaterialsEditorForm& editor) {
        editor.DuplicateClick(MEListCategory::MaterialsList);
        editor.BTOk->click();
    }));
    const QStringList events = program.Asked().Events;
    EXPECT_EQ(std::count_if(events.begin(), events.end(), isTheReplaceQuestion), 1) << events.join("\n").toStdString();
    const QStringList copies = start.CopiesBeside();
    ASSERT_EQ(copies.size(), 1);
    const QString copy = QFileInfo(start.UserMaterials).dir().filePath(copies[0]);
    EXPECT_EQ(Bytes(copy), broken);
    EXPECT_EQ(events.filter(copy).size(), 1) << events.join("\n").toStdString();
    pugi::xml_document document;
    EXPECT_TRUE(document.load_file(start.UserMaterials.toStdString().c_str()));
    EXPECT_TRUE(NamesKeepThePoint(document));
    EXPECT_TRUE(ListComplaints(events.mid(events.indexOf(events.filter(copy)[0]))).isEmpty())
        << events.join("\n").toStdString();
}

// The same list made read-only: Yes to replacing it makes no copy of its 828 KB, since the
// save cannot write it, and the error that keeps the editor open says why.
TEST(StartUnderCommaLocale, AReadOnlyUserListItCannotReadIsNeitherCopiedNorReplaced)
{
    StartWithBrokenUserList start;
    RunningProgram& program = start.Program;
    const QByteArray broken = Bytes(start.UserMaterials);
    ASSERT_TRUE(QFile::setPermissions(start.UserMaterials, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

    ASSERT_TRUE(InTheEditor(program, [](TMaterialsEditorForm& editor) {
        editor.DuplicateClick(MEListCategory::MaterialsList);
        editor.BTOk->click();
        editor.BTCancel->click();
    }));
    const QStringList events = program.Asked().Events;
    EXPECT_EQ(events.filter("replaces everything it holds").size(), 1) << events.join("\n").toStdString();
    EXPECT_TRUE(start.CopiesBeside().isEmpty());
    EXPECT_EQ(Bytes(start.UserMaterials), broken);
    const QStringList refused = events.filter("error: ").filter(start.UserMaterials + ": the file is read-only");
    EXPECT_EQ(refused.size(), 1) << events.join("\n").toStdString();
    EXPECT_TRUE(events.filter(".unreadable-").isEmpty()) << events.join("\n").toStdString();
}

} // namespace
