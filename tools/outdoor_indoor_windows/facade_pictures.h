#pragma once

// Cross sections of the facade shapes the facade dialog offers, and a sketch of what its
// line-of-sight and roof-absorption classes mean.

#include "widgets/clickable_picture.h"

#include <QWidget>

// One shape (1 plane facade, 2 to 5 galleries, 6 to 8 balconies, 9 terrace); clicking it
// chooses it.
class TFacadeShapePicture : public TClickablePicture {
    Q_OBJECT
  public:
    TFacadeShapePicture(int shape, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {74, 74}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int shape_;
};

// The line of sight from the street to the underside of the roof above a gallery.
class TFacadeParameterPicture : public QWidget {
    Q_OBJECT
  public:
    explicit TFacadeParameterPicture(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {150, 130}; }

  protected:
    void paintEvent(QPaintEvent* event) override;
};
