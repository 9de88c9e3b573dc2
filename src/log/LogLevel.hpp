// Severity of a diagnostic line. Any value outside 0..3 writes at verbose priority.
#pragma once

enum class LogLevel : int {
  ERROR = 0,
  WARN = 1,
  INFO = 2,
  DEBUG = 3,
};
