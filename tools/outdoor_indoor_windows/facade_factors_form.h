#pragma once

// The facade shape dialog: the shape in front of an element, the height of the line of
// sight and the absorption under the roof above it give the facade shape level difference.

#include "tools/outdoor_indoor/outdoor_indoor_data.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TChoiceGroup;

class TFmFacadeFactors : public QDialog {
    Q_OBJECT
    // ResultText as the language rows reach it.
    Q_PROPERTY(QString ResultText READ ResultText WRITE SetResultText)
  public:
    explicit TFmFacadeFactors(QWidget* parent = nullptr);

    // Shows the element's shape, line of sight and absorption.
    void ShowFor(const TFacadeElement& element);
    // The choice as an element keeps it.
    std::int32_t DesignType() const;
    std::int32_t LineOfSight() const;
    std::int32_t Absorption() const;
    // The level difference of the current choice, dB.
    int FacadeLevelDifference = 0;

    QLabel* LbFacadeCrossSections = nullptr;
    QLabel* LbIllustration = nullptr;
    QLabel* LbRoofAbsorption = nullptr;
    QLabel* LbLineOfSight = nullptr;
    std::array<QRadioButton*, 9> Rb{}; // Rb1 to Rb9
    QCheckBox* CbOpenFence = nullptr;
    TChoiceGroup* RgLineOfSight = nullptr;
    TChoiceGroup* RgAbsorption = nullptr;
    QLabel* LbFacadeShapeLevelDiff = nullptr;
    QLabel* LbStandard = nullptr;
    QPushButton* BbOk = nullptr;
    QPushButton* BbCancel = nullptr;
    // The result label's words before " = <value> (dB)"; setting them shows them.
    QString ResultText() const { return resultText_; }
    void SetResultText(const QString& text);

  private:
    void ChoiceChanged();
    void ShowResult();
    QString resultText_;
};
