#pragma once

// The value encodings of the list files. Reals always use "." whatever the
// user's regional settings; booleans are written -1/0 and read from any number
// or True/False; enumerations are written by member name and matched without
// regard to letter case.

#include "engine/construction_records.h"
#include "engine/engine_error.h"
#include "engine/floor_records.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A list file (or one of its records) that cannot be read. `Element` names the
// value that failed, as group/element relative to the record ("SideA/Density").
class ListFileError : public EngineError {
  public:
    ListFileError(std::string element, const std::string& message)
        : EngineError(message), element_(std::move(element))
    {
    }
    const std::string& Element() const { return element_; }

  private:
    std::string element_;
};

// A record whose values read but lie outside their physical range: the record
// alone is left out, the rest of its file still loads.
class ListRecordRangeError : public ListFileError {
  public:
    using ListFileError::ListFileError;
};

// General format, up to 15 significant digits, "." as separator; the exponent
// form ("1E-5", "1E15") below 1E-4 and from 1E15 on.
std::string FormatListReal(double value);
// "-1" or "0".
std::string FormatListBoolean(bool value);

// Each parser returns nothing when the text does not convert.
std::optional<double> ParseListReal(std::string_view text);
std::optional<std::int32_t> ParseListInteger(std::string_view text);
std::optional<bool> ParseListBoolean(std::string_view text);

// Member names as the files write them.
std::string_view EnumName(MatType value);
std::string_view EnumName(MaterialCategory value);
std::string_view EnumName(InfillCategory value);
std::string_view EnumName(FloorCategory value);
std::string_view EnumName(BaseFloor value);
std::string_view EnumName(OrvelDataSource value);

// Case-insensitive lookup of a member name.
template <typename E> std::optional<E> ParseEnumName(std::string_view text);
template <> std::optional<MatType> ParseEnumName<MatType>(std::string_view text);
template <> std::optional<MaterialCategory> ParseEnumName<MaterialCategory>(std::string_view text);
template <> std::optional<InfillCategory> ParseEnumName<InfillCategory>(std::string_view text);
template <> std::optional<FloorCategory> ParseEnumName<FloorCategory>(std::string_view text);
template <> std::optional<BaseFloor> ParseEnumName<BaseFloor>(std::string_view text);
template <> std::optional<OrvelDataSource> ParseEnumName<OrvelDataSource>(std::string_view text);

// The element name of one-third-octave band `band` (0..27) in a band data block: "Hz20" ... "Hz10000".
std::string ListBandElementName(int band);

// The name of region `region` (0..19) as the files and the settings use it.
std::string_view CountryMemberName(int region);
