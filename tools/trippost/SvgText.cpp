/*
 * Formats pixel numbers and escapes text for the SVG output.
 */
#include "SvgText.hpp"

#include <cstdio>

namespace trippost::svg {

std::string number(double pixels) {
  char text[32];
  // Rounds to one decimal place, so 12.34 becomes "12.3" and 7 becomes "7.0".
  std::snprintf(text, sizeof text, "%.1f", pixels);
  return text;
}

std::string escaped(const std::string& text) {
  std::string out;
  // Apostrophes pass through unchanged, so any attribute built from this text must use double
  // quotes.
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace trippost::svg
