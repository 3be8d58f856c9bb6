/*
 * Checks text typed into a results-table cell before it reaches the model. For a line-edit editor,
 * the trimmed text is parsed by ResultsTable::ReadEntry with the program's decimal separator, and
 * only the entry's own text is stored. Other editors get the default behaviour. A refusal leaves
 * the model untouched and reaches the refuse callback later through the event loop.
 */
#include "app/reference_cell_delegate.h"

#include "app/results_tables.h"

#include "engine/display_units.h"

#include <QLineEdit>
#include <QMetaObject>

TReferenceCellDelegate::TReferenceCellDelegate(const TDisplayUnits& units,
                                               std::function<void(const QString&)> refuse, QObject* parent)
    : QStyledItemDelegate(parent), units_(units), refuse_(std::move(refuse))
{
}

void TReferenceCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                          const QModelIndex& index) const
{
    const auto* line = qobject_cast<QLineEdit*>(editor);
    if (line == nullptr) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    // In the user's number format, as a paste takes it.
    const ResultsTable::TEntry entry =
        ResultsTable::ReadEntry(line->text().trimmed().toStdString(), index.row(), index.column(),
                                units_.DecimalSeparator, true, "entered");
    if (!entry.Refusal.empty()) {
        // Shown after the editor has closed, so that the message does not hold it open.
        const QString refusal = QString::fromStdString(entry.Refusal);
        // The queued call runs after setModelData returns. The lambda holds its own copy of the
        // callback and the message.
        QMetaObject::invokeMethod(
            parent(), [refuse = refuse_, refusal] { refuse(refusal); }, Qt::QueuedConnection);
        return;
    }
    model->setData(index, QString::fromStdString(entry.Text), Qt::EditRole);
}
