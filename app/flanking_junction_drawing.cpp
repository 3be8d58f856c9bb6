#include "app/flanking_junction_drawing.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <initializer_list>
#include <vector>

namespace {

// Every drawing is made on this canvas and scaled to the size asked for.
constexpr qreal CanvasWidth = 560;
constexpr qreal CanvasHeight = 340;
constexpr qreal Left = 12;
constexpr qreal Right = CanvasWidth - 12;

const QColor Ink(40, 40, 40);
const QColor PathColour(200, 40, 40);

enum class Stuff { Concrete, Timber, Plywood, ParticleBoard, Gypsum, Topping, Insulation, Interlayer };

// How a material is shown in a section: its ground colour and, where it has one, a hatch over it.
struct SectionLook {
    QColor fill;
    QColor hatch;
    Qt::BrushStyle pattern = Qt::NoBrush;
};

SectionLook LookOf(Stuff stuff)
{
    switch (stuff) {
    case Stuff::Concrete:
        return {QColor(205, 205, 205), QColor(105, 105, 105), Qt::Dense6Pattern};
    case Stuff::Timber:
        return {QColor(232, 198, 150), {}, Qt::NoBrush};
    case Stuff::Plywood:
        return {QColor(222, 184, 120), QColor(165, 125, 65), Qt::HorPattern};
    case Stuff::ParticleBoard:
        return {QColor(214, 176, 118), QColor(150, 110, 55), Qt::Dense6Pattern};
    case Stuff::Gypsum:
        return {QColor(244, 244, 238), {}, Qt::NoBrush};
    case Stuff::Topping:
        return {QColor(226, 222, 208), QColor(140, 136, 120), Qt::Dense5Pattern};
    case Stuff::Insulation:
        return {QColor(252, 234, 160), {}, Qt::NoBrush};
    case Stuff::Interlayer:
        return {QColor(50, 50, 50), {}, Qt::NoBrush};
    }
    return {};
}

// One element in the conventional look of its material in a section.
void Fill(QPainter& p, const QPainterPath& shape, Stuff stuff)
{
    const QRectF r = shape.boundingRect();
    const SectionLook look = LookOf(stuff);
    p.setPen(Qt::NoPen);
    p.setBrush(look.fill);
    p.drawPath(shape);
    if (look.pattern != Qt::NoBrush) {
        p.setBrush(QBrush(look.hatch, look.pattern));
        p.drawPath(shape);
    }
    if (stuff == Stuff::Timber) {
        // Sawn timber cut across: a cross from corner to corner.
        p.setPen(QPen(QColor(150, 110, 60), 0.8));
        p.drawLine(r.topLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomLeft());
    }
    if (stuff == Stuff::Insulation) {
        // Fibrous insulation: loops along the longer side.
        p.setPen(QPen(QColor(205, 150, 40), 0.8));
        p.setBrush(Qt::NoBrush);
        QPainterPath loops;
        const bool across = r.width() >= r.height();
        const qreal length = across ? r.width() : r.height();
        const qreal depth = across ? r.height() : r.width();
        const qreal step = std::max<qreal>(4, depth * 0.6);
        const int turns = std::max(1, static_cast<int>(length / step));
        for (int i = 0; i <= turns * 8; ++i) {
            const qreal along = length * i / (turns * 8.0);
            const qreal side = depth * (0.5 + 0.4 * std::sin(along / step * 3.14159265358979 * 2));
            const QPointF point = across ? QPointF(r.left() + along, r.top() + side)
                                         : QPointF(r.left() + side, r.top() + along);
            if (i == 0)
                loops.moveTo(point);
            else
                loops.lineTo(point);
        }
        p.drawPath(loops);
    }
    p.setPen(QPen(Ink, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
}

void Fill(QPainter& p, const QRectF& r, Stuff stuff)
{
    QPainterPath shape;
    shape.addRect(r);
    Fill(p, shape, stuff);
}

QFont LabelFont(bool italic = false)
{
    QFont font;
    font.setPixelSize(12);
    font.setItalic(italic);
    return font;
}

// A text whose top-left corner is at `at`; lines break at "\n". Gives the text's box.
QRectF Text(QPainter& p, QPointF at, const QString& text, const QColor& colour = Ink, bool italic = false)
{
    p.setFont(LabelFont(italic));
    p.setPen(colour);
    const QRectF box = p.boundingRect(QRectF(at, QSizeF(CanvasWidth, CanvasHeight)), Qt::AlignLeft, text);
    p.drawText(box, Qt::AlignLeft, text);
    return box;
}

// A text centred on `centre`.
void CentredText(QPainter& p, QPointF centre, const QString& text, bool italic = false)
{
    p.setFont(LabelFont(italic));
    p.setPen(Ink);
    const QRectF box =
        p.boundingRect(QRectF(0, 0, CanvasWidth, CanvasHeight), Qt::AlignCenter, text).translated(0, 0);
    p.drawText(box.translated(centre - box.center()), Qt::AlignCenter, text);
}

// A label with a leader to the element it names: the text starts at `at`, the leader runs
// from the middle of the text's nearer side to a dot on `element`.
void Label(QPainter& p, QPointF element, QPointF at, const QString& text)
{
    const QRectF box = Text(p, at, text);
    const QPointF start = element.x() <= box.left() ? QPointF(box.left() - 3, box.center().y())
                                                    : QPointF(box.right() + 3, box.center().y());
    p.setPen(QPen(Ink, 0.8));
    p.drawLine(start, element);
    p.setBrush(Ink);
    p.drawEllipse(element, 1.8, 1.8);
    p.setBrush(Qt::NoBrush);
}

// The flanking path: a dashed line through `points` ending in an arrow head.
void FlankingPath(QPainter& p, const std::vector<QPointF>& points)
{
    QPen pen(PathColour, 2.2, Qt::DashLine, Qt::FlatCap, Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(points.data(), static_cast<int>(points.size()));
    const QPointF tip = points.back();
    const QPointF from = points[points.size() - 2];
    const qreal angle = std::atan2(tip.y() - from.y(), tip.x() - from.x());
    const qreal size = 9;
    QPolygonF head;
    head << tip << tip - QPointF(size * std::cos(angle - 0.4), size * std::sin(angle - 0.4))
         << tip - QPointF(size * std::cos(angle + 0.4), size * std::sin(angle + 0.4));
    p.setPen(Qt::NoPen);
    p.setBrush(PathColour);
    p.drawPolygon(head);
    p.setBrush(Qt::NoBrush);
}

// What the drawing shows and the key to the dashed line, along the top.
void Heading(QPainter& p, const QString& view)
{
    Text(p, QPointF(Left, 6), view, QColor(100, 100, 100), true);
    const qreal y = 14;
    p.setPen(QPen(PathColour, 2.2, Qt::DashLine, Qt::FlatCap));
    p.drawLine(QPointF(Right - 118, y), QPointF(Right - 90, y));
    Text(p, QPointF(Right - 84, 6), "Flanking path");
}

// A double-stud wall standing from `top` to `bottom` between x0 and x1 (70 wide): a board
// either side, an insulated stud cavity behind each and an air gap between them. In plan
// the studs show in the cavities; in a section the bottom plates do.
void DoubleStudWall(QPainter& p, qreal x0, qreal top, qreal bottom, bool plan)
{
    const qreal board = 8;
    const qreal cavity = 22;
    const qreal gap = 10;
    Fill(p, QRectF(x0, top, board, bottom - top), Stuff::Gypsum);
    Fill(p, QRectF(x0 + 70 - board, top, board, bottom - top), Stuff::Gypsum);
    for (const qreal left : {x0 + board, x0 + board + cavity + gap}) {
        if (plan) {
            Fill(p, QRectF(left, top, cavity, bottom - top), Stuff::Insulation);
            for (qreal y = top + 30; y + 12 < bottom; y += 70)
                Fill(p, QRectF(left, y, cavity, 12), Stuff::Timber);
        } else {
            Fill(p, QRectF(left, top, cavity, bottom - top - 10), Stuff::Insulation);
            Fill(p, QRectF(left, bottom - 10, cavity, 10), Stuff::Timber);
        }
    }
}

struct Layer {
    Stuff stuff;
    qreal thickness;
    const char* label; // none for a layer named with the one above it
};

// A light-weight floor running under a separating wall from one room into the next.
void LightweightFloor(QPainter& p, std::initializer_list<Layer> layers)
{
    Heading(p, "Section");
    const qreal floorTop = 236;
    const qreal wallLeft = 245;
    qreal y = floorTop;
    std::vector<std::pair<QPointF, const char*>> labels;
    for (const Layer& layer : layers) {
        Fill(p, QRectF(Left, y, Right - Left, layer.thickness), layer.stuff);
        if (layer.label)
            labels.emplace_back(QPointF(372, y + layer.thickness / 2), layer.label);
        y += layer.thickness;
    }
    const qreal floorBottom = y;
    const qreal joistDepth = 44;
    for (const qreal centre : {60.0, 160.0, 280.0, 400.0, 500.0})
        Fill(p, QRectF(centre - 7, floorBottom, 14, joistDepth), Stuff::Timber);
    Fill(p, QRectF(Left, floorBottom + joistDepth, Right - Left, 8), Stuff::Gypsum);
    Label(p, QPointF(67, floorBottom + joistDepth / 2), QPointF(80, floorBottom + joistDepth / 2 - 8),
          "floor joists");

    DoubleStudWall(p, wallLeft, 34, floorTop, false);
    CentredText(p, QPointF(280, 25), "Separating wall");
    CentredText(p, QPointF(120, 62), "Source room", true);
    CentredText(p, QPointF(445, 62), "Receiving room", true);

    const qreal n = static_cast<qreal>(labels.size());
    for (std::size_t i = 0; i < labels.size(); ++i)
        Label(p, labels[i].first, QPointF(386, floorTop - 22 - 17 * (n - 1 - static_cast<qreal>(i)) - 8),
              labels[i].second);

    const qreal inFloor = floorTop + layers.begin()->thickness / 2;
    FlankingPath(p, {{200, 100}, {200, inFloor}, {360, inFloor}, {360, 100}});
}

// Plan of a separating wall meeting a light-weight side wall that runs on past it.
void LightweightSideWall(QPainter& p)
{
    Heading(p, "Plan");
    const qreal inner = 236; // the room face of the side wall
    Fill(p, QRectF(Left, inner, Right - Left, 8), Stuff::Gypsum);
    Fill(p, QRectF(Left, inner + 8, Right - Left, 28), Stuff::Insulation);
    for (qreal x = 40; x < Right - 14; x += 80)
        Fill(p, QRectF(x, inner + 8, 14, 28), Stuff::Timber);
    Fill(p, QRectF(Left, inner + 36, Right - Left, 8), Stuff::Gypsum);
    DoubleStudWall(p, 245, 34, inner, true);
    CentredText(p, QPointF(280, 25), "Separating wall");
    CentredText(p, QPointF(120, 62), "Source room", true);
    CentredText(p, QPointF(445, 62), "Receiving room", true);
    Label(p, QPointF(380, inner + 4), QPointF(386, 196), "continuous side wall:\nboards on studs");
    FlankingPath(p, {{200, 100}, {200, inner + 4}, {360, inner + 4}, {360, 100}});
}

// Section of a separating floor meeting a light-weight wall that runs on from one storey
// to the next.
void LightweightVerticalWall(QPainter& p)
{
    Heading(p, "Section");
    const qreal wall = 120;
    const qreal top = 34;
    const qreal bottom = CanvasHeight - 8;
    Fill(p, QRectF(wall, top, 8, bottom - top), Stuff::Gypsum);
    Fill(p, QRectF(wall + 8, top, 24, bottom - top), Stuff::Insulation);
    Fill(p, QRectF(wall + 32, top, 8, bottom - top), Stuff::Gypsum);
    const qreal face = wall + 40;
    const qreal floorTop = 160;
    Fill(p, QRectF(face, floorTop, Right - face, 10), Stuff::Plywood);
    Fill(p, QRectF(face, floorTop + 10, 16, 40), Stuff::Timber);
    Fill(p, QRectF(face + 16, floorTop + 10, Right - face - 16, 40), Stuff::Insulation);
    Fill(p, QRectF(face, floorTop + 50, Right - face, 8), Stuff::Gypsum);
    CentredText(p, QPointF(360, 62), "Source room", true);
    CentredText(p, QPointF(360, 300), "Receiving room", true);
    Label(p, QPointF(470, floorTop + 30), QPointF(402, 118), "separating floor");
    Label(p, QPointF(wall + 2, 90), QPointF(Left, 72), "continuous\nwall: boards\non studs");
    FlankingPath(p, {{300, 100}, {face - 4, 100}, {face - 4, 260}, {300, 260}});
}

// Concrete elements meeting at a rigid junction, `thickness` millimetres thick: a cross, a
// T (the separating element ends at the flanking one), or a cross whose flanking element
// meets the separating one through flexible interlayers.
enum class Junction { Cross, Tee, Interlayers };

void MasonryJunction(QPainter& p, int thickness, Junction kind)
{
    Heading(p, "Section");
    const qreal t = thickness * 0.2;
    const qreal centreX = 280;
    const qreal centreY = 170;
    const qreal top = 34;
    const qreal bottom = CanvasHeight - 8;
    const QRectF upper(centreX - t / 2, top, t, centreY - t / 2 - top);
    const QRectF lower(centreX - t / 2, centreY + t / 2, t, bottom - centreY - t / 2);
    const QString concrete = QString("%1 mm concrete").arg(thickness);
    if (kind == Junction::Interlayers) {
        const qreal strip = 5;
        Fill(p, QRectF(Left, centreY - t / 2, centreX - t / 2 - strip - Left, t), Stuff::Concrete);
        Fill(p, QRectF(centreX + t / 2 + strip, centreY - t / 2, Right - centreX - t / 2 - strip, t),
             Stuff::Concrete);
        Fill(p, QRectF(centreX - t / 2, top, t, bottom - top), Stuff::Concrete);
        Fill(p, QRectF(centreX - t / 2 - strip, centreY - t / 2, strip, t), Stuff::Interlayer);
        Fill(p, QRectF(centreX + t / 2, centreY - t / 2, strip, t), Stuff::Interlayer);
        Label(p, QPointF(centreX + t / 2 + strip / 2, centreY + t / 2 - 3), QPointF(330, centreY + t / 2 + 20),
              "flexible interlayer");
    } else {
        // The junction is cast as one: no lines where the elements meet.
        QPainterPath junction;
        junction.addRect(QRectF(Left, centreY - t / 2, Right - Left, t));
        QPainterPath separating;
        separating.addRect(upper);
        if (kind == Junction::Cross)
            separating.addRect(lower);
        Fill(p, junction.united(separating).simplified(), Stuff::Concrete);
    }
    CentredText(p, QPointF(130, 62), "Source room", true);
    CentredText(p, QPointF(430, 62), "Receiving room", true);
    // A T has no separating element below: its label goes above the flanking path.
    if (kind == Junction::Tee)
        Label(p, QPointF(centreX - t / 2, 44), QPointF(Left + 8, 36), "separating element, " + concrete);
    else
        Label(p, QPointF(centreX - t / 2, 290), QPointF(Left + 8, 270), "separating element,\n" + concrete);
    Label(p, QPointF(480, centreY + t / 2), QPointF(330, centreY + t / 2 + 58), "flanking element,\n" + concrete);
    FlankingPath(p, {{200, 100}, {200, centreY}, {360, centreY}, {360, 100}});
}

} // namespace

bool HasJunctionDrawing(int flankingPath)
{
    return (flankingPath >= 0 && flankingPath <= 4) || (flankingPath >= 20 && flankingPath <= 24);
}

QImage DrawFlankingJunction(int flankingPath, QSize size, qreal pixelRatio)
{
    if (!HasJunctionDrawing(flankingPath) || size.isEmpty())
        return {};
    QImage image(size * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The canvas keeps its shape, centred in the image.
    const qreal scale = std::min(size.width() / CanvasWidth, size.height() / CanvasHeight);
    p.translate((size.width() - CanvasWidth * scale) / 2, (size.height() - CanvasHeight * scale) / 2);
    p.scale(scale, scale);
    switch (flankingPath) {
    case 0:
        LightweightFloor(p, {{Stuff::Plywood, 10, "17 mm plywood"}});
        break;
    case 1:
        LightweightFloor(p, {{Stuff::Topping, 14, "38 mm gypsum concrete"}, {Stuff::Plywood, 10, "plywood"}});
        break;
    case 2:
        LightweightFloor(p, {{Stuff::ParticleBoard, 7, "2 x 20 mm particle board"},
                             {Stuff::ParticleBoard, 7, nullptr},
                             {Stuff::Insulation, 10, "25 mm fibreglass"},
                             {Stuff::Plywood, 10, "plywood"}});
        break;
    case 3:
        LightweightSideWall(p);
        break;
    case 4:
        LightweightVerticalWall(p);
        break;
    case 20:
        MasonryJunction(p, 100, Junction::Cross);
        break;
    case 21:
        MasonryJunction(p, 150, Junction::Cross);
        break;
    case 22:
        MasonryJunction(p, 200, Junction::Cross);
        break;
    case 23:
        MasonryJunction(p, 150, Junction::Tee);
        break;
    case 24:
        MasonryJunction(p, 150, Junction::Interlayers);
        break;
    default:
        break;
    }
    return image;
}
