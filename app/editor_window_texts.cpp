#include "app/editor_window_texts.h"
#include "app/editor_language_texts.h"

#include "app/language_switch.h"

#include "databases/windows/fitted_texts.h"
#include "databases/windows/labeled_edit.h"
#include "databases/windows/material_regions_form.h"
#include "databases/windows/materials_editor_form.h"
#include "databases/windows/region_settings_form.h"
#include "databases/windows/texture_form.h"

#include <QAbstractAxis>
#include <QApplication>
#include <QChart>
#include <QChartView>

namespace {

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// The caption of a page of the main window, or nothing when no main window is open.
QString MainWindowPageCaption(const char* page)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() != QLatin1String("Form1"))
            continue;
        auto* tab = window->findChild<QWidget*>(page);
        for (QWidget* w = tab ? tab->parentWidget() : nullptr; w; w = w->parentWidget())
            if (auto* pages = qobject_cast<QTabWidget*>(w); pages && pages->indexOf(tab) >= 0)
                return pages->tabText(pages->indexOf(tab));
    }
    return {};
}

// A page of a page control: its tab text is its caption.
QTabWidget* PagesOf(QWidget* page)
{
    for (QWidget* w = page->parentWidget(); w; w = w->parentWidget())
        if (auto* pages = qobject_cast<QTabWidget*>(w); pages && pages->indexOf(page) >= 0)
            return pages;
    return nullptr;
}

QStringList CaptionOf(TMaterialsEditorForm& e, QObject* o)
{
    if (o == &e)
        return {e.windowTitle()};
    if (auto* edit = qobject_cast<TLabeledEdit*>(o))
        return {edit->EditLabel->text()};
    if (auto* label = qobject_cast<QLabel*>(o))
        return {label->text()};
    if (auto* button = qobject_cast<QAbstractButton*>(o))
        return {button->text()};
    if (auto* action = qobject_cast<QAction*>(o))
        return {action->text()};
    if (auto* page = qobject_cast<QWidget*>(o); page && PagesOf(page))
        return {PagesOf(page)->tabText(PagesOf(page)->indexOf(page))};
    return {};
}

void SetCaptionOf(TMaterialsEditorForm& e, QObject* o, const QString& text)
{
    if (o == &e)
        e.setWindowTitle(text);
    else if (auto* edit = qobject_cast<TLabeledEdit*>(o))
        edit->EditLabel->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(o))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(o))
        button->setText(text);
    else if (auto* action = qobject_cast<QAction*>(o))
        action->setText(text);
    else if (auto* page = qobject_cast<QWidget*>(o); page && PagesOf(page))
        PagesOf(page)->setTabText(PagesOf(page)->indexOf(page), text);
}

QStringList HeldText(TMaterialsEditorForm& e, const QString& key)
{
    const QString name = key.section('.', 0, 0);
    const QString property = key.section('.', 1);
    if (key == QLatin1String("FloorCoverChart.Titles"))
        return {e.FloorCoverChartLevelTitle, e.FloorCoverChartFrequencyTitle};
    if (key == QLatin1String("SGFloorData.Headings"))
        return {e.SGFloorData->item(0, 0)->text(), e.SGFloorData->item(0, 1)->text()};
    QObject* o = name == e.objectName() ? &e : e.findChild<QObject*>(name);
    if (!o)
        return {};
    if (property == QLatin1String("Hint")) {
        if (auto* widget = qobject_cast<QWidget*>(o))
            return {widget->toolTip()};
        return {};
    }
    if (property == QLatin1String("Items")) {
        QStringList items;
        if (auto* list = qobject_cast<QComboBox*>(o))
            for (int i = 0; i < list->count(); ++i)
                items << list->itemText(i);
        return items;
    }
    return CaptionOf(e, o);
}

