/*
 * Finds the project files under the source folder and dumps their results in two ways. Through the
 * main window, it opens each file and reads what the widgets show and CurrentResult holds on each
 * construction type tab. Through the engine, it recalculates a copy of the opened project for each
 * type. Roof and rain results are repeated for every rain output and criterion. Each project gives
 * one file named after its path.
 */
#include "results_dump.h"

#include "modal_visitor.h"
#include "named_controls.h"
#include "result_lines.h"
#include "user_commands.h"
#include "widget_dump.h"

#include "app/batch_test.h"
#include "app/main_window.h"
#include "app/settings_choices.h"

#include "engine/calculation_kinds.h"
#include "engine/engine_error.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QStatusBar>
#include <QTabBar>

namespace {

// The order matches the construction type tabs and ConstructionType values 0 to 4; loops stop at
// whichever is shorter, this list or the tab count.
const char* const TypeNames[] = {"wall", "ceiling", "floor", "roof", "glazing"};
// These are the item counts of the dialog's rain output and rain criterion groups; criterion item
// i is headed as criterion 4 + i, matching the 4 to 7 of the engine dump.
constexpr int RainOutputItems = 3;
constexpr int RainCriterionItems = 4;

QString SourceFolder()
{
    return QStringLiteral(ORVEL_SOURCE_DIR);
}

// The folders are kept: "data/examples/steel_stud_wall.oxl" becomes
// "data/examples/steel_stud_wall", so an example and a test file of one name are written to
// different files.
QString DumpName(const QString& project)
{
    return project.chopped(4); // without ".oxl"
}

SettingsClicks RainClicks(int output, int criterion)
{
    SettingsClicks clicks;
    clicks.RainOutput = output;
    clicks.RainCriterion = criterion;
    return clicks;
}

// What the window shows of its last calculation, and the result it holds.
DumpLines ShownResults(TForm1& window, const QString& view)
{
    QApplication::processEvents();
    DumpLines lines;
    lines << QStringLiteral("== ") + view;
    for (const QString& line : ResultLines(window.CurrentResult))
        lines << QStringLiteral("result ") + line;
    // Named tells a missing widget as a problem, and the loop only skips it.
    for (const char* name : {"PnSTC", "GbAccuracy", "PcResults", "Panel5"})
        if (auto* widget = Named<QWidget>(&window, QString::fromLatin1(name)))
            lines << DumpWindow(widget);
    if (QStatusBar* status = window.statusBar())
        lines << DumpWindow(status);
    return lines;
}

} // namespace

