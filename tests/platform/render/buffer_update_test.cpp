// What a retained GPU buffer must be sent: nothing for the same data, the span from the first
// to the last changed byte for data of the same size, all of it for another size.
#include "platform/render/buffer_update.h"

#include <gtest/gtest.h>

#include <vector>

namespace pa {
namespace {

TEST(BufferUpdate, SendsOnlyWhatChanged) {
  const std::vector<unsigned char> held(2000, 7);
  struct Case {
    const char* what;
    std::vector<std::pair<std::size_t, unsigned char>> changes;  // byte, new value
    std::size_t size;
    BufferUpdate::Kind kind;
    std::size_t first, count;
  };
  const Case cases[] = {
      {"the same data", {}, 2000, BufferUpdate::kNone, 0, 0},
      {"one byte in the middle", {{1000, 1}}, 2000, BufferUpdate::kSpan, 1000, 1},
      {"the first and the last byte", {{0, 1}, {1999, 1}}, 2000, BufferUpdate::kSpan, 0, 2000},
      {"a piece's vertices near the end",
       {{1700, 1}, {1801, 2}},
       2000,
       BufferUpdate::kSpan,
       1700,
       102},
      {"across a block's edge", {{255, 1}, {256, 1}}, 2000, BufferUpdate::kSpan, 255, 2},
      {"more data", {}, 2100, BufferUpdate::kWhole, 0, 2100},
      {"nothing any more", {}, 0, BufferUpdate::kWhole, 0, 0},
  };
  for (const Case& c : cases) {
    std::vector<unsigned char> next(c.size, 7);
    for (auto [at, value] : c.changes) next[at] = value;
    const BufferUpdate u = planBufferUpdate(held.data(), held.size(), next.data(), next.size());
    EXPECT_EQ(u.kind, c.kind) << c.what;
    if (c.kind == BufferUpdate::kNone) continue;
    EXPECT_EQ(u.first, c.first) << c.what;
    EXPECT_EQ(u.count, c.count) << c.what;
  }
  EXPECT_EQ(planBufferUpdate(nullptr, 0, nullptr, 0).kind, BufferUpdate::kNone) << "empty";
}

}  // namespace
}  // namespace pa
