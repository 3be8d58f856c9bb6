// The main window's report commands: the construction report on the printer, in the
// preview and as a PDF file, and "Save and PDF". The report is drawn by the report
// writer from values the window hands it: its construction, its last result, the
// texts of the language in use and its chart's series.

#include "app/controls.h"
#include "app/frame_page.h"
#include "app/language_switch.h"
#include "app/leak_page.h"
#include "app/main_window.h"
#include "app/message_box_notifier.h"
#include "app/program_settings.h"
#include "app/results_chart.h"

#include "reports/construction_report_data.h"
#include "reports/pdf_dialog.h"
#include "reports/pdf_file_names.h"
#include "reports/preview_window.h"
#include "reports/print_report.h"
#include "reports/report_output.h"

#include "widgets/local_file_path.h"
#include "widgets/message_box.h"
#include "widgets/named_widget.h"

#include "engine/display_units.h"
#include "engine/engine_error.h"
#include "engine/interface_texts.h"
#include "engine/number_format.h"
#include "engine/program_state.h"

#ifdef ORVEL_HAVE_DATABASES
#include "databases/editor_lists.h"
#endif

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QScatterSeries>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QXYSeries>

#include <filesystem>

namespace {

std::string SelectedItem(const TRadioGroup* group)
{
    // A null group and a group with nothing selected both give an empty string.
    const int item = group ? group->ItemIndex() : -1;
    return item >= 0 ? group->ItemText(item).toStdString() : std::string();
}

PagePenStyle PageStyle(Qt::PenStyle style)
{
    // Any pen style other than dash and dot, dash-dot included, is reported as solid.
    switch (style) {
    case Qt::DashLine:
        return PagePenStyle::Dash;
    case Qt::DotLine:
        return PagePenStyle::Dot;
    default:
        return PagePenStyle::Solid;
    }
}

// The window's chart as values: every series with points, as drawn and as listed.
TReportChart ChartValues(const TResultsChart& chart)
{
    TReportChart values;
    values.LevelTitle = chart.LevelAxisTitle();
    values.FrequencyTitle = chart.FrequencyAxisTitle();
    values.LevelMinimum = chart.LevelMinimum();
    values.LevelMaximum = chart.LevelMaximum();
    for (int i = 0; i < ChartSeries::Count; ++i) {
        const QXYSeries* series = chart.Series(i);
        // Null or empty series are skipped, so the report's list can be shorter than
        // ChartSeries::Count, and its positions need not match the chart's indices.
        if (series == nullptr || series->count() == 0)
            continue;
        TReportChartSeries s;
        s.Title = chart.SeriesTitle(i);
        s.InLegend = chart.LegendShows(i);
        // A scatter series is marks without a line, coloured by the series itself. A line series
        // takes its pen's colour and shows marks only when its points are visible.
        const bool scatter = qobject_cast<const QScatterSeries*>(series) != nullptr;
        s.Line = !scatter;
        s.Marks = scatter || series->pointsVisible();
        s.Colour = scatter ? series->color() : series->pen().color();
        // The pen width is truncated to a whole number, at least 1: a 0.5 pen gives 1, a 2.7 pen
        // gives 2.
        s.Width = std::max(1, static_cast<int>(series->pen().widthF()));
        s.Style = PageStyle(series->pen().style());
        for (const QPointF& p : chart.Points(i))
            s.Points.push_back(p);
        values.Series.push_back(std::move(s));
    }
    return values;
}

std::string PositionWord(const TLeakageParameters& leak)
{
    // Only the position index of the leak's own type is used, and only when in range. An aperture
    // at 2 gives "Corner"; a slit at 2, or any other leak type, gives an empty word.
    static const char* const Aperture[] = {"Middle", "Edge", "Corner"};
    static const char* const Slit[] = {"Middle", "Edge"};
    if (leak.LeakType == ApertureLeak && leak.APosition < 3)
        return Aperture[leak.APosition];
    if (leak.LeakType == SlitLeak && leak.SPosition < 2)
        return Slit[leak.SPosition];
    return {};
}

QString TableText(const std::string& text, const char* fallback)
{
    // The English text stands in when the language table has no entry.
    return text.empty() ? QString::fromLatin1(fallback) : QString::fromStdString(text);
}

} // namespace

