// Time spans: a signed count of whole milliseconds, made from seconds and shown with a custom
// format ("mm':'ss" shows minutes and seconds of the span, zero-padded, with a literal colon).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pa {

class TimeSpan {
 public:
  // Seconds rounded to whole milliseconds, halves away from zero.
  static TimeSpan fromSeconds(double seconds);
  static TimeSpan fromMilliseconds(std::int64_t ms) { return TimeSpan(ms); }

  std::int64_t totalMilliseconds() const { return ms_; }
  // Components of the span's magnitude: days, hours 0-23, minutes 0-59, seconds 0-59, ms.
  std::int64_t days() const;
  int hours() const;
  int minutes() const;
  int seconds() const;
  int milliseconds() const;

  // Custom format: d..dddddddd, h/hh, m/mm, s/ss, f..fffffff, F..FFFFFFF; 'text' or "text" and
  // \c for literals. The sign is not shown (as with a custom format, a "-" literal may be
  // written). Throws std::invalid_argument for an unknown specifier.
  std::string format(std::string_view pattern) const;

 private:
  explicit TimeSpan(std::int64_t ms) : ms_(ms) {}
  std::int64_t ms_ = 0;
};

}  // namespace pa
