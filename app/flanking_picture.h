#pragma once

// The picture of a flanking junction, shown from the settings dialog's flanking page.

#include <QDialog>

#include <filesystem>

class QLabel;

class TFmFlankingPicture : public QDialog {
    Q_OBJECT
  public:
    // `pictures` is the folder that holds the pictures "Flanking<path>.png".
    TFmFlankingPicture(std::filesystem::path pictures, QWidget* parent = nullptr);

    // Shows the picture of a flanking path, or says why there is none.
    void ShowPath(int flankingPath);

    QLabel* ImFlankingPicture = nullptr;

  private:
    std::filesystem::path pictures_;
};

// The folder of the flanking pictures: "Pictures" in the machine data folder.
std::filesystem::path FlankingPictureFolder();
