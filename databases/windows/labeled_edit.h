#pragma once

// An edit field with its caption to the left and an optional unit label to the right;
// the two labels follow the field's enabled and visible state.

#include <QLabel>
#include <QLineEdit>

class TLabeledEdit : public QLineEdit {
    Q_OBJECT
  public:
    TLabeledEdit(QWidget* parent, const QString& name, int x, int y, int labelWidth, int editWidth,
                 bool withUnit);

    QLabel* EditLabel;
    QLabel* UnitLabel = nullptr;

    void setVisible(bool visible) override;

  protected:
    void changeEvent(QEvent* event) override;
};