void TForm1::BuildReportCommands()
{
    // These hooks are defaults that tests replace. The menu items and toolbar buttons below are
    // added only when the File menu and the toolbar exist.
    AskPrintOptions = [](QWidget* parent, QPrinter& printer) {
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    };
    // The preview and the PDF dialog are made when asked for: they take the language then.
    RunPreview = [this](TForm4& preview) {
        SetLanguageWindowTexts(&preview, texts_, state_.Options);
        return preview.exec();
    };
    RunPdfDialog = [](TPDFDialog& dialog) { return dialog.exec(); };

    if (auto* file = findChild<QMenu*>("File2")) {
        auto add = [&](const char* name, const QString& text, QAction* before, void (TForm1::*handler)()) {
            auto* action = NewNamed<QAction>(name, text, file);
            file->insertAction(before, action);
            connect(action, &QAction::triggered, this,
                    [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
            return action;
        };
        QAction* afterSaveAs = nullptr;
        const QList<QAction*> items = file->actions();
        // Save and PDF goes right after Save As. When Save As is missing or last, the null
        // "before" makes insertAction append it at the end.
        const qsizetype saveAs = items.indexOf(SaveAs1);
        if (saveAs >= 0 && saveAs + 1 < items.size())
            afterSaveAs = items[saveAs + 1];
        Saveandpdf1 = add("Saveandpdf1", "Save and PDF", afterSaveAs, &TForm1::Saveandpdf1Click);
        // Print and then Preview go before Printer setup, or before Exit when there is no setup
        // item.
        QAction* beforeSetup = MiPrinterSetup ? MiPrinterSetup : Exit1;
        Print2 = add("Print2", "&Print", beforeSetup, &TForm1::PrintPage);
        MiPreview = add("MiPreview", "Preview", beforeSetup, &TForm1::BtPrintPreviewClick);
    }
    if (auto* bar = findChild<QToolBar*>("ToolBar1")) {
        SbPrint = AddToolBarButton(bar, "SbPrint", "Print", "Print table", [this] { PrintPage(); });
        SBPrintPreview = AddToolBarButton(bar, "SBPrintPreview", "Preview", "Print preview",
                                          [this] { BtPrintPreviewClick(); });
        SBMakePDF = AddToolBarButton(bar, "SBMakePDF", "PDF", "Make pdf file", [this] { SBMakePDFClick(); });
    }
}

TConstructionReport TForm1::ConstructionReport()
{
    // Collects into one value everything the report is drawn from, including texts read from the
    // window's controls as they stand at this call.
    TConstructionReport report;
    report.Construction = Construction;
    report.Result = CurrentResult;
    report.GlazingType = ProgramState.GlazingType;
    report.DrawKind = CrossSection.DrawKind;

    report.Texts = texts_;
#ifdef ORVEL_HAVE_DATABASES
    // Floor category names are copied only when the databases are built in; otherwise they stay as
    // TConstructionReport initialises them.
    for (std::size_t c = 0; c < report.FloorCategoryNames.size(); ++c)
        report.FloorCategoryNames[c] = state_.Editor.TypeNames().FloorCategoryNames[c].str();
#endif
    report.Units = {units_.LengthFactor, units_.DensityFactor,      units_.ModulusFactor,  units_.SurfaceMassFactor, units_.DimensionFactor,
                    units_.VolumeFactor, units_.RainfallRateFactor, units_.VelocityFactor, units_.ThicknessDecimals};
    report.DecimalSeparator = units_.DecimalSeparator;

    // The order is fixed: the wall frame types of both frame pages, then their ceiling frame
    // types.
    report.FrameTypeNames = {SelectedItem(FramePages[0]->RgFrameType), SelectedItem(FramePages[1]->RgFrameType),
                             SelectedItem(FramePages[0]->RgCeilingFrame), SelectedItem(FramePages[1]->RgCeilingFrame)};
    report.PartitionSizeText = SbOrvelSize->text().toStdString();
    // The file of the construction shown: none before it is saved or opened, nor after New.
    report.ProjectFileName = ProjectFileName.toStdString();
    report.Date = QDate::currentDate();
    report.ProgramVersion = std::string(ProgramVersion);
    report.ProgramRelease = ProgramRelease;
    report.UseCustomLogo = state_.Options.UseCustomLogo;
    // The logo name is appended directly, so ProgramFolder has to end with a separator.
    report.CustomLogoFile = programSettings_.ProgramFolder + "Logo.bmp";

    TReportLeakNote& leak = report.Leak;
    leak.LeakOnly = LeakOnly();
    leak.Position = PositionWord(Construction.LeakageParameters);
    const bool aperture = Construction.LeakageParameters.LeakType == ApertureLeak;
    // The note describes the record of the active leak type: the aperture record for an aperture
    // leak, the slit record otherwise. Both are viewed as TMechelApertureRecord.
    const TMechelApertureRecord& mechel =
        aperture ? static_cast<const TMechelApertureRecord&>(Construction.TMechelaperture)
                 : Construction.TMechelslit;
    const auto* mass1 = NamedControl<QLabel>("Massonelabel");
    const auto* mass2 = NamedControl<QLabel>("Masstwolabel");
    // Captions come from the leak page's labels as currently translated. Without those labels,
    // English captions are used.
    leak.Mass1Caption = mass1 ? mass1->text().toStdString() : "Mass 1";
    leak.Mass2Caption = mass2 ? mass2->text().toStdString() : "Mass 2";
    // Masses are converted to the user's surface-mass unit and formatted in general form with a
    // precision of 4.
    leak.Mass1Text = FormatGeneral(mechel.Mass1 * units_.SurfaceMassFactor, 4, units_.DecimalSeparator);
    leak.Mass2Text = FormatGeneral(mechel.Mass2 * units_.SurfaceMassFactor, 4, units_.DecimalSeparator);
    leak.AbsorberName = mechel.Infill.Description;

    TReportSectionInputs& section = report.Section;
    // Glazing assemblies are chosen when the construction page shown is the glazing page.
    section.Assemblies = LastAssemblies(CurrentResult, Construction,
                                        PcConstruction->currentIndex() == ConstructionPage::Glazing);
    section.FrameAirgap = Gathered.FrameAirgap;
    section.FloorJoistDepth = Gathered.FloorJoistDepth;
    section.FloorJoistDepth2 = Gathered.FloorJoistDepth2;
    const QTabWidget* leakPages = LeakPage->Leakpagecontrol;
    // The tab captions lose their '&' accelerator marks so the report does not print them.
    section.ApertureCaption = leakPages->tabText(0).remove('&').toStdString();
    section.SlitCaption = leakPages->tabText(1).remove('&').toStdString();
    // The leak's sizes as typed in the leak page.
    section.ApertureRadius = LeakPage->apertureradiusedit->text().toStdString();
    section.ApertureDepth = LeakPage->aperturedepthedit->text().toStdString();
    section.SlitHeight = LeakPage->LeLeakHeight->text().toStdString();
    section.SlitLength = LeakPage->LeLeakLength->text().toStdString();
    section.SlitDepth = LeakPage->LeLeakDepth->text().toStdString();

    report.Chart = ChartValues(*Chart1);
    return report;
}

void TForm1::PrintPage()
{
    // Recalculating and refreshing the header first makes the printed report match the current
    // inputs.
    Calculate();
    GetHeader();
    const TConstructionReport report = ConstructionReport();
    PrintWithOptions(this, ReportPrinter(Printer, programSettings_.LocaleRegion), AskPrintOptions,
                     ReportKinds::ConstructionPrinter, TReportSources{&report});
}

void TForm1::BtPrintPreviewClick()
{
    Calculate();
    GetHeader();
    const TConstructionReport report = ConstructionReport();
    // The window texts are applied in this wrapper too, so a RunPreview replaced by a test still
    // gets a translated preview.
    const RunPreviewFunction run = [this](TForm4& preview) {
        SetLanguageWindowTexts(&preview, texts_, state_.Options);
        return RunPreview(preview);
    };
    // When the preview asks to print, the full print path runs, which calculates again and shows
    // the print options.
    if (PreviewAsksToPrint(this, run, ReportKinds::ConstructionPreview, TReportSources{&report},
                           programSettings_.LocaleRegion))
        PrintPage();
}

namespace {

// Writes the construction report of `window` as the PDF `file`.
void WriteReportPdf(TForm1& window, const std::filesystem::path& file)
{
    // The report is built at this point, so callers run Calculate and GetHeader first to have
    // current results.
    const TConstructionReport report = window.ConstructionReport();
    TReportBox box;
    box.PdfFile = file;
    box.Region = window.ProgramSettings().LocaleRegion;
    PrintReport(ReportKinds::ConstructionPdf, TReportSources{&report}, box);
}

bool SameFile(const QString& a, const QString& b)
{
    // Absolute paths are compared, so relative and absolute spellings of one file match. An empty
    // name never matches.
    return !a.isEmpty() && !b.isEmpty() && QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

} // namespace

void TForm1::SBMakePDFClick()
{
    Calculate();
    GetHeader();
    // The dialog suggests a PDF name beside the saved project, and through SaveProjectAndPdf it
    // can save the project too.
    TPDFDialog dialog(this);
    SetLanguageWindowTexts(&dialog, texts_, state_.Options);
    dialog.EdFileName->setText(PdfNameBesideProject(SaveFileName));
    dialog.ProjectFileName = SaveFileName;
    dialog.SaveAndPdf = [this](const QString& typed) { return SaveProjectAndPdf(typed); };
    // A missing dialog hook counts as cancelled.
    if (!RunPdfDialog || RunPdfDialog(dialog) != QDialog::Accepted)
        return;
    // An empty name, or one that resolves to the project file itself, throws EngineError after the
    // dialog is accepted.
    const QString pdf = ResolvePdfFileName(dialog.EdFileName->text(), DefaultReportFolder(SaveFileName));
    if (pdf.isEmpty())
        throw EngineError("Type a name for the PDF file.");
    if (SameFile(pdf, SaveFileName))
        throw EngineError("The PDF cannot take the name of the project file " + pdf.toStdString() + ".");
    const std::filesystem::path file = PdfFilePath(pdf, SaveFileName, watchedFile_.Path);
    // If MayWriteFile answers false, the command stops before any file is written.
    if (!MayWriteFile(this, file))
        return;
    WriteReportPdf(*this, file);
}

bool TForm1::SaveProjectAndPdf(const QString& typedName)
{
    // Every name is resolved and every permission asked before anything is written, so a refusal
    // leaves both files untouched. The project is saved before the PDF, and SaveFileName and
    // OpenFileName change only after a successful save.
    const QString folder = DefaultReportFolder(SaveFileName);
    const QString project = ProjectNameForPdf(typedName, folder);
    const QString pdf = ResolvePdfFileName(typedName, folder);
    if (project.isEmpty() || pdf.isEmpty())
        throw EngineError("Type a name for the PDF file.");
    // Saving over the file of the project shown is a save; over any other file, only when
    // agreed. A new project has no file of its own. A name several files answer to is
    // refused before anything is asked.
    const std::filesystem::path projectPath = ChosenFilePath(project, watchedFile_.Path);
    if (!SameFile(project, ProjectFileName) && !MayWriteFile(this, projectPath))
        return false;
    const std::filesystem::path file = PdfFilePath(pdf, project, projectPath);
    if (!MayWriteFile(this, file))
        return false;
    // Calculation runs after the permissions and right before the save, so the saved project and
    // the PDF share one result.
    Calculate();
    GetHeader();
    if (!SaveXMLRoutine(project))
        return false;
    SaveFileName = project;
    OpenFileName = project;
    WriteReportPdf(*this, file);
    return true;
}

void TForm1::Saveandpdf1Click()
{
    Calculate();
    GetHeader();
    // The save dialog is titled with the language's PDF Save As text. An empty name means the user
    // cancelled, and the command ends.
    SaveDialogTitle = TableText(texts_.txtPDFSaveAs, "PDF Save As");
    const QString name = SaveProjectUnderAskedName();
    if (name.isEmpty())
        return;
    // The PDF is named from the project name just saved. The final argument, watchedFile_.Path,
    // resolves the file path.
    const std::filesystem::path file = PdfFilePath(PdfNameBesideProject(name), name, watchedFile_.Path);
    if (!MayWriteFile(this, file))
        return;
    WriteReportPdf(*this, file);
}
