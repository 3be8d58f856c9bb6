#pragma once

// The underlay dialog: density, Young's modulus and loss factor of the resilient core of
// a floor cavity.

#include "app/dialog_services.h"

#include "engine/construction_records.h"
#include "engine/interface_texts.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TFmUnderlayProperties : public QDialog {
    Q_OBJECT
  public:
    TFmUnderlayProperties(const TCoreMaterial& core, const TDisplayUnits& units, const TInterfaceTexts& texts,
                          QWidget* parent = nullptr);

    // OK: the three fields read into the working copy, or a refused value named and the
    // dialog kept open.
    void BbOkClick();

    // The dialog's copy of the core; the cavity takes it only after OK.
    TCoreMaterial Core;
    const TDisplayUnits units_;
    const TInterfaceTexts& texts_;

    QLineEdit* LeCoreDensityProps = nullptr;
    QLabel* LbCoreDensityUnits = nullptr;
    QLineEdit* LeCoreModulusProps = nullptr;
    QLabel* LbCoreModulusUnits = nullptr;
    QLineEdit* LeCoreEta = nullptr;
    QPushButton* BbOk = nullptr;
    QPushButton* BbCancel = nullptr;
};

// Shows the dialog on `core`; after OK `core` holds the edited values and true is
// returned, after Cancel it is as it was.
bool EditUnderlay(QWidget* parent, TCoreMaterial& core, const TDialogServices& services,
                  const TInterfaceTexts& texts);
