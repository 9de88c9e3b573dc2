/*
 * Formats and routes log lines. Each public call packs its arguments and passes them to write,
 * which maps the level to a priority. Write then sends the line to the installed sink if there is
 * one, otherwise to the Android log or, off Android, to standard error. The sink is an atomic
 * function pointer, so setLogSink may swap it while other threads log; it returns the previous
 * sink.
 */
#include "log/Log.hpp"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <string>

#ifdef __ANDROID__
#include <android/log.h>
#endif

namespace {

std::atomic<LogSink> customSink{nullptr};

// Platform channel for systems without the Android log: one line on stderr.
void writeToStandardError(LogPriority priority, const char* tag, const char* text) {
  static constexpr char LETTERS[] = "??VDIWE";
  const auto value = static_cast<int>(priority);
  // Indexes the priority's numeric value into LETTERS, e.g. 4 gives 'I'; values outside 2..6 print
  // 'V'.
  const char letter = value >= 2 && value <= 6 ? LETTERS[value] : 'V';
  std::fprintf(stderr, "%c/%s: %s\n", letter, tag, text);
}

__attribute__((format(printf, 1, 0))) std::string formatLine(const char* format, va_list args) {
  va_list measure;
  // The measuring pass uses a copy because vsnprintf consumes the va_list it reads, and args is
  // needed again for the real pass.
  va_copy(measure, args);
  const int length = std::vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  // A negative length signals a formatting error; the line is then logged as empty text.
  if (length <= 0) return std::string();
  // One extra byte for the terminator vsnprintf writes, trimmed off by the resize below.
  std::string text(static_cast<size_t>(length) + 1, '\0');
  std::vsnprintf(text.data(), text.size(), format, args);
  text.resize(static_cast<size_t>(length));
  return text;
}

__attribute__((format(printf, 2, 0))) void write(LogLevel level, const char* format, va_list args) {
  const LogPriority priority = Log::priorityOf(level);
  const LogSink sink = customSink.load(std::memory_order_acquire);
#ifdef __ANDROID__
  // Without a sink, the Android log formats the line itself, so no string is built.
  if (sink == nullptr) {
    __android_log_vprint(static_cast<int>(priority), Log::TAG, format, args);
    return;
  }
#endif
  const std::string text = formatLine(format, args);
  (sink != nullptr ? sink : writeToStandardError)(priority, Log::TAG, text.c_str());
}

}  // namespace

LogPriority Log::priorityOf(LogLevel level) {
  switch (level) {
    case LogLevel::ERROR:
      return LogPriority::ERROR;
    case LogLevel::WARN:
      return LogPriority::WARN;
    case LogLevel::INFO:
      return LogPriority::INFO;
    case LogLevel::DEBUG:
      return LogPriority::DEBUG;
  }
  // Reached only by a value outside the enumerators, which writes at verbose priority.
  return LogPriority::VERBOSE;
}

void Log::l(LogLevel level, const char* format, ...) {
  va_list args;
  va_start(args, format);
  write(level, format, args);
  va_end(args);
}

void Log::e(const char* format, ...) {
  va_list args;
  va_start(args, format);
  write(LogLevel::ERROR, format, args);
  va_end(args);
}

void Log::i(const char* format, ...) {
  va_list args;
  va_start(args, format);
  write(LogLevel::INFO, format, args);
  va_end(args);
}

LogSink setLogSink(LogSink sink) { return customSink.exchange(sink, std::memory_order_acq_rel); }
