#pragma once

// A titled group of radio buttons addressed by item index, as every window uses them.

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QGridLayout;

// The checked item's index is the value.
class TRadioGroup : public QGroupBox {
    Q_OBJECT
  public:
    explicit TRadioGroup(const QString& name, int columns = 1, QWidget* parent = nullptr);
    void SetItems(const QStringList& items);
    // Replaces the text at a position; the position just past the last item appends.
    void SetItemText(int index, const QString& text);
    QString ItemText(int index) const;
    int Count() const;
    // -1 when no item is checked.
    int ItemIndex() const;
    // Checks an item without emitting ItemClicked (-1 unchecks all).
    void SetItemIndex(int index);
    // Lets the small gaps between the rows close where the window is too low for them (a
    // script with taller lines); wherever there is room they keep their size.
    void SetClosableGaps(bool closable);

  signals:
    // The user clicked an item.
    void ItemClicked(int index);

  protected:
    // A plain column: the style's own margins and spacing, and no gaps between the rows.
    void UseStyleSpacing();

  private:
    void PlaceButtons();

    QButtonGroup* buttons_;
    QGridLayout* layout_;
    int columns_;
    bool gaps_ = true;
    bool closableGaps_ = false;
};
