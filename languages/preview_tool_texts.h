#pragma once

#include <cstdint>
#include <string_view>

// The words of the print preview's tool bar in each interface language.
struct TPreviewToolTexts {
    std::string_view Print;
    std::string_view FitWidth;
    std::string_view WholePage;
    std::string_view ZoomIn;
    std::string_view ZoomOut;
    std::string_view Close;
};

// The tool bar words of interface language `language` (0 English, 1 French, 2 German,
// 3 Spanish, 4 Swedish, 5 Polish, 6 Chinese, 7 Hungarian; the high bit is ignored). A
// language without words of its own gets the English ones.
TPreviewToolTexts PreviewToolTexts(std::uint8_t language);
