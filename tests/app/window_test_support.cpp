/*
 * Builds the data and helpers that the window tests share: a small database of materials,
 * glazings, cores, absorbers and floor coverings, a reset that leaves the lists as the loader
 * leaves empty ones, a language switch aimed at the main window built on a given state, and a
 * plain file reader. FillSmallDatabase calls ClearDatabase before writing, so each list's Last
 * index counts only the records written by that fill.
 */
#include "window_test_support.h"

#include "app/language_switch.h"
#include "databases/blank_lists.h"
#include "engine/loaded_lists.h"
#include "tests/fixtures/example_constructions.h"
#include "tests/fixtures/floor_coverings.h"

#include <QApplication>
#include <QFile>

namespace {

// Makes a plate of one layer from the example sheet, then sets the fields a list record carries.
// Only the two core sorts also get fixed interlayer properties, so laminated and sandwich records
// have a core to compute with; every other sort leaves Core as SheetLayer made it.
TPlate Sheet(const std::string& name, double density, double modulus, double thickness,
             MaterialCategory category, MatType sort = MatType::Isotropic, bool custom = false)
{
    TPlate p = SheetLayer(examples::Sheet(name, density, modulus, 0.3, 0.01, thickness), 1, sort);
    p.Name = name;
    p.OrthoRatio = 1;
    p.AnisotropicRatio = 0.035; // as the list reader gives a record that stores none
    p.Category = category;
    p.Custom = custom;
    if (sort == MatType::ElasticCore || sort == MatType::InElasticCore) {
        p.Core.Description = "PVB";
        p.Core.T = 0.00076;
        p.Core.Density = 1100;
        p.Core.E = 1e7;
        p.Core.eta = 0.3;
    }
    return p;
}

} // namespace

// Only slot 0 and the Last indices change. Records above slot 0 stay in memory, but a Last of -1
// marks each list as empty. Cores take a default plate, because the blank lists give no core
// record.
void ClearDatabase(TLoadedLists& lists)
{
    // As the loader leaves empty lists: the default record in slot 0.
    const TBlankLists& blank = DefaultBlankLists();
    lists.Materials[0] = blank.BlankMaterial;
    lists.Glazings[0] = blank.BlankGlazing;
    lists.Cores[0] = TPlate{};
    lists.Absorbers[0] = blank.BlankAbsorber;
    lists.FloorCovers[0] = blank.BlankFloorCover;
    lists.MaterialsLast = lists.GlazingsLast = lists.CoresLast = lists.AbsorbersLast = lists.FloorCoversLast =
        -1;
}

void FillSmallDatabase(TLoadedLists& lists)
{
    ClearDatabase(lists);
    const TPlate materials[] = {
        Sheet("Plasterboard 13mm", 680, 2.5e9, 0.013, MaterialCategory::Gypsum),
        Sheet("Fire-rated plasterboard 16mm", 800, 2.8e9, 0.016, MaterialCategory::Gypsum),
        Sheet("Concrete 150mm", 2300, 2.6e10, 0.15, MaterialCategory::Masonry),
        Sheet("Plywood 12mm", 600, 7e9, 0.012, MaterialCategory::Wood, MatType::Isotropic, true),
        Sheet("Sandwich panel", 30, 5e6, 0.0005, MaterialCategory::InsulatedPanel, MatType::ElasticCore),
    };
    // Last starts at -1 and is raised before each write, so the first record lands in slot 0 and
    // Last ends on the final index: five materials leave MaterialsLast at 4.
    lists.MaterialsLast = -1;
    for (const TPlate& m : materials)
        lists.Materials[static_cast<std::size_t>(++lists.MaterialsLast)] = m;

    const TPlate glazings[] = {
        Sheet("Float glass 6mm", 2500, 6.5e10, 0.006, MaterialCategory::Glazing),
        Sheet("Laminated glass 6.38mm", 2500, 6.5e10, 0.003, MaterialCategory::GlazingLaminate,
              MatType::InElasticCore),
    };
    lists.GlazingsLast = -1;
    for (const TPlate& g : glazings)
        lists.Glazings[static_cast<std::size_t>(++lists.GlazingsLast)] = g;

    // The underlay category is not a core sort, so Sheet leaves its core unset and the fields are
    // filled here by hand.
    TPlate underlay = Sheet("Rubber underlay", 900, 1e6, 0.01, MaterialCategory::Underlay);
    underlay.Core.Description = "Rubber underlay";
    underlay.Core.T = 0.01;
    underlay.Core.Density = 900;
    lists.Cores[0] = Sheet("Panel core", 100, 1e7, 0.05, MaterialCategory::PanelCore);
    lists.Cores[1] = underlay;
    lists.CoresLast = 1;

    // Every absorber gets the same density and is marked installed; only the name, thickness and
    // flow resistivity differ.
    auto absorber = [](const std::string& name, double thickness, double resistivity) {
        TInfill a;
        a.Description = name;
        a.Thickness = thickness;
        a.FlowResistivity = resistivity;
        a.Density = 14;
        a.Installed = true;
        return a;
    };
    lists.Absorbers[0] = absorber("Glass wool 75mm", 0.075, 8000);
    lists.Absorbers[1] = absorber("Polyester 50mm", 0.05, 5000);
    lists.Absorbers[2] = absorber("Rock wool 100mm", 0.1, 12000);
    lists.AbsorbersLast = 2;

    using floor_coverings::SingleSheet;
    lists.FloorCovers[0] = SingleSheet("Carpet on underlay", FloorCategory::Carpet, BaseFloor::All,
                                       {0.008, 250, 3e5, 0.2, 1, 0.3});
    lists.FloorCovers[1] = SingleSheet("Timber on battens", FloorCategory::Timber, BaseFloor::LightWeight,
                                       {0.02, 600, 1e10, 0.02, 1, 0.3});
    lists.FloorCoversLast = 1;
}

// The options take the language before ChangeLanguage runs. The main window is matched by the
// address of its options, so only a window built on this very state qualifies; the last match
// wins, and with none ChangeLanguage gets a null window.
void SwitchLanguage(TOrvelState& state, std::uint8_t language)
{
    state.Options.Language = language;
    // The switch reaches the main window open on this state, and the windows it owns.
    TForm1* mainWindow = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<TForm1*>(window); form && &form->Options() == &state.Options)
            mainWindow = form;
    ChangeLanguage(mainWindow, state.Texts, state.Options);
}

QByteArray Contents(const QString& file)
{
    QFile f(file);
    // A file that cannot be opened gives an empty array, so it reads the same as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
