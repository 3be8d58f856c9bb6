/*
 * Draws the tool bar button pictures in code on a 24-unit square and serves them as icons.
 * Pictures maps each button's object name to a desktop icon theme name and a drawing function.
 * DrawnPicture, an icon engine, centres and scales that drawing into any rectangle and dims it
 * when disabled. ToolButtonPicture prefers the theme icon with the drawing as its fallback, while
 * DrawnToolButtonPicture always uses the drawing. SetToolBarPictures gives every known button on a
 * bar its icon. The helpers leave their pen and brush set on the painter, so later calls in each
 * picture inherit them and the order of calls matters.
 */
#include "app/tool_bar_pictures.h"

#include "widgets/closed_outline.h"

#include <QFont>
#include <QIconEngine>
#include <QLayout>
#include <QPainter>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>

#include <cmath>
#include <initializer_list>
#include <map>

namespace {

// Every picture is drawn on a square of 24 units, scaled to the size asked for.
constexpr double Side = 24.0;

// Fixed RGB colours shared by all the pictures.
const QColor Ink(60, 64, 72);
const QColor Paper(255, 255, 255);
const QColor Blue(41, 110, 190);
const QColor LightBlue(170, 205, 240);
const QColor Red(200, 50, 40);
const QColor Green(50, 140, 65);
const QColor Folder(232, 176, 74);
const QColor FolderFront(245, 200, 105);
const QColor Board(176, 128, 76);
const QColor Steel(150, 155, 165);
const QColor Brick(205, 125, 90);

// Sets only the pen. The fill is whatever brush the caller sets before drawing.
void Outline(QPainter& p, double width = 1.2)
{
    p.setPen(QPen(Ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// A sheet of paper with its top right corner folded.
void Page(QPainter& p)
{
    Outline(p);
    p.setBrush(Paper);
    // ClosedOutline joins the five points into a closed path whose top right corner is cut
    // diagonally; the polyline then draws the fold's crease.
    p.drawPath(ClosedOutline({{5, 2}, {14, 2}, {19, 7}, {19, 22}, {5, 22}}));
    p.drawPolyline(QPolygonF({{14, 2}, {14, 7}, {19, 7}}));
}

// A clipboard: what it holds is drawn on its paper, between x 7 and 17, y 8 and 20.
void Clipboard(QPainter& p)
{
    Outline(p);
    p.setBrush(Board);
    // The board spans x 4 to 20; the paper covers x 6 to 18 and y 6 to 21; the steel clip sits on
    // top.
    p.drawRoundedRect(QRectF(4, 3, 16, 20), 1.5, 1.5);
    p.setBrush(Paper);
    p.drawRect(QRectF(6, 6, 12, 15));
    p.setBrush(Steel);
    p.drawRoundedRect(QRectF(8.5, 1.5, 7, 3.5), 1, 1);
}

// A sheet with lines ruled across it at the heights given, half a unit short of its edges.
void RuledSheet(QPainter& p, const QRectF& sheet, const QColor& fill, const QPen& rule,
                std::initializer_list<double> lines)
{
    Outline(p);
    p.setBrush(fill);
    p.drawRect(sheet);
    // The rule pen replaces the outline pen and stays set after return. For example, a sheet from
    // x 7 to 21 gets lines from 7.5 to 20.5.
    p.setPen(rule);
    for (double y : lines)
        p.drawLine(QPointF(sheet.left() + 0.5, y), QPointF(sheet.right() - 0.5, y));
}

// A round badge with a white sign on it.
void Badge(QPainter& p, QPointF centre, double radius, const QColor& colour)
{
    // The pen is left off and the brush left at `colour`. Callers such as AboutPicture set a new
    // brush before drawing the sign, and draw it without an outline.
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(centre, radius, radius);
}

// The pixel size is in picture units, because the engine has already scaled the painter. For
// example, 15 fills most of the 20-unit help badge. The pen stays at `colour` after return.
void Sign(QPainter& p, const QRectF& box, const QString& text, int pixelSize, const QColor& colour = Paper)
{
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(pixelSize);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, text);
}

// Draws the line, then a filled triangle at `to`, and at `from` as well when bothEnds is set. Each
// head's two back corners lie 3.2 units behind the tip, 0.5 radians either side of the line's
// direction. For example, from (3, 3.5) to (3, 16.5) the angle is π/2, which gives corners near
// (1.47, 13.69) and (4.53, 13.69).
void Arrow(QPainter& p, QPointF from, QPointF to, const QColor& colour, bool bothEnds = false)
{
    p.setPen(QPen(colour, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(from, to);
    const auto head = [&p, &colour](QPointF tip, QPointF tail) {
        const double angle = std::atan2(tip.y() - tail.y(), tip.x() - tail.x());
        const double length = 3.2;
        const double spread = 0.5;
        const QPointF a = tip - QPointF(length * std::cos(angle - spread), length * std::sin(angle - spread));
        const QPointF b = tip - QPointF(length * std::cos(angle + spread), length * std::sin(angle + spread));
        p.setBrush(colour);
        p.drawPolygon(QPolygonF({tip, a, b}));
    };
    head(to, from);
    if (bothEnds)
        head(from, to);
}

// ---------------------------------------------------------------------------------------
// The pictures

void NewPicture(QPainter& p)
{
    Page(p);
    // A green badge at (17, 17) with a white plus whose arms each run 5.6 units.
    Badge(p, {17, 17}, 5, Green);
    p.setPen(QPen(Paper, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(17, 14.2), QPointF(17, 19.8));
    p.drawLine(QPointF(14.2, 17), QPointF(19.8, 17));
}

void OpenPicture(QPainter& p)
{
    Outline(p);
    p.setBrush(Folder);
    p.drawPolygon(QPolygonF({{2, 5}, {9, 5}, {11, 7}, {20, 7}, {20, 19}, {2, 19}}));
    p.setBrush(FolderFront);
    // The folder front is drawn after the back so that it covers the back's lower part.
    p.drawPolygon(QPolygonF({{2, 19}, {5.5, 10.5}, {23, 10.5}, {19.5, 19}}));
}

void SavePicture(QPainter& p)
{
    Outline(p);
    p.setBrush(Blue);
    p.drawRoundedRect(QRectF(3, 3, 18, 18), 1.5, 1.5);
    p.setBrush(Steel);
    // The steel shutter and its ink slot, then the white label with two lines on it.
    p.drawRect(QRectF(7, 3, 10, 6));
    p.setBrush(Ink);
    p.drawRect(QRectF(13, 4.2, 2, 3.6));
    p.setBrush(Paper);
    p.drawRect(QRectF(6, 13, 12, 8));
    p.drawLine(QPointF(8, 16), QPointF(16, 16));
    p.drawLine(QPointF(8, 18.5), QPointF(16, 18.5));
}

void PrintPicture(QPainter& p)
{
    Outline(p);
    p.setBrush(Paper);
    p.drawRect(QRectF(7, 2, 10, 7));
    p.setBrush(Steel);
    p.drawRoundedRect(QRectF(3, 8, 18, 9), 1.5, 1.5);
    p.setBrush(Paper);
    p.drawRect(QRectF(7, 14, 10, 8));
    p.drawLine(QPointF(9, 17), QPointF(15, 17));
    p.drawLine(QPointF(9, 19.5), QPointF(15, 19.5));
    // A small green lamp of radius 1 on the printer body.
    Badge(p, {18, 11}, 1, Green);
}

void PreviewPicture(QPainter& p)
{
    Page(p);
    p.setPen(QPen(Ink, 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(LightBlue);
    // The lens is centred at (13, 13) with radius 4.5. The handle starts at (16.4, 16.4), just
    // beyond the rim along the diagonal, which is about 3.2 units from the centre.
    p.drawEllipse(QPointF(13, 13), 4.5, 4.5);
    p.setPen(QPen(Ink, 2.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16.4, 16.4), QPointF(21, 21));
}

void PdfPicture(QPainter& p)
{
    Page(p);
    p.setPen(Qt::NoPen);
    p.setBrush(Red);
    // The red band runs from x 2, past the page's left edge at 5. The sign below uses the same
    // rectangle, so "PDF" is centred on the band.
    p.drawRect(QRectF(2, 12, 17, 7.5));
    Sign(p, QRectF(2, 12, 17, 7.5), QStringLiteral("PDF"), 7);
}

// The results table onto the clipboard.
void CopyTablePicture(QPainter& p)
{
    Clipboard(p);
    // The thinner outline pen draws the table grid: four rows and one column line inside the
    // clipboard's paper area.
    Outline(p, 1);
    for (double y : {9.5, 12.5, 15.5, 18.5})
        p.drawLine(QPointF(8, y), QPointF(16, y));
    p.drawLine(QPointF(11, 8.5), QPointF(11, 19.5));
}

// The spectrum, band by band, onto the clipboard.
void CopySpectrumPicture(QPainter& p)
{
    Clipboard(p);
    p.setPen(Qt::NoPen);
    p.setBrush(Blue);
    // Four bars 1.8 units wide, 2.3 apart, all standing on y 19.5. For example, the third bar
    // spans x 12.4 to 14.2 with its top at 9.5.
    const double heights[] = {4, 7, 10, 8};
    for (int i = 0; i < 4; ++i)
        p.drawRect(QRectF(7.8 + 2.3 * i, 19.5 - heights[i], 1.8, heights[i]));
}

// The chart onto the clipboard.
void CopyGraphPicture(QPainter& p)
{
    Clipboard(p);
    Outline(p, 1);
    p.drawPolyline(QPolygonF({{8, 8.5}, {8, 19.5}, {17, 19.5}}));
    p.setPen(QPen(Red, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({{9, 17}, {11.5, 12.5}, {13.5, 14}, {16.5, 9}}));
}

// The construction's cross-section onto the clipboard: two leaves, insulation between.
void CopyDrawingPicture(QPainter& p)
{
    Clipboard(p);
    Outline(p, 1);
    p.setBrush(Steel);
    p.drawRect(QRectF(7.5, 8.5, 2.2, 11));
    p.drawRect(QRectF(14.3, 8.5, 2.2, 11));
    // darker(120) gives a colour one fifth darker than Folder, for the zigzag standing for
    // insulation between the two leaves.
    p.setPen(QPen(Folder.darker(120), 1.1));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF(
        {{10.4, 8.8}, {13.6, 10.6}, {10.4, 12.4}, {13.6, 14.2}, {10.4, 16}, {13.6, 17.8}, {10.4, 19.2}}));
}

// A second curve kept beside the result, with the number of the comparison.
void ComparisonPicture(QPainter& p, const QString& number)
{
    Outline(p);
    p.drawPolyline(QPolygonF({{3, 2}, {3, 21}, {22, 21}}));
    p.setPen(QPen(Blue, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({{4, 13}, {9, 8}, {14, 7}, {21, 3}}));
    p.setPen(QPen(Red, 1.6, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({{4, 17}, {9, 13}, {13, 12}}));
    // The ink badge is centred at (17, 15.5), and the sign's box (12 to 22, 10.5 to 20.5) shares
    // that centre, so the number sits in the middle of the badge.
    Badge(p, {17, 15.5}, 5, Ink);
    Sign(p, QRectF(12, 10.5, 10, 10), number, 9);
}

void AboutPicture(QPainter& p)
{
    Badge(p, {12, 12}, 10, Blue);
    p.setBrush(Paper);
    p.drawEllipse(QPointF(12, 6.8), 1.7, 1.7);
    // The pen is still off from Badge, so the white dot and bar are drawn without an outline.
    p.drawRoundedRect(QRectF(10.5, 10, 3, 8.5), 1, 1);
}

void HelpPicture(QPainter& p)
{
    Badge(p, {12, 12}, 10, Blue);
    Sign(p, QRectF(2, 2, 20, 20), QStringLiteral("?"), 15);
}

void SettingsPicture(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    // Moving the origin to the centre makes each 45° turn rotate about (12, 12). The eight turns
    // add up to 360°, so only the translation has to be undone afterwards.
    p.translate(12, 12);
    for (int tooth = 0; tooth < 8; ++tooth) {
        p.drawRoundedRect(QRectF(-2, -10.5, 4, 5), 0.8, 0.8);
        p.rotate(45);
    }
    p.drawEllipse(QPointF(0, 0), 7.2, 7.2);
    p.setBrush(Paper);
    p.drawEllipse(QPointF(0, 0), 3, 3);
    p.translate(-12, -12);
}

// The partition and its room: a panel between its height and its length.
void PartitionPicture(QPainter& p)
{
    RuledSheet(p, QRectF(7, 3, 14, 14), Brick, QPen(Brick.darker(140), 0.8), {6.5, 10.0, 13.5});
    // Double-headed arrows beside the panel: a vertical one for its height and a horizontal one
    // under it for its length.
    Arrow(p, {3, 3.5}, {3, 16.5}, Ink, true);
    Arrow(p, {7.5, 21}, {20.5, 21}, Ink, true);
}

// Sound from outdoors reaching a house.
void OutdoorIndoorPicture(QPainter& p)
{
    Outline(p);
    p.setBrush(Paper);
    p.drawRect(QRectF(12, 12, 10, 9));
    p.setBrush(Red);
    p.drawPolygon(QPolygonF({{10.5, 12.5}, {17, 5.5}, {23.5, 12.5}}));
    p.setBrush(LightBlue);
    p.drawRect(QRectF(14.5, 14.5, 4, 4));
    p.setPen(QPen(Blue, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Arcs centred at (1, 16) with radii 3, 6 and 9. Qt counts angles in sixteenths of a degree,
    // so they start at −45° and span 90°, facing right toward the house.
    for (double radius : {3.0, 6.0, 9.0})
        p.drawArc(QRectF(1 - radius, 16 - radius, 2 * radius, 2 * radius), -45 * 16, 90 * 16);
}

// A wall made of several elements: masonry, a window and a door.
void CompositePicture(QPainter& p)
{
    // A brick wall first, then a window with its cross bars and a board door drawn over it.
    RuledSheet(p, QRectF(2, 3, 20, 18), Brick, QPen(Brick.darker(140), 0.8), {7.5, 12.0, 16.5});
    Outline(p);
    p.setBrush(LightBlue);
    p.drawRect(QRectF(12, 6, 7, 7));
    p.drawLine(QPointF(15.5, 6), QPointF(15.5, 13));
    p.drawLine(QPointF(12, 9.5), QPointF(19, 9.5));
    p.setBrush(Board);
    p.drawRect(QRectF(5, 11, 4.5, 10));
}

// The lists written out as a spreadsheet.
void ExportPicture(QPainter& p)
{
    RuledSheet(p, QRectF(2, 3, 14, 18), Paper, QPen(Green, 0.9), {7.5, 12.0, 16.5});
    // The pen is still the green rule pen left by RuledSheet, so the column line matches the row
    // lines.
    p.drawLine(QPointF(7, 3.5), QPointF(7, 20.5));
    Arrow(p, {11, 13}, {22.5, 13}, Green);
}

// A list of cases, each ticked off.
void BatchTestPicture(QPainter& p)
{
    Outline(p);
    p.setBrush(Paper);
    p.drawRect(QRectF(3, 2, 18, 20));
    for (double y : {7.0, 12.0, 17.0}) {
        // The pen is reset each row, because Outline below replaces the green pen for the text
        // line.
        p.setPen(QPen(Green, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({{5.5, y}, {7, y + 1.5}, {9.5, y - 1.5}}));
        Outline(p, 1);
        p.drawLine(QPointF(11.5, y), QPointF(18.5, y));
    }
}

using DrawPicture = void (*)(QPainter&);

// A picture painted at the size asked for, greyed out on a disabled button.
class DrawnPicture : public QIconEngine {
  public:
    // Holds a plain function pointer. The captureless lambdas in the table convert to it.
    explicit DrawnPicture(DrawPicture draw) : draw_(draw) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        // The smaller side fixes a square, which is centred in the rectangle and scaled so that 24
        // units fill it. For example, a 32×24 rectangle gets side 24, a 4-pixel x offset and scale
        // 1.
        const double side = std::min(rect.width(), rect.height());
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setRenderHint(QPainter::TextAntialiasing);
        painter->translate(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2);
        painter->scale(side / Side, side / Side);
        // Disabled buttons draw the same picture at 35% opacity instead of a separate greyed
        // version.
        if (mode == QIcon::Disabled)
            painter->setOpacity(0.35);
        draw_(*painter);
        // Undoes the transform, opacity and hints, so the caller's painter is left as it was.
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap picture(size);
        // The transparent fill leaves everything outside the drawn shapes showing the button
        // behind it.
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return picture;
    }

    // A clone shares the same drawing function; there is no other state to copy.
    QIconEngine* clone() const override { return new DrawnPicture(draw_); }

  private:
    DrawPicture draw_;
};

struct ButtonPicture {
    // An empty name means no theme lookup is tried.
    const char* themeName; // the name in the desktop's icon theme; empty: no theme has it
    DrawPicture draw;
};

const std::map<QString, ButtonPicture>& Pictures()
{
    // The map is built once, on the first call. Keys are the tool buttons' object names. The two
    // comparison entries differ only in the number drawn on the badge.
    static const std::map<QString, ButtonPicture> pictures = {
        {"ClearButton", {"document-new", NewPicture}},
        {"SbXMLOpen", {"document-open", OpenPicture}},
        {"SbXMLWrite", {"document-save", SavePicture}},
        {"SbPrint", {"document-print", PrintPicture}},
        {"SBPrintPreview", {"document-print-preview", PreviewPicture}},
        {"SBMakePDF", {"", PdfPicture}},
        {"CutButton", {"edit-copy", CopyTablePicture}},
        {"SBBastianCopy", {"", CopySpectrumPicture}},
        {"SBGraphToClipBoard", {"", CopyGraphPicture}},
        {"SbCopyDrawing", {"", CopyDrawingPicture}},
        {"SbSetComparison1", {"", [](QPainter& p) { ComparisonPicture(p, QStringLiteral("1")); }}},
        {"SbSetComparison2", {"", [](QPainter& p) { ComparisonPicture(p, QStringLiteral("2")); }}},
        {"SbAbout", {"help-about", AboutPicture}},
        {"SbHelp", {"help-contents", HelpPicture}},
        {"SbSettings", {"preferences-system", SettingsPicture}},
        {"SbSetPartition", {"", PartitionPicture}},
        {"BbIndoorOutdoorCalc", {"", OutdoorIndoorPicture}},
        {"compositespeedbutton", {"", CompositePicture}},
        {"SbSONexport", {"", ExportPicture}},
        {"SbReferenceTest", {"", BatchTestPicture}},
    };
    return pictures;
}

} // namespace

QIcon DrawnToolButtonPicture(const QString& name)
{
    const auto found = Pictures().find(name);
    // An unknown name gives a null icon. The QIcon takes ownership of the new engine.
    return found == Pictures().end() ? QIcon() : QIcon(new DrawnPicture(found->second.draw));
}

QIcon ToolButtonPicture(const QString& name)
{
    const auto found = Pictures().find(name);
    if (found == Pictures().end())
        return QIcon();
    // The drawing is made before the theme check so that it can serve as the fallback when the
    // theme lacks the name.
    const QIcon drawn(new DrawnPicture(found->second.draw));
    const QString themeName = QString::fromLatin1(found->second.themeName);
    return themeName.isEmpty() ? drawn : QIcon::fromTheme(themeName, drawn);
}

QStringList ToolButtonsWithPictures()
{
    QStringList names;
    // A std::map iterates in key order, so the names come out sorted as QStrings.
    for (const auto& [name, picture] : Pictures())
        names << name;
    return names;
}

void SetToolBarPictures(QToolBar* bar)
{
    // A null bar is ignored.
    if (bar == nullptr)
        return;
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The pictures take the room of the bar's margins, so the bar is no taller than its
    // row of words was and the window keeps its height on a laptop screen.
    bar->setIconSize(QSize(20, 20));
    if (QLayout* row = bar->layout())
        row->setContentsMargins(1, 1, 1, 1);
    // Buttons with no entry keep their current icon and style. findChildren also finds buttons
    // nested deeper than the bar's direct children.
    for (QToolButton* button : bar->findChildren<QToolButton*>()) {
        const QIcon picture = ToolButtonPicture(button->objectName());
        if (picture.isNull())
            continue;
        button->setIcon(picture);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
}
