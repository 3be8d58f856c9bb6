// Writes the program's state as plain text files that `diff -r` compares: every window's
// control texts in each language, standard and unit system, the interface text table,
// the report labels, and the results of every example and test project. Each run of this
// program covers one combination; scripts/dump_state.sh runs them all.
//
// Usage: orvel_state_dump <folder> --run=start --language=N --standard=iso|astm --units=metric|imperial
//        orvel_state_dump <folder> --run=switch --language=N --to=M
//        orvel_state_dump <folder> --run=results --standard=iso|astm --units=metric|imperial
// Languages are numbered as the settings dialog lists them (0 English .. 7 Hungarian).
// --parts=a,b keeps to the named parts of a run: text-table, main-window, dialogs,
// calculators, editor, reports, rain (start and switch); engine, window (results).
// --projects=a,b keeps to the project files of those names (without ".oxl").

#include "dump_text.h"
#include "main_window_dialogs.h"
#include "main_window_views.h"
#include "modal_visitor.h"
#include "named_controls.h"
#include "rain_outputs.h"
#include "report_dumps.h"
#include "results_dump.h"
#include "text_table_dump.h"
#include "tool_windows.h"
#include "user_commands.h"
#include "widget_dump.h"

#include "app/main_window.h"
#include "app/program_startup.h"
#include "app/program_windows.h"
#include "app/startup_services.h"

#include "engine/project_file.h"
#include "engine/settings_store.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

const char* const LanguageNames[] = {"english", "french", "german", "spanish",
                                     "swedish", "polish", "chinese", "hungarian"};

struct Arguments {
    QString Folder;
    QString Run;
    int Language = 0;
    int To = -1;
    int Standard = 0; // 0 ISO, 1 ASTM
    int Units = 0;    // 0 metric, 1 imperial
    QStringList Parts;
    QStringList Projects;
};

[[noreturn]] void Usage(const char* problem)
{
    std::fprintf(stderr, "orvel_state_dump: %s\n", problem);
    std::exit(2);
}

Arguments ReadArguments(const QStringList& list)
{
    Arguments a;
    for (const QString& argument : list.mid(1)) {
        const QString value = argument.section(QLatin1Char('='), 1);
        if (!argument.startsWith(QLatin1String("--")))
            a.Folder = argument;
        else if (argument.startsWith(QLatin1String("--run=")))
            a.Run = value;
        else if (argument.startsWith(QLatin1String("--language=")))
            a.Language = value.toInt();
        else if (argument.startsWith(QLatin1String("--to=")))
            a.To = value.toInt();
        else if (argument.startsWith(QLatin1String("--standard=")))
            a.Standard = value == QLatin1String("astm") ? 1 : 0;
        else if (argument.startsWith(QLatin1String("--units=")))
            a.Units = value == QLatin1String("imperial") ? 1 : 0;
        else if (argument.startsWith(QLatin1String("--parts=")))
            a.Parts = value.split(QLatin1Char(','));
        else if (argument.startsWith(QLatin1String("--projects=")))
            a.Projects = value.split(QLatin1Char(','));
        else
            Usage("unknown option");
    }
    if (a.Folder.isEmpty() || a.Run.isEmpty())
        Usage("usage: orvel_state_dump <folder> --run=start|switch|results [options]");
    if (a.Language < 0 || a.Language > 7 || a.To > 7)
        Usage("languages are numbered 0 to 7");
    return a;
}

QString LanguageName(int language)
{
    return QString::fromLatin1(LanguageNames[language]);
}

QString StandardAndUnits(const Arguments& a)
{
    return QString(a.Standard ? QStringLiteral("astm") : QStringLiteral("iso")) +
           (a.Units ? QStringLiteral("-imperial") : QStringLiteral("-metric"));
}

QString Combination(const Arguments& a)
{
    return LanguageName(a.Language) + QLatin1Char('-') + StandardAndUnits(a);
}

// Nothing of the machine or the moment reaches the dump: a home of its own (no user lists,
// no stored settings), a fixed locale, user and time zone.
void FixEnvironment(const QString& home)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("HOME", home.toLocal8Bit());
    for (const char* folder : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_DIRS",
                               "XDG_CONFIG_DIRS"})
        qunsetenv(folder);
    for (const char* locale : {"LC_ALL", "LANG", "LC_CTYPE", "LC_NUMERIC"})
        qputenv(locale, "en_AU.UTF-8");
    qunsetenv("LANGUAGE");
    qputenv("TZ", "UTC");
    const QString runtime = home + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    qputenv("USER", "consultant");
    qputenv("LOGNAME", "consultant");
}

// The settings of a machine where the program ran before: no region dialog at its start.
std::unique_ptr<MemorySettingsStore> StartSettings(const Arguments& a)
{
    auto settings = std::make_unique<MemorySettingsStore>();
    settings->Write("RegionAll", "1");
    settings->Write("Language", std::to_string(a.Language));
    settings->Write("Criteria", a.Standard ? "1" : "0");
    settings->Write("UnitsOfMeasurement", std::to_string(a.Units));
    return settings;
}

bool Wanted(const Arguments& a, const char* part)
{
    return a.Parts.isEmpty() || a.Parts.contains(QString::fromLatin1(part));
}

// When `part` is wanted: its messages under its name, and `dump` into its own folder below
// `folder`.
void DumpPart(const Arguments& a, MessageLog& messages, const DumpFolder& folder, const char* part,
              const std::function<void(const DumpFolder&)>& dump)
{
    if (!Wanted(a, part))
        return;
    const QString name = QString::fromLatin1(part);
    messages.SetStep(name);
    dump(folder.Below(name));
}

