/*
 * Reads whole files and stages output files. OutputFiles::add writes each content to a temporary
 * file beside its target and records the pair. commit renames the recorded pairs in order, and the
 * destructor unlinks whatever temporaries are still recorded.
 */
#include "TextFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "InputError.hpp"

namespace trippost {

namespace {

std::string systemError(int error) { return std::strerror(error); }

}  // namespace

std::string readTextFile(const std::string& path) {
  // stat first, so a directory is refused with its own message before any open.
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0)
    throw InputError(path + ": cannot read: " + systemError(errno));
  if (S_ISDIR(info.st_mode)) throw InputError(path + ": cannot read: is a directory");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw InputError(path + ": cannot read: " + systemError(errno));
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad()) throw InputError(path + ": cannot read: " + systemError(errno));
  return content.str();
}

OutputFiles::~OutputFiles() {
  for (const Staged& file : staged_) ::unlink(file.temporary.c_str());
}

void OutputFiles::add(const std::string& path, const std::string& content) {
  if (path.empty()) throw InputError("an output file name is empty");
  // The temporary sits in the target's directory, so the later rename replaces the target within
  // one file system.
  const std::string pattern = path + ".tmp-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) throw InputError(path + ": cannot write: " + systemError(errno));
  const std::string temporary(name.data());
  // Each failure after mkstemp closes the descriptor and removes the temporary before throwing.
  const auto fail = [&](int error) {
    ::close(fd);
    ::unlink(temporary.c_str());
    throw InputError(path + ": cannot write: " + systemError(error));
  };
  size_t written = 0;
  while (written < content.size()) {
    const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
    if (n < 0) {
      // Retried after a signal; short writes loop until every byte is out.
      if (errno == EINTR) continue;
      fail(errno);
    }
    written += static_cast<size_t>(n);
  }
  // mkstemp makes the file private (0600); an output file gets the usual mode.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  // fsync before any rename, so the data is on disk before the target name points at it.
  if (::fchmod(fd, 0666 & ~mask) != 0 || ::fsync(fd) != 0) fail(errno);
  // Not through fail, because the descriptor is already closed whatever close returned.
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    throw InputError(path + ": cannot write: " + systemError(error));
  }
  staged_.push_back({path, temporary});
}

void OutputFiles::commit() {
  while (!staged_.empty()) {
    const Staged file = staged_.front();
    if (std::rename(file.temporary.c_str(), file.target.c_str()) != 0) {
      throw InputError(file.target + ": cannot write: " + systemError(errno));
    }
    // Erased only after its rename succeeds. On a throw the failed entry and those after it stay
    // staged and the destructor removes their temporaries, while targets renamed earlier keep
    // their new content.
    staged_.erase(staged_.begin());
  }
}

void writeTextFileAtomically(const std::string& path, const std::string& content) {
  OutputFiles files;
  files.add(path, content);
  files.commit();
}

}  // namespace trippost
