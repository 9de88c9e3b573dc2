// The trippost command line: parses the arguments, switches the trip cleaning
// on (off with --no-clean), applies --set, runs one subcommand and turns
// failures into a message and an exit status: 0 done, 2 bad input or usage
// (the message names the file and line), 1 an unexpected internal failure.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace trippost {

// `arguments` without the program name.
int runTrippost(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace trippost
