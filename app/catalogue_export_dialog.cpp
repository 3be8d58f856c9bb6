/*
 * Builds a room acoustics catalogue entry from the construction the main window hands over.
 * ShowConstruction fills the read-only mass and thickness fields, the descriptor and the
 * preselected type lists, while the main window sets Element. Choices reads the lists, descriptor
 * and check boxes, and GenerateXML turns Element and those choices into one document. "Show XML"
 * previews that document in Memo2. "Export to file" asks for a file through AskFileName, writes
 * the document and closes the window. Errors from building or writing are shown in a box, and the
 * window stays open.
 */
#include "app/catalogue_export_dialog.h"

#include "widgets/message_box.h"
#include "widgets/named_widget.h"
#include "widgets/shown_numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace {

// The outside program is named by what it does: a catalogue for room acoustics design.
const QString CatalogueProgram = QStringLiteral("Room Acoustics");

// The list starts at index `selected` and is editable, so the user can also type text that matches
// no item.
QComboBox* ItemList(QWidget* parent, const char* name, std::span<const std::string_view> items, int selected)
{
    auto* list = NewNamed<QComboBox>(name, parent);
    list->setEditable(true);
    // Typing never adds an item: a typed text that is no item selects none.
    list->setInsertPolicy(QComboBox::NoInsert);
    for (const std::string_view item : items)
        list->addItem(QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size())));
    list->setCurrentIndex(selected);
    return list;
}

// The selected item's text, or empty when the text shown is not the selected item's.
std::string SelectedItem(const QComboBox* list)
{
    const int index = list->currentIndex();
    // If "Wall" is selected but the user typed "Walls", the text no longer matches and the result
    // is empty. No selection gives an empty result as well.
    if (index < 0 || list->itemText(index) != list->currentText())
        return {};
    return list->itemText(index).toStdString();
}

} // namespace

