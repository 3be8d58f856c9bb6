#pragma once

// The texture dialog: the user picks one of seven hatch styles from painted samples.
// It opens on the face's Colour and Texture; OK leaves the chosen texture in Texture,
// Cancel leaves it as it was.

#include "widgets/clickable_picture.h"

#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <cstdint>

struct TInterfaceTexts;
class TTextureSample;

class TTextureForm : public QDialog {
    Q_OBJECT
  public:
    explicit TTextureForm(const TInterfaceTexts& texts, QWidget* parent = nullptr);

    // The English captions, from the interface texts `t` where they are its entries.
    void SetEnglishTexts(const TInterfaceTexts& t);

    QGroupBox* GBTexture;
    QRadioButton *RBClearBrush, *RBHorizontalBrush, *RBVerticalBrush, *RBFDiagonalBrush, *RBBDiagonalBrush,
        *RBCrossBrush, *RBDiagCrossBrush;
    TTextureSample *PBClearBrush, *PBHorizontalBrush, *PBVerticalBrush, *PBFDiagonalBrush, *PBBDiagonalBrush,
        *PBCrossBrush, *PBDiagCrossBrush;
    QPushButton* BTOk;
    QPushButton* BTCancel;

    // The face the dialog opens on; the caller sets both before showing it.
    std::int32_t Colour = 0;
    std::int32_t Texture = 0;

    std::int32_t SampleColour() const { return sampleColour_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void BTOkClick();

    // Row r (0..6) stands for texture r + 1.
    std::array<QRadioButton*, 7> radios_{};
    std::array<TTextureSample*, 7> samples_{};
    std::int32_t sampleColour_ = 0;
    std::int32_t chosenTexture_ = 0;
    const TInterfaceTexts& texts_;
};

// One painted sample of the dialog.
class TTextureSample : public TClickablePicture {
    Q_OBJECT
  public:
    TTextureSample(const TTextureForm& form, std::int32_t texture, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const TTextureForm& form_;
    std::int32_t texture_;
};
