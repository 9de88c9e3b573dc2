/*
 * Checks the logging front end: which priority each numeric level maps to, that messages reach a
 * capture with the shared tag and their formatted text, that text passed as an argument is written
 * literally, and the line format of the default channel on standard error.
 */
#include <gtest/gtest.h>

#include <string>

#include "log/Log.hpp"
#include "support/LogCapture.hpp"

namespace {

TEST(Log, LevelsMapToAndroidPriorities) {
  struct Case {
    int level;
    LogPriority priority;
  } cases[] = {
      {0, LogPriority::ERROR},      {1, LogPriority::WARN},    {2, LogPriority::INFO},
      {3, LogPriority::DEBUG},      {4, LogPriority::VERBOSE}, {-1, LogPriority::VERBOSE},
      {1000, LogPriority::VERBOSE},
  };
  for (const Case& c : cases) {
    // Levels 0 to 4 run from ERROR to VERBOSE, and anything outside that range, negative or large,
    // falls to VERBOSE.
    EXPECT_EQ(Log::priorityOf(static_cast<LogLevel>(c.level)), c.priority) << "level " << c.level;
  }
}

TEST(Log, WritesTaggedLinesAtTheirPriority) {
  LogCapture capture;
  Log::i("Init ListImportantPoints");
  Log::e("%s", "lists can not be empty");
  // Level 7 is outside 0 to 4, so like -1 and 1000 above it logs at VERBOSE.
  Log::l(static_cast<LogLevel>(7), "value %d", 42);
  ASSERT_EQ(capture.captured().size(), 3u);
  EXPECT_EQ(capture.captured()[0].priority, LogPriority::INFO);
  EXPECT_EQ(capture.captured()[0].text, "Init ListImportantPoints");
  EXPECT_EQ(capture.captured()[0].tag, "com.razazozovu.view.TripDirections");
  EXPECT_EQ(capture.captured()[1].priority, LogPriority::ERROR);
  EXPECT_EQ(capture.captured()[1].text, "lists can not be empty");
  EXPECT_EQ(capture.captured()[2].priority, LogPriority::VERBOSE);
  EXPECT_EQ(capture.captured()[2].text, "value 42");
}

TEST(Log, OutsideTextIsNeverAFormat) {
  LogCapture capture;
  const std::string hostile = "%s%n%x 100% sure";
  // Passing the text as the argument of "%s" keeps its percent signs from being read as
  // conversions, so the entry equals the input exactly.
  Log::e("%s", hostile.c_str());
  ASSERT_EQ(capture.captured().size(), 1u);
  EXPECT_EQ(capture.captured()[0].text, hostile);
}

TEST(Log, DefaultChannelWritesOneLineToStandardError) {
  testing::internal::CaptureStderr();
  Log::l(LogLevel::WARN, "careful");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "W/com.razazozovu.view.TripDirections: careful\n");
}

}  // namespace
