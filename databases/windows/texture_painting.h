#pragma once

// Drawing a face: its colour as a fill and its texture as black hatch lines over it.
// A texture is a hatch number: 0 solid, 1 clear, 2 horizontal, 3 vertical, 4 forward
// diagonal, 5 backward diagonal, 6 cross, 7 diagonal cross.

#include <QColor>
#include <QPainter>
#include <QRect>
#include <QWidget>

#include "databases/windows/display_slots.h"
#include "widgets/clickable_picture.h"

#include <cstdint>
#include <optional>

constexpr int TextureCount = 8;

// The hatch of a texture; none for solid, clear and numbers outside 0..7.
std::optional<Qt::BrushStyle> HatchStyle(std::int32_t texture);

// Fills `box` with the colour, outlines it in grey and lays the texture's hatch over it.
void PaintTexturedBox(QPainter& painter, const QRect& box, std::int32_t colour, std::int32_t texture);
// The look of a disabled face: solid grey.
void PaintDisabledBox(QPainter& painter, const QRect& box);

// A face's display panel of the editor: paints the colour and texture of two of the
// editor's display slots, solid grey while disabled, and reports a click.
class TDisplayPanel : public TClickablePicture {
    Q_OBJECT
  public:
    TDisplayPanel(const TDisplaySlots& displaySlots, int colourSlot, QWidget* parent = nullptr);
    int ColourSlot() const { return colourSlot_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    const TDisplaySlots& slots_;
    int colourSlot_;
};
