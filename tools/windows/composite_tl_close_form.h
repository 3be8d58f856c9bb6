#pragma once

// The question asked when the composite calculator closes with data: keep them for the
// next opening or clear them, with the user's choice to stop being asked.

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class SettingsStore;
struct TInterfaceTexts;

class TFmCompositeTLClose : public QDialog {
    Q_OBJECT
  public:
    // `keepData` is the calculator's choice, which the buttons set.
    TFmCompositeTLClose(SettingsStore& settings, bool& keepData, const TInterfaceTexts& texts,
                        QWidget* parent = nullptr);

    // Texts of the current language; the box "Always show this message" checked again.
    void FormActivate();
    // Stores the box's state at once; unchecked, the data cannot be kept any more.
    void AlwaysShowCheckBoxClick();
    void KeepTLDataButtonClick();
    void ClearTLDataButtonClick();

    QLabel* KeepOrClearLabel = nullptr;
    QLabel* KeepOrClearLabel2 = nullptr;
    QCheckBox* AlwaysShowCheckBox = nullptr;
    QLabel* CheckBoxAdditionalNote = nullptr;
    QPushButton* KeepTLDataButton = nullptr;
    QPushButton* ClearTLDataButton = nullptr;

  private:
    SettingsStore& settings_;
    bool& keepData_;
    const TInterfaceTexts& texts_;
};
