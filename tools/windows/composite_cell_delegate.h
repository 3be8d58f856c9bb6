#pragma once

// The editor of the calculator's element grids: it reports every keystroke to the
// window, as the undo rule and the records follow each change of a cell's text, and the
// end of the edit, when a refused text is reported once.

#include "tools/composite_editing.h"

#include <QStyledItemDelegate>

class TCompositeTLForm;

class TCompositeCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    TCompositeCellDelegate(TCompositeTLForm* form, CompositeGrid grid, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

  protected:
    // Enter ends the edit and recalculates.
    bool eventFilter(QObject* editor, QEvent* event) override;

  private:
    TCompositeTLForm* form_;
    CompositeGrid grid_;
};
