// What the fuzz targets share: one headless game in a temporary save folder, and running an input with the hash
// checks in force and then with any hash taken.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/game.hpp"
#include "platform/http.hpp"
#include "save/secure_hash.hpp"

namespace fuzz {

/// The game every input of a run shares, started once (a new game in an empty folder, on a fixed clock).
qm::Game& game();
/// Puts the game back as it started: the records in memory and the save folder's files.
void reset();

/// The input as text.
inline std::string_view text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

/// The input as the body of a finished reply with HTTP status 200, under request id 7.
inline platform::HttpEvent reply(const std::uint8_t* data, std::size_t size) {
  platform::HttpEvent e;
  e.id = 7;
  e.status = platform::HttpEvent::Status::Finished;
  e.http_code = 200;
  e.body = std::string(text(data, size));
  return e;
}

/// Runs f twice: first as the game runs, then with every hash check passing, so the value checks behind a hash are
/// reached too. The game is put back after each run.
template <class F>
void both_ways(F&& f) {
  for (bool any : {false, true}) {
    qm::fuzz_any_hash = any;
    f();
    reset();
  }
  qm::fuzz_any_hash = false;
}

}  // namespace fuzz
