#pragma once

// The constructions of the calibration table, built from the shipped list
// records as a user would pick them, in the sizes of the laboratory tests the
// published figures come from.

#include "databases/database_lists_copy.h"
#include "engine/calculation_core.h"
#include "engine/construction.h"

#include <string>
#include <string_view>
#include <vector>

// The records of loaded lists, found by name. Each lookup throws
// std::out_of_range naming a record that is not in the lists.
class ShippedRecords {
  public:
    explicit ShippedRecords(const TDatabaseLists& lists) : lists_(lists) {}
    TPlate Material(std::string_view name) const;
    TPlate Glazing(std::string_view name) const;
    TInfill Absorber(std::string_view name) const;
    TFloorCover FloorCover(std::string_view name) const;

  private:
    const TDatabaseLists& lists_;
};

struct CalibrationCase {
    TConstruction Construction;
    TCalculationRequest Request;
};

// The ids of the constructions this file knows how to build.
std::vector<std::string> CalibrationCaseIds();

// The construction of the calibration row `id`; throws std::out_of_range for an
// unknown id or a record that is not shipped.
CalibrationCase BuildCalibrationCase(const std::string& id, const ShippedRecords& records);
