/*
 * Builds the dialog services the element dialogs use, and paints swatches. With the database
 * windows built in, swatches get their hatch texture and a texture chooser is supplied. Without
 * them, PaintSwatch ignores the texture and ChooseTexture stays empty. ShowSettings is never set
 * here.
 */
#include "app/dialog_services.h"
#include "app/language_switch.h"

#ifdef ORVEL_HAVE_DATABASE_WINDOWS
#include "databases/windows/texture_form.h"
#include "databases/windows/texture_painting.h"
#endif

#include "widgets/message_box.h"
#include "widgets/stored_colour.h"

#include <QColorDialog>
#include <QPainter>

void PaintSwatch(QPainter& painter, const QRect& box, std::int32_t colour, std::int32_t texture)
{
#ifdef ORVEL_HAVE_DATABASE_WINDOWS
    PaintTexturedBox(painter, box, colour, texture);
#else
    (void)texture;
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.setBrush(ColourOf(colour));
    // The outline rectangle is shrunk by one pixel so that the 1-pixel pen stays inside `box`.
    painter.drawRect(box.adjusted(0, 0, -1, -1));
#endif
}

int RunDialog(const TDialogServices& services, QDialog& dialog)
{
    // An empty Run falls back to the message boxes' runner.
    return services.Run ? services.Run(dialog) : Messages().Run(dialog);
}

TDialogServices DefaultDialogServices([[maybe_unused]] const TInterfaceTexts& texts,
                                      [[maybe_unused]] const TProgramOptions& options)
{
    TDialogServices services;
    services.Run = [](QDialog& dialog) { return Messages().Run(dialog); };
    services.ChooseColour = [](QWidget* parent, std::int32_t colour) -> std::optional<std::int32_t> {
        QColorDialog dialog(ColourOf(colour), parent);
        if (Messages().Run(dialog) != QDialog::Accepted)
            return std::nullopt;
        return RecordColourOf(dialog.selectedColor());
    };
#ifdef ORVEL_HAVE_DATABASE_WINDOWS
    // The chooser captures `texts` and `options` by reference, so they must outlive the services.
    services.ChooseTexture = [&texts, &options](QWidget* parent, std::int32_t colour, std::int32_t texture) {
        return AskListTexture(parent, colour, texture, texts, options);
    };
#endif
    return services;
}

#ifdef ORVEL_HAVE_DATABASE_WINDOWS
std::optional<std::int32_t> AskListTexture(QWidget* parent, std::int32_t colour, std::int32_t texture,
                                           const TInterfaceTexts& texts, const TProgramOptions& options)
{
    TTextureForm chooser(texts, parent);
    // These are set before the run so that the chooser opens on the current colour and texture.
    chooser.Colour = colour;
    chooser.Texture = texture;
    SetLanguageWindowTexts(&chooser, texts, options);
    if (Messages().Run(chooser) != QDialog::Accepted)
        return std::nullopt;
    return chooser.Texture;
}
#endif
