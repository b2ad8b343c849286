/*
 * Compares two byte ranges from both ends to find the single span that covers their differences.
 * The forward scan fixes where the span starts, and the backward scan then takes that start as its
 * floor.
 */
#include "platform/render/buffer_update.h"

#include <algorithm>
#include <cstring>

namespace pa {
namespace {

constexpr std::size_t kBlock = 256;  // compared whole first, then byte by byte where they differ

// One past the last byte that differs, searching no lower than `floor`.
std::size_t lastDifference(const unsigned char* a, const unsigned char* b, std::size_t n,
                           std::size_t floor) {
  std::size_t end = n;
  // Requiring a whole block above the floor keeps `end - kBlock` from wrapping below zero.
  while (end >= floor + kBlock && std::memcmp(a + end - kBlock, b + end - kBlock, kBlock) == 0)
    end -= kBlock;
  while (end > floor && a[end - 1] == b[end - 1]) --end;
  return end;
}

}  // namespace

std::size_t firstDifference(const void* a, const void* b, std::size_t bytes) {
  const auto* x = static_cast<const unsigned char*>(a);
  const auto* y = static_cast<const unsigned char*>(b);
  std::size_t i = 0;
  while (i + kBlock <= bytes && std::memcmp(x + i, y + i, kBlock) == 0) i += kBlock;
  while (i < bytes && x[i] == y[i]) ++i;
  return i;
}

BufferUpdate planBufferUpdate(const void* held, std::size_t heldBytes, const void* next,
                              std::size_t nextBytes) {
  if (heldBytes != nextBytes) return {BufferUpdate::kWhole, 0, nextBytes};
  const auto* a = static_cast<const unsigned char*>(held);
  const auto* b = static_cast<const unsigned char*>(next);
  const std::size_t first = firstDifference(a, b, nextBytes);
  if (first == nextBytes) return {};
  // Byte `first` differs, so the search need go no lower and the count is at least 1: with bytes
  // 10 and 300 of 1000 differing, the end is 301 and the count 291.
  const std::size_t end = lastDifference(a, b, nextBytes, first + 1);
  return {BufferUpdate::kSpan, first, end - first};
}

}  // namespace pa
