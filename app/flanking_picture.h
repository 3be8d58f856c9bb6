#pragma once

// The picture of a flanking junction, shown from the settings dialog's flanking page.

#include <QDialog>

class QLabel;

class TFmFlankingPicture : public QDialog {
    Q_OBJECT
  public:
    explicit TFmFlankingPicture(QWidget* parent = nullptr);

    // Shows the junction of a flanking path with its name `junction` (the choice's caption),
    // or says why there is no picture.
    void ShowPath(int flankingPath, const QString& junction = {});

    QLabel* ImFlankingPicture = nullptr;
    QLabel* LbJunction = nullptr;
};
