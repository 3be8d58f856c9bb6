#pragma once

// A face's colour swatch in the element dialogs: its colour with the texture's hatch over
// it; a click on it asks for another colour.

#include "widgets/clickable_picture.h"

#include <cstdint>

class TSwatch : public TClickablePicture {
    Q_OBJECT
  public:
    explicit TSwatch(const QString& name, QWidget* parent = nullptr);
    void Show(std::int32_t colour, std::int32_t texture);
    std::int32_t Colour() const { return colour_; }
    std::int32_t Texture() const { return texture_; }
    QSize sizeHint() const override { return {48, 22}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::int32_t colour_ = 0;
    std::int32_t texture_ = 0;
};
