// The main window's side of the layer material dialog and of the property grid: the
// "Material Properties" buttons, picking in the cross-section with a right click, the
// picture's background colour, the pointer position and the copy of the drawing.

#include "app/contrast_text_colour.h"
#include "app/controls.h"
#include "app/cross_section_painter.h"
#include "app/frame_page.h"
#include "app/main_window.h"
#include "app/material_dialog.h"
#include "app/panel_page.h"
#include "app/picture_window.h"
#include "app/program_settings.h"
#include "app/properties_grid.h"
#include "app/texture_chooser.h"
#include "widgets/message_box.h"
#include "widgets/named_widget.h"
#include "widgets/stored_colour.h"

#include "engine/interface_texts.h"
#include "engine/settings_store.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The items are kept in list order; an empty list gives an empty QStringList.
QStringList Items(const QComboBox* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

} // namespace

void TForm1::BuildPropertyCommands()
{
    // There are four panel pages with six layers each. Panel and layer are captured 1-based, and
    // the handlers subtract one to index.
    for (int p = 1; p <= 4; ++p)
        for (int l = 1; l <= 6; ++l) {
            QPushButton* button =
                PanelPages[static_cast<std::size_t>(p - 1)]->Layers[static_cast<std::size_t>(l - 1)].BbMaterialProps;
            connect(button, &QPushButton::clicked, this,
                    [this, p, l] { Guarded([this, p, l] { BbMaterialPropsClick(p, l); }); });
        }
    // Only right presses are connected, and PictureWindowMouseDown checks the button again.
    connect(PictureWindow, &TPictureWindow::RightPressed, this, [this](QPoint position) {
        Guarded([this, position] { PictureWindowMouseDown(position, Qt::RightButton); });
    });
    connect(PictureWindow, &TPictureWindow::DoubleClicked, this,
            [this] { Guarded([this] { PictureWindowDblClick(); }); });
    // Pointer moves only update the status text, so they are not guarded.
    connect(PictureWindow, &TPictureWindow::PointerMoved, this,
            [this](QPoint position) { PictureWindowMouseMove(position); });

    SbOrvelPosition = NewNamed<QLabel>("SbOrvelPosition", "position", SbOrvel);
    SbOrvel->addPermanentWidget(SbOrvelPosition);

    auto copy = [this] { SbCopyDrawingClick(); };
    if (auto* copyMenu = findChild<QMenu*>("Copysubmenu"))
        Copyconstructiondrawing =
            AddGuardedItem(copyMenu, "Copyconstructiondrawing", "Copy construction drawing", copy);
    // "ToolBar1" is preferred, then "ToolBar2"; with neither, the copy is reachable only from the
    // menu item.
    if (auto* bar = findChild<QToolBar*>("ToolBar1") ? findChild<QToolBar*>("ToolBar1")
                                                     : findChild<QToolBar*>("ToolBar2"))
        SbCopyDrawing = AddToolBarButton(bar, "SbCopyDrawing", "Drawing", "copy construction drawing", copy);
}

void TForm1::BbMaterialPropsClick(int panel, int layer)
{
    // The current panel and layer are set even when the dialog is cancelled.
    CurrentPanel = panel;
    CurrentLayer = layer;
    TMaterialDialogContext context;
    context.Panel = panel;
    context.Layer = layer;
    // The category names are read from the first page's first layer list and used for every layer.
    context.CategoryNames = Items(PanelPages[0]->Layers[0].CbCategory);
    context.UseLamWindle = CalculationSettings.UseLamWindle;
    context.Units = units_;
    TFmMaterial dialog(Construction.Panels[static_cast<std::size_t>(panel - 1)], lists_, context, texts_,
                       state_.Options, this);
    dialog.ShowHelp = [this](int topic) { ShowHelp(topic); };
    // Only an accepted dialog replaces the chosen layer. The fields are refreshed and the
    // construction recalculated either way.
    if (Messages().Run(dialog) == QDialog::Accepted)
        Construction.Panels[static_cast<std::size_t>(panel - 1)].Layers[static_cast<std::size_t>(layer - 1)] =
            dialog.Layer();
    RefreshLayerFields();
    Calculate();
}

void TForm1::PictureWindowMouseDown(QPoint position, Qt::MouseButton button)
{
    if (button != Qt::RightButton)
        return;
    // The pick is worked out from the click and the previous pick. A pick with no element falls
    // back to target 0 and cavity 0 at the current panel and layer.
    Pick = PickAt(CrossSection, ConstructionType, position, Pick);
    ShowPropertyGrid(PickedElement(Pick, ConstructionType, TPickedElement{0, 0, CurrentPanel, CurrentLayer}));
}

