#include "app/controls.h"
#include "widgets/named_widget.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

TRadioGroup::TRadioGroup(const QString& name, int columns, QWidget* parent)
    : QGroupBox(parent), buttons_(new QButtonGroup(this)), layout_(new QGridLayout(this)), columns_(columns)
{
    setObjectName(name);
    layout_->setContentsMargins(6, 4, 6, 4);
    layout_->setVerticalSpacing(0); // the gaps are rows of their own, see PlaceButtons
    connect(buttons_, &QButtonGroup::idClicked, this, &TRadioGroup::ItemClicked);
}

void TRadioGroup::SetItems(const QStringList& items)
{
    for (QAbstractButton* b : buttons_->buttons()) {
        buttons_->removeButton(b);
        delete b;
    }
    for (const QString& item : items)
        SetItemText(Count(), item);
}

void TRadioGroup::SetItemText(int index, const QString& text)
{
    if (QAbstractButton* b = buttons_->button(index)) {
        b->setText(text);
        return;
    }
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
    // of buttons.
    while (QLayoutItem* item = layout_->takeAt(0))
        delete item;
    const QList<QAbstractButton*> all = buttons_->buttons();
    const int perColumn = (static_cast<int>(all.size()) + columns_ - 1) / columns_;
    for (QAbstractButton* b : all) {
        const int i = buttons_->id(b);
        layout_->addWidget(b, 2 * (i % perColumn), i / perColumn);
    }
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
        buttons_->setExclusive(false);
        checked->setChecked(false);
        buttons_->setExclusive(true);
    }
}

TSpinButton::TSpinButton(const QString& name, QWidget* parent) : QWidget(parent)
{
    setObjectName(name);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* up = NewNamed<QToolButton>(name + "Up", this);
    up->setArrowType(Qt::UpArrow);
    auto* down = NewNamed<QToolButton>(name + "Down", this);
    down->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up, down}) {
        b->setFixedSize(18, 12);
        b->setAutoRaise(true);
        layout->addWidget(b);
    }
    connect(up, &QToolButton::clicked, this, &TSpinButton::UpClicked);
    connect(down, &QToolButton::clicked, this, &TSpinButton::DownClicked);
}

int Tag(const QObject* control)
{
    return control ? control->property("Tag").toInt() : 0;
}

void SetTag(QObject* control, int tag)
{
    control->setProperty("Tag", tag);
}

QObject* FindControl(QObject* root, const QString& name)
{
    if (!root)
        return nullptr;
    if (root->objectName().compare(name, Qt::CaseInsensitive) == 0)
        return root;
    const QList<QObject*> all = root->findChildren<QObject*>();
    for (QObject* o : all)
        if (o->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return o;
    return nullptr;
}

void ShowValue(QLineEdit* field, const QString& text)
{
    field->setText(text);
    field->setProperty("ShownValue", text);
}

bool ValueEdited(const QLineEdit* field)
{
    return field->text() != field->property("ShownValue").toString();
}

QBoxLayout* BoxLayoutWith(QWidget* root, QWidget* widget)
{
    for (QBoxLayout* layout : root->findChildren<QBoxLayout*>())
        if (layout->indexOf(widget) >= 0)
            return layout;
    return nullptr;
}

QHBoxLayout* RightAlignedRow(std::initializer_list<QWidget*> buttons)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QWidget* button : buttons)
        row->addWidget(button);
    return row;
}
