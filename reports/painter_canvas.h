#pragma once

// The page canvas over a painter: a PDF writer, a printer or the preview's printer.
// The painter's device must show the whole paper, its origin at the paper's top left.

#include "reports/page_canvas.h"

class QPainter;
class QPainterPath;
class QPointF;
class QPolygonF;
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
    void Arc(const TPageRect& bounds, double startDegrees, double spanDegrees) override;
    void TextOut(int x, int y, const QString& text) override;
    void StretchDraw(const TPageRect& rect, const QImage& picture) override;
    void NewPage() override;

  private:
    QPointF Device(TPagePoint point) const;
    QRectF Device(const TPageRect& rect) const;
    QPolygonF Device(const std::vector<TPagePoint>& points) const;
    void ApplyPenAndBrush();
    // The brush's hatch lines inside `outline`, when the brush is hatched.
    void HatchInside(const QPainterPath& outline);
    // A closed shape: its hatching inside `outline`, then the pen and brush it is drawn with.
    void PrepareClosedShape(const QPainterPath& outline);

    QPainter& painter_;
    int pageWidth_;
    int pageHeight_;
    double scale_; // device dots per tenth of a millimetre
};