void TForm1::ShowPropertyGrid(const TPickedElement& element)
{
    CurrentPanel = element.Panel;
    CurrentLayer = element.Layer;
    TPropertyContext context;
    context.Target = element.Target;
    context.Cavity = element.Cavity;
    context.Panel = element.Panel;
    context.Layer = element.Layer;
    context.ConstructionType = ConstructionType;
    context.GlazingList = ConstructionType == PartitionType::Glazing;
    context.Units = units_;
    context.CategoryNames = Items(PanelPages[0]->Layers[0].CbCategory);
    // The frame type each frame page shows for its cavity.
    const bool lying = ConstructionType >= PartitionType::Ceiling && ConstructionType <= PartitionType::Roof;
    // For lying constructions the cavity numbers start at 3, so cavity 3 maps to frame page 0;
    // standing constructions use the cavity number as the page index. Outside the pages, no frame
    // name is set.
    const int frame = element.Cavity - (lying ? 3 : 0);
    if (frame >= 0 && frame < static_cast<int>(FramePages.size())) {
        const TRadioGroup* group = lying ? FramePages[static_cast<std::size_t>(frame)]->RgCeilingFrame
                                         : FramePages[static_cast<std::size_t>(frame)]->RgFrameType;
        context.FrameName = group->ItemText(group->ItemIndex());
    }
    TFmProperties grid(Construction, lists_, context, texts_, state_.Options, this);
    if (Messages().Run(grid) == QDialog::Accepted)
        Construction = grid.Construction();
    RefreshLayerFields();
    Calculate();
}

void TForm1::PictureWindowMouseMove(QPoint position)
{
    SbOrvelPosition->setText(QString::number(position.x()) + "," + QString::number(position.y()));
}

void TForm1::PictureWindowDblClick()
{
    // The dialog starts from the panel's current background, and a cancelled choice keeps that
    // colour.
    std::int32_t colour =
        static_cast<std::int32_t>(RecordColourOf(Panel1->palette().color(QPalette::Window)));
    if (const auto chosen = AskColour(this, colour)) {
        colour = *chosen;
        QPalette background = Panel1->palette();
        background.setColor(QPalette::Window, ColourOf(colour));
        Panel1->setPalette(background);
        programSettings_.BackgroundColour = colour;
    }
    // The colour is written even on cancel, so the stored value always matches what is shown.
    settings_.Write("BackgroundColour", std::to_string(colour));
    // The selected tab of the partition-type bar takes the background colour, with a text colour
    // chosen to contrast with it.
    TsPartitionType->setStyleSheet(
        QString("QTabBar::tab:selected { background: %1; color: %2; }")
            .arg(ColourOf(colour).name(), ColourOf(ContrastTextColour(colour)).name()));
    DrawPartition();
}

void TForm1::SbCopyDrawingClick()
{
    // The drawing on white, whatever the picture's background.
    const QPalette kept = Panel1->palette();
    QPalette white = kept;
    white.setColor(QPalette::Window, Qt::white);
    Panel1->setPalette(white);
    DrawPartition();
    // The copy rectangle at the scale the picture shows, with a margin of 10 pixels at the
    // left and one at the top.
    const TCrossSection& d = CrossSection;
    const double scale = PictureWindow->Fit().Scale;
    // A length is scaled, rounded up and kept at least 1, so an empty drawing still gives a
    // 1-pixel image.
    const auto shown = [scale](int length) { return std::max(1, static_cast<int>(std::ceil(length * scale))); };
    // Negative copy sizes count as 0, and 20 unscaled pixels are added. For example, CopyWidth 300
    // at scale 2 gives width 320, a copy 640 pixels wide and a picture shown(310) = 620 pixels
    // wide.
    const int width = std::max(d.CopyWidth, 0) + 20;
    const int height = std::max(d.CopyHeight, 0) + 20;
    // The offset moves the copy rectangle's corner (CopyLeft, CopyTop) to the image origin.
    const TPictureFit corner{scale, QPointF(-d.CopyLeft * scale, -d.CopyTop * scale)};
    const QImage picture = RenderCrossSection(d.Shapes, QSize(shown(width - 10), shown(height - 1)),
                                              DrawColour::White, PictureFrameOf(d), corner);
    QImage copy(shown(width), shown(height), QImage::Format_RGB32);
    copy.fill(Qt::white);
    {
        QPainter painter(&copy);
        // The picture is placed at 10 unscaled pixels from the left and 1 from the top, which at
        // scale 2 is (20, 2).
        painter.drawImage(QPointF(std::round(10 * scale), std::round(scale)), picture);
    }
    QApplication::clipboard()->setImage(copy);
    // Restoring the palette and redrawing puts the picture back on its chosen background.
    Panel1->setPalette(kept);
    DrawPartition();
}
