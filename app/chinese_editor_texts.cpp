// The materials editor and its small windows in Chinese; the editor's texts are written in
// simplified characters, as the table's editor entries are.

#include "app/editor_language_texts.h"

#include "databases/windows/labeled_edit.h"
#include "databases/windows/materials_editor_form.h"

namespace {

const EditorFormTexts ChineseFormTexts = {
    "专家模式安全设置:",
    {"开放", "用户锁定", "Orvel保护"},
    "制造商",
    "搜索",
    "重置",
    "波距",
    "波高",
    "波谷宽度",
    "波峰宽度",
    "复制表中所选范围",
    "编辑单元格",
    "粘贴到表中",
};

} // namespace

void SetChineseEditorTexts(QWidget* window, const TInterfaceTexts& t)
{
    auto* editor = qobject_cast<TMaterialsEditorForm*>(window);
    if (!editor) {
        SetSmallEditorWindowTexts(window, t, {.TextureButtons = false, .RecordRegionButtons = true});
        return;
    }
    // Chinese leaves out the same texts as Swedish.
    const HeldEditorTexts held(*editor, SwedishEditorLeavesOut());
    editor->SetEnglishTexts(t);
    // The damping labels have no loss-factor symbol.
    for (TLabeledEdit* e :
         {editor->LESideADamping, editor->LESideBDamping, editor->LEGlazingSideADamping,
          editor->LEGlazingSideBDamping, editor->LEFloorCoverDamping, editor->LEUnderlayDamping})
        e->EditLabel->setText(QString::fromStdString(t.txtDamping));
    SetEditorPagesFromMainWindow(*editor, true);
    SetEditorFormTexts(*editor, ChineseFormTexts);
    held.Restore();
}
