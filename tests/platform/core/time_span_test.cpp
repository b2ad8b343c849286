// Time spans: rounding seconds to milliseconds, components of negative spans, and the custom
// format with its literals and errors.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/core/time_span.h"

namespace pa {
namespace {

TEST(TimeSpan, FromSecondsRoundsHalvesAwayFromZero) {
  struct Case {
    double seconds;
    std::int64_t ms;
  };
  // The telling row is 0.0025 s: 2.5 ms must become 3, where rounding halves to even would give 2.
  // The last row's 1e18 ms still fits a signed 64-bit count, whose limit is about 9.22e18.
  const Case cases[] = {
      {0, 0},
      {0.0005, 1},
      {-0.0005, -1},
      {0.0004999, 0},
      {-0.0004999, 0},
      {0.0025, 3},
      {-0.0015, -2},
      {1.0015, 1002},
      {75.3, 75300},
      {59.9996, 60000},
      {3725, 3725000},
      {-0.02, -20},
      {-90061.001, -90061001},
      {1e15, 1'000'000'000'000'000'000},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TimeSpan::fromSeconds(c.seconds).totalMilliseconds(), c.ms) << c.seconds;
}

TEST(TimeSpan, FromSecondsRefusesWhatMillisecondsCannotHold) {
  // 1e17 s would be 1e20 ms, past the 64-bit limit. NaN compares false with any bound, so a plain
  // "too large or too small" check would let it through.
  for (double s : {std::nan(""), std::numeric_limits<double>::infinity(),
                   -std::numeric_limits<double>::infinity(), 1e17, -1e17})
    EXPECT_THROW(TimeSpan::fromSeconds(s), std::out_of_range) << s;
}

TEST(TimeSpan, ComponentsAreThoseOfTheMagnitude) {
  // 86400000 + 3600000 + 60000 + 1000 + 1 = 90061001, so each component is 1, and the negative
  // twin must give the same positive numbers.
  for (std::int64_t ms : {90061001, -90061001}) {
    const TimeSpan t = TimeSpan::fromMilliseconds(ms);
    EXPECT_EQ(t.days(), 1);
    EXPECT_EQ(t.hours(), 1);
    EXPECT_EQ(t.minutes(), 1);
    EXPECT_EQ(t.seconds(), 1);
    EXPECT_EQ(t.milliseconds(), 1);
  }
}

TEST(TimeSpan, FormatShowsComponentsAndLiterals) {
  struct Case {
    std::int64_t ms;
    const char* pattern;
    const char* text;
  };
  // Repeated f pads on the right, so 234 ms becomes 2340000, while F drops trailing zeros. The
  // lowest 64-bit value is here because its magnitude, 9223372036854775808, does not fit the
  // signed type and cannot be had by plain negation.
  const Case cases[] = {
      {75300, "mm':'ss", "01:15"},
      {3725000, "mm':'ss", "02:05"},  // minutes of the hour, not total minutes
      {3725000, R"(h\:mm\:ss)", "1:02:05"},
      {3725000, "hh\":\"mm", "01:02"},
      {-20, "mm':'ss", "00:00"},  // no sign
      {-61000, R"(\-m':'ss)", "-1:01"},
      {5000, "s", "5"},
      {5000, "ss", "05"},
      {300000, "m", "5"},
      {90061001, "d'.'hh':'mm':'ss'.'fff", "1.01:01:01.001"},
      {90061001, "ddd", "001"},
      {90061001, "dddddddd", "00000001"},
      {1234, "f", "2"},
      {1234, "ff", "23"},
      {1234, "fff", "234"},
      {1234, "fffffff", "2340000"},
      {1999, "ff", "99"},  // truncated, not rounded
      {1234, "FFFFFFF", "234"},
      {1120, "FFF", "12"},  // trailing zeros trimmed
      {1050, "FF", "05"},
      {1005, "ss'.'FF", "01."},  // an all-zero fraction shows nothing
      {0, "F", ""},
      {300000, "'it\\'s 'm", "it's 5"},
      {300000, "\"mm\"mm", "mm05"},
      {300000, "", ""},
      {std::numeric_limits<std::int64_t>::min(), "d'.'hh':'mm':'ss'.'fff",
       "106751991167.07:12:55.808"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TimeSpan::fromMilliseconds(c.ms).format(c.pattern), c.text)
        << c.ms << " " << c.pattern;
}

TEST(TimeSpan, SecondsShownAsMinutesAndSeconds) {
  struct Case {
    double seconds;
    const char* text;
  };
  // Rounding comes before the split into components: 59.9996 s is first 60000 ms and so shows
  // 01:00, not 00:59 or 00:60.
  for (const Case& c :
       {Case{75.3, "01:15"}, Case{59.9996, "01:00"}, Case{3725, "02:05"}, Case{-0.02, "00:00"}})
    EXPECT_EQ(TimeSpan::fromSeconds(c.seconds).format("mm':'ss"), c.text) << c.seconds;
}

TEST(TimeSpan, FormatRefusesUnknownSpecifiersAndOpenLiterals) {
  const TimeSpan t = TimeSpan::fromMilliseconds(75300);
  // The long runs are one letter past the longest accepted ones: two for h, m and s, eight for d,
  // seven for f and F. In 'open\' the backslash escapes the closing quote, so the literal stays
  // open.
  for (const char* pattern :
       {"mm:ss", "mm ss", "hhh", "mmm", "sss", "ddddddddd", "ffffffff", "FFFFFFFF", "M", "H", "S",
        "D", "%m", "'open", "\"open", "'open\\'", "mm\\"})
    EXPECT_THROW(t.format(pattern), std::invalid_argument) << pattern;
}

}  // namespace
}  // namespace pa
