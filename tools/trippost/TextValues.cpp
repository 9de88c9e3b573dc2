/*
 * Converts between text and values for the commands. The parsers trim blanks, check each character
 * themselves before calling strtod or strtoll, and require the whole text to be used, so only
 * plain decimal text gets through. The formatters use to_chars for numbers that must read back
 * exactly, and iostream fixed notation for rounded figures meant for people. Transportation types
 * go through one name table indexed by code.
 */
#include "TextValues.hpp"

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <limits>
#include <sstream>

namespace trippost {

namespace {

using razazozovu::PointType;
using razazozovu::TransportationType;

// Index is the enumeration code; kTransportationCount must equal this table's length, since both
// lookups are bounded by it.
const char* const kTransportationNames[] = {"UNKNOWN",    "ACTIVITY_1", "ACTIVITY_2", "SUBWAY",
                                            "ACTIVITY_4", "ACTIVITY_5", "ACTIVITY_6", "PLANE"};
constexpr int kTransportationCount = 8;

}  // namespace

std::string trimmed(const std::string& text) {
  const char* blanks = " \t\r\n";
  const size_t first = text.find_first_not_of(blanks);
  // Empty or all-blank text trims to "".
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string formatNumber(double x) {
  std::array<char, 64> text{};
  // Without a format, to_chars writes the shortest text that reads back exactly; 64 characters are
  // enough for any double.
  const std::to_chars_result result = std::to_chars(text.data(), text.data() + text.size(), x);
  return std::string(text.data(), result.ptr);
}

std::string formatDecimal(double x) {
  // Room for the longest: the smallest subnormal takes 330 characters.
  std::array<char, 400> text{};
  const std::to_chars_result result =
      std::to_chars(text.data(), text.data() + text.size(), x, std::chars_format::fixed);
  // If the fixed form does not fit, the value is still written, in the shortest form.
  if (result.ec != std::errc()) return formatNumber(x);
  return std::string(text.data(), result.ptr);
}

std::string fixed(double x, int decimals) {
  std::ostringstream text;
  text << std::fixed << std::setprecision(decimals) << x;
  return text.str();
}

std::string formatMinutes(double minutes) {
  std::string text = fixed(minutes, 1);
  // Only a trailing ".0" goes: 10.04 gives "10.0", then "10"; 9.66 gives "9.7", which stays.
  if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0) text.resize(text.size() - 2);
  return text;
}

std::string formatConfidence(double confidence) { return fixed(confidence, 2); }

std::optional<double> parseDouble(const std::string& text) {
  const std::string value = trimmed(text);
  if (value.empty()) return std::nullopt;
  // Only plain decimal notation: strtod would also take "nan", "inf" and hex.
  for (char c : value) {
    // This only filters characters; strtod and the end test check their order, so "1-2" and "e5"
    // are still refused.
    if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
      return std::nullopt;
  }
  errno = 0;
  char* end = nullptr;
  const double parsed = std::strtod(value.c_str(), &end);
  if (end != value.c_str() + value.size() || !std::isfinite(parsed)) return std::nullopt;
  // Overflow is already infinite and refused above. Underflow keeps its tiny value, so "1e-400"
  // reads as about 0.
  if (errno == ERANGE && std::abs(parsed) > 1.0)
    return std::nullopt;  // overflow; underflow reads as ~0
  return parsed;
}

std::optional<int64_t> parseInt64(const std::string& text) {
  const std::string value = trimmed(text);
  if (value.empty()) return std::nullopt;
  for (size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    // A sign is allowed only first; a lone "+" or "-" fails later, because strtoll then consumes
    // nothing.
    if (!((c >= '0' && c <= '9') || (i == 0 && (c == '-' || c == '+')))) return std::nullopt;
  }
  errno = 0;
  char* end = nullptr;
  const long long parsed = std::strtoll(value.c_str(), &end, 10);
  // ERANGE means beyond ±9223372036854775807.
  if (end != value.c_str() + value.size() || errno == ERANGE) return std::nullopt;
  return static_cast<int64_t>(parsed);
}

std::optional<int32_t> parseInt32(const std::string& text) {
  // Range check on the 64-bit value, so "3000000000" is refused, not wrapped.
  const std::optional<int64_t> wide = parseInt64(text);
  if (!wide || *wide < std::numeric_limits<int32_t>::min() ||
      *wide > std::numeric_limits<int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<int32_t>(*wide);
}

std::optional<bool> parseBool(const std::string& text) {
  const std::string value = trimmed(text);
  // Case-sensitive: "TRUE" and "yes" are refused.
  if (value == "true" || value == "1") return true;
  if (value == "false" || value == "0") return false;
  return std::nullopt;
}

std::optional<PointType> parsePointType(const std::string& text) {
  const std::string value = trimmed(text);
  if (value == "EVENT" || value == "0") return PointType::EVENT;
  if (value == "CORNERING" || value == "1") return PointType::CORNERING;
  if (value == "GPS_FIX" || value == "2") return PointType::GPS_FIX;
  return std::nullopt;
}

const char* pointTypeName(PointType type) {
  switch (type) {
    case PointType::EVENT:
      return "EVENT";
    case PointType::CORNERING:
      return "CORNERING";
    case PointType::GPS_FIX:
      return "GPS_FIX";
  }
  // Reached only for a value that is none of the three enumerators.
  return "UNKNOWN";
}

std::optional<TransportationType> parseTransportationType(const std::string& text) {
  const std::string value = trimmed(text);
  for (int code = 0; code < kTransportationCount; ++code) {
    // The code must be written exactly as to_string writes it, so "07" and "+7" are refused.
    if (value == kTransportationNames[code] || value == std::to_string(code)) {
      return static_cast<TransportationType>(code);
    }
  }
  return std::nullopt;
}

std::string transportationTypeName(TransportationType type) {
  const auto code = static_cast<int32_t>(type);
  if (code >= 0 && code < kTransportationCount) return kTransportationNames[code];
  return std::to_string(code);
}

}  // namespace trippost
