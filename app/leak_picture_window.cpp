/*
 * Draws a leak as a slit through a section of wall, in a simple oblique perspective, with three
 * red labels for its depth, length and height. TLeakPictureBox keeps its own copy of the last
 * TLeakPicture it was given. Show stores that copy, sets and sizes the labels, places them and
 * asks for a repaint. paintEvent draws from the stored copy, and PlaceLabels works from the same
 * copy with the same geometry, so the labels stay on the drawing; resizeEvent places them again
 * because a centred slit moves with the widget's height. TFmLeakPicture is a tool window around
 * the box: DrawLeakPicture turns leak parameters into the geometry and shows the picture only when
 * the slit page is shown too.
 */
#include "app/leak_picture_window.h"

#include "app/element_dialog_texts.h"
#include "widgets/named_widget.h"

#include <QLabel>
#include <QPainter>
#include <QPolygonF>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QColor Cream(255, 251, 240);
const QColor Silver(192, 192, 192);
const QColor MediumGrey(160, 160, 164);

constexpr double WallTop = 80; // px: the top of the drawn wall section
constexpr double Recede = 110; // px: the receding edges at full scale
// The receding edges rise half as far as they run right: at a RecedingScale of 1, the offset is
// 110 px across and 55 px up.
constexpr double RecedeRise = 0.5;

// A label named for lookup by its object name, with red text. It is placed by hand through move,
// not by a layout.
QLabel* RedLabel(const QString& name, QWidget* parent)
{
    auto* label = NewNamed<QLabel>(name, parent);
    label->setStyleSheet("color: #c00000;");
    return label;
}

} // namespace

// The three labels are children of the box and sit over the drawing. They start with no text until
// Show is called.
TLeakPictureBox::TLeakPictureBox(QWidget* parent) : QWidget(parent)
{
    setObjectName("LeakPicture");
    setMinimumSize(300, 230);
    depthlabel = RedLabel("depthlabel", this);
    LengthLabel = RedLabel("LengthLabel", this);
    heightlabel = RedLabel("heightlabel", this);
}

void TLeakPictureBox::Show(const TLeakPicture& picture)
{
    // The copy is kept so that later paints and resizes can redraw and re-place without the
    // caller.
    picture_ = picture;
    depthlabel->setText(QString::fromStdString(picture.DepthLabel));
    LengthLabel->setText(QString::fromStdString(picture.LengthLabel));
    heightlabel->setText(QString::fromStdString(picture.HeightLabel));
    // adjustSize must run before PlaceLabels, which centres each label on its own width and
    // height.
    for (QLabel* label : {depthlabel, LengthLabel, heightlabel}) {
        label->adjustSize();
        label->setVisible(picture.Shown);
    }
    PlaceLabels();
    update();
}

void TLeakPictureBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlaceLabels();
}

void TLeakPictureBox::PlaceLabels()
{
    const TLeakPicture& p = picture_;
    // The same 4 px floor that paintEvent uses, so a slit of zero depth still has a cut face for
    // the depth label to centre under.
    const double depth = std::max(p.SlitDepth, 4);
    // A centred slit sits at half the widget's height (240 px high gives 120); otherwise the
    // picture's own y is used.
    const double centre = p.SlitCentred ? height() / 2.0 : p.SlitCentreY;
    const double dx = Recede * p.RecedingScale;
    // Centred under the cut face, 6 px below the baseline: with OriginX 100 and depth 20, the
    // label's middle is at x 110.
    depthlabel->move(p.OriginX + static_cast<int>(depth / 2) - depthlabel->width() / 2, p.BaseLine + 6);
    // The length along the receding top edge nearest the viewer, above it.
    LengthLabel->move(p.OriginX + static_cast<int>(dx / 2) - LengthLabel->width() / 2,
                      static_cast<int>(WallTop - dx * RecedeRise / 2) - LengthLabel->height() - 2);
    // Left of the wall with a 12 px gap, held at x 0 at least, and centred on the slit's height.
    heightlabel->move(std::max(0, p.OriginX - heightlabel->width() - 12),
                      static_cast<int>(centre) - heightlabel->height() / 2);
}

void TLeakPictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The white fill comes before the early return, so a picture that is not shown leaves a blank
    // box.
    painter.fillRect(rect(), Qt::white);
    const TLeakPicture& p = picture_;
    if (!p.Shown)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);

    const double x0 = p.OriginX;
    const double depth = std::max(p.SlitDepth, 4);
    const double x1 = x0 + depth;
    const double base = p.BaseLine;
    const double centre = p.SlitCentred ? height() / 2.0 : p.SlitCentreY;
    // The gap is held inside the wall, from 1 px below its top to 1 px above its base: centre 150
    // with SlitHeight 40 gives 130 to 170.
    const double gapTop = std::max(WallTop + 1, centre - p.SlitHeight / 2.0);
    const double gapBottom = std::min(base - 1, centre + p.SlitHeight / 2.0);
    // The edges running away from the viewer: right and up, shortened with the slit's length.
    const QPointF away(Recede * p.RecedingScale, -Recede * p.RecedingScale * RecedeRise);

    // Only the brush changes from face to face; the black pen outlines every face.
    auto face = [&](const QPolygonF& outline, const QColor& fill) {
        painter.setBrush(fill);
        painter.drawPolygon(outline);
    };
    // The face that runs away from the edge a–b, and the cut face between heights top and bottom.
    auto receding = [&](QPointF a, QPointF b) { return QPolygonF({a, b, b + away, a + away}); };
    // The front cut face across the wall's depth, from x0 to x1.
    auto cut = [&](double top, double bottom) {
        return QPolygonF({QPointF(x0, top), QPointF(x1, top), QPointF(x1, bottom), QPointF(x0, bottom)});
    };
    // The wall: its top, its far side and the two parts of its cut face.
    face(receding(QPointF(x0, WallTop), QPointF(x1, WallTop)), Cream);
    // The far side stands at x1 from the wall's top down to the base.
    face(receding(QPointF(x1, WallTop), QPointF(x1, base)), Cream);
    // The cut face is drawn in two parts, above and below the gap, so the slit shows through
    // between them.
    face(cut(WallTop, gapTop), Cream);
    face(cut(gapBottom, base), Cream);
    // The slit: its floor and its opening in the far side, then the triangle that closes it.
    face(receding(QPointF(x0, gapBottom), QPointF(x1, gapBottom)), Silver);
    face(receding(QPointF(x1, gapTop), QPointF(x1, gapBottom)), MediumGrey);
    // A triangle over the near part of the opening, filled like the floor.
    face(QPolygonF({QPointF(x0, gapTop), QPointF(x0, gapBottom), QPointF(x1, gapBottom)}), Silver);

    if (p.HeightDimension) {
        const double x = x0 - 6;
        painter.drawLine(QPointF(x, gapTop), QPointF(x, gapBottom));
        painter.drawLine(QPointF(x - 3, gapTop), QPointF(x + 3, gapTop));
        painter.drawLine(QPointF(x - 3, gapBottom), QPointF(x + 3, gapBottom));
    }
}

// A Qt::Tool window, so it floats beside its parent.
TFmLeakPicture::TFmLeakPicture(const TInterfaceTexts& texts, const TProgramOptions& options, QWidget* parent)
    : QWidget(parent, Qt::Tool)
{
    setObjectName("FmLeakPicture");
    setWindowTitle("Picture of Leak");
    LeakPicture = new TLeakPictureBox(this);
    auto* column = new QVBoxLayout(this);
    column->addWidget(LeakPicture);
    ApplyElementDialogTexts(this, texts, options);
}

void TFmLeakPicture::DrawLeakPicture(const TLeakageParameters& leak, bool slitPageShown,
                                     char decimalSeparator)
{
    // The box shows the picture only when the geometry allows it and the slit page is shown as
    // well.
    TLeakPicture picture = LeakPictureGeometry(leak, decimalSeparator);
    picture.Shown = picture.Shown && slitPageShown;
    LeakPicture->Show(picture);
}
