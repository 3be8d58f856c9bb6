#pragma once

// The source spectrum calculator: an A-weighted level and a standard source spectrum give
// the incident level per band, which Close hands to the outdoor-to-indoor calculator.

#include <QDialog>

#include <cstdint>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;
struct TDisplayUnits;
struct TInterfaceTexts;

class TFmSourceSpectrumcalculator : public QDialog {
    Q_OBJECT
  public:
    // `units` are the program's (kept, not copied): levels are shown and typed with their
    // decimal separator.
    TFmSourceSpectrumcalculator(const TInterfaceTexts& texts, const TDisplayUnits& units,
                                QWidget* parent = nullptr);

    // Lays the grid out for the calculator's bandwidth and calculates.
    void PrepareFor(std::int32_t bandwidth);
    // Fills row 1 from the level and the chosen spectrum (pink while none is chosen). A level
    // that is not a number is reported and the row keeps its values.
    void Calculate();

    QGroupBox* Panel1 = nullptr;
    QComboBox* CbSourceSpectrum = nullptr;
    QLabel* LbAWtdLevel = nullptr;
    QLineEdit* LE_AWtdLevel = nullptr;
    QToolButton* UpDnLevelUp = nullptr;
    QToolButton* UpDnLevelDown = nullptr;
    QPushButton* BBcalc = nullptr;
    QTableWidget* SgSourceSpectrum = nullptr;
    QPushButton* BbClose = nullptr;
    QPushButton* BbCancel = nullptr;

  private:
    void Step(int direction);

    const TInterfaceTexts& texts_;
    const TDisplayUnits& units_;
    std::int32_t bandwidth_ = 0;
    int position_ = 65; // of the up-down buttons, 0 to 140
};
