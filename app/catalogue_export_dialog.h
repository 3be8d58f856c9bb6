#pragma once

// The catalogue export window: the construction's descriptor, mass and thickness, the
// outside program's element type and subtype, three flags, the XML shown on request and
// "Export to file". It keeps its choices from one showing to the next, and changes no
// number or Boolean conversion that the rest of the program uses.

#include "engine/catalogue_export.h"

#include <QDialog>

#include <functional>
#include <string>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// What the window shows of the construction when it is shown.
struct TCatalogueConstruction {
    double WindowMass = 0;  // the main window's construction mass (kg/m²): below 250 a light element
    double SurfaceMass = 0; // of the last calculation (kg/m²)
    double Thickness = 0;   // as last drawn (m)
    std::string Description;
    std::uint8_t ConstructionType = 0;
    char DecimalSeparator = '.';
};

class TFmSONexport : public QDialog {
    Q_OBJECT
  public:
    explicit TFmSONexport(QWidget* parent = nullptr);

    // Fills the fields from the construction and preselects the items of its type.
    void ShowConstruction(const TCatalogueConstruction& construction);
    // The values of the row; the main window sets them before showing the window.
    TCatalogueElement Element;
    // What the user chose: a typed text that selects no item reads as no item.
    TCatalogueChoices Choices() const;
    std::string GenerateXML() const;

    // "Show XML": the document in the memo below the buttons.
    void BtXMLClick();
    // "Export to file": the file asked for and written whole; cancelling writes nothing.
    void BbOKClick();
    // The save dialog (the platform's unless replaced): the chosen path, empty when cancelled.
    std::function<QString(QWidget* parent, const QString& start)> AskFileName;

    QLabel* LbTitle;
    QLineEdit* LeDescriptor;
    QLabel *LbSubType, *LbType, *LbColour;
    QComboBox *CbSubType, *CbType;
    QFrame* PnColour;
    QLineEdit *LeMass, *LeThickness;
    QCheckBox *CbLight, *CbElastic, *CbDouble;
    QPushButton *BbOK, *BtXML, *BbCancel, *BbHelp;
    QPlainTextEdit* Memo2;
};
