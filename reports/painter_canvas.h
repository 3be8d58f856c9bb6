#pragma once

// The page canvas over a painter: a PDF writer, a printer or the preview's printer.
// The painter's device must show the whole paper, its origin at the paper's top left.

#include "reports/page_canvas.h"

class QPainter;
class QPointF;
class QRectF;

class TPainterCanvas : public TPageCanvas {
  public:
    // `pageWidth` and `pageHeight`: the paper in tenths of a millimetre.
    TPainterCanvas(QPainter& painter, int pageWidth, int pageHeight);

    int PageWidth() const override { return pageWidth_; }
    int PageHeight() const override { return pageHeight_; }
    void Rectangle(const TPageRect& rect) override;
    void Line(TPagePoint from, TPagePoint to) override;
    void Polyline(const std::vector<TPagePoint>& points) override;
    void Polygon(const std::vector<TPagePoint>& points) override;
    void Ellipse(const TPageRect& bounds) override;
    void TextOut(int x, int y, const QString& text) override;
    void StretchDraw(const TPageRect& rect, const QImage& picture) override;

  private:
    QPointF Device(TPagePoint point) const;
    QRectF Device(const TPageRect& rect) const;
    void ApplyPenAndBrush();

    QPainter& painter_;
    int pageWidth_;
    int pageHeight_;
    double scale_; // device dots per tenth of a millimetre
};
