#include "app/reference_cell_delegate.h"

#include "app/results_tables.h"

#include "engine/number_text.h"

#include <QLineEdit>
#include <QMetaObject>

TReferenceCellDelegate::TReferenceCellDelegate(std::function<char()> separator,
                                               std::function<void(const QString&)> refuse, QObject* parent)
    : QStyledItemDelegate(parent), separator_(std::move(separator)), refuse_(std::move(refuse))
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
    std::string text = line->text().trimmed().toStdString();
    const char separator = separator_();
    QString refusal;
    if (!text.empty()) {
        // In the user's number format, as a paste takes it.
        const std::optional<double> value = ParseRealWithSeparator(text, separator);
        if (!value) {
            refusal = "'" + QString::fromStdString(text) + "' is not a valid floating point value";
        } else {
            const std::string outside =
                ResultsTable::EntryRefusal(index.row(), index.column(), *value, separator);
            if (!outside.empty())
                refusal = "'" + QString::fromStdString(text) + "' cannot be entered: " + QString::fromStdString(outside);
        }
    }
    if (!refusal.isEmpty()) {
        // Shown after the editor has closed, so that the message does not hold it open.
        QMetaObject::invokeMethod(
            parent(), [refuse = refuse_, refusal] { refuse(refusal); }, Qt::QueuedConnection);
        return;
    }
    for (char& c : text)
        if (c == '.' || c == ',')
            c = separator;
    model->setData(index, QString::fromStdString(text), Qt::EditRole);
}
