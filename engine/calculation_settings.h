#pragma once

// The program settings a calculation reads, copied into each calculation so
// that it sees one consistent set while the settings dialog may change them.

#include <cstdint>

struct TCalculationSettings {
    std::uint8_t EvaluationStandard = 0; // 0 ISO 717, 1 ASTM
    // Trapezoidal sheets within the rib model's range take the rib model.
    bool UseLamWindle = false;
};
