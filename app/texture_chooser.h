#pragma once

// The texture window of the property grid: seven hatch textures, each shown as a sample
// painted on the colour of the part being edited. Close takes the chosen texture;
// Cancel, Esc and the close box leave the part's texture as it was.

#include "engine/interface_texts.h"
#include "engine/program_state.h"
#include "widgets/clickable_picture.h"

#include <QDialog>
#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QRadioButton;

// One painted sample: the part's colour with a texture's hatch over it; a click on it
// chooses its texture.
class TTextureSampleBox : public TClickablePicture {
    Q_OBJECT
  public:
    TTextureSampleBox(int texture, std::int32_t colour, QWidget* parent);
    QSize sizeHint() const override { return {161, 24}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int texture_;
    std::int32_t colour_;
};

class TFmTextureProperty : public QDialog {
    Q_OBJECT
  public:
    // Opens on the part's colour and texture (0, solid, selects no sample).
    TFmTextureProperty(std::int32_t colour, std::int32_t texture, const TInterfaceTexts& texts,
                       const TProgramOptions& options, QWidget* parent = nullptr);

    // The chosen texture: 1 to 7, or the texture it opened on while none is chosen.
    std::int32_t Texture() const;
    // Chooses texture 1..7 as a click on its sample does.
    void ChooseTexture(int texture);

    QGroupBox* RgTexture = nullptr;
    std::array<QRadioButton*, 7> Items{};
    std::array<TTextureSampleBox*, 7> Pb{};
    QPushButton* BbClose = nullptr;
    QPushButton* BbCancel = nullptr;

  private:
    QButtonGroup* choices_ = nullptr;
    std::int32_t opened_;
};

// The texture window run modally over `parent`: the chosen texture, none when cancelled.
std::optional<std::int32_t> AskPropertyTexture(QWidget* parent, std::int32_t colour, std::int32_t texture,
                                               const TInterfaceTexts& texts, const TProgramOptions& options);
// The platform's colour dialog opened on a stored colour: the chosen one, none when cancelled.
std::optional<std::int32_t> AskColour(QWidget* parent, std::int32_t colour);
