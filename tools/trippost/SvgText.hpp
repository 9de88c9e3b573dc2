// Text as the SVG pictures (the demo's map, the sweep's chart) write it.
#pragma once

#include <string>

namespace trippost::svg {

// A coordinate or length in pixels, to a tenth.
std::string number(double pixels);

// Text for an element's content or a quoted attribute: &, <, > and " escaped.
std::string escaped(const std::string& text);

}  // namespace trippost::svg
