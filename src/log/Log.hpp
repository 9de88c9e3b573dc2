// The library's diagnostic lines.
//
// Every line carries the tag "com.razazozovu.view.TripDirections". On Android
// it goes to the system log (liblog); elsewhere it goes to standard error as
// "E/com.razazozovu.view.TripDirections: text" (V, D, I, W, E), unless a host
// has installed its own sink (setLogSink, razazozovu/LogSink.hpp).
//
// Formats follow printf and must be string literals: text that comes from
// outside (an exception's message) is passed as an argument to "%s", never as
// the format. The compiler checks this.
//
// Stateless apart from the sink; may be called from any thread.
#pragma once

#include "log/LogLevel.hpp"
#include "razazozovu/LogSink.hpp"

class Log {
 public:
  static constexpr const char* TAG = "com.razazozovu.view.TripDirections";

  // Writes one line at the priority of level.
  static void l(LogLevel level, const char* format, ...) __attribute__((format(printf, 2, 3)));
  // Writes one line at error priority.
  static void e(const char* format, ...) __attribute__((format(printf, 1, 2)));
  // Writes one line at information priority.
  static void i(const char* format, ...) __attribute__((format(printf, 1, 2)));

  // The priority a level writes at.
  static LogPriority priorityOf(LogLevel level);
};
