#pragma once

// Small controls the windows share: the group of radio buttons, a pair of up and down
// buttons, and access to controls by name and by their place tag.

#include "widgets/radio_group.h"

#include <QWidget>


class QBoxLayout;
class QHBoxLayout;
class QLineEdit;
class QToolButton;

// A pair of small arrow buttons beside a field.
class TSpinButton : public QWidget {
    Q_OBJECT
  public:
    explicit TSpinButton(const QString& name, QWidget* parent = nullptr);

  signals:
    void UpClicked();
    void DownClicked();
};

// The place tag of a control (panel and layer, cavity record); 0 when none is set.
int Tag(const QObject* control);
void SetTag(QObject* control, int tag);

// The child of `root` (or `root` itself) whose object name matches without regard to
// case; nullptr when there is none.
QObject* FindControl(QObject* root, const QString& name);
template <typename T> T* FindControl(QObject* root, const QString& name)
{
    return qobject_cast<T*>(FindControl(root, name));
}


// Writes a value into a numeric field. A field is read back into its record only when the
// user has changed its text since, so a value never loses precision to its rounded display.
void ShowValue(QLineEdit* field, const QString& text);
bool ValueEdited(const QLineEdit* field);

// The box layout below `root` that holds `widget` directly; nullptr when there is none.
QBoxLayout* BoxLayoutWith(QWidget* root, QWidget* widget);
