/*
 * Checks that the English language routine fills in every element dialog's captions, group titles,
 * edit labels, window titles and tooltips, and that the construction-page buttons opening those
 * dialogs are enabled. Caption reads whichever text the named control shows, so one table of
 * dialog, control name and expected text covers labels, buttons and group boxes alike. The routine
 * is applied to the case's own dialog before each check. The fixture test then switches the window
 * to a floor frame page and a wall panel page and requires each dialog-opening button there to be
 * enabled.
 */
#include "element_dialog_fixture.h"

#include "app/absorber_dialog.h"
#include "app/controls.h"
#include "app/dialog_fields.h"
#include "app/element_dialog_texts.h"
#include "app/floor_covering_page.h"
#include "app/joist_dialog.h"
#include "app/leak_dialogs.h"
#include "app/leak_page.h"
#include "app/partition_dialog.h"

#include "engine/interface_texts.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

// The caption a control shows: a label's or button's text, a group's title.
QString Caption(QWidget* dialog, const QString& name)
{
    // FindControl may give null or a widget of another kind; every qobject_cast then fails and the
    // helper falls through to the marker text, so a missing control shows as a readable mismatch
    // instead of a crash.
    QObject* o = FindControl(dialog, name);
    if (auto* label = qobject_cast<QLabel*>(o))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(o))
        return button->text();
    if (auto* group = qobject_cast<QGroupBox*>(o))
        return group->title();
    return "(no control " + name + ")";
}

// The language routine reaches every dialog's own controls, the table entries included.
TEST(ElementDialogTexts, TheLanguageRoutineSetsEachDialogsControls)
{
    // Only five texts are set here; expected captions such as "Flow Resistivity Estimator" or
    // "Change to default" must therefore come from the routine itself, not from t.
    TInterfaceTexts t;
    t.txtClose = "Shut";
    t.txtCustomJoists = "Own joists";
    t.txtRoomVolume = "Room size";
    t.txtCavityAbsorption = "Infill";
    // The trailing space is kept because the routine appends the unit to this text, giving
    // "Resistivity Rayl/m" as checked after the loop.
    t.txtFlowResistivity = "Resistivity ";

    const TProgramOptions options;
    TFmAbsorberProperties absorber{TDialogServices{}, t, options};
    TFmJoistDialog joist{TJoist{}, TJoistDialogContext{}, t, options};
    TFmPanelDimensions partition{TPartition{}, TSimpleRoom{}, TDisplayUnits{}, t, options};
    // The slit dialog takes the lists by reference, so *lists must outlive slit; both live until
    // the test ends.
    const auto lists = std::make_unique<TLoadedLists>();
    // The lambda is how the slit dialog gets its model; here it always answers GompertsModel.
    TSlitform slit{[] { return GompertsModel; }, TDialogServices{}, *lists, t, options};
    struct Case {
        QWidget* dialog;
        const char* control;
        const char* text;
    };
    const Case cases[] = {
        {&absorber, "BbClose", "Shut"},
        {&absorber, "GbRFCalc", "Flow Resistivity Estimator"},
        {&joist, "CustomJoistsGroupBox", "Own joists"},
        {&joist, "JoistDefaultButton", "Change to default"},
        {&partition, "Label5", "Room size"},
        {&partition, "GroupBox3", "Roof/floor properties"},
        {&slit, "Slitabsorptiondescription", "Infill"},
        {&slit, "Smechelbox", "Mechel slit properties"},
    };
    // The routine runs again for every case on that case's dialog, so running it repeatedly on one
    // dialog must give the same texts.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        SetEnglishElementDialogTexts(c.dialog, t, options);
        EXPECT_EQ(Caption(c.dialog, c.control), c.text);
    }
    // These checks follow the loop and rely on each of the four dialogs having had the routine
    // applied at least once.
    EXPECT_EQ(EditLabel(absorber.LeFlowResistivityCalculator)->text(), "Resistivity Rayl/m");
    EXPECT_EQ(absorber.windowTitle(), "Absorber Properties");
    EXPECT_EQ(slit.windowTitle(), "Slit properties");
    EXPECT_EQ(slit.massoneedit->toolTip(), "Mass of sealant on side 1 of slit");
}

using ConstructionPages = ElementDialogWindow;

// Every button of the construction pages that opens one of these dialogs works.
TEST_F(ConstructionPages, NoButtonWaitsForADialog)
{
    // The floor frame page is shown first because the joist, floating-floor, absorber, partition
    // and underlay buttons are checked on it.
    Show(PartitionType::Floor, ConstructionPage::Frame1);
    std::vector<QWidget*> buttons = {window->FloorJoistButton, window->FloorCoveringPage->BBFloatingFloorProperties,
                                     window->BbAbsorberProperties, window->SbSetPartition};
    // BbAbsorberProps and BbUnderLayProps are collections of buttons; each member is added so
    // every one is checked.
    for (QWidget* button : window->BbAbsorberProps)
        buttons.push_back(button);
    for (QWidget* button : window->BbUnderLayProps)
        buttons.push_back(button);
    for (QWidget* button : buttons) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_TRUE(button->isEnabled());
    }
    // The leak buttons are checked only after switching to the wall's first panel page.
    Show(PartitionType::Wall, ConstructionPage::Panel1);
    for (QToolButton* leak : window->LeakPage->SBSetLeakage)
        EXPECT_TRUE(leak->isEnabled());
}

} // namespace
