// Fuzz target: trippost's `--set NAME=VALUE` parser. An input is up to eight
// assignments, one per line, applied in order from the default settings.
//
// Checks: an assignment either changes the one setting it names or throws an
// InputError that starts with "--set " and leaves every setting as it was (any
// other exception, crash or sanitizer report is a finding); the value a
// setting then shows, assigned again, is accepted and changes nothing.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzCheck.hpp"
#include "InputError.hpp"
#include "SettingsOverrides.hpp"
#include "TextValues.hpp"

namespace {

using trippost::SettingDescription;

// As many --set options as a command line would plausibly give.
constexpr int kMaxAssignments = 8;

std::vector<std::string> values(const std::vector<SettingDescription>& settings) {
  std::vector<std::string> shown;
  for (const SettingDescription& s : settings) shown.push_back(s.value);
  return shown;
}

void applyAll(const std::vector<SettingDescription>& settings) {
  for (const SettingDescription& s : settings) trippost::applySetting(s.getter + "=" + s.value);
}

// Applies one assignment and checks what it changed.
void checkAssignment(const std::string& assignment) {
  const std::vector<SettingDescription> before = trippost::describeSettings();
  try {
    trippost::applySetting(assignment);
  } catch (const trippost::InputError& error) {
    FUZZ_CHECK(std::string(error.what()).rfind("--set ", 0) == 0);
    FUZZ_CHECK(values(trippost::describeSettings()) == values(before));
    return;
  }
  const std::vector<SettingDescription> after = trippost::describeSettings();
  const std::string name = trippost::trimmed(assignment.substr(0, assignment.find('=')));
  for (size_t i = 0; i < after.size(); ++i) {
    FUZZ_CHECK(after[i].getter == name || after[i].value == before[i].value);
  }
  applyAll(after);
  FUZZ_CHECK(values(trippost::describeSettings()) == values(after));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::vector<SettingDescription> defaults = trippost::describeSettings();
  applyAll(defaults);
  std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
  std::string assignment;
  for (int n = 0; n < kMaxAssignments && std::getline(lines, assignment); ++n) {
    checkAssignment(assignment);
  }
  return 0;
}
