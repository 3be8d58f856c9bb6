/*
 * Builds the file row and the button row that both PDF dialogs share, and connects OK to accept
 * and Cancel to reject. The subclasses connect only "Save and PDF" and supply the name the browse
 * button proposes. Browsing goes through AskFileName, a replaceable function, so a test can answer
 * without a file dialog. The chosen name is left in the file field for the code that ran the
 * dialog to read.
 */
#include "reports/pdf_dialog.h"

#include "reports/pdf_file_names.h"

#include "widgets/message_box.h"
#include "widgets/named_widget.h"

#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace {

constexpr const char* PdfFilter = "Acrobat file (*.pdf)";

QString DefaultAskFileName(QWidget* parent, const QString& proposed, bool withFilter)
{
    // With the filter on, a name typed without an extension gets ".pdf". A cancelled dialog or one
    // with no selected file returns an empty string.
    QFileDialog dialog(parent, QString(), proposed, withFilter ? QString::fromLatin1(PdfFilter) : QString());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (withFilter)
        dialog.setDefaultSuffix(QStringLiteral("pdf"));
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
               ? dialog.selectedFiles().front()
               : QString();
}

} // namespace

// The file row in a frame, then the buttons.
TPdfFileDialog::TPdfFileDialog(const char* editName, bool withFilter, QWidget* parent) : QDialog(parent)
{
    auto* frame = NewNamed<QFrame>("Bevel1", this);
    frame->setFrameShape(QFrame::StyledPanel);
    auto* row = new QHBoxLayout(frame);
    Label1 = NewNamed<QLabel>("Label1", QStringLiteral("File name"), frame);
    fileField_ = NewNamed<QLineEdit>(editName, QStringLiteral("Orvel.pdf"), frame);
    fileField_->setMinimumWidth(320);
    SpeedButton1 = NewNamed<QToolButton>("SpeedButton1", frame);
    SpeedButton1->setText(QStringLiteral("..."));
    row->addWidget(Label1);
    row->addWidget(fileField_, 1);
    row->addWidget(SpeedButton1);

    OKBtn = NewNamed<QPushButton>("OKBtn", QStringLiteral("OK"), this);
    OKBtn->setDefault(true);
    SaveandPDF2 = NewNamed<QPushButton>("SaveandPDF2", QStringLiteral("Save and PDF"), this);
    CancelBtn = NewNamed<QPushButton>("CancelBtn", QStringLiteral("Cancel"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKBtn);
    buttons->addWidget(SaveandPDF2);
    buttons->addWidget(CancelBtn);

    auto* column = new QVBoxLayout(this);
    column->addWidget(frame);
    column->addLayout(buttons);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    // withFilter is captured by value, so the prompt keeps the setting after the constructor
    // returns.
    AskFileName = [withFilter](QWidget* owner, const QString& proposed) {
        return DefaultAskFileName(owner, proposed, withFilter);
    };
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
}

void TPdfFileDialog::SpeedButton1Click()
{
    // If AskFileName is unset or returns empty, the field keeps its text.
    const QString chosen = AskFileName ? AskFileName(this, ProposedName()) : QString();
    if (!chosen.isEmpty())
        fileField_->setText(chosen);
}

TPDFDialog::TPDFDialog(QWidget* parent) : TPdfFileDialog("EdFileName", true, parent)
{
    setObjectName("PDFDialog");
    connect(SaveandPDF2, &QPushButton::clicked, this, [this] { SaveandPDF2Click(); });
}

QString TPDFDialog::ProposedName() const
{
    return PdfNameBesideProject(ProjectFileName);
}

void TPDFDialog::SaveandPDF2Click()
{
    // Without SaveAndPdf the button does nothing and the dialog stays open.
    if (!SaveAndPdf)
        return;
    try {
        // A false result, such as a declined replacement, returns without closing, so the user can
        // type another name.
        if (!SaveAndPdf(EdFileName->text()))
            return;
    } catch (const std::exception& error) {
        // The dialog stays open for another name.
        Messages().Error(this, QStringLiteral("Orvel"), QString::fromUtf8(error.what()));
        return;
    }
    // exec then reports Rejected, the same as Cancel.
    reject();
}

TCtlPDFDialog::TCtlPDFDialog(QWidget* parent) : TPdfFileDialog("EdCTLFileName", false, parent)
{
    setObjectName("CtlPDFDialog");
    // exec returns SaveAndPdfResult, which differs from the Accepted (1) and Rejected (0) results
    // that OK and Cancel give.
    connect(SaveandPDF2, &QPushButton::clicked, this, [this] { done(SaveAndPdfResult); });
}

QString TCtlPDFDialog::ProposedName() const
{
    return PdfNameBesideProject(CompositeFileName, QStringLiteral(".crv"));
}
