#pragma once

// What the element dialogs ask of their surroundings: running a modal dialog, the colour
// and texture choosers, and the settings dialog. The main window hands them its own; a
// test puts in functions that play the user, so that no dialog waits for a click.

#include "engine/display_units.h"
#include "engine/interface_texts.h"
#include "engine/program_state.h"

#include <QDialog>

#include <cstdint>
#include <functional>
#include <optional>

class QPainter;
class QRect;

struct TDialogServices {
    // Runs a prepared dialog modally and returns its result.
    std::function<int(QDialog& dialog)> Run;
    // The colour chooser, opened on a stored colour (0x00BBGGRR); none when cancelled.
    std::function<std::optional<std::int32_t>(QWidget* parent, std::int32_t colour)> ChooseColour;
    // The texture chooser (hatch numbers 0..7), opened on a colour and a texture; none
    // when cancelled.
    std::function<std::optional<std::int32_t>(QWidget* parent, std::int32_t colour, std::int32_t texture)>
        ChooseTexture;
    // The settings dialog on an outer and an inner page.
    std::function<void(QWidget* parent, int outerPage, int innerPage)> ShowSettings;
    // The units the fields show values in.
    TDisplayUnits Units;
};

// Runs `dialog` with the services' runner, or as the message boxes in use run dialogs.
int RunDialog(const TDialogServices& services, QDialog& dialog);

// The platform's modal run and colour dialog and the program's texture chooser in the
// language of `texts` and `options`, which outlive the services; no settings dialog.
TDialogServices DefaultDialogServices(const TInterfaceTexts& texts, const TProgramOptions& options);

// The lists' texture window run modally over `parent` in the language of `texts` and
// `options`: the chosen texture, none when cancelled.
std::optional<std::int32_t> AskListTexture(QWidget* parent, std::int32_t colour, std::int32_t texture,
                                           const TInterfaceTexts& texts, const TProgramOptions& options);

// A face's swatch: the colour as a fill, the texture as black hatch lines over it, a grey
// outline.
void PaintSwatch(QPainter& painter, const QRect& box, std::int32_t colour, std::int32_t texture);
