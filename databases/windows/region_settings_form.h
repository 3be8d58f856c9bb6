#pragma once

// The region settings dialog: the user chooses to view all regions or only the
// checked ones. OK stores the choice in the region globals and the settings.

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

class SettingsStore;
struct TEditorState;
struct TInterfaceTexts;

class TFMRegionSettings : public QDialog {
    Q_OBJECT
  public:
    // The dialog names the regions in `state`'s country names, which it refills with the
    // record type names each time it is shown.
    TFMRegionSettings(TEditorState& state, SettingsStore& settings, const TInterfaceTexts& texts,
                      QWidget* parent = nullptr);

    // The English captions, from the interface texts `t` where they are its entries.
    void SetEnglishTexts(const TInterfaceTexts& t);

    QLabel* LBSelectRegionSettings;
    QRadioButton* RBViewAll;
    QRadioButton* RBViewByRegion;
    QListWidget* CLBRegions;
    QPushButton* BTOk;
    QPushButton* BTCancel;

  protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

  private:
    void RadioButtonClick();
    void BTOkClick();
    void CheckFromRegionAll();

    TEditorState& state_;
    SettingsStore& settings_;
    const TInterfaceTexts& texts_;
};
