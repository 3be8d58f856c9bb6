#pragma once

// What the language routines of the editor's windows share: each language puts the English
// structure on its own table, then its departures; what it leaves out stays as it was.

#include "engine/interface_texts.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class QWidget;
class TMaterialsEditorForm;

void SetFrenchEditorTexts(QWidget* window, const TInterfaceTexts& t);
void SetGermanEditorTexts(QWidget* window, const TInterfaceTexts& t);
void SetSpanishEditorTexts(QWidget* window, const TInterfaceTexts& t);
void SetSwedishEditorTexts(QWidget* window, const TInterfaceTexts& t);
void SetChineseEditorTexts(QWidget* window, const TInterfaceTexts& t);
void SetPolishEditorTexts(QWidget* window, const TInterfaceTexts& t);

// Texts of the editor's design that no table entry gives, in one language.
struct EditorFormTexts {
    QString ExpertSecurity;        // the expert mode's label above the rights
    std::array<QString, 3> Rights; // open, locked by the user, protected
    QString Manufacturer;
    QString Search, ResetSearch;
    QString Period, Height, ValleyWidth, RibWidth; // the profile's dimensions
    QString CopyBands, EditBand, PasteBands;       // the band table's buttons
};
void SetEditorFormTexts(TMaterialsEditorForm& editor, const EditorFormTexts& texts);

// The category list in the order of the categories.
void SetEditorCategories(TMaterialsEditorForm& editor, const QStringList& categories);

// The porous-material page, and the glazing page when `glazing`, named as the main window
// names its own pages; a page stays as it is when no main window is open.
void SetEditorPagesFromMainWindow(TMaterialsEditorForm& editor, bool glazing);

// The texture buttons of the materials' side A, core and side B (and the glazing's side A
// and the absorber's when `glazingAndAbsorber`) with the bare word, no "...".
void SetBareTextureCaptions(TMaterialsEditorForm& editor, const QString& texture, bool glazingAndAbsorber);

// Keeps texts of the editor through a pass that would change them. Keys are a control's
// name and ".Caption", ".Hint" or ".Items"; "FloorCoverChart.Titles" and
// "SGFloorData.Headings" keep the chart's axis titles and the band table's headings.
class HeldEditorTexts {
  public:
    HeldEditorTexts(TMaterialsEditorForm& editor, const QStringList& keys);
    // Puts the kept texts back.
    void Restore() const;

  private:
    TMaterialsEditorForm& editor_;
    std::vector<std::pair<QString, QStringList>> held_;
};

// The hints of the editor's tool buttons and of the six buttons of each list.
QStringList EditorButtonHintKeys();
// What Swedish and Traditional Chinese leave as it was on the editor.
QStringList SwedishEditorLeavesOut();

// The region windows and the texture window in a language: the English structure on its
// table. The texture window's OK and Cancel keep their English words unless
// `textureButtons`; the record-region window's OK and Cancel take the table's words when
// `recordRegionButtons`.
struct SmallWindowChoices {
    bool TextureButtons = false;
    bool RecordRegionButtons = false;
};
void SetSmallEditorWindowTexts(QWidget* window, const TInterfaceTexts& t, SmallWindowChoices choices);
