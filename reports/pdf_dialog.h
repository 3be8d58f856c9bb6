#pragma once

// The dialogs that ask for the PDF of a report: the construction report's, which can
// also save the project and write the PDF in one step, and the composite report's.

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The file row and the buttons both dialogs share: the name in a field, a browse button
// that proposes a name beside the file the report belongs to, OK, "Save and PDF" and Cancel.
class TPdfFileDialog : public QDialog {
    Q_OBJECT
  public:
    // The save-file prompt of the browse button; replaced by tests. Empty: cancelled.
    std::function<QString(QWidget* parent, const QString& proposed)> AskFileName;

    void SpeedButton1Click();

    QLabel* Label1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* SaveandPDF2 = nullptr;
    QPushButton* CancelBtn = nullptr;

  protected:
    // `editName` names the file field; the prompt offers the PDF filter when `withFilter`.
    TPdfFileDialog(const char* editName, bool withFilter, QWidget* parent);
    QLineEdit* FileField() const { return fileField_; }

  private:
    // The name the browse button proposes.
    virtual QString ProposedName() const = 0;

    QLineEdit* fileField_ = nullptr;
};

// Asks for the construction report's PDF. OK accepts the typed name; "Save and PDF"
// hands the name to SaveAndPdf, which saves the project and writes the PDF, and closes
// the dialog as cancelled, so that the command that opened it writes nothing more.
class TPDFDialog : public TPdfFileDialog {
    Q_OBJECT
  public:
    explicit TPDFDialog(QWidget* parent = nullptr);

    // Saves the project under the typed name with ".oxl" and writes the PDF; false when
    // the user declined to replace a file, an exception on failure. Set by the window
    // that opens the dialog.
    std::function<bool(const QString& typedName)> SaveAndPdf;
    // The project file, whose name the browse button proposes with ".pdf".
    QString ProjectFileName;

    void SaveandPDF2Click();

    QLineEdit* const EdFileName = FileField();

  private:
    QString ProposedName() const override;
};

// Asks for the composite report's PDF. OK accepts the name; "Save and PDF" closes with
// the result SaveAndPdfResult, upon which the composite window saves its file first.
class TCtlPDFDialog : public TPdfFileDialog {
    Q_OBJECT
  public:
    static constexpr int SaveAndPdfResult = 6; // the platform's "Yes"

    explicit TCtlPDFDialog(QWidget* parent = nullptr);

    // The composite calculator's file, whose name the browse button proposes with ".pdf".
    QString CompositeFileName;

    QLineEdit* const EdCTLFileName = FileField();

  private:
    QString ProposedName() const override;
};
