// Captures the library's log lines for the lifetime of the object.
#pragma once

#include <string>
#include <vector>

#include "log/Log.hpp"

struct LogLine {
  LogPriority priority;
  std::string tag;
  std::string text;
};

class LogCapture {
 public:
  LogCapture() : previous_(setLogSink(&LogCapture::record)) { lines().clear(); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  ~LogCapture() { setLogSink(previous_); }

  // Every line written since construction, oldest first.
  const std::vector<LogLine>& captured() const { return lines(); }

 private:
  static std::vector<LogLine>& lines() {
    static std::vector<LogLine> all;
    return all;
  }
  static void record(LogPriority priority, const char* tag, const char* text) {
    lines().push_back({priority, tag, text});
  }
  LogSink previous_;
};
