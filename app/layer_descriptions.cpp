/*
 * Answers two questions the material dialogs ask about a layer: whether its sort is a profiled
 * sheet, and which regions it is listed for, named in the interface language.
 */
#include "app/layer_descriptions.h"

#include "databases/regions.h"
#include "engine/interface_texts.h"

bool IsProfiledSort(MatType sort)
{
    return sort == MatType::Trapezoidal || sort == MatType::Corrugated ||
           sort == MatType::CompositeSteelFloor;
}

QString RegionNameList(const RegionSet& regions, const TInterfaceTexts& texts)
{
    TCountryNames names;
    FillCountryNames(names, texts);
    QString text;
    for (std::size_t r = 0; r < regions.size(); ++r)
        if (regions[r])
            text += QString::fromStdString(names[r].str()) + ",";
    return text;
}
