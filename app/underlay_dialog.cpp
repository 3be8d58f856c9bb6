/*
 * Edits the resilient core of a floor cavity through a small dialog. The constructor lays out
 * three labelled fields with their unit labels and fills them from the core, scaled into display
 * units. On OK, BbOkClick reads all three fields with range checks. A refused value keeps the
 * dialog open; otherwise the values are stored in the dialog's own Core and the dialog is
 * accepted. EditUnderlay runs the dialog on a copy and writes the copy back to the caller's core
 * only when the dialog was accepted.
 */
#include "app/underlay_dialog.h"

#include "app/dialog_fields.h"
#include "app/material_value_checks.h"
#include "widgets/dialog_buttons.h"

#include "engine/display_units.h"
#include "engine/interface_texts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

TFmUnderlayProperties::TFmUnderlayProperties(const TCoreMaterial& core, const TDisplayUnits& units,
                                             const TInterfaceTexts& texts, QWidget* parent)
    : QDialog(parent), Core(core), units_(units), texts_(texts)
{
    setObjectName("FmUnderlayProperties");
    setWindowTitle("UnderlayProperties");
    const TInterfaceTexts& t = texts_;

    auto* grid = new QGridLayout;
    LeCoreDensityProps = AddLabelledEdit(grid, 0, 0, "LeCoreDensityProps", "Density", this);
    // The bracketed unit text is trimmed so stray spaces around it do not shift the unit label.
    LbCoreDensityUnits = new QLabel(QString::fromStdString(t.txtUnitDensityBracketed).trimmed(), this);
    grid->addWidget(LbCoreDensityUnits, 0, 2);
    LeCoreModulusProps = AddLabelledEdit(grid, 1, 0, "LeCoreModulusProps", "Modulus", this);
    LbCoreModulusUnits = new QLabel(QString::fromStdString(t.txtUnitCoreModulus), this);
    grid->addWidget(LbCoreModulusUnits, 1, 2);
    LeCoreEta = AddLabelledEdit(grid, 2, 0, "LeCoreEta", "Loss factor", this);
    // All three fields are capped at the same width; the stretch on the empty fourth column below
    // takes up any extra width instead of the fields.
    for (QLineEdit* field : {LeCoreDensityProps, LeCoreModulusProps, LeCoreEta})
        field->setMaximumWidth(90);
    grid->setColumnStretch(3, 1);

    // OK does not accept the dialog by itself; it runs BbOkClick, which calls accept() only when
    // every field passes.
    const TClosingButtons buttons =
        MakeCheckedClosingButtons(this, [this] { BbOkClick(); }, "BbOk", "BbCancel", "OK", "Cancel");
    BbOk = buttons.Accept;
    BbCancel = buttons.Reject;
    auto* column = new QVBoxLayout(this);
    column->addLayout(grid);
    column->addStretch();
    column->addLayout(buttons.Row);

    const int decimals = units_.ThicknessDecimals;
    const char separator = units_.DecimalSeparator;
    // Density is shown with one decimal fewer than thicknesses, never fewer than zero: a thickness
    // precision of 3 shows density with 2 decimals, and a precision of 0 shows it with 0.
    LeCoreDensityProps->setText(
        ShownFixedText(core.Density * units_.DensityFactor, 4, std::max(0, decimals - 1), separator));
    // The modulus is shown in millions of the display unit: with a factor of 1, an E of 2e6 shows
    // as 2.
    LeCoreModulusProps->setText(ShownFixedText(core.E * units_.ModulusFactor / 1e6, 4, decimals, separator));
    LeCoreEta->setText(ShownFixedText(core.eta, 4, 3, separator));
}

void TFmUnderlayProperties::BbOkClick()
{
    // In SI units, within the ranges a project file's reader checks.
    const TInterfaceTexts& t = texts_;
    // Each field is read into a local first, and Core is changed only after ShowRefusal finds no
    // refused value, so a refusal leaves the working copy untouched.
    TFieldReader reader(units_.DecimalSeparator);
    const double density =
        reader.Number(LeCoreDensityProps, FieldName(EditLabel(LeCoreDensityProps)->text()),
                      TValueCheck{MaterialRange::Density, units_.DensityFactor, QString::fromStdString(t.txtUnitDensity).trimmed()});
    const double modulus = reader.Number(
        LeCoreModulusProps, FieldName(EditLabel(LeCoreModulusProps)->text()),
        TValueCheck{MaterialRange::YoungsModulus, units_.ModulusFactor / 1e6, QString::fromStdString(t.txtUnitCoreModulus).trimmed()});
    // The loss factor has no unit, so its scale is 1 and its unit text is empty.
    const double eta = reader.Number(LeCoreEta, FieldName(EditLabel(LeCoreEta)->text()),
                                     TValueCheck{InputRange::LossFactor, 1, QString()});
    if (ShowRefusal(this, reader))
        return;
    Core.Density = density;
    Core.E = modulus;
    Core.eta = eta;
    accept();
}

bool EditUnderlay(QWidget* parent, TCoreMaterial& core, const TDialogServices& services,
                  const TInterfaceTexts& texts)
{
    // The dialog edits its own copy, so Cancel or closing the window leaves `core` as it was.
    TFmUnderlayProperties dialog(core, services.Units, texts, parent);
    const int result = RunDialog(services, dialog);
    if (result != QDialog::Accepted)
        return false;
    core = dialog.Core;
    return true;
}
