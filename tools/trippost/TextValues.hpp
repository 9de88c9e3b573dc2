// Strict conversions of text to values for trip files, event files and
// settings: the whole text must be the value (surrounding blanks allowed), so
// "12abc", "" and "1e999" are refused instead of read as something else.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "razazozovu/PointType.hpp"
#include "razazozovu/TransportationType.hpp"

namespace trippost {

std::string trimmed(const std::string& text);

// The shortest text that reads back as exactly x.
std::string formatNumber(double x);
// The same without an exponent ("0.00001", not "1e-05"), as xsd:decimal wants.
std::string formatDecimal(double x);

// Figures for people, rounded the same way by every command:
// x to a fixed number of decimals ("0.320").
std::string fixed(double x, int decimals);
// Minutes to a tenth, without a trailing ".0" ("10", "9.7").
std::string formatMinutes(double minutes);
// A confidence to two decimals ("0.32").
std::string formatConfidence(double confidence);

// A finite decimal number.
std::optional<double> parseDouble(const std::string& text);
// A whole decimal number within the type's range.
std::optional<int64_t> parseInt64(const std::string& text);
std::optional<int32_t> parseInt32(const std::string& text);
// true/false, 1/0.
std::optional<bool> parseBool(const std::string& text);

// "EVENT", "CORNERING", "GPS_FIX", or their codes 0, 1, 2.
std::optional<razazozovu::PointType> parsePointType(const std::string& text);
const char* pointTypeName(razazozovu::PointType type);

// "UNKNOWN" ... "PLANE", or their codes 0 to 7.
std::optional<razazozovu::TransportationType> parseTransportationType(const std::string& text);
// The enumerator's name; the code as text for a value outside the enumeration.
std::string transportationTypeName(razazozovu::TransportationType type);

}  // namespace trippost
