#pragma once

// The property grid: a compact editor of the element right-clicked in the cross-section
// (a layer of a panel, the absorber or the frame of a cavity, the porous facing), shown
// as a grid of labels and values with one page per part of a layer (side A, core or
// profile, side B). It edits a copy of the construction: Close checks the page shown and
// hands the copy back, Cancel drops it.

#include "engine/construction.h"
#include "engine/display_units.h"
#include "engine/interface_texts.h"
#include "engine/program_state.h"

#include <QDialog>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

struct TLoadedLists;

class QComboBox;
class QPushButton;
class QTabBar;
class QTableWidget;
class TSpinButton;

namespace PropertyTargets {
constexpr int Layer = 0;
constexpr int Absorber = 1; // of a cavity
constexpr int Frame = 2;    // of a cavity: its air gap and stud spacing
constexpr int Facing = 3;
} // namespace PropertyTargets

// What the grid edits and where the main window stands.
struct TPropertyContext {
    int Target = PropertyTargets::Layer;
    int Cavity = 0;            // index into the cavities, for an absorber or a frame
    int Panel = 1;             // the layer's panel, from 1 (5..7 glazing panes)
    int Layer = 1;             // the layer, from 1
    int ConstructionType = 0;  // 0 wall, 1 ceiling, 2 floor, 3 roof, 4 glazing, 5 porous material
    bool GlazingList = false;  // a layer's material comes from the glazing list
    QStringList CategoryNames; // the material categories, by number
    QString FrameName;         // the frame type of the cavity
    TDisplayUnits Units;       // the units the grid shows values in
};

class TFmProperties : public QDialog {
    Q_OBJECT
  public:
    // `lists` gives the records the list offers; it outlives the grid.
    TFmProperties(TConstruction construction, const TLoadedLists& lists, TPropertyContext context,
                  const TInterfaceTexts& texts, const TProgramOptions& options, QWidget* parent = nullptr);

    // The copy with what was changed: handed back when the grid closes with Close.
    const TConstruction& Construction() const { return construction_; }
    // What the grid was opened on.
    const TPropertyContext& Context() const { return context_; }

    // The text of the value cell of `row` (0..10), and typing into it.
    QString Value(int row) const;
    QString Label(int row) const;
    void SetValue(int row, const QString& text);
    // Replaces the layer's material (or the absorber) by the list entry of that name.
    void ChooseMaterial(const QString& name);
    // A click on the value cell of the colour row (8) or the texture row (9).
    void PickCell(int row);
    // Changes to page `tab`, reading the page shown back first; false when a value was
    // refused and the page stays.
    bool ChangeTab(int tab);
    // The spin button beside the number of linings.
    void StepLinings(int step);

    // The colour chooser (none: cancelled) and the texture window; replaced by tests.
    std::function<std::optional<std::int32_t>(QWidget* parent, std::int32_t colour)> ChooseColour;
    std::function<std::optional<std::int32_t>(QWidget* parent, std::int32_t colour, std::int32_t texture)>
        ChooseTexture;

    QTabBar* TsMaterialType = nullptr;
    QComboBox* CbMaterialList = nullptr;
    QTableWidget* SgProperties = nullptr;
    TSpinButton* SbNumber = nullptr;
    QPushButton* BbClose = nullptr;
    QPushButton* BbCancel = nullptr;

  public slots:
    // Close: the page shown is read back; a refused value keeps the grid open.
    void accept() override;

  private:
    enum class Page { SideA, Core, Profile, SideB, Absorber, Frame, Facing };
    struct Field;
    // Where the colour and the texture of a part are kept; null where the part has none.
    struct PartLook {
        std::int32_t* colour = nullptr;
        std::int32_t* texture = nullptr;
    };
    Page PageOfTab(int tab) const;
    std::vector<Field> Fields(Page page);
    void LabelTabs();
    void FillList();
    void ShowPage(int tab);
    bool ReadPage();
    TPlate& EditedLayer();
    TInfill* EditedInfill();
    PartLook EditedPartLook();
    void ShowSwatches();
    void FitRows();

    TConstruction construction_;
    const TLoadedLists& lists_;
    const TInterfaceTexts& texts_;
    const TProgramOptions& options_;
    TPropertyContext context_;
    int tab_ = 0;
    std::array<QString, 11> shown_{};
    bool changingTab_ = false;
};
