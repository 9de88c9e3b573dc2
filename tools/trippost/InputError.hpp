// A fault in what the user gave trippost: a file that cannot be read or
// written, a malformed row, an unknown setting, a bad option value. The
// message names the file and, where there is one, the line ("trip.csv:4: ...").
// trippost reports it and exits with status 2.
#pragma once

#include <stdexcept>
#include <string>

namespace trippost {

class InputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// "file:line: what", or "file: what" for line 0.
std::string atLine(const std::string& file, int line, const std::string& what);

}  // namespace trippost
