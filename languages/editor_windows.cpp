// The materials editor's windows in French, German, Spanish, Swedish, Polish and Chinese.
// Most of the editor's texts are table entries, which the English texts read in the
// language; the rows below give what no entry gives, and the keeps what a language leaves
// as the language before it left it.

#include "languages/editor_windows.h"
#include "languages/category_names.h"

#include <array>
#include <cstddef>
#include <span>

namespace window_texts {

namespace {

// Words of the editor's own design, in one language.
struct EditorWords {
    const char* ExpertSecurity;        // the expert mode's label above the rights
    std::array<const char*, 3> Rights; // open, locked by the user, protected
    const char *Manufacturer, *Search, *ResetSearch;
    const char *Period, *Height, *ValleyWidth, *RibWidth; // the profile's dimensions
    const char *CopyBands, *EditBand, *PasteBands;        // the band table's buttons
};

// The controls each of the five list pages has, by the names they carry there.
struct ListPageControls {
    const char *ExpertLabel, *Rights, *Manufacturer, *SearchGroup, *Search, *ResetSearch;
    // The list's buttons: user list, program list, up, down, lock, duplicate.
    std::array<const char*, 6> Buttons;
};
constexpr ListPageControls ListPages[] = {
    {"LBInsulationExpertModeSecuritySetting", "CLBInsulationExpertSecurity", "LEMaterialManufacturer",
     "GBMaterialSearch", "BbMaterialSearch", "BbMaterialResetSearch",
     {"SBMaterialsUserList", "SBMaterialsOrvelList", "SBMaterialUp", "SBMaterialDown", "SBMaterialLock",
      "SBDuplicateMaterial"}},
    {"LBProfileExpertModeSecuritySetting", "CLBProfileExpertSecurity", "LEProfileManufacturer",
     "GBProfileSearch", "BbProfileSearch", "BbProfileResetSearch",
     {"SBProfileUserList", "SBProfileOrvelList", "SBProfileUp", "SBProfileDown", "SBProfileLock",
      "SBDuplicateProfile"}},
    {"LBGlazingExpertModeSecuritySetting", "CLBGlazingExpertSecurity", "LEGlazingManufacturer",
     "GBGlazingSearch", "BbGlazingSearch", "BbGlazingResetSearch",
     {"SBGlazingUserList", "SBGlazingOrvelList", "SBGlazingUp", "SBGlazingDown", "SBGlazingLock",
      "SBDuplicateGlazing"}},
    {"LBFloorCoverExpertModeSecuritySetting", "CLBFloorCoverExpertSecurity", "LEFloorCoverManufacturer",
     "GBFloorCoverSearch", "BbFloorCoverSearch", "BbFloorCoverResetSearch",
     {"SBFloorCoverUserList", "SBFloorCoverOrvelList", "SBFloorCoverUp", "SBFloorCoverDown",
      "SBFloorCoverLock", "SBDuplicateFloorCover"}},
    {"LBAbsorptionExpertModeSecuritySetting", "CLBAbsorptionExpertSecurity", "LeAbsorptionManufacturer",
     "GBAbsorptionSearch", "BbAbsorptionSearch", "BbAbsorptionResetSearch",
     {"SBAbsorptionUserList", "SBAbsorptionOrvelList", "SBAbsorptionUp", "SBAbsorptionDown",
      "SBAbsorptionLock", "SBDuplicateAbsorption"}},
};
constexpr std::size_t RowsPerListPage = 8;
constexpr std::size_t WordRowCount = std::size(ListPages) * RowsPerListPage + 9;

// The words on every list page, the profile's dimensions and the band table's buttons.
constexpr std::array<Row, WordRowCount> EditorWordRows(const EditorWords& w)
{
    std::array<Row, WordRowCount> rows{};
    std::size_t i = 0;
    for (const ListPageControls& page : ListPages) {
        rows[i++] = Caption(page.ExpertLabel, w.ExpertSecurity);
        for (int right = 0; right < 3; ++right)
            rows[i++] = Item(page.Rights, right, w.Rights[static_cast<std::size_t>(right)]);
        rows[i++] = Label(page.Manufacturer, w.Manufacturer);
        rows[i++] = Caption(page.SearchGroup, w.Search);
        rows[i++] = Caption(page.Search, w.Search);
        rows[i++] = Caption(page.ResetSearch, w.ResetSearch);
    }
    rows[i++] = Label("EDCorrugatedPeriod", w.Period);
    rows[i++] = Label("EDTrapezoidalPeriod", w.Period);
    rows[i++] = Label("EDCorrugatedHeight", w.Height);
    rows[i++] = Label("EDTrapezoidalHeight", w.Height);
    rows[i++] = Label("EdTrapezoidalValley", w.ValleyWidth);
    rows[i++] = Label("EDTrapezoidalRib", w.RibWidth);
    rows[i++] = Hint("SBFloorCoverCopy", w.CopyBands);
    rows[i++] = Hint("SBFloorCoverEdit", w.EditBand);
    rows[i++] = Hint("SbFloorCoverPaste", w.PasteBands);
    return rows;
}

// The category list's nine items, in the order of the categories.
constexpr std::array<Row, 9> CategoryRows(const std::array<const char*, 9>& names)
{
    std::array<Row, 9> rows{};
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = Item("CbMaterialCategory", static_cast<int>(i), names[i]);
    return rows;
}

// The language's own rows, then its words.
template <std::size_t N> constexpr auto EditorRows(const Row (&own)[N], const EditorWords& w)
{
    return Joined(std::to_array(own), EditorWordRows(w));
}

// The language's own rows, its category list, then its words.
template <std::size_t N>
constexpr auto EditorRows(const Row (&own)[N], const std::array<const char*, 9>& categories,
                          const EditorWords& w)
{
    return Joined(Joined(std::to_array(own), CategoryRows(categories)), EditorWordRows(w));
}

// The editor's tool buttons.
constexpr const char* ToolButtons[] = {"SBUndo", "SBRedo", "SBInsert", "SBDelete", "SBRegionSettings"};
// The floor covering's chart titles and the band table's headings.
constexpr Kept FloorCoverTitles[] = {
    {"FloorCoverChart", Property::LevelAxis},
    {"FloorCoverChart", Property::FrequencyAxis},
    {"SGFloorData", Property::Cell, 0, 0},
    {"SGFloorData", Property::Cell, 0, 1},
};

// The hints of the editor's tool buttons and of the six buttons of each list, then the
// floor covering's titles.
constexpr auto ButtonHintsAndTitles()
{
    std::array<Kept, std::size(ToolButtons) + std::size(ListPages) * 6 + std::size(FloorCoverTitles)> keeps{};
    std::size_t i = 0;
    for (const char* button : ToolButtons)
        keeps[i++] = {button, Property::Hint};
    for (const ListPageControls& page : ListPages)
        for (const char* button : page.Buttons)
            keeps[i++] = {button, Property::Hint};
    for (const Kept& title : FloorCoverTitles)
        keeps[i++] = title;
    return keeps;
}
constexpr auto ButtonHints = ButtonHintsAndTitles();

// One language's rows and keeps for the editor and its small windows.
struct EditorLanguage {
    std::span<const Row> Editor;
    std::span<const Kept> EditorKeeps = {};
    std::span<const Row> RegionSettings = {};
    std::span<const Row> RecordRegions = {};
    std::span<const Kept> TextureKeeps = {};
};
constexpr std::array<WindowTable, 4> EditorTables(const EditorLanguage& l)
{
    return {{{"MaterialsEditorForm", l.Editor, true, l.EditorKeeps},
             {"FMRegionSettings", l.RegionSettings},
             {"FMMaterialRegionsProperty", l.RecordRegions},
             {"TextureForm", {}, true, l.TextureKeeps}}};
}

// The texture chooser's OK and Cancel keep their English words.
constexpr Kept TextureButtons[] = {{"BTOk", Property::Caption}, {"BTCancel", Property::Caption}};
// The record-region window's OK and Cancel take the table's words.
constexpr Row RecordRegionButtons[] = {Caption("BTOk", "{txtOK}"), Caption("BTCancel", "{txtCancel}")};

// French.
constexpr Row FrenchOwn[] = {
    // Five texture buttons show the bare word; the floor, underlay, glazing core and glazing
    // side B buttons keep the dots.
    Caption("BTSideATexture", "{txtTexture}"),
    Caption("BTCoreTexture", "{txtTexture}"),
    Caption("BTSideBTexture", "{txtTexture}"),
    Caption("BTGlazingSideATexture", "{txtTexture}"),
    Caption("BTAbsorptionTexture", "{txtTexture}"),
    Label("LEAbsorptionDamping", "{txtFlowResistivityCopy}"),
};
constexpr auto FrenchEditor = EditorRows(
    FrenchOwn, FrenchCategories,
    {"Paramètres de protection (mode expert) :", {"Libre", "Verrouillé par l'utilisateur", "Protégé Orvel"},
     "Fabricant", "Rechercher", "Réinitialiser", "Pas", "Hauteur", "Largeur de plage", "Largeur de nervure",
     "Copier la sélection du tableau", "Modifier la cellule", "Coller dans le tableau"});
constexpr auto French = EditorTables({.Editor = FrenchEditor, .TextureKeeps = TextureButtons});

// German: the glazing page shows the table's glazing name.
constexpr Row GermanOwn[] = {
    Caption("LbMaterialCategory", "Kategorie"),
    Label("LEAbsorptionDamping", "{txtFlowResistivityCopy}"),
};
constexpr auto GermanEditor = EditorRows(
    GermanOwn, GermanCategories,
    {"Sicherheitseinstellungen im Expertenmodus:", {"Offen", "Vom Benutzer gesperrt", "Orvel-geschützt"},
     "Hersteller", "Suchen", "Zurücksetzen", "Teilung", "Höhe", "Untergurtbreite", "Obergurtbreite",
     "Gewählten Bereich der Tabelle kopieren", "Zelle bearbeiten", "In die Tabelle einfügen"});
constexpr auto German = EditorTables({.Editor = GermanEditor});

// Spanish leaves the button hints, the floor-covering chart and table headings, and most of
// the glazing page's side and core fields as they were.
constexpr Kept SpanishCaptions[] = {
    {"LESideAOrthotropicRatioLabel", Property::Caption},
    {"LESideAPoissonsRatioLabel", Property::Caption},
    {"LECorePoissonsRatioLabel", Property::Caption},
    {"LESideBPoissonsRatioLabel", Property::Caption},
    {"GlazingSideATab", Property::Caption},
    {"GlazingCoreTab", Property::Caption},
    {"GlazingSideBTab", Property::Caption},
    {"LEGlazingSideAOrthotropicRatioLabel", Property::Caption},
    {"LEGlazingSideAPoissonsRatioLabel", Property::Caption},
    {"LEGlazingCoreDensityLabel", Property::Caption},
    {"LEGlazingCoreModulusLabel", Property::Caption},
    {"LEGlazingCoreEtaLabel", Property::Caption},
    {"LEGlazingCoreThicknessLabel", Property::Caption},
    {"LEGlazingCorePlateauLabel", Property::Caption},
    {"LEGlazingCorePoissonsRatioLabel", Property::Caption},
    {"LEGlazingSideBDensityLabel", Property::Caption},
    {"LEGlazingSideBYoungsLabel", Property::Caption},
    {"LEGlazingSideBDampingLabel", Property::Caption},
    {"LEGlazingSideBThicknessLabel", Property::Caption},
    {"LEGlazingSideBPoissonsRatioLabel", Property::Caption},
    {"LBGlazingCoreColour", Property::Caption},
    {"BTGlazingCoreTexture", Property::Caption},
    {"LBGlazingSideBColour", Property::Caption},
    {"BTGlazingSideBTexture", Property::Caption},
    {"LBCoreType", Property::Caption},
    {"LBGlazingCoreType", Property::Caption},
};
constexpr auto SpanishKeeps = Joined(ButtonHints, std::to_array(SpanishCaptions));
constexpr Row SpanishOwn[] = {
    // The exit command was named while the table's exit entry still held the Spanish word.
    Caption("Exit1", "Salir"),
};
constexpr auto SpanishEditor =
    EditorRows(SpanishOwn,
               {"Lista completa", "Yeso laminado", "Fábrica", "Madera", "Fibrocemento", "Vidrio",
                "Panel Estructural Aislante", "Chapa perfilada", "Otro"},
               {
                   "Ajustes de seguridad del modo experto:",
                   {"Abierto", "Bloqueado por el usuario", "Protegido por Orvel"},
                   "Fabricante",
                   "Buscar",
                   "Restablecer",
                   "Paso",
                   "Altura",
                   "Ancho de valle",
                   "Ancho de nervio",
                   "Copiar el rango seleccionado de la tabla",
                   "Editar celda",
                   "Pegar en la tabla",
               });
constexpr auto Spanish =
    EditorTables({.Editor = SpanishEditor, .EditorKeeps = SpanishKeeps, .TextureKeeps = TextureButtons});

// Swedish (and Chinese) leave what Spanish leaves, and the window's caption, the print
// preview command, the category list and more of the floor-covering fields as they were.
constexpr Kept SwedishCaptions[] = {
    {"", Property::Title},
    {"PrintPreview1", Property::Caption},
    {"LbMaterialCategory", Property::Caption},
    {"CbMaterialCategory", Property::Item, EveryItem},
    {"FloorCoverGeneralTab", Property::Caption},
    {"LBFloorCoverHasUnderlay", Property::Caption},
    {"LBFloorCoverGeneralHasUnderlay", Property::Caption},
    {"LESideAAnisotropicRatioLabel", Property::Caption},
    {"LEFloorCoverGeneralThicknessLabel", Property::Caption},
    {"LEUnderlayGeneralThicknessLabel", Property::Caption},
};
constexpr auto SwedishKeeps = Joined(SpanishKeeps, std::to_array(SwedishCaptions));
constexpr auto SwedishEditor = EditorWordRows(
    {"Säkerhetsinställningar i expertläge:", {"Öppen", "Låst av användaren", "Skyddad av Orvel"},
     "Tillverkare", "Sök", "Återställ", "Delning", "Höjd", "Dalbredd", "Toppbredd",
     "Kopiera markerat område i tabellen", "Redigera cell", "Klistra in i tabellen"});
constexpr auto Swedish = EditorTables({.Editor = SwedishEditor,
                                       .EditorKeeps = SwedishKeeps,
                                       .RecordRegions = RecordRegionButtons,
                                       .TextureKeeps = TextureButtons});

// Polish leaves the window's caption and a few floor-covering and glazing side A fields as
// they were.
constexpr Kept PolishKeeps[] = {
    {"", Property::Title},
    {"FloorCoverGeneralTab", Property::Caption},
    {"LBFloorCoverHasUnderlay", Property::Caption},
    {"LBFloorCoverGeneralHasUnderlay", Property::Caption},
    {"LBGlazingSideAColour", Property::Caption},
    {"BTGlazingSideATexture", Property::Caption},
    {"LEFloorCoverGeneralThicknessLabel", Property::Caption},
    {"LEUnderlayGeneralThicknessLabel", Property::Caption},
    {"LEGlazingSideADensityLabel", Property::Caption},
    {"LEGlazingSideAYoungsLabel", Property::Caption},
    {"LEGlazingSideADampingLabel", Property::Caption},
    {"LEGlazingSideAThicknessLabel", Property::Caption},
    {"LESideAAnisotropicRatioLabel", Property::Caption},
};
constexpr Row PolishOwn[] = {
    // The category list and its label keep the English words.
    Caption("LbMaterialCategory", "Category"),
    Caption("BTSideATexture", "{txtTexture}"),
    Caption("BTCoreTexture", "{txtTexture}"),
    Caption("BTSideBTexture", "{txtTexture}"),
};
constexpr auto PolishEditor = EditorRows(
    PolishOwn, EnglishCategories,
    {"Ustawienia zabezpieczeń trybu eksperta:", {"Otwarty", "Zablokowany przez użytkownika", "Chroniony Orvel"},
     "Producent", "Szukaj", "Resetuj", "Rozstaw", "Wysokość", "Szerokość dna", "Szerokość żebra",
     "Kopiuj zaznaczony zakres z tabeli", "Edytuj komórkę", "Wklej do tabeli"});
// The greeting runs the product word into "Version".
constexpr Row PolishRegionSettings[] = {
    Caption("LBSelectRegionSettings", " Witaj w programie ORVELVersion {Version}\n Wybierz kraj"),
};
constexpr auto Polish = EditorTables({.Editor = PolishEditor,
                                      .EditorKeeps = PolishKeeps,
                                      .RegionSettings = PolishRegionSettings,
                                      .RecordRegions = RecordRegionButtons});

// Chinese: the editor's texts are written in simplified characters, as the table's editor
// entries are. The damping labels have no loss-factor symbol; the glazing side B one is
// kept, as in Swedish.
constexpr Row ChineseOwn[] = {
    Label("LESideADamping", "{txtDamping}"),        Label("LESideBDamping", "{txtDamping}"),
    Label("LEGlazingSideADamping", "{txtDamping}"), Label("LEFloorCoverDamping", "{txtDamping}"),
    Label("LEUnderlayDamping", "{txtDamping}"),
};
constexpr auto ChineseEditor = EditorRows(
    ChineseOwn,
    {"专家模式安全设置:", {"开放", "用户锁定", "Orvel保护"},
     "制造商", "搜索", "重置", "波距", "波高", "波谷宽度", "波峰宽度",
     "复制表中所选范围", "编辑单元格", "粘贴到表中"});
constexpr auto Chinese = EditorTables({.Editor = ChineseEditor,
                                       .EditorKeeps = SwedishKeeps,
                                       .RecordRegions = RecordRegionButtons,
                                       .TextureKeeps = TextureButtons});

} // namespace

std::span<const WindowTable> EditorWindowTables(std::uint8_t language)
{
    switch (language) {
    case 1:
        return French;
    case 2:
        return German;
    case 3:
        return Spanish;
    case 4:
        return Swedish;
    case 5:
        return Polish;
    case 6:
        return Chinese;
    default:
        return {};
    }
}

bool EditorGlazingPageFromMainWindow(std::uint8_t language)
{
    return language != 2 && language != 3;
}

} // namespace window_texts
