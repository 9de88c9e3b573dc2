// trippost: runs the library's trip post-processing from the command line.
#include <iostream>
#include <string>
#include <vector>

#include "Trippost.hpp"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + (argc > 0 ? argc : 0));
  return trippost::runTrippost(arguments, std::cout, std::cerr);
}