void RestoreText(TMaterialsEditorForm& e, const QString& key, const QStringList& text)
{
    const QString name = key.section('.', 0, 0);
    const QString property = key.section('.', 1);
    if (key == QLatin1String("FloorCoverChart.Titles")) {
        e.FloorCoverChartLevelTitle = text.value(0);
        e.FloorCoverChartFrequencyTitle = text.value(1);
        for (QAbstractAxis* axis : e.FloorCoverChart->chart()->axes())
            axis->setTitleText(text.value(axis->orientation() == Qt::Horizontal ? 1 : 0));
        return;
    }
    if (key == QLatin1String("SGFloorData.Headings")) {
        e.SGFloorData->item(0, 0)->setText(text.value(0));
        e.SGFloorData->item(0, 1)->setText(text.value(1));
        return;
    }
    QObject* o = name == e.objectName() ? &e : e.findChild<QObject*>(name);
    if (!o || text.isEmpty())
        return;
    if (property == QLatin1String("Hint")) {
        if (auto* widget = qobject_cast<QWidget*>(o))
            widget->setToolTip(text.value(0));
    } else if (property == QLatin1String("Items")) {
        if (auto* list = qobject_cast<QComboBox*>(o))
            for (int i = 0; i < list->count() && i < text.size(); ++i)
                list->setItemText(i, text[i]);
    } else {
        SetCaptionOf(e, o, text.value(0));
    }
}

} // namespace

HeldEditorTexts::HeldEditorTexts(TMaterialsEditorForm& editor, const QStringList& keys) : editor_(editor)
{
    for (const QString& key : keys)
        held_.emplace_back(key, HeldText(editor_, key));
}

void HeldEditorTexts::Restore() const
{
    for (const auto& [key, text] : held_)
        RestoreText(editor_, key, text);
}

QStringList EditorButtonHintKeys()
{
    QStringList keys = {"SBUndo.Hint", "SBRedo.Hint", "SBInsert.Hint", "SBDelete.Hint",
                        "SBRegionSettings.Hint"};
    const std::pair<const char*, const char*> lists[] = {{"Materials", "Material"},
                                                         {"Profile", "Profile"},
                                                         {"Glazing", "Glazing"},
                                                         {"FloorCover", "FloorCover"},
                                                         {"Absorption", "Absorption"}};
    for (const auto& [list, item] : lists) {
        const QString l = list, i = item;
        keys << "SB" + l + "UserList.Hint"
             << "SB" + l + "OrvelList.Hint"
             << "SB" + i + "Up.Hint"
             << "SB" + i + "Down.Hint"
             << "SB" + i + "Lock.Hint"
             << "SBDuplicate" + i + ".Hint";
    }
    return keys;
}

void SetEditorFormTexts(TMaterialsEditorForm& e, const EditorFormTexts& texts)
{
    for (TMaterialsEditorForm::TPageControls& c : e.Pages) {
        c.ExpertSecurityLabel->setText(texts.ExpertSecurity);
        for (int i = 0; i < c.ExpertSecurity->count() && i < 3; ++i)
            c.ExpertSecurity->item(i)->setText(texts.Rights[static_cast<std::size_t>(i)]);
        c.ManufacturerEdit->EditLabel->setText(texts.Manufacturer);
        c.SearchGroup->setTitle(texts.Search);
        c.SearchButton->setText(texts.Search);
        c.ResetSearchButton->setText(texts.ResetSearch);
    }
    e.EDCorrugatedPeriod->EditLabel->setText(texts.Period);
    e.EDTrapezoidalPeriod->EditLabel->setText(texts.Period);
    e.EDCorrugatedHeight->EditLabel->setText(texts.Height);
    e.EDTrapezoidalHeight->EditLabel->setText(texts.Height);
    e.EdTrapezoidalValley->EditLabel->setText(texts.ValleyWidth);
    e.EDTrapezoidalRib->EditLabel->setText(texts.RibWidth);
    e.SBFloorCoverCopy->setToolTip(texts.CopyBands);
    e.SBFloorCoverEdit->setToolTip(texts.EditBand);
    e.SbFloorCoverPaste->setToolTip(texts.PasteBands);
}

