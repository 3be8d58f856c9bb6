#pragma once

// A construction for the cross-section's pure tests: layers, cavities and the page it is
// drawn on, with the values worked out by hand beside each test.

#include "app/cross_section_canvas.h"
#include "app/cross_section_geometry.h"

#include "engine/construction.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

inline TPlate Sheet(double thickness, int linings = 1, std::int32_t colour = 0x80C0E0)
{
    TPlate plate;
    plate.Sort = MatType::Isotropic;
    plate.SideA.Thickness = thickness;
    plate.SideA.Colour = colour;
    plate.SideA.Density = 800;
    plate.NumberOfLinings = linings;
    return plate;
}

struct PictureOf {
    TConstruction Construction;
    TCrossSectionView View;
    bool Glazing = false;

    PictureOf(int constructionType, int page)
    {
        View.ConstructionType = constructionType;
        View.Page = page;
        Glazing = page == 5;
    }
    // Layer `layer` of panel `panel` (both from 1), its sheets typed as they are.
    PictureOf& Layer(int panel, int layer, const TPlate& plate)
    {
        Construction.Panels[static_cast<std::size_t>(panel - 1)].Layers[static_cast<std::size_t>(layer - 1)] =
            plate;
        View.LayerLiningInputs[static_cast<std::size_t>(panel)][static_cast<std::size_t>(layer)] =
            plate.NumberOfLinings;
        return *this;
    }
    TCavity& Cavity(int index) { return Construction.Cavities[static_cast<std::size_t>(index)]; }
    TCrossSection Draw(const TCrossSection& previous = {}) const
    {
        return DrawCrossSection(Construction, AssembliesOf(Construction, Glazing), View, previous);
    }
};

inline int CountShapes(const std::vector<DrawShape>& shapes,
                       const std::function<bool(const DrawShape&)>& match)
{
    return static_cast<int>(std::count_if(shapes.begin(), shapes.end(), match));
}

inline bool IsRectangle(const DrawShape& shape, int x1, int y1, int x2, int y2)
{
    return shape.Kind == ShapeKind::Rectangle && shape.Points.size() == 2 &&
           shape.Points[0] == DrawPoint{x1, y1} && shape.Points[1] == DrawPoint{x2, y2};
}
