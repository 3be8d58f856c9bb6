// The main window's two commands of the composite calculator: open it, and add the
// current transmission loss to it as a new element.

#include "app/controls.h"
#include "app/leak_page.h"
#include "app/main_window.h"
#include "widgets/named_widget.h"
#include "app/tool_bar_pictures.h"
#include "app/language_switch.h"
#include "app/message_box_notifier.h"
#include "app/program_settings.h"
#include "app/window_text_applier.h"

#include "reports/construction_report_data.h"
#include "reports/pdf_dialog.h"
#include "reports/preview_window.h"
#include "reports/report_output.h"

#include "engine/calculation_kinds.h"
#include "engine/display_units.h"
#include "engine/interface_texts.h"
#include "engine/program_state.h"
#include "languages/english_texts.h"
#include "tools/windows/composite_tl_form.h"
#include "tools/windows/composite_tl_texts.h"
#include "widgets/message_box.h"
#include "widgets/qt_text.h"
#include "widgets/shown_numbers.h"

#include <QAction>
#include <QBoxLayout>
#include <QFileInfo>
#include <QInputDialog>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

// The menu item and the optional tool button both open the calculator; the button exists only if
// "ToolBar1" is found.
void TForm1::BuildCompositeCommands(QMenu* tools)
{
    tools->addSeparator();
    CompositeTLCalculator1 = AddGuardedItem(tools, "CompositeTLCalculator1", "Composite TL Calculator",
                                            [this] { compositespeedbuttonClick(); });
    if (auto* bar = findChild<QToolBar*>("ToolBar1"))
        compositespeedbutton =
            AddToolBarButton(bar, "compositespeedbutton", "Composite", "Composite TL Calculator",
                             [this] { compositespeedbuttonClick(); });
    AddtoCompositeTLCalculator1 =
        AddGuardedItem(tools, "AddtoCompositeTLCalculator1", "Add to Composite TL Calculator",
                       [this] { compositetlClick(); });
    // The default area prompt returns whatever was typed, unchecked. Cancelling returns the
    // proposed area.
    AskCompositeArea = [](QWidget* owner, const QString& caption, const QString& prompt, const QString& area) {
        bool ok = false;
        const QString typed = QInputDialog::getText(owner, caption, prompt, QLineEdit::Normal, area, &ok);
        return ok ? typed : area; // cancelled: the proposed area
    };
}

void TForm1::BuildCompositeButtons()
{
    // One button is made per BBCompositeTLCalc slot, placed right after the matching SBSetLeakage
    // button where BoxLayoutWith finds its row. Names count from 1, and SBSetLeakage must have at
    // least as many entries.
    for (std::size_t n = 0; n < BBCompositeTLCalc.size(); ++n) {
        QToolButton* leak = LeakPage->SBSetLeakage[n];
        QWidget* page = leak->parentWidget();
        auto* button = NewNamed<QToolButton>("BBCompositeTLCalc" + QString::number(n + 1), page);
        button->setIcon(ToolButtonPicture("compositespeedbutton"));
        button->setToolTip("Add current TL to Composite TL Calculator");
        if (QBoxLayout* row = BoxLayoutWith(page, leak))
            row->insertWidget(row->indexOf(leak) + 1, button);
        connect(button, &QToolButton::clicked, this, [this] { Guarded([this] { compositetlClick(); }); });
        BBCompositeTLCalc[n] = button;
    }
}