TFmSONexport::TFmSONexport(QWidget* parent) : QDialog(parent)
{
    setObjectName("FmSONexport");
    setWindowTitle("Export to " + CatalogueProgram);
    setFont(QFont(QStringLiteral("Tahoma")));
    // This is a save dialog with a default suffix, so "entry" becomes "entry.xml". Cancelling
    // returns an empty name.
    AskFileName = [](QWidget* owner, const QString& start) {
        QFileDialog dialog(owner, QStringLiteral("XML File Save"), start, QStringLiteral("XML (*.xml)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("xml"));
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().front()
                                                                                       : QString();
    };

    LbTitle = NewNamed<QLabel>("LbTitle", CatalogueProgram + " datasheet", this);
    QFont bold = LbTitle->font();
    bold.setBold(true);
    // The title is bold and 1.3 times the dialog font's size.
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    LbTitle->setFont(bold);

    LeDescriptor = NewNamed<QLineEdit>("LeDescriptor", this);
    LeDescriptor->setMinimumWidth(560);
    // The lists start at fixed positions. ShowConstruction replaces them only for construction
    // types that have a preselection.
    CbType = ItemList(this, "CbType", CatalogueTypeItems, 6);
    CbSubType = ItemList(this, "CbSubType", CatalogueSubTypeItems, 21);
    LbType = NewNamed<QLabel>("LbType", "Type", this);
    LbSubType = NewNamed<QLabel>("LbSubType", "SubType", this);
    LbColour = NewNamed<QLabel>("LbColour", "Colour", this);
    PnColour = NewNamed<QFrame>("PnColour", this);
    PnColour->setFixedSize(40, 20);
    PnColour->setFrameShape(QFrame::Panel);
    PnColour->setFrameShadow(QFrame::Sunken);
    PnColour->setAutoFillBackground(true);
    // The object-name selector keeps this background on PnColour itself and off any frame inside
    // it.
    PnColour->setStyleSheet("QFrame#PnColour { background: yellow; }");
    LeMass = NewNamed<QLineEdit>("LeMass", this);
    LeMass->setReadOnly(true);
    LeThickness = NewNamed<QLineEdit>("LeThickness", this);
    LeThickness->setReadOnly(true);
    for (QLineEdit* e : {LeMass, LeThickness})
        e->setMaximumWidth(120);
    CbLight = NewNamed<QCheckBox>("CbLight", "Light element", this);
    CbElastic = NewNamed<QCheckBox>("CbElastic", "On elastic bands", this);
    CbDouble = NewNamed<QCheckBox>("CbDouble", "Double wall", this);

    BbOK = NewNamed<QPushButton>("BbOK", "&Export to file", this);
    BbOK->setDefault(true);
    BtXML = NewNamed<QPushButton>("BtXML", "Show XML", this);
    BbCancel = NewNamed<QPushButton>("BbCancel", "Cancel", this);
    BbHelp = NewNamed<QPushButton>("BbHelp", "&Help", this);
    BbHelp->setEnabled(false);
    Memo2 = NewNamed<QPlainTextEdit>("Memo2", "Memo2", this);
    Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo2->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo2->setMinimumHeight(220);
    // Memo2 stays hidden until the XML is first shown.
    Memo2->setVisible(false);

    auto* fields = new QFormLayout;
    fields->addRow(new QLabel("Descriptor", this), LeDescriptor);
    fields->addRow(LbType, CbType);
    fields->addRow(LbSubType, CbSubType);
    auto* colour = new QHBoxLayout;
    colour->addWidget(PnColour);
    colour->addStretch(1);
    fields->addRow(LbColour, colour);
    fields->addRow(new QLabel("Mass [kg/m2]", this), LeMass);
    fields->addRow(new QLabel("thickness [mm]", this), LeThickness);
    auto* flags = new QVBoxLayout;
    for (QCheckBox* box : {CbLight, CbElastic, CbDouble})
        flags->addWidget(box);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BbHelp);
    buttons->addStretch(1);
    for (QPushButton* b : {BtXML, BbOK, BbCancel})
        buttons->addWidget(b);

    auto* column = new QVBoxLayout(this);
    column->addWidget(LbTitle);
    column->addLayout(fields);
    column->addLayout(flags);
    column->addStretch(1);
    column->addLayout(buttons);
    // Stretch factor 1 gives the shown XML all the height the window gains.
    column->addWidget(Memo2, 1);

    connect(BbOK, &QPushButton::clicked, this, [this] { BbOKClick(); });
    connect(BtXML, &QPushButton::clicked, this, [this] { BtXMLClick(); });
    connect(BbCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TFmSONexport::ShowConstruction(const TCatalogueConstruction& construction)
{
    // This only ever checks the box. A mass of 250 or more leaves the box as it was, including a
    // check left by an earlier use of the reused window.
    if (construction.WindowMass < 250)
        CbLight->setChecked(true);
    LeMass->setText(ShownFixedText(construction.SurfaceMass, 5, 1, construction.DecimalSeparator));
    // The thickness arrives in metres and the field is in millimetres, so 0.125 is shown as 125.
    LeThickness->setText(ShownFixedText(construction.Thickness * 1000, 5, 0, construction.DecimalSeparator));
    LeDescriptor->setText(QString::fromStdString(construction.Description));
    // A type with no preselection keeps whatever the lists already show.
    if (const std::optional<TCatalogueItems> items = PreselectedCatalogueItems(construction.ConstructionType)) {
        CbType->setCurrentIndex(items->Type);
        CbSubType->setCurrentIndex(items->SubType);
    }
}

TCatalogueChoices TFmSONexport::Choices() const
{
    TCatalogueChoices choices;
    // A typed text that matches no item is exported as an empty type.
    choices.TypeText = SelectedItem(CbType);
    choices.SubTypeText = SelectedItem(CbSubType);
    choices.Descriptor = LeDescriptor->text().toStdString();
    choices.Light = CbLight->isChecked();
    choices.Double = CbDouble->isChecked();
    choices.Elastic = CbElastic->isChecked();
    return choices;
}

std::string TFmSONexport::GenerateXML() const
{
    // Errors from CatalogueWorkbook pass to the click handlers, which show them.
    return CatalogueWorkbook(Element, Choices());
}

void TFmSONexport::BtXMLClick()
{
    try {
        const std::string document = GenerateXML();
        Memo2->setPlainText(QString::fromStdString(document));
        Memo2->setVisible(true);
        // The window grows to fit the preview but never shrinks.
        resize(width(), std::max(height(), sizeHint().height()));
    } catch (const std::exception& error) {
        Messages().Error(this, windowTitle(), QString::fromUtf8(error.what()));
    }
}

void TFmSONexport::BbOKClick()
{
    try {
        const std::string document = GenerateXML();
        // An empty name, from cancelling or from having no AskFileName, writes nothing but still
        // closes the window.
        const QString file = AskFileName ? AskFileName(this, QStringLiteral("Orvel.xml")) : QString();
        if (!file.isEmpty())
            WriteCatalogueWorkbook(file.toStdString(), document);
        // The preview is cleared before closing, so the reused window opens next time without an
        // old document.
        Memo2->clear();
        accept();
    } catch (const std::exception& error) {
        // Nothing was written: the window stays open for another try.
        Messages().Error(this, windowTitle(), QString::fromUtf8(error.what()));
    }
}
