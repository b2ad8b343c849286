// Time spans: seconds rounded to milliseconds, and the custom format, in which every character
// is a specifier or a quoted or escaped literal (so a stray ':' is an error, not text).
#include "platform/core/time_span.h"

#include <cmath>
#include <stdexcept>

namespace pa {
namespace {

constexpr std::uint64_t kMsPerSecond = 1000;
constexpr std::uint64_t kMsPerMinute = 60 * kMsPerSecond;
constexpr std::uint64_t kMsPerHour = 60 * kMsPerMinute;
constexpr std::uint64_t kMsPerDay = 24 * kMsPerHour;
// Fraction specifiers count digits of a second down to 100 ns, as in the usual format.
constexpr int kMaxFractionDigits = 7;

// Unsigned, so that the most negative span has a magnitude too.
std::uint64_t magnitude(std::int64_t ms) {
  return ms < 0 ? 0 - static_cast<std::uint64_t>(ms) : static_cast<std::uint64_t>(ms);
}

void appendPadded(std::string& out, std::uint64_t value, std::size_t width) {
  const std::string digits = std::to_string(value);
  if (digits.size() < width) out.append(width - digits.size(), '0');
  out += digits;
}

[[noreturn]] void badPattern(std::string_view pattern, const std::string& why) {
  throw std::invalid_argument("time span format \"" + std::string(pattern) + "\": " + why);
}

std::uint64_t pow10(int n) {
  std::uint64_t p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

}  // namespace

TimeSpan TimeSpan::fromSeconds(double seconds) {
  const double ms = std::round(seconds * 1000.0);
  // -2^63 and 2^63 are exact doubles; the comparison also rejects NaN.
  if (!(ms >= -9223372036854775808.0 && ms < 9223372036854775808.0))
    throw std::out_of_range("TimeSpan::fromSeconds: " + std::to_string(seconds) +
                            " s does not fit in milliseconds");
  return TimeSpan(static_cast<std::int64_t>(ms));
}

std::int64_t TimeSpan::days() const {
  return static_cast<std::int64_t>(magnitude(ms_) / kMsPerDay);
}
int TimeSpan::hours() const {
  return static_cast<int>(magnitude(ms_) / kMsPerHour % 24);
}
int TimeSpan::minutes() const {
  return static_cast<int>(magnitude(ms_) / kMsPerMinute % 60);
}
int TimeSpan::seconds() const {
  return static_cast<int>(magnitude(ms_) / kMsPerSecond % 60);
}
int TimeSpan::milliseconds() const {
  return static_cast<int>(magnitude(ms_) % kMsPerSecond);
}

std::string TimeSpan::format(std::string_view pattern) const {
  std::string out;
  std::size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    if (c == '\'' || c == '"') {
      // Up to the matching quote; a backslash inside takes the next character as it is.
      std::size_t j = i + 1;
      for (;; ++j) {
        if (j >= pattern.size()) badPattern(pattern, "unterminated quote");
        if (pattern[j] == c) break;
        if (pattern[j] == '\\') {
          if (++j >= pattern.size()) badPattern(pattern, "unterminated quote");
        }
        out += pattern[j];
      }
      i = j + 1;
      continue;
    }
    if (c == '\\') {
      if (i + 1 >= pattern.size()) badPattern(pattern, "ends with a lone backslash");
      out += pattern[i + 1];
      i += 2;
      continue;
    }

    std::size_t n = 1;
    while (i + n < pattern.size() && pattern[i + n] == c) ++n;
    const auto tooMany = [&](std::size_t most) {
      if (n > most)
        badPattern(pattern, std::to_string(n) + " '" + c + "' in a row (at most " +
                                std::to_string(most) + ")");
    };
    switch (c) {
      case 'd':
        tooMany(8);
        appendPadded(out, static_cast<std::uint64_t>(days()), n);
        break;
      case 'h':
        tooMany(2);
        appendPadded(out, static_cast<std::uint64_t>(hours()), n);
        break;
      case 'm':
        tooMany(2);
        appendPadded(out, static_cast<std::uint64_t>(minutes()), n);
        break;
      case 's':
        tooMany(2);
        appendPadded(out, static_cast<std::uint64_t>(seconds()), n);
        break;
      case 'f':
      case 'F': {
        tooMany(kMaxFractionDigits);
        const std::uint64_t tenthsOfMicros =
            static_cast<std::uint64_t>(milliseconds()) * pow10(kMaxFractionDigits - 3);
        std::uint64_t digits = tenthsOfMicros / pow10(kMaxFractionDigits - static_cast<int>(n));
        std::size_t width = n;
        if (c == 'F') {
          while (width > 0 && digits % 10 == 0) {
            digits /= 10;
            --width;
          }
          if (width == 0) break;  // an all-zero fraction shows nothing
        }
        appendPadded(out, digits, width);
        break;
      }
      default:
        badPattern(pattern, std::string("unknown specifier '") + c + "' at " + std::to_string(i) +
                                " (quote or escape literal text)");
    }
    i += n;
  }
  return out;
}

}  // namespace pa
