// The scripted driver.
#include "shell/script.hpp"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "core/game.hpp"
#include "platform/checked_number.hpp"

namespace qm {

namespace {

// Turns script text into timed steps and plays them against the game. Parsing checks the frame,
// command name and argument count of each line, then sorts the steps by frame; coordinates, key
// names and clock values are checked only when a step is applied. The run loop sends due releases,
// applies due steps, runs one frame and then saves that frame's screenshots. Errors travel back
// through one shared string, and the first one stops the run.
bool to_number(const std::string& s, double& out) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  // The whole string must be used up, so "12px" is refused instead of being read as 12.
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool key_of(const std::string& name, engine::KeyEvent& k) {
  static const std::pair<const char*, engine::Key> names[] = {
      {"back", engine::Key::Back},   {"escape", engine::Key::Escape}, {"left", engine::Key::Left},
      {"right", engine::Key::Right}, {"up", engine::Key::Up},         {"down", engine::Key::Down},
      {"enter", engine::Key::Enter}};
  for (auto& [n, key] : names)
    if (name == n) {
      k.key = key;
      return true;
    }
  // Only a single capital letter is a letter key; "a" is unknown.
  if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') {
    k.key = engine::Key::Letter;
    k.letter = name[0];
    return true;
  }
  return false;
}

}  // namespace

// Steps are appended to the list, and those read before a bad line stay in it when this returns
// false.
bool Script::parse(const std::string& text, std::string& error) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    std::istringstream words(line);
    ScriptStep step;
    std::string frame;
    words >> frame >> step.command;
    // The number must fill the whole word and be at least 1: "0", "-3" and "12a" are all refused.
    auto r = std::from_chars(frame.data(), frame.data() + frame.size(), step.frame);
    if (r.ec != std::errc() || r.ptr != frame.data() + frame.size() || step.frame < 1) {
      error = "script line " + std::to_string(number) + ": expected a frame number first";
      return false;
    }
    if (step.command == "type") {
      std::string rest;
      std::getline(words, rest);
      // Reading the command leaves the separating space in the stream. Just that one is removed,
      // so further leading spaces belong to the typed text, which may also be empty.
      if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
      step.args.push_back(rest);
    } else {
      std::string a;
      while (words >> a) step.args.push_back(a);
    }
    static const char* known[] = {"tap",     "press",  "release", "move",   "secondary", "key",
                                  "type",    "confirm", "cancel", "clock",  "pause",     "resume",
                                  "network", "screenshot"};
    if (std::none_of(std::begin(known), std::end(known), [&](const char* k) { return step.command == k; })) {
      error = "script line " + std::to_string(number) + ": unknown command \"" + step.command + "\"";
      return false;
    }
    // Writes the error itself, so callers only have to return false.
    auto need = [&](std::size_t n) {
      if (step.args.size() == n) return true;
      error = "script line " + std::to_string(number) + ": \"" + step.command + "\" takes " + std::to_string(n) +
              " argument(s)";
      return false;
    };
    const std::string& c = step.command;
    if ((c == "tap" || c == "press" || c == "release" || c == "move" || c == "secondary") && !need(2)) return false;
    if ((c == "key" || c == "network" || c == "screenshot") && !need(1)) return false;
    if ((c == "confirm" || c == "cancel" || c == "pause" || c == "resume") && !need(0)) return false;
    // A clock value may be one word or two (date and time), so only an empty list is wrong;
    // need(1) then fails and supplies the message.
    if (c == "clock" && step.args.empty()) return need(1);
    steps.push_back(std::move(step));
  }
  // The sort is stable, so commands for the same frame keep their written order, such as a press
  // followed by its release.
  std::stable_sort(steps.begin(), steps.end(), [](auto& a, auto& b) { return a.frame < b.frame; });
  return true;
}

namespace {

struct Runner {
  Game& game;
  std::string& error;
  std::vector<std::pair<long, std::string>> shots;
  // Releases owed by taps: the frame they are due and the position pressed.
  std::vector<std::pair<long, std::pair<double, double>>> releases;

