// Reading whole files, and writing them so that no partial file is ever left:
// every output goes to a temporary file beside its target, and the targets
// are replaced only once every output of the command is complete.
#pragma once

#include <string>
#include <vector>

namespace trippost {

// The file's bytes. Throws InputError naming the file when it cannot be read.
std::string readTextFile(const std::string& path);

// The output files of one command. add() writes each to its temporary file;
// commit() renames them all over their targets. Files not committed (a later
// add failed, or an exception left the scope) are removed and the targets
// left as they were.
class OutputFiles {
 public:
  OutputFiles() = default;
  OutputFiles(const OutputFiles&) = delete;
  OutputFiles& operator=(const OutputFiles&) = delete;
  ~OutputFiles();

  // Throws InputError naming the file when it cannot be written.
  void add(const std::string& path, const std::string& content);
  // Throws InputError naming the file when it cannot be put in place.
  void commit();

 private:
  struct Staged {
    std::string target;
    std::string temporary;
  };
  std::vector<Staged> staged_;
};

// One output file, written in one step.
void writeTextFileAtomically(const std::string& path, const std::string& content);

}  // namespace trippost
