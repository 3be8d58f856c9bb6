/*
 * Builds and shows the notice that the base floor changed class: an italic heading, a word-wrapped
 * message, a box that starts ticked and a default OK button in a right-aligned row. Ticking or
 * clearing the box writes the setting at once, so the choice is stored however the dialog is then
 * closed; OK only accepts. RunBaseFloorNotice builds the dialog on the stack and hands it to the
 * caller's runner or, without one, to Messages().Run, so the dialog lives only for that call.
 */
#include "app/base_floor_notice.h"

#include "app/controls.h"

#include "widgets/dialog_buttons.h"
#include "widgets/message_box.h"
#include "widgets/named_widget.h"
#include "widgets/program_title.h"
#include "widgets/qt_text.h"

#include "engine/interface_texts.h"
#include "engine/number_format.h"
#include "engine/settings_store.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFMChangeBaseFloorType::TFMChangeBaseFloorType(SettingsStore& settings, const TInterfaceTexts& t,
                                               QWidget* parent)
    : QDialog(parent), settings_(settings)
{
    setObjectName("FMChangeBaseFloorType");
    setWindowTitle(ProgramTitle());
    LBChangeBaseFloorHeading =
        NewNamed<QLabel>("LBChangeBaseFloorHeading", Q(t.txtBaseFloorTypeChanging), this);
    QFont italic = LBChangeBaseFloorHeading->font();
    italic.setItalic(true);
    LBChangeBaseFloorHeading->setFont(italic);
    LBChangeBaseFloorMessage =
        NewNamed<QLabel>("LBChangeBaseFloorMessage", Q(t.txtChangingBaseFloorBetweenHeavyWeight), this);
    LBChangeBaseFloorMessage->setWordWrap(true);
    // A floor on the width keeps the wrapped message from folding into a narrow column.
    LBChangeBaseFloorMessage->setMinimumWidth(300);
    CBAlwaysShow = NewNamed<QCheckBox>("CBAlwaysShow", Q(t.txtAlwaysShowMessage), this);
    // QCheckBox::clicked is not emitted by setChecked, so this starting state writes nothing to
    // the settings.
    CBAlwaysShow->setChecked(true);
    BTOk = NewNamed<QPushButton>("BTOk", Q(t.txtOK), this);
    BTOk->setDefault(true);

    auto* column = new QVBoxLayout(this);
    column->addWidget(LBChangeBaseFloorHeading);
    column->addWidget(LBChangeBaseFloorMessage);
    column->addStretch();
    column->addWidget(CBAlwaysShow);
    column->addLayout(RightAlignedRow({BTOk}));

    connect(CBAlwaysShow, &QCheckBox::clicked, this, [this] { CBAlwaysShowClick(); });
    connect(BTOk, &QPushButton::clicked, this, &QDialog::accept);
}

void TFMChangeBaseFloorType::CBAlwaysShowClick()
{
    settings_.Write(ShowMessageChangeBaseFloorWarningSetting,
                    std::string(BoolToMinusOne(CBAlwaysShow->isChecked())));
}

void RunBaseFloorNotice(QWidget* parent, SettingsStore& settings, const TInterfaceTexts& texts,
                        const std::function<int(QDialog&)>& run)
{
    TFMChangeBaseFloorType notice(settings, texts, parent);
    if (run)
        run(notice);
    else
        Messages().Run(notice);
}