  bool apply(const ScriptStep& s) {
    auto& eng = game.engine();
    // Indexing two arguments relies on parse having counted them for the pointer commands.
    auto xy = [&](double& x, double& y) {
      if (to_number(s.args[0], x) && to_number(s.args[1], y)) return true;
      error = "script: bad coordinates at frame " + std::to_string(s.frame);
      return false;
    };
    double x, y;
    const std::string& c = s.command;
    if (c == "tap") {
      if (!xy(x, y)) return false;
      eng.input_press(x, y);
      // A tap at frame 5 queues its release for frame 6, so the game runs one frame with the press
      // held.
      releases.push_back({s.frame + 1, {x, y}});
    } else if (c == "press") {
      if (!xy(x, y)) return false;
      eng.input_press(x, y);
    } else if (c == "release") {
      if (!xy(x, y)) return false;
      eng.input_release(x, y);
    } else if (c == "move") {
      if (!xy(x, y)) return false;
      eng.input_move(x, y);
    } else if (c == "secondary") {
      if (!xy(x, y)) return false;
      eng.input_secondary(x, y);
    } else if (c == "key") {
      engine::KeyEvent k;
      if (!key_of(s.args[0], k)) {
        error = "script: unknown key \"" + s.args[0] + "\"";
        return false;
      }
      eng.input_key(k);
    } else if (c == "type") {
      game.dialog.type(s.args[0]);
    } else if (c == "confirm") {
      game.dialog.confirm();
    } else if (c == "cancel") {
      game.dialog.cancel();
    } else if (c == "clock") {
      auto* mc = game.manual_clock();
      if (!mc) {
        error = "script: the clock moves only in headless runs";
        return false;
      }
      // Parsing split the value at blanks, so it is joined again with single spaces before being
      // read.
      std::string joined = s.args[0];
      for (std::size_t i = 1; i < s.args.size(); ++i) joined += " " + s.args[i];
      double minutes;
      // The number reader accepts a leading minus but not a plus, so only the plus is cut off:
      // "+1.5" advances 90 seconds and "-2" moves back 120.
      if ((joined[0] == '+' || joined[0] == '-') && to_number(joined.substr(joined[0] == '+' ? 1 : 0), minutes)) {
        mc->advance_seconds(platform::to_int64(minutes * 60));
      } else if (auto t = platform::Clock::parse(joined)) {
        mc->set_local(*t);
      } else {
        error = "script: bad clock value \"" + joined + "\"";
        return false;
      }
    } else if (c == "pause") {
      eng.request_pause();
    } else if (c == "resume") {
      eng.resume();
    } else if (c == "network") {
      // Every word other than "on" switches the network off.
      game.device.network = s.args[0] == "on";
    } else if (c == "screenshot") {
      shots.push_back({s.frame, s.args[0]});
    }
    return true;
  }
};

}  // namespace

bool run_script(Game& game, const Script& script, long frames, std::string& error) {
  Runner run{game, error, {}, {}};
  std::size_t next = 0;
  const auto& steps = script.steps;
  for (long f = 1; f <= frames && !game.engine().ended(); ++f) {
    // Due releases go out before this frame's steps, so with taps at frames 5 and 6 the first is
    // released before the second is pressed.
    for (auto it = run.releases.begin(); it != run.releases.end();) {
      if (it->first <= f) {
        game.engine().input_release(it->second.first, it->second.second);
        it = run.releases.erase(it);
      } else {
        ++it;
      }
    }
    // A pause makes this frame the pause frame; what follows it applies once the game is suspended.
    while (next < steps.size() && steps[next].frame <= f) {
      // Read before the step is applied, because the call below moves next on.
      const bool pausing = steps[next].command == "pause";
      if (!run.apply(steps[next++])) return false;
      if (pausing) break;
    }
    game.frame();
    // While suspended, the script goes on (clock moves, then resume) without frames.
    while (game.engine().suspended() && next < steps.size())
      if (!run.apply(steps[next++])) return false;
    for (auto& [at, file] : run.shots)
      if (at == f && !game.canvas().save_png(file)) {
        error = "script: cannot write " + file;
        return false;
      }
    // No steps are left that could resume the game, so the run ends here and still counts as a
    // success.
    if (game.engine().suspended()) break;
  }
  return true;
}

}  // namespace qm
