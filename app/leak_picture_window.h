#pragma once

// The leak picture: a slit in a section of the wall, drawn in perspective with its length,
// depth and height beside it. It stands beside the main window without blocking it.

#include "engine/interface_texts.h"
#include "engine/leak_picture.h"
#include "engine/program_state.h"

#include <QWidget>

class QLabel;

// The paint box of the picture.
class TLeakPictureBox : public QWidget {
    Q_OBJECT
  public:
    explicit TLeakPictureBox(QWidget* parent = nullptr);
    void Show(const TLeakPicture& picture);
    QSize sizeHint() const override { return {330, 240}; }

    QLabel* depthlabel = nullptr;
    QLabel* LengthLabel = nullptr;
    QLabel* heightlabel = nullptr;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void PlaceLabels();
    TLeakPicture picture_;
};

class TFmLeakPicture : public QWidget {
    Q_OBJECT
  public:
    explicit TFmLeakPicture(const TInterfaceTexts& texts, const TProgramOptions& options,
                            QWidget* parent = nullptr);
    // Draws the leak when it is a slit on the slit page; otherwise the box stays empty. The
    // labels carry the decimal separator `decimalSeparator` of the user's number format.
    void DrawLeakPicture(const TLeakageParameters& leak, bool slitPageShown, char decimalSeparator);

    TLeakPictureBox* LeakPicture = nullptr;
};
