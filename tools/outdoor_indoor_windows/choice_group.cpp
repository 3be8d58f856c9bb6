/*
 * A one-column radio group with style spacing and the given items.
 */
#include "tools/outdoor_indoor_windows/choice_group.h"

TChoiceGroup::TChoiceGroup(const QString& name, const QStringList& items, QWidget* parent)
    : TRadioGroup(name, 1, parent)
{
    UseStyleSpacing();
    SetItems(items);
}
