#include "app/element_dialog_texts.h"

#include "app/chinese_control_texts.h"
#include "app/controls.h"
#include "app/dialog_fields.h"
#include "app/french_control_texts.h"
#include "app/german_control_texts.h"
#include "app/hungarian_control_texts.h"
#include "app/language_switch.h"
#include "app/polish_control_texts.h"
#include "app/window_text_applier.h"
#include "app/swedish_control_texts.h"

#include "engine/program_state.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

void SetEnglishElementDialogTexts(QWidget* dialog, const TInterfaceTexts& t)
{
    if (dialog == nullptr)
        return;
    static const QStringList elementDialogs = {"Apertureform",      "Slitform",        "FmJoistDialog",
                                               "FmAbsorberProperties", "FmPanelDimensions", "FmLeakPicture",
                                               "FmChangeRainType"};
    if (elementDialogs.contains(dialog->objectName()))
        ApplyEnglishWindowTable(dialog, t, CurrentTextConditions());
}

void SetRainTypeAnswers(QWidget* dialog, const QString& dontChange, const QString& change)
{
    const ElementDialogTexts c(dialog);
    c.Caption("DontChangeRainButton", dontChange);
    c.Caption("ChangeRainButton", change);
}

void ApplyElementDialogTexts(QWidget* dialog)
{
    SetLanguageWindowTexts(dialog);
}

TPanelDimensionsTexts PanelDimensionsTexts()
{
    // Hungarian has no wording for them: the complete language beneath it speaks.
    std::uint8_t language = Language & 0x7F;
    if (language == HungarianLanguage)
        language = InterfaceTexts.FullLanguage.value_or(0);
    switch (language) {
    case 1:
        return FrenchPanelDimensionsTexts();
    case 2:
        return GermanPanelDimensionsTexts();
    case 4:
        return SwedishPanelDimensionsTexts();
    case 5:
        return PolishPanelDimensionsTexts();
    case 6:
        return ChinesePanelDimensionsTexts();
    default:
        break;
    }
    return {"Sewell's correction enabled", "Sewell's correction disabled", "Edge damping enabled",
            "Edge damping disabled"};
}
