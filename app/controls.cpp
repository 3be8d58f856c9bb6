/*
 * Builds the stacked pair of arrow buttons and offers helpers that find controls by name, keep a
 * place tag in a dynamic property, and remember the text last written into a field for ValueEdited
 * to compare with.
 */
#include "app/controls.h"

#include "widgets/named_widget.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

TSpinButton::TSpinButton(const QString& name, QWidget* parent) : QWidget(parent)
{
    setObjectName(name);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Child names are the pair's name plus Up or Down, so FindControl can reach each button.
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
    // A control without a Tag property also gives 0, as an invalid variant converts to 0.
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
    // findChildren searches all descendants, not just direct children; with duplicate names the
    // first it lists wins.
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
    // A field that ShowValue never touched is compared against an empty string.
    return field->text() != field->property("ShownValue").toString();
}

QBoxLayout* BoxLayoutWith(QWidget* root, QWidget* widget)
{
    for (QBoxLayout* layout : root->findChildren<QBoxLayout*>())
        if (layout->indexOf(widget) >= 0)
            return layout;
    return nullptr;
}

