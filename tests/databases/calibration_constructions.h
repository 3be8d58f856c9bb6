#pragma once

// The constructions of the calibration table, built from the shipped list
// records as a user would pick them, in the sizes of the laboratory tests the
// published figures come from.

#include "shipped_records.h"

#include "engine/calculation_core.h"
#include "engine/construction.h"

#include <string>
#include <string_view>
#include <vector>

struct CalibrationCase {
    TConstruction Construction;
    TCalculationRequest Request;
};

// The ids of the constructions this file knows how to build.
std::vector<std::string> CalibrationCaseIds();

// The construction of the calibration row `id`; throws std::out_of_range for an
// unknown id or a record that is not shipped.
CalibrationCase BuildCalibrationCase(const std::string& id, const ShippedRecords& records);