// The windows a user opens from the main window, each written whole.
void DumpOpenedWindows(const Arguments& a, TForm1& window, MessageLog& messages, const DumpFolder& folder)
{
    DumpPart(a, messages, folder, "dialogs",
             [&](const DumpFolder& to) { DumpMainWindowDialogs(window, to); });
    DumpPart(a, messages, folder, "calculators", [&](const DumpFolder& to) {
        DumpOutdoorIndoorCalculator(window, to);
        DumpCompositeCalculator(window, to, folder.Below(QStringLiteral("reports")));
    });
    DumpPart(a, messages, folder, "editor", [&](const DumpFolder& to) { DumpMaterialsEditor(window, to); });
}

// A first start in a language, standard and unit system: every window, the text table,
// the reports, and what follows the rain output.
void StartRun(const Arguments& a, TForm1& window, MessageLog& messages)
{
    const DumpFolder folder = DumpFolder(a.Folder).Below(QStringLiteral("start/") + Combination(a));
    messages.SetStep(QStringLiteral("start"));
    if (Wanted(a, "text-table"))
        folder.Write(QStringLiteral("text-table"), TextTableLines(window.Texts()));
    DumpPart(a, messages, folder, "main-window",
             [&](const DumpFolder& to) { DumpMainWindowViews(window, to); });
    DumpOpenedWindows(a, window, messages, folder);
    DumpPart(a, messages, folder, "reports",
             [&](const DumpFolder& to) { DumpConstructionReports(window, to); });
    DumpPart(a, messages, folder, "rain", [&](const DumpFolder& to) { DumpRainOutputs(window, to); });
    folder.Write(QStringLiteral("messages"), messages.Lines());
}

// A start in one language, the calculators and the listening windows opened, then a switch
// to another in the settings dialog: the windows made before the switch as the switch left
// them, and every window opened after it.
void SwitchRun(const Arguments& a, TForm1& window, MessageLog& messages)
{
    const DumpFolder folder = DumpFolder(a.Folder).Below(QStringLiteral("switch/") + LanguageName(a.Language) +
                                                         QStringLiteral("-to-") + LanguageName(a.To));
    messages.SetStep(QStringLiteral("before"));
    Press(&window, QStringLiteral("CompositeTLCalculator1"));
    Press(&window, QStringLiteral("BbIndoorOutdoorCalc"));
    window.Auralisation();
    SettingsClicks clicks;
    clicks.Language = a.To;
    ChangeSettings(window, clicks);
    messages.SetStep(QStringLiteral("after"));
    folder.Write(QStringLiteral("text-table"), TextTableLines(window.Texts()));
    const DumpFolder before = folder.Below(QStringLiteral("made-before"));
    if (Wanted(a, "main-window"))
        DumpMainWindowViews(window, before.Below(QStringLiteral("main-window")));
    for (const char* name : {"CompositeTLForm", "FmIndoorOutDoorCalc", "FormAudioSource", "FmreceiverProperties",
                             "ProgressBarForm", "FmLeakPicture"})
        if (QWidget* made = Window(QString::fromLatin1(name)))
            before.Write(QString::fromLatin1(name), DumpWindow(made));
    DumpOpenedWindows(a, window, messages, folder.Below(QStringLiteral("opened-after")));
    if (Wanted(a, "reports"))
        DumpConstructionReports(window, folder.Below(QStringLiteral("reports")));
    folder.Write(QStringLiteral("messages"), messages.Lines());
}

void ResultsRun(const Arguments& a, TForm1& window, MessageLog& messages)
{
    const DumpFolder folder = DumpFolder(a.Folder).Below(QStringLiteral("results/") + StandardAndUnits(a));
    const QStringList projects = ProjectFiles(a.Projects);
    if (Wanted(a, "engine"))
        DumpEngineResults(window.Project(), a.Standard, window.DisplayUnits(), folder.Below(QStringLiteral("engine")), projects);
    if (Wanted(a, "window"))
        DumpWindowResults(window, messages, folder.Below(QStringLiteral("window")), projects);
}

} // namespace

int main(int argc, char* argv[])
{
    QTemporaryDir home;
    if (!home.isValid())
        Usage("no temporary folder");
    FixEnvironment(home.path());
    QApplication application(argc, argv);
    const ProgramStartup startup; // as the program starts
    const Arguments a = ReadArguments(QApplication::arguments());
    NamePathInDumps(home.path(), QStringLiteral("<home>"));
    NamePathInDumps(QDir(QApplication::applicationDirPath() + QStringLiteral("/..")).absolutePath(),
                    QStringLiteral("<build>"));
    NamePathInDumps(QStringLiteral(ORVEL_SOURCE_DIR), QStringLiteral("<source>"));
    NamePathInDumps(QDir::tempPath(), QStringLiteral("<temp>"));

    MessageLog messages;
    std::unique_ptr<MemorySettingsStore> settings = StartSettings(a);
    TOrvelState state;
    TForm1 window(state, *settings, DefaultStartupServices(), "en_AU.UTF-8");
    const auto programWindows = CreateProgramWindows(window);
    window.resize(1366, 768);
    window.show();
    QApplication::processEvents();

    if (a.Run == QLatin1String("start"))
        StartRun(a, window, messages);
    else if (a.Run == QLatin1String("switch") && a.To >= 0)
        SwitchRun(a, window, messages);
    else if (a.Run == QLatin1String("results"))
        ResultsRun(a, window, messages);
    else
        Usage("unknown run");
    return HadProblems() ? 1 : 0;
}
