/*
 * A modal dialog for one flanking junction. ShowPath puts the junction's caption in the lower
 * label and hides that label when the caption is empty. It then fills the upper label with the
 * drawing made by DrawFlankingJunction, or, for a path with no drawing, with a sentence in its
 * place.
 */
#include "app/flanking_picture.h"

#include "app/flanking_junction_drawing.h"
#include "widgets/named_widget.h"

#include "engine/flanking_limits.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace {
// Matches the drawing's canvas, so the drawing is made at scale one and the picture label is never
// smaller than it.
constexpr QSize PictureSize(560, 340);
}

TFmFlankingPicture::TFmFlankingPicture(QWidget* parent) : QDialog(parent)
{
    setObjectName("FmFlankingPicture");
    setWindowTitle("Flanking Construction");
    setModal(true);
    ImFlankingPicture = NewNamed<QLabel>("ImFlankingPicture", this);
    ImFlankingPicture->setAlignment(Qt::AlignCenter);
    ImFlankingPicture->setWordWrap(true);
    ImFlankingPicture->setMinimumSize(PictureSize);
    LbJunction = NewNamed<QLabel>("LbJunction", this);
    LbJunction->setAlignment(Qt::AlignCenter);
    LbJunction->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ImFlankingPicture, 1);
    layout->addWidget(LbJunction);
}

void TFmFlankingPicture::ShowPath(int flankingPath, const QString& junction)
{
    LbJunction->setText(junction);
    LbJunction->setVisible(!junction.isEmpty());
    if (HasJunctionDrawing(flankingPath)) {
        // Rendered at the widget's device pixel ratio, so the pixmap has enough pixels for a
        // high-density screen.
        const QImage drawing = DrawFlankingJunction(flankingPath, PictureSize, devicePixelRatioF());
        ImFlankingPicture->setPixmap(QPixmap::fromImage(drawing));
        return;
    }
    // The empty pixmap clears any drawing left from a path shown earlier before the sentence goes
    // in.
    ImFlankingPicture->setPixmap(QPixmap());
    ImFlankingPicture->setText(flankingPath == CustomFlankingPath
                                   ? "The custom flanking limit is the curve entered in its table; "
                                     "it has no picture of a junction."
                                   : "This flanking limit has no picture of a junction.");
}
