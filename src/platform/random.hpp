// The game's one random source: seedable, with the operations the rules use.
#pragma once
#include <cstdint>
#include <deque>
#include <span>
#include <utility>
#include <vector>

namespace platform {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { this->seed(seed); }
  virtual ~Random() = default;

  void seed(std::uint64_t s);
  /// Uniform in [0, 1). Every other operation is built on it.
  virtual double unit();

  /// Real in [0, n).
  double real(double n) { return unit() * n; }
  /// Real in [a, b).
  double real_range(double a, double b) { return a + unit() * (b - a); }
  /// Whole number in [0, n], each value equally likely.
  std::int64_t whole(std::int64_t n);
  /// Whole number in [a, b], each value equally likely (a and b may come in either order).
  std::int64_t range(std::int64_t a, std::int64_t b);

  template <class T>
  const T& choose(std::span<const T> items) {
    return items[static_cast<std::size_t>(whole(static_cast<std::int64_t>(items.size()) - 1))];
  }
  template <class T>
  T choose(std::initializer_list<T> items) {
    return *(items.begin() + whole(static_cast<std::int64_t>(items.size()) - 1));
  }
  template <class T>
  void shuffle(std::vector<T>& v) {
    for (std::size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[static_cast<std::size_t>(whole(i - 1))]);
  }

 private:
  std::uint64_t state_[4]{};
};

/// A source whose units are given one by one, for tests; past the script it falls back to the seeded stream.
class ScriptedRandom final : public Random {
 public:
  explicit ScriptedRandom(std::vector<double> units = {}, std::uint64_t seed = 1)
      : Random(seed), units_(units.begin(), units.end()) {}
  void push(double u) { units_.push_back(u); }
  double unit() override;
  std::size_t left() const { return units_.size(); }

 private:
  std::deque<double> units_;
};

}  // namespace platform
