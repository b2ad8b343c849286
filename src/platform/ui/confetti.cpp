#include "platform/ui/confetti.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <random>

#include "platform/scene/registry.h"
#include "platform/scene/scene_context.h"

namespace pa {
namespace {

constexpr float kGravity = -900;  // pixels per second squared
constexpr float kDrag = 0.9f;     // of the sideways speed kept after a second

// The design's accents: sun, coral, sky, leaf, violet.
constexpr Color kColors[] = {{1.0f, 0.78f, 0.24f, 1},
                             {0.96f, 0.45f, 0.42f, 1},
                             {0.29f, 0.62f, 0.92f, 1},
                             {0.38f, 0.76f, 0.45f, 1},
                             {0.62f, 0.47f, 0.86f, 1}};

}  // namespace

void Confetti::onStart() {
  burst();
}

void Confetti::burst() {
  // Each burst of each element throws differently, and the same on every run.
  std::mt19937 engine(0x5eedu + 7919u * bursts_++ + 104729u * objectRef().index);
  std::uniform_real_distribution<float> unit(0, 1);
  auto between = [&](float a, float b) { return a + (b - a) * unit(engine); };
  bits_.clear();
  age_ = 0;
  const int n = std::clamp(count, 0, 1000);
  for (int i = 0; i < n; ++i) {
    Bit b;
    const float aim = between(-1.1f, 1.1f);  // radians either side of straight up
    const float speed = between(350, 800);
    b.position = {between(-size.x, size.x) * 0.2f, between(-size.y, size.y) * 0.1f};
    b.velocity = {std::sin(aim) * speed, std::cos(aim) * speed};
    b.angle = between(0, 6.28f);
    b.spin = between(-9, 9);
    b.size = {between(8, 14), between(5, 9)};
    b.color = kColors[i % std::size(kColors)];
    bits_.push_back(b);
  }
}

void Confetti::onFrame() {
  if (bits_.empty()) return;
  const float dt = context().deltaTime();
  age_ += dt;
  if (age_ >= seconds) {
    bits_.clear();
    return;
  }
  const float keep = std::pow(kDrag, dt);
  for (Bit& b : bits_) {
    b.velocity = {b.velocity.x * keep, b.velocity.y + kGravity * dt};
    b.velocity.y = std::max(b.velocity.y, -260.0f);  // paper flutters down, it does not drop
    b.position = b.position + b.velocity * dt;
    b.angle += b.spin * dt;
  }
}

float Confetti::opacity() const {
  if (seconds <= 0) return 0;
  const float t = age_ / seconds;
  return t < 2.0f / 3 ? 1.0f : std::clamp((1 - t) * 3, 0.0f, 1.0f);
}

void registerConfetti(Registry& registry) {
  registry.add<Confetti>("Confetti")
      .field("anchor", &UiElement::anchor)
      .field("offset", &UiElement::offset)
      .field("size", &UiElement::size)
      .field("count", &Confetti::count)
      .field("seconds", &Confetti::seconds)
      .method("burst", &Confetti::burst);
}

}  // namespace pa
