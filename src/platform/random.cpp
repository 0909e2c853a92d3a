// xoshiro256** seeded by splitmix64: the same stream on every machine for a seed.
#include "platform/random.hpp"

#include <cmath>

namespace platform {

namespace {
// Advances x through the reference, so the four calls in seed fill the state with successive
// outputs from one seed.
std::uint64_t splitmix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::seed(std::uint64_t s) {
  for (auto& w : state_) w = splitmix(s);
}

double Random::unit() {
  const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = rotl(state_[3], 45);
  // Keeps the top 53 bits, which a double holds exactly; the largest result is 1 - 2^-53, so 1 is
  // never reached.
  return static_cast<double>(result >> 11) * 0x1.0p-53;
}

std::int64_t Random::whole(std::int64_t n) {
  if (n <= 0) return 0;
  auto v = static_cast<std::int64_t>(std::floor(unit() * static_cast<double>(n + 1)));
  // Catches a product that reaches n + 1, through rounding for a huge n or a scripted unit of 1.0:
  // n = 5 gives 6, returned as 5.
  return v > n ? n : v;
}

std::int64_t Random::range(std::int64_t a, std::int64_t b) {
  if (b < a) std::swap(a, b);
  return a + whole(b - a);
}

double ScriptedRandom::unit() {
  if (units_.empty()) return Random::unit();
  double u = units_.front();
  units_.pop_front();
  return u;
}

}  // namespace platform
