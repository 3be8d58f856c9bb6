#pragma once

// The editor of the reference columns of the results table: a level typed into a band cell
// is taken only when it is a number the project file can hold, as a pasted one is; a
// refused text leaves the cell as it was and is reported once the editor has closed.

#include <QStyledItemDelegate>

#include <functional>

struct TDisplayUnits;

class TReferenceCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    // Numbers are typed with the decimal separator of the program's `units` (kept, not
    // copied), as the table shows them; `refuse` shows why a text was refused.
    TReferenceCellDelegate(const TDisplayUnits& units, std::function<void(const QString&)> refuse,
                           QObject* parent);

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

  private:
    const TDisplayUnits& units_;
    std::function<void(const QString&)> refuse_;
};
