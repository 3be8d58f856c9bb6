#include "tools/windows/composite_tl_texts.h"

#include "languages/english_texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QTableWidget>
#include <QWidget>

namespace {

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

class Texts {
  public:
    explicit Texts(QWidget* form) : form_(form) {}

    void Caption(const char* name, const QString& text) const
    {
        if (auto* action = form_->findChild<QAction*>(name))
            action->setText(text);
        else if (auto* menu = form_->findChild<QMenu*>(name))
            menu->setTitle(text);
        else if (auto* label = form_->findChild<QLabel*>(name))
            label->setText(text);
        else if (auto* button = form_->findChild<QAbstractButton*>(name))
            button->setText(text);
    }
    void Hint(const char* name, const QString& text) const
    {
        if (auto* widget = form_->findChild<QWidget*>(name))
            widget->setToolTip(text);
    }
    // A command's hint: its text, then the shortcut of the menu item that gives it.
    void CommandHint(const char* button, const QString& text, const char* item) const
    {
        QString shortcut;
        if (auto* action = form_->findChild<QAction*>(item))
            shortcut = action->shortcut().toString(QKeySequence::NativeText);
        Hint(button, text + " (" + shortcut + ")");
    }
    void Heading(const char* grid, int column, const QString& text) const
    {
        auto* table = form_->findChild<QTableWidget*>(grid);
        if (!table)
            return;
        if (!table->horizontalHeaderItem(column))
            table->setHorizontalHeaderItem(column, new QTableWidgetItem);
        table->horizontalHeaderItem(column)->setText(text);
    }
    void Cell(const char* grid, int row, int column, const QString& text) const
    {
        if (auto* table = form_->findChild<QTableWidget*>(grid))
            if (QTableWidgetItem* item = table->item(row, column))
                item->setText(text);
    }

  private:
    QWidget* form_;
};

} // namespace

const TInterfaceTexts& CompositeTextsInUse()
{
    if (!InterfaceTexts.txtCompositeTLCalculator.empty())
        return InterfaceTexts;
    static const TInterfaceTexts english = [] {
        TInterfaceTexts t;
        SetEnglishTableTexts(t, LanguageSettings{});
        return t;
    }();
    return english;
}

QString CompositeAreaHeading(const TInterfaceTexts& t)
{
    const QString area = t.txtArea2.empty() ? QString("Area") : Q(t.txtArea2);
    const QString unit = Q(t.txtUnitArea).trimmed();
    return unit.isEmpty() ? area : area + " (" + unit + ")";
}

void SetEnglishCompositeTexts(QWidget* form, const TInterfaceTexts& t, bool astm)
{
    const Texts c(form);
    form->setWindowTitle(Q(t.txtCompositeTLCalculator));
    if (auto* pages = form->findChild<QTabWidget*>("PageControl2")) {
        pages->setTabText(0, "1/3 Octaves");
        pages->setTabText(1, "1/1 Octaves");
    }
    for (const char* grid : {"CTLthirdOctaveSG", "CTLoctaveSG"}) {
        c.Heading(grid, 0, "Element");
        c.Heading(grid, 1, CompositeAreaHeading(t));
    }
    for (const char* grid : {"CTLthirdOctaveTotalSG", "CTLOctaveTotalSG"})
        c.Cell(grid, 0, 0, "Total");
    c.Hint("CTLoctaveSG", "Data can be entered manually in the 1/1 octaves, but this will disable the 1/3 Octaves table");
    c.Hint("CompositeChart", "Click to " + Q(t.txtShowHideElementPlots));
    c.Caption("CTLCBAutoscale", "autoscale");

    c.Caption("File1", Q(t.txtFile));
    c.Caption("Openz1", Q(t.txtOpen));
    c.Caption("Savez1", Q(t.txtSaveCopy));
    c.Caption("SaveandPDF1", Q(t.txtSavePDF));
    c.Caption("Exitz1", Q(t.txtExitClearData));
    c.Caption("Printz1", Q(t.txtPrint) + "...");
    c.Caption("Printz2", Q(t.txtPrintPreview));
    c.Caption("Printz3", Q(t.txtPrint));
    c.Caption("SaveandPDFz1", Q(t.txtSavePDF));
    c.Caption("Tools1", Q(t.txtTools));
    c.Caption("Calculatez1", Q(t.txtCalculate2));
    c.Caption("ReturnToOrvelz1", "Return to Orvel");
    c.Caption("Undoz", Q(t.txtUndo));
    c.Caption("Redoz", Q(t.txtRedo));
    c.Caption("Copyz1", Q(t.txtCopy) + "...");
    c.Caption("Copyz3", Q(t.txtCopy));
    c.Caption("Copyz2", Q(t.txtCopySelectedRow));
    c.Caption("CopyAll1", Q(t.txtCopyAll));
    c.Caption("Pastez1", Q(t.txtPaste2));
    c.Caption("DeleteALinez1", Q(t.txtDeleteLine));
    c.Caption("Resetz1", Q(t.txtReset));
    c.Caption("STCRwTogglez1", Q(t.txtSTCRwToggle));
    c.Caption("Showhideelementplotz1", Q(t.txtShowHideElementPlots));
    c.Caption("Settings1", Q(t.txtSettings));
    c.Caption("Help1", Q(t.txtHelp2));
    c.Caption("Helpz1", Q(t.txtHelp2));
    c.Caption("HelpaboutOrvelz1", Q(t.txtHelpAboutOrvel));

    // Hints after the menu texts, so that they carry the shortcuts as they are now.
    c.CommandHint("calculatespeedbutton", Q(t.txtCalculate2), "Calculatez1");
    c.CommandHint("ReturnToOrvelSB", Q(t.txtReturnOrvelKeepData), "ReturnToOrvelz1");
    c.CommandHint("removelinespeedbutton", Q(t.txtDeleteLine), "DeleteALinez1");
    c.CommandHint("clearallspeedbutton", Q(t.txtReset), "Resetz1");
    c.CommandHint("printspeedbutton", Q(t.txtPrint), "Printz3");
    c.Hint("SBPrintPreview", Q(t.txtPrintPreview));
    c.Hint("SBMakePDF", Q(t.txtPrintPDF));
    c.CommandHint("SpeedButton2", Q(t.txtCopy), "Copyz3");
    c.CommandHint("SbPasteToGrid", Q(t.txtPaste2), "Pastez1");
    c.CommandHint("openspeedbutton", Q(t.txtOpen), "Openz1");
    c.CommandHint("savespeedbutton", Q(t.txtSaveCopy), "Savez1");
    c.Hint("STC_Rw_ToggleButton", Q(t.txtSTCRwToggle));
    c.CommandHint("ctlplotspeedbutton", Q(t.txtShowHideElementPlots), "Showhideelementplotz1");
    c.CommandHint("CtlHelpButton", Q(t.txtHelp2), "Helpz1");
    c.CommandHint("UndoSB", Q(t.txtUndo), "Undoz");
    c.CommandHint("RedoSB", Q(t.txtRedo), "Redoz");

    const QString isoHint = "C adaption terms from ISO 717-1";
    c.Hint("LbFreqRange", astm ? QString() : "Frequency range for adaption terms");
    c.Hint("LbCp", astm ? "OITC term according to  ASTM E413-10" : isoHint);
    c.Hint("LbCtr", astm ? QString() : isoHint);
}
