#pragma once

// The print preview: the report drawn on a preview of the printer's page, drawn again
// each time the window becomes active, with a tool bar to print, fit and zoom. Asking
// to print closes it with OK; the caller then prints.


#include <QDialog>
#include <QSizeF>

#include <cstdint>
#include <functional>
#include <memory>

class QPrinter;
class QPrintPreviewWidget;
class QToolBar;

class TForm4 : public QDialog {
    Q_OBJECT
  public:
    // `draw` draws the report on the preview's printer.
    explicit TForm4(std::function<void(QPrinter& printer)> draw, QWidget* parent = nullptr);
    ~TForm4() override;

    // How many times the report was drawn.
    int DrawCount() const { return draws_; }
    // The number of pages of the preview.
    int PageCount() const;
    // The paper the report was last drawn on, in millimetres.
    QSizeF PaperSize() const;
    // Gives the tool bar the words of interface language `language` (English until then).
    void SetToolBarLanguage(std::uint8_t language);

    QPrintPreviewWidget* Panel1 = nullptr;
    QToolBar* ToolBar = nullptr;

  protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void Draw(QPrinter* printer);

    std::unique_ptr<QPrinter> printer_;
    std::function<void(QPrinter&)> draw_;
    int draws_ = 0;
};
