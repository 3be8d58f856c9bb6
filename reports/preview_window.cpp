/*
 * Builds the print preview dialog around a high-resolution printer it owns: the preview widget
 * asks for pages through paintRequested, which Draw passes to the draw callback, and a named tool
 * bar drives printing, fitting and zooming. Tool actions are created with empty text and get their
 * words from SetToolBarLanguage, which finds them by the names they were made with. The preview is
 * fitted to width when shown and redrawn when the window becomes active again.
 */
#include "reports/preview_window.h"

#include "reports/pdf_dialog.h"

#include "widgets/message_box.h"

#include "languages/preview_tool_texts.h"
#include "widgets/named_widget.h"
#include "widgets/window_frame.h"

#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <string_view>
#include <utility>

TForm4::TForm4(std::function<void(QPrinter& printer)> draw, QWidget* parent)
    : QDialog(parent), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)), draw_(std::move(draw))
{
    setObjectName("Form4");
    Panel1 = NewNamed<QPrintPreviewWidget>("Panel1", printer_.get(), this);
    // Each repaint of the preview, including the one updatePreview starts, comes through here and
    // raises the draw count.
    connect(Panel1, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) { Draw(printer); });

    ToolBar = NewNamed<QToolBar>("PreviewToolBar", this);
    auto tool = [this](const char* name, const std::function<void()>& handler) {
        QAction* action = AddNamedAction(ToolBar, name, QString());
        connect(action, &QAction::triggered, this, handler);
    };
    tool("PreviewPrint", [this] { accept(); });
    ToolBar->addSeparator();
    tool("PreviewFitWidth", [this] { Panel1->fitToWidth(); });
    tool("PreviewFitPage", [this] { Panel1->fitInView(); });
    tool("PreviewZoomIn", [this] { Panel1->zoomIn(); });
    tool("PreviewZoomOut", [this] { Panel1->zoomOut(); });
    ToolBar->addSeparator();
    tool("PreviewClose", [this] { reject(); });
    // Gives the actions their English words; until this runs they have no text.
    SetToolBarLanguage(0);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(ToolBar);
    column->addWidget(Panel1, 1);

    // 700 pixels wide and as high as the screen's free area holds with the frame.
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen 900 is taken, and the height never goes below 400.
    const int height = screen ? RoomForWindow(screen->availableGeometry()).height() : 900;
    resize(700, std::max(400, height));
}

TForm4::~TForm4() = default;

int TForm4::PageCount() const
{
    return Panel1->pageCount();
}

QSizeF TForm4::PaperSize() const
{
    return printer_->pageLayout().pageSize().size(QPageSize::Millimeter);
}

void TForm4::SetToolBarLanguage(std::uint8_t language)
{
    const TPreviewToolTexts words = PreviewToolTexts(language);
    const std::pair<const char*, std::string_view> tools[] = {
        {"PreviewPrint", words.Print},       {"PreviewFitWidth", words.FitWidth},
        {"PreviewFitPage", words.WholePage}, {"PreviewZoomIn", words.ZoomIn},
        {"PreviewZoomOut", words.ZoomOut},   {"PreviewClose", words.Close},
    };
    // An action not found under its name is passed over.
    for (const auto& [name, text] : tools)
        if (auto* action = ToolBar->findChild<QAction*>(name))
            action->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void TForm4::Draw(QPrinter* printer)
{
    ++draws_;
    try {
        // An empty callback or a null printer still counts as a draw but paints nothing.
        if (draw_ && printer)
            draw_(*printer);
    } catch (const std::exception& error) {
        // Errors from drawing are shown in a message box instead of leaving through the preview's
        // signal.
        Messages().Error(this, QStringLiteral("Orvel"), QString::fromUtf8(error.what()));
    }
}

void TForm4::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Panel1->fitToWidth();
}

void TForm4::changeEvent(QEvent* event)
{
    // Back from another window: the report is drawn again.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Panel1->updatePreview();
    QDialog::changeEvent(event);
}
