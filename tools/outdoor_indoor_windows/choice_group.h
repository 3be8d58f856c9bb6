#pragma once

// The radio groups of the calculators' dialogs: a plain column of their items.

#include "widgets/radio_group.h"

class TChoiceGroup : public TRadioGroup {
    Q_OBJECT
  public:
    TChoiceGroup(const QString& name, const QStringList& items, QWidget* parent = nullptr);
};
