#include "app/base_floor_notice.h"

#include "widgets/message_box.h"
#include "widgets/qt_text.h"

#include "engine/interface_texts.h"
#include "engine/number_format.h"
#include "engine/settings_store.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFMChangeBaseFloorType::TFMChangeBaseFloorType(SettingsStore& settings, const TInterfaceTexts& t,
                                               QWidget* parent)
    : QDialog(parent), settings_(settings)
{
    setObjectName("FMChangeBaseFloorType");
    setWindowTitle(QApplication::applicationDisplayName());
    LBChangeBaseFloorHeading = new QLabel(Q(t.txtBaseFloorTypeChanging), this);
    LBChangeBaseFloorHeading->setObjectName("LBChangeBaseFloorHeading");
    QFont italic = LBChangeBaseFloorHeading->font();
    italic.setItalic(true);
    LBChangeBaseFloorHeading->setFont(italic);
    LBChangeBaseFloorMessage = new QLabel(Q(t.txtChangingBaseFloorBetweenHeavyWeight), this);
    LBChangeBaseFloorMessage->setObjectName("LBChangeBaseFloorMessage");
    LBChangeBaseFloorMessage->setWordWrap(true);
    LBChangeBaseFloorMessage->setMinimumWidth(300);
    CBAlwaysShow = new QCheckBox(Q(t.txtAlwaysShowMessage), this);
    CBAlwaysShow->setObjectName("CBAlwaysShow");
    CBAlwaysShow->setChecked(true);
    BTOk = new QPushButton(Q(t.txtOK), this);
    BTOk->setObjectName("BTOk");
    BTOk->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BTOk);
    auto* column = new QVBoxLayout(this);
    column->addWidget(LBChangeBaseFloorHeading);
    column->addWidget(LBChangeBaseFloorMessage);
    column->addStretch();
    column->addWidget(CBAlwaysShow);
    column->addLayout(buttons);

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
