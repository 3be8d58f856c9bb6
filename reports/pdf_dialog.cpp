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
    QFileDialog dialog(parent, QString(), proposed, withFilter ? QString::fromLatin1(PdfFilter) : QString());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (withFilter)
        dialog.setDefaultSuffix(QStringLiteral("pdf"));
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
               ? dialog.selectedFiles().front()
               : QString();
}

// The file row in a frame, then the buttons: the layout both PDF dialogs share.
void BuildFileRow(QDialog* dialog, QLabel*& label, QLineEdit*& edit, const char* editName,
                  QToolButton*& browse, QPushButton*& ok, QPushButton*& both, QPushButton*& cancel)
{
    auto* frame = NewNamed<QFrame>("Bevel1", dialog);
    frame->setFrameShape(QFrame::StyledPanel);
    auto* row = new QHBoxLayout(frame);
    label = new QLabel(QStringLiteral("File name"), frame);
    label->setObjectName("Label1");
    edit = new QLineEdit(QStringLiteral("Orvel.pdf"), frame);
    edit->setObjectName(editName);
    edit->setMinimumWidth(320);
    browse = NewNamed<QToolButton>("SpeedButton1", frame);
    browse->setText(QStringLiteral("..."));
    row->addWidget(label);
    row->addWidget(edit, 1);
    row->addWidget(browse);

    ok = new QPushButton(QStringLiteral("OK"), dialog);
    ok->setObjectName("OKBtn");
    ok->setDefault(true);
    both = new QPushButton(QStringLiteral("Save and PDF"), dialog);
    both->setObjectName("SaveandPDF2");
    cancel = new QPushButton(QStringLiteral("Cancel"), dialog);
    cancel->setObjectName("CancelBtn");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(both);
    buttons->addWidget(cancel);

    auto* column = new QVBoxLayout(dialog);
    column->addWidget(frame);
    column->addLayout(buttons);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
}

} // namespace

TPDFDialog::TPDFDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("PDFDialog");
    BuildFileRow(this, Label1, EdFileName, "EdFileName", SpeedButton1, OKBtn, SaveandPDF2, CancelBtn);
    AskFileName = [](QWidget* owner, const QString& proposed) {
        return DefaultAskFileName(owner, proposed, true);
    };
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SaveandPDF2, &QPushButton::clicked, this, [this] { SaveandPDF2Click(); });
}

void TPDFDialog::SpeedButton1Click()
{
    const QString chosen = AskFileName ? AskFileName(this, PdfNameBesideProject(ProjectFileName)) : QString();
    if (!chosen.isEmpty())
        EdFileName->setText(chosen);
}

void TPDFDialog::SaveandPDF2Click()
{
    if (!SaveAndPdf)
        return;
    try {
        if (!SaveAndPdf(EdFileName->text()))
            return;
    } catch (const std::exception& error) {
        // The dialog stays open for another name.
        Messages().Error(this, QStringLiteral("Orvel"), QString::fromUtf8(error.what()));
        return;
    }
    reject();
}

TCtlPDFDialog::TCtlPDFDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("CtlPDFDialog");
    BuildFileRow(this, Label1, EdCTLFileName, "EdCTLFileName", SpeedButton1, OKBtn, SaveandPDF2, CancelBtn);
    AskFileName = [](QWidget* owner, const QString& proposed) {
        return DefaultAskFileName(owner, proposed, false);
    };
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SaveandPDF2, &QPushButton::clicked, this, [this] { done(SaveAndPdfResult); });
}

void TCtlPDFDialog::SpeedButton1Click()
{
    const QString chosen =
        AskFileName ? AskFileName(this, PdfNameBesideProject(CompositeFileName, QStringLiteral(".crv")))
                    : QString();
    if (!chosen.isEmpty())
        EdCTLFileName->setText(chosen);
}
