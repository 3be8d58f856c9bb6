/*
 * Offers textures 1 to 7 as seven rows, each a radio button beside a painted sample. Clicking a
 * sample checks its radio button and moves the focus to OK. showEvent copies Colour into
 * sampleColour_ and Texture into chosenTexture_, checks the matching row and repaints the samples.
 * The samples read SampleColour from the form each time they paint, so the copy must come before
 * their repaint. Only BTOkClick writes Texture, so Cancel leaves it unchanged.
 */
#include "databases/windows/texture_form.h"

#include "databases/windows/fitted_texts.h"
#include "databases/windows/texture_painting.h"
#include "engine/interface_texts.h"
#include "widgets/dialog_buttons.h"
#include "widgets/named_widget.h"

#include <QPainter>

TTextureForm::TTextureForm(const TInterfaceTexts& texts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      texts_(texts)
{
    setObjectName("TextureForm");
    setFixedSize(219, 309);
    GBTexture = NewPlaced<QGroupBox>("GBTexture", {9, 6, 201, 265}, this);

    const char* radioNames[] = {"RBClearBrush",     "RBHorizontalBrush", "RBVerticalBrush",
                                "RBFDiagonalBrush", "RBBDiagonalBrush",  "RBCrossBrush",
                                "RBDiagCrossBrush"};
    const char* sampleNames[] = {"PBClearBrush",     "PBHorizontalBrush", "PBVerticalBrush",
                                 "PBFDiagonalBrush", "PBBDiagonalBrush",  "PBCrossBrush",
                                 "PBDiagCrossBrush"};
    // The rows are 33 px apart, starting at 26; the last row's sample sits at 224 to 248, inside
    // the 265 px group box.
    for (int row = 0; row < 7; ++row) {
        const int top = 26 + row * 33;
        auto* radio = NewPlaced<QRadioButton>(radioNames[row], {10, top + 3, 20, 18}, GBTexture);
        auto* sample =
            NewPlaced<TTextureSample>(sampleNames[row], {30, top, 161, 24}, *this, row + 1, GBTexture);
        // Each connection captures its own row's radio button.
        connect(sample, &TTextureSample::clicked, this, [this, radio] {
            radio->setChecked(true);
            BTOk->setFocus();
        });
        radios_[static_cast<std::size_t>(row)] = radio;
        samples_[static_cast<std::size_t>(row)] = sample;
    }
    RBClearBrush = radios_[0];
    RBHorizontalBrush = radios_[1];
    RBVerticalBrush = radios_[2];
    RBFDiagonalBrush = radios_[3];
    RBBDiagonalBrush = radios_[4];
    RBCrossBrush = radios_[5];
    RBDiagCrossBrush = radios_[6];
    PBClearBrush = samples_[0];
    PBHorizontalBrush = samples_[1];
    PBVerticalBrush = samples_[2];
    PBFDiagonalBrush = samples_[3];
    PBBDiagonalBrush = samples_[4];
    PBCrossBrush = samples_[5];
    PBDiagCrossBrush = samples_[6];

    const TClosingButtons buttons = NewClosingButtons(
        this, [this] { BTOkClick(); }, "BTOk", "BTCancel");
    BTOk = buttons.Accept;
    BTOk->setGeometry(18, 277, 88, 25);
    BTCancel = buttons.Reject; // Escape rejects as well
    BTCancel->setGeometry(113, 277, 88, 25);
    SetEnglishTexts(texts_);
}

void TTextureForm::SetEnglishTexts(const TInterfaceTexts& t)
{
    setWindowTitle(QString::fromStdString(t.txtTexture));
    GBTexture->setTitle(QString::fromStdString(t.txtChooseTexture));
    BTOk->setText(QString::fromStdString(t.txtOK));
    BTCancel->setText(QString::fromStdString(t.txtCancel));
}

void TTextureForm::showEvent(QShowEvent* event)
{
    sampleColour_ = Colour;
    chosenTexture_ = Texture;
    // The radio buttons carry no caption, so the sample beside each one serves as its label.
    for (auto* radio : radios_)
        radio->setText(QString());
    // The solid style is not offered: its faces open on the diagonal cross.
    const std::int32_t shown = chosenTexture_ == 0 ? 7 : chosenTexture_;
    if (shown >= 1 && shown <= 7)
        radios_[static_cast<std::size_t>(shown - 1)]->setChecked(true);
    // The samples are repainted because the colour may have changed since the last showing.
    for (auto* sample : samples_)
        sample->update();
    FitTextsToControls(this);
    QDialog::showEvent(event);
}

void TTextureForm::BTOkClick()
{
    // The radio buttons in the group box exclude each other, so at most one row is checked. If
    // none is checked, chosenTexture_ keeps the value copied in showEvent. A face opened on solid
    // and confirmed with OK becomes 7.
    for (std::size_t row = 0; row < radios_.size(); ++row)
        if (radios_[row]->isChecked())
            chosenTexture_ = static_cast<std::int32_t>(row + 1);
    Texture = chosenTexture_;
    accept();
}

TTextureSample::TTextureSample(const TTextureForm& form, std::int32_t texture, QWidget* parent)
    : TClickablePicture(parent), form_(form), texture_(texture)
{
}

void TTextureSample::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The colour is read from the form at paint time, while the texture is fixed for this sample.
    PaintTexturedBox(painter, rect(), form_.SampleColour(), texture_);
}

