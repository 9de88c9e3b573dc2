// Where the library's diagnostic lines go.
//
// Every line carries the tag "com.razazozovu.view.TripDirections". By default
// it goes to the Android system log (liblog) or, on other systems, to standard
// error as "E/com.razazozovu.view.TripDirections: text" (V, D, I, W, E). A
// native host (a command-line tool, a test, a script binding) installs a sink
// of its own to silence or redirect the lines.
#pragma once

#include "razazozovu/Export.hpp"

// Android log priorities, as liblog numbers them.
enum class LogPriority : int {
  VERBOSE = 2,
  DEBUG = 3,
  INFO = 4,
  WARN = 5,
  ERROR = 6,
};

// Receives one finished line: its priority, the tag and the text, without a
// line break. Called on the thread that wrote the line, so possibly from
// several threads at once.
using LogSink = void (*)(LogPriority priority, const char* tag, const char* text);

// Sends every later line of the process to sink; nullptr restores the
// platform's channel. Returns the previous sink (nullptr for the platform's).
// May be called from any thread.
RAZAZOZOVU_EXPORT LogSink setLogSink(LogSink sink);
