#include "languages/preview_tool_texts.h"

#include <array>

namespace {

// Print and Close are the words each language gives its own print and close commands.
// clang-format off
constexpr std::array<TPreviewToolTexts, 8> Texts = {{
    {"Print", "Fit width", "Whole page", "Zoom in", "Zoom out", "Close"},
    {"Imprimer", "Pleine largeur", "Page entière", "Zoom avant", "Zoom arrière", "Fermer"},
    {"Drucken", "Seitenbreite", "Ganze Seite", "Vergrößern", "Verkleinern", "Schließen"},
    {"Imprimir", "Ajustar al ancho", "Página completa", "Acercar", "Alejar", "Cerrar"},
    {"Skriv ut", "Anpassa till bredd", "Hela sidan", "Zooma in", "Zooma ut", "Stäng"},
    {"Drukuj", "Dopasuj do szerokości", "Cała strona", "Powiększ", "Pomniejsz", "Zamknij"},
    {"列印", "適合寬度", "整頁", "放大", "縮小", "關閉"},
    {"Nyomtatás", "Szélességhez igazítás", "Teljes oldal", "Nagyítás", "Kicsinyítés", "Bezárás"},
}};
// clang-format on

} // namespace

TPreviewToolTexts PreviewToolTexts(std::uint8_t language)
{
    const std::size_t index = language & 0x7F;
    return index < Texts.size() ? Texts[index] : Texts[0];
}
