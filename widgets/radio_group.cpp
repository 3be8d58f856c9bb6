/*
 * Lays radio buttons out in a grid inside the group box, while the button group numbers them from
 * 0 in the order they were added; that id is both the item index and the button's place in the
 * grid. Every change to the items or the spacing ends in PlaceButtons, which rebuilds the whole
 * grid. A click goes out as ItemClicked with the button's id.
 */
#include "widgets/radio_group.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>
#include <QSpacerItem>

TRadioGroup::TRadioGroup(const QString& name, int columns, QWidget* parent)
    : QGroupBox(parent), buttons_(new QButtonGroup(this)), layout_(new QGridLayout(this)), columns_(columns)
{
    setObjectName(name);
    layout_->setContentsMargins(6, 4, 6, 4);
    layout_->setVerticalSpacing(0); // the gaps are rows of their own, see PlaceButtons
    // Only user clicks reach idClicked, so SetItemIndex stays silent.
    connect(buttons_, &QButtonGroup::idClicked, this, &TRadioGroup::ItemClicked);
}

void TRadioGroup::UseStyleSpacing()
{
    gaps_ = false;
    layout_->unsetContentsMargins();
    layout_->setVerticalSpacing(-1);
    // Rebuilds the grid without the spacer rows.
    PlaceButtons();
}

void TRadioGroup::SetItems(const QStringList& items)
{
    for (QAbstractButton* b : buttons_->buttons()) {
        buttons_->removeButton(b);
        delete b;
    }
    // Count() grows by one with each append, so the items get ids 0, 1, 2 in order.
    for (const QString& item : items)
        SetItemText(Count(), item);
}

void TRadioGroup::SetItemText(int index, const QString& text)
{
    if (QAbstractButton* b = buttons_->button(index)) {
        b->setText(text);
        return;
    }
    // Any other missing index is ignored, so the ids stay without holes.
    if (index != Count())
        return;
    auto* button = new QRadioButton(text, this);
    buttons_->addButton(button, index);
    PlaceButtons();
}

void TRadioGroup::SetClosableGaps(bool closable)
{
    closableGaps_ = closable;
    PlaceButtons();
}

void TRadioGroup::PlaceButtons()
{
    // Fill column by column, as a radio group does, with a row for the gap between two rows
    // of buttons where there are gaps.
    while (QLayoutItem* item = layout_->takeAt(0))
        delete item;
    const QList<QAbstractButton*> all = buttons_->buttons();
    // Rounds up: 5 buttons in 2 columns give 3 per column, so id 4 goes to column 1 at grid row
    // 2*(4%3) = 2.
    const int perColumn = (static_cast<int>(all.size()) + columns_ - 1) / columns_;
    const int rowStep = gaps_ ? 2 : 1;
    for (QAbstractButton* b : all) {
        const int i = buttons_->id(b);
        layout_->addWidget(b, rowStep * (i % perColumn), i / perColumn);
    }
    if (!gaps_)
        return;
    // Maximum lets a 2-pixel spacer shrink to nothing, and Fixed keeps it.
    const QSizePolicy::Policy gap = closableGaps_ ? QSizePolicy::Maximum : QSizePolicy::Fixed;
    for (int row = 0; row + 1 < perColumn; ++row)
        layout_->addItem(new QSpacerItem(0, 2, QSizePolicy::Minimum, gap), 2 * row + 1, 0);
}

QString TRadioGroup::ItemText(int index) const
{
    const QAbstractButton* b = buttons_->button(index);
    return b ? b->text() : QString();
}

int TRadioGroup::Count() const
{
    return static_cast<int>(buttons_->buttons().size());
}

int TRadioGroup::ItemIndex() const
{
    return buttons_->checkedId();
}

void TRadioGroup::SetItemIndex(int index)
{
    if (QAbstractButton* b = buttons_->button(index)) {
        b->setChecked(true);
        return;
    }
    if (QAbstractButton* checked = buttons_->checkedButton()) {
        // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted only
        // for that moment.
        buttons_->setExclusive(false);
        checked->setChecked(false);
        buttons_->setExclusive(true);
    }
}
