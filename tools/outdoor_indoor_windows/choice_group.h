#pragma once

// A titled group of radio buttons whose value is the index of the checked item, as the
// calculator's dialogs use them.

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QVBoxLayout;

class TChoiceGroup : public QGroupBox {
    Q_OBJECT
  public:
    TChoiceGroup(const QString& name, const QStringList& items, QWidget* parent = nullptr);
    // Replaces the text at a position; the position just past the last item appends.
    void SetItemText(int index, const QString& text);
    QString ItemText(int index) const;
    int Count() const;
    // -1 when no item is checked.
    int ItemIndex() const;
    // Checks an item (-1 or an index out of range: none) without emitting ItemClicked.
    void SetItemIndex(int index);

  signals:
    void ItemClicked(int index);

  private:
    void Append(const QString& text);

    QButtonGroup* buttons_;
    QVBoxLayout* layout_;
};