void SetEditorCategories(TMaterialsEditorForm& e, const QStringList& categories)
{
    const ControlTexts c(&e);
    for (int i = 0; i < categories.size(); ++i)
        c.Item("CbMaterialCategory", i, categories[i]);
}

void SetEditorPagesFromMainWindow(TMaterialsEditorForm& e, bool glazingToo)
{
    const QString glazing = glazingToo ? MainWindowPageCaption("DoubleGlazingPage") : QString();
    const QString porous = MainWindowPageCaption("FacingPage");
    if (!glazing.isEmpty())
        e.TFEPageControl->setTabText(e.TFEPageControl->indexOf(e.GlazingTab), glazing);
    if (!porous.isEmpty())
        e.TFEPageControl->setTabText(e.TFEPageControl->indexOf(e.AbsorptionTab), porous);
}

void SetBareTextureCaptions(TMaterialsEditorForm& e, const QString& texture, bool glazingAndAbsorber)
{
    for (QPushButton* b : {e.BTSideATexture, e.BTCoreTexture, e.BTSideBTexture})
        b->setText(texture);
    if (glazingAndAbsorber)
        for (QPushButton* b : {e.BTGlazingSideATexture, e.BTAbsorptionTexture})
            b->setText(texture);
}

void SetSmallEditorWindowTexts(QWidget* window, const TInterfaceTexts& t, SmallWindowChoices choices)
{
    if (auto* regions = qobject_cast<TFMRegionSettings*>(window)) {
        regions->SetEnglishTexts(t);
    } else if (auto* record = qobject_cast<TFMMaterialRegionsProperty*>(window)) {
        record->SetEnglishTexts(t);
        if (choices.RecordRegionButtons) {
            record->BTOk->setText(Q(t.txtOK));
            record->BTCancel->setText(Q(t.txtCancel));
        }
    } else if (auto* texture = qobject_cast<TTextureForm*>(window)) {
        const QString ok = texture->BTOk->text(), cancel = texture->BTCancel->text();
        texture->SetEnglishTexts(t);
        if (!choices.TextureButtons) {
            texture->BTOk->setText(ok);
            texture->BTCancel->setText(cancel);
        }
    }
}

bool SetEnglishEditorWindowTexts(QWidget* window, const TInterfaceTexts& t)
{
    if (auto* editor = qobject_cast<TMaterialsEditorForm*>(window))
        editor->SetEnglishTexts(t);
    else if (auto* regions = qobject_cast<TFMRegionSettings*>(window))
        regions->SetEnglishTexts(t);
    else if (auto* record = qobject_cast<TFMMaterialRegionsProperty*>(window))
        record->SetEnglishTexts(t);
    else if (auto* texture = qobject_cast<TTextureForm*>(window))
        texture->SetEnglishTexts(t);
    else
        return false;
    FitTextsToControls(window);
    return true;
}

void SetEditorWindowLanguageTexts(QWidget* window, std::uint8_t language, const TInterfaceTexts& t)
{
    switch (language & 0x7F) {
    case 1:
        SetFrenchEditorTexts(window, t);
        break;
    case 2:
        SetGermanEditorTexts(window, t);
        break;
    case 3:
        SetSpanishEditorTexts(window, t);
        break;
    case 4:
        SetSwedishEditorTexts(window, t);
        break;
    case 5:
        SetPolishEditorTexts(window, t);
        break;
    case 6:
        SetChineseEditorTexts(window, t);
        break;
    default:
        return; // English is in place; Hungarian gives the editor no texts
    }
    if (qobject_cast<TMaterialsEditorForm*>(window) || qobject_cast<TFMRegionSettings*>(window) ||
        qobject_cast<TFMMaterialRegionsProperty*>(window) || qobject_cast<TTextureForm*>(window))
        FitTextsToControls(window);
}

void SetLanguageEditorWindows(QWidget* window)
{
    for (QWidget* owned : window->findChildren<QWidget*>())
        if (owned->isWindow())
            SetLanguageWindowTexts(owned);
    SetLanguageWindowTexts(window);
}