QStringList ProjectFiles(const QStringList& only)
{
    QStringList files;
    const QDir source(SourceFolder());
    // Examples come first, then tests; each folder is sorted on its own, so the order does not
    // depend on the file system.
    for (const QString& folder : {QStringLiteral("data/examples"), QStringLiteral("tests")}) {
        QStringList found;
        QDirIterator it(source.filePath(folder), {QStringLiteral("*.oxl")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << source.relativeFilePath(it.next());
        found.sort();
        files << found;
    }
    if (only.isEmpty())
        return files;
    QStringList chosen;
    for (const QString& file : files)
        if (only.contains(QFileInfo(file).completeBaseName()))
            chosen << file;
    return chosen;
}

void DumpWindowResults(TForm1& window, MessageLog& messages, const DumpFolder& folder, const QStringList& projects)
{
    auto* types = Named<QTabBar>(&window, QStringLiteral("TsPartitionType"));
    for (const QString& project : projects) {
        messages.SetStep(project);
        // Remembers where this project's messages start, so only the messages it caused are added
        // to its file.
        const qsizetype mark = messages.Lines().size();
        const bool opened = OpenProject(window, QDir(SourceFolder()).filePath(project));
        DumpLines lines = ShownResults(window, QStringLiteral("as saved"));
        // A file the window refused leaves the project before it: nothing of the file's to show.
        for (int type = 0; opened && type < types->count() && type < static_cast<int>(std::size(TypeNames));
             ++type) {
            types->setCurrentIndex(type);
            const QString view = QString::fromLatin1(TypeNames[type]);
            if (type != PartitionType::Roof) {
                lines << ShownResults(window, view);
                continue;
            }
            // Each of the 12 output and criterion pairs is set in the dialog before reading; for
            // example, output item 1 with criterion item 2 is headed with RainLevelTypeOfItem(1)
            // and criterion 6.
            for (int output = 0; output < RainOutputItems; ++output)
                for (int criterion = 0; criterion < RainCriterionItems; ++criterion) {
                    ChangeSettings(window, RainClicks(output, criterion));
                    lines << ShownResults(window, view + QStringLiteral(" rain-output %1 criterion %2")
                                                             .arg(RainLevelTypeOfItem(output))
                                                             .arg(4 + criterion));
                }
            // Back to the program's first choices: pressure, A-weighted.
            ChangeSettings(window, RainClicks(ItemOfRainLevelType(3), 0));
        }
        for (qsizetype n = mark; n < messages.Lines().size(); ++n)
            lines << QStringLiteral("message ") + messages.Lines()[n];
        folder.Write(DumpName(project), lines);
    }
}

namespace {

// The project is taken by value, so PrepareProjectForCalculation changes only this copy. An
// EngineError adds a heading and an error line after any rain pairs already written.
DumpLines EngineResult(TProject project, const TBatchSettings& settings, const QString& view)
{
    DumpLines lines;
    try {
        const TCalculationRequest request = RequestForProject(project, settings);
        PrepareProjectForCalculation(project, request);
        if (!IsRainKind(request.Kind)) {
            lines << QStringLiteral("== ") + view;
            for (const QString& line : ResultLines(Recalculate(project.Construction, settings.Calculation, request)))
                lines << QStringLiteral("result ") + line;
            return lines;
        }
        // Rain output values 0, 2 and 3 and criteria 4 to 7 are set on fresh copies, so every pair
        // starts from the project's own request and construction.
        for (const std::uint8_t output : {0, 2, 3})
            for (std::uint8_t criterion = 4; criterion <= 7; ++criterion) {
                TCalculationRequest rain = request;
                rain.NoiseCriteria = criterion;
                TConstruction construction = project.Construction;
                construction.CurrentRainFall.RainOutPut = output;
                lines << QStringLiteral("== %1 rain-output %2 criterion %3").arg(view).arg(output).arg(criterion);
                for (const QString& line : ResultLines(Recalculate(construction, settings.Calculation, rain)))
                    lines << QStringLiteral("result ") + line;
            }
    } catch (const EngineError& error) {
        lines << QStringLiteral("== ") + view << QStringLiteral("error ") + Quoted(std::string(error.what()));
    }
    return lines;
}

} // namespace

void DumpEngineResults(const TProject& fresh, int standard, const TDisplayUnits& units, const DumpFolder& folder,
                       const QStringList& projects)
{
    TBatchSettings settings;
    settings.Units = units;
    settings.Calculation.EvaluationStandard = static_cast<std::uint8_t>(standard);
    for (const QString& project : projects) {
        DumpLines lines;
        try {
            const TProjectOpenResult opened =
                OpenProjectFile(QDir(SourceFolder()).filePath(project).toStdString(), fresh);
            lines << EngineResult(opened.Project, settings, QStringLiteral("as saved"));
            for (int type = 0; type < static_cast<int>(std::size(TypeNames)); ++type) {
                TProject shown = opened.Project;
                // Each type gets its own copy of the opened project, so one type's change does not
                // carry into the next.
                shown.State.ConstructionType = static_cast<std::uint8_t>(type);
                lines << EngineResult(shown, settings, QString::fromLatin1(TypeNames[type]));
            }
        } catch (const EngineError& error) {
            lines << QStringLiteral("open error ") + Quoted(std::string(error.what()));
        }
        folder.Write(DumpName(project), lines);
    }
}
