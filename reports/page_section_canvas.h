#pragma once

// The report's cross-section canvas: shapes given in section units are drawn on the page
// canvas, each point mapped by the page's scale and origin and rounded (halves to even).
// Nothing leaves the section's area: rectangles are cut at its edges, the points of
// lines and polygons held inside it, and an arc or ellipse outside it is left out, so
// that a construction too thick or too wide for the picture cannot draw over the rest of
// the page.

#include "reports/page_canvas.h"
#include "reports/report_page.h"
#include "reports/section_canvas.h"

// A rectangle of section units.
struct TSectionArea {
    int Left = -100000;
    int Top = -100000;
    int Right = 100000;
    int Bottom = 100000;
};

class TPageSectionCanvas : public TSectionCanvas {
  public:
    TPageSectionCanvas(TPageCanvas& page, const TReportPage& mapping) : page_(page), mapping_(mapping) {}

    TPageCanvas& Page() { return page_; }
    const TReportPage& Mapping() const { return mapping_; }
    // The page position of a section point, one axis each.
    int X(int x) const;
    int Y(int y) const;
    TPagePoint At(int x, int y) const { return {X(x), Y(y)}; }

    // Where shapes may fall; everything until it is set.
    TSectionArea Area;
    int HeldX(int x) const;
    int HeldY(int y) const;

    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Polygon(std::vector<DrawPoint> points) override;
    void Polyline(std::vector<DrawPoint> points) override;
    void Line(int x1, int y1, int x2, int y2) override;
    void ArcSwept(int x1, int y1, int x2, int y2, ArcSweep sweep) override;
    // A text at a section point, or with its top left at a page point, in the page
    // canvas's font, over what lies below; held so that it ends inside the area.
    void TextAt(int x, int y, const QString& text);
    void TextAtPage(int x, int y, const QString& text);
    // How far (page units) a text may run past the area's right edge.
    static constexpr int TextOverhang = 100;

    // The page canvas's pen and brush set from this canvas's.
    void ApplyPenAndBrush();

  private:
    bool Inside(int x1, int y1, int x2, int y2) const;
    std::vector<TPagePoint> Mapped(const std::vector<DrawPoint>& points) const;

    TPageCanvas& page_;
    const TReportPage& mapping_;
};
