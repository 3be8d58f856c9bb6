/*
 * Gives each cell of an element grid a frameless line editor tied to the calculator window. The
 * window snapshots its data when an editor opens, hears every edited text, and reports whether the
 * cell is refused, which tints the editor. When the editor closes, the window gets a queued call
 * saying whether Escape cancelled the edit. Return also queues the window's Enter handling.
 */
#include "tools/windows/composite_cell_delegate.h"

#include "tools/windows/composite_tl_form.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaObject>

namespace {

// Tint applied to an open editor while the window holds its cell as refused; an empty style sheet
// removes the tint again.
const QString RefusedCellStyle = QStringLiteral("background-color: #ffd0d0");
// Set on an editor that Escape closes.
constexpr const char* CancelledProperty = "compositeEditCancelled";

} // namespace

TCompositeCellDelegate::TCompositeCellDelegate(TCompositeTLForm* form, CompositeGrid grid, QObject* parent)
    : QStyledItemDelegate(parent), form_(form), grid_(grid)
{
}

QWidget* TCompositeCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                              const QModelIndex& index) const
{
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    const int row = index.row();
    const int column = index.column();
    if (column == CompositeColumn::Name)
        editor->setMaxLength(static_cast<int>(ElementNameLength));
    else
        editor->setAlignment(Qt::AlignRight);
    // Copies of the members are captured because the method is const. The connection ends when
    // either the editor or the form is destroyed.
    TCompositeTLForm* form = form_;
    const CompositeGrid grid = grid_;
    // Called before any keystroke, so the window's snapshot holds the cell as it was when editing
    // began.
    form->EditorOpened();
    connect(editor, &QLineEdit::textEdited, form, [form, editor, grid, row, column](const QString& text) {
        form->CellTextEdited(grid, row, column, text);
        editor->setStyleSheet(form->CellRefused(grid, row, column) ? RefusedCellStyle : QString());
    });
    return editor;
}

void TCompositeCellDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
    // The flag lives on the editor, so it is read before the base call disposes of the editor.
    const bool cancelled = editor->property(CancelledProperty).toBool();
    QStyledItemDelegate::destroyEditor(editor, index);
    // After the view has closed the editor, so a message box does not reopen it.
    TCompositeTLForm* form = form_;
    const CompositeGrid grid = grid_;
    const int row = index.row();
    const int column = index.column();
    QMetaObject::invokeMethod(
        form, [form, grid, row, column, cancelled] { form->CellEditFinished(grid, row, column, cancelled); },
        Qt::QueuedConnection);
}

bool TCompositeCellDelegate::eventFilter(QObject* editor, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only marks the editor; the base filter below still closes it.
        if (key->key() == Qt::Key_Escape)
            editor->setProperty(CancelledProperty, true);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // The base filter commits the text and closes the editor. The form's Enter handling is
            // queued so that it runs after that.
            const bool handled = QStyledItemDelegate::eventFilter(editor, event);
            TCompositeTLForm* form = form_;
            QMetaObject::invokeMethod(
                form, [form] { form->EnterInGrid(); }, Qt::QueuedConnection);
            return handled;
        }
    }
    return QStyledItemDelegate::eventFilter(editor, event);
}