// The calculator is created on first use and reused afterwards. Its services capture `this`, so
// they read the window's current state on every call.
TCompositeTLForm& TForm1::CompositeCalculator()
{
    if (CompositeTLForm)
        return *CompositeTLForm;
    TCompositeWindowServices services;
    // The settings are read on every call, so a standard changed in this window reaches the
    // calculator's later ratings.
    services.RatingSettings = [this] {
        return TCompositeRatingSettings{state_.Options.EvaluationStandard, programSettings_.CCorrectionRange};
    };
    // Toggling the standard reapplies the current language.
    services.ToggleStandard = [this] {
        STC_Rw_ToggleButtonClick();
        ChangeLanguage(state_.Options.Language);
    };
    services.ShowSettings = [this](bool evaluationPage) {
        if (ShowSettingsDialog)
            ShowSettingsDialog(this, 0, evaluationPage ? 3 : 0);
    };
    services.ShowHelp = [this](int topic) { ShowHelp(topic); };
    services.ShowAbout = [this] { SbAboutClick(); };
    services.SetDialogLanguage = [this](QWidget* dialog) { SetLanguageWindowTexts(dialog, texts_, state_.Options); };
    services.SetEnglishTexts = ApplyFirstEnglishTexts;
    services.ProgramVersion = ProgramVersion.str();
    services.ProgramRelease = ProgramRelease;
    services.ReportHeader = [this] {
        GetHeader();
        return ConstructionReport();
    };
    services.Printer = [this]() -> QPrinter& {
        return ReportPrinter(Printer, programSettings_.LocaleRegion);
    };
    services.Region = programSettings_.LocaleRegion;
    // A window of its own beside this one; deleted with it.
    CompositeTLForm = new TCompositeTLForm(settings_, texts_, units_, std::move(services), this);
    // Its reports ask through the same print options and preview as this window's.
    CompositeTLForm->AskPrintOptions = [this](QWidget* parent, QPrinter& printer) {
        // Without a print-options callback the answer is false.
        return AskPrintOptions && AskPrintOptions(parent, printer);
    };
    CompositeTLForm->RunPreview = [this](TForm4& preview) {
        SetLanguageWindowTexts(&preview, texts_, state_.Options);
        // Without a preview callback the result is Rejected; the preview's texts are set either
        // way.
        return RunPreview ? RunPreview(preview) : static_cast<int>(QDialog::Rejected);
    };
    CompositeTLForm->RunPdfDialog = [](TCtlPDFDialog& dialog) { return dialog.exec(); };
    // Language texts are applied only when the table holds the calculator's caption text;
    // otherwise the form keeps its built-in wording.
    if (!texts_.txtCompositeTLCalculator.empty())
        SetLanguageWindowTexts(CompositeTLForm, texts_, state_.Options);
    return *CompositeTLForm;
}

bool TForm1::AskToSaveCompositeLines()
{
    // Without a calculator there are no lines to lose, so closing may go on.
    return !CompositeTLForm || CompositeTLForm->AskToSaveLines();
}

void TForm1::CloseCompositeCalculator()
{
    if (CompositeTLForm && CompositeTLForm->isVisible())
        CompositeTLForm->close();
}

void TForm1::compositespeedbuttonClick()
{
    TCompositeTLForm& form = CompositeCalculator();
    // The calculator recalculates before it is shown; raise brings an already open window to the
    // front.
    form.CTLCalculate();
    form.show();
    form.raise();
}

QString TForm1::CompositeElementName()
{
    // The project's file names the construction best; a new one is named by its description.
    if (!ProjectFileName.isEmpty())
        return QFileInfo(ProjectFileName).completeBaseName();
    std::string description;
    GenerateDescription(description);
    return Q(description);
}

void TForm1::compositetlClick()
{
    // Calculate runs first so the check and the added spectra use a fresh result.
    Calculate();
    // Only a transmission loss combines by area: a level under a floor or a roof does not.
    if (CurrentResult.State != CalculationState::Calculated || IsImpactKind(CurrentResult.Kind) ||
        IsRainKind(CurrentResult.Kind)) {
        Messages().Information(this, MessageTitle,
                               "Only an airborne transmission loss can be added to the Composite TL Calculator; "
                               "the current result is not one.");
        return;
    }
    // AreaFactor converts square metres to the display unit.
    const double squared = units_.AreaFactor();
    // A leak-only result proposes the leak's own area with 8 decimals; otherwise it is height
    // times length with 1. Example: 2.7 m × 4 m at a factor of 1 proposes "10.8".
    const QString area =
        Construction.PartitionHasLeaks && LeakOnly()
            ? ShownFixedText(CurrentResult.LeakArea * squared, 15, 8, units_.DecimalSeparator)
            : ShownFixedText(Construction.Partition.Height * Construction.Partition.Length * squared, 15, 1,
                             units_.DecimalSeparator);
    const TInterfaceTexts& t = texts_;
    const QString prompt = Q(t.txtPleaseInputElementArea) + " (" + Q(t.txtUnitArea) + ")";
    // The prompt is passed as a callback so AddElement decides whether to ask. Without
    // AskCompositeArea the proposed area is used as it stands.
    CompositeCalculator().AddElement(
        CurrentResult.ResultSpectrum, CurrentResult.OctaveResult,
        [&] { return AskCompositeArea ? AskCompositeArea(this, Q(t.txtArea), prompt, area) : area; },
        CompositeElementName());
}
