// Command line: a window by default, or a scripted headless run.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "core/game.hpp"
#include "shell/script.hpp"
#include "wiring.hpp"

namespace {

// Turns the command line into GameOptions and a list of timed script steps, then runs the game in
// a window or headless. Options are read in one pass; the script file is opened only after that,
// so its steps can join the screenshots asked for on the command line. A bad command line or
// script ends with 2 before any game is built, a failed run with 1, and a window run with whatever
// run_window returns.
void usage() {
  std::puts(
      "usage: quillmora [options]\n"
      "  --headless                 run without a window (with --frames)\n"
      "  --frames N                 frames to run headless (default 600)\n"
      "  --script FILE              timed inputs for a headless run\n"
      "  --screenshot FRAME:FILE    save FILE (PNG) after frame FRAME; may repeat\n"
      "  --save-dir DIR             the save folder\n"
      "  --external-dir DIR         the external-storage folder (backups)\n"
      "  --clock \"YYYY-MM-DD HH:MM\" start the clock at a local time\n"
      "  --seed N                   random seed\n"
      "  --os android|ios|windows   the system to behave as (default android)\n"
      "  --lang es|en               the device language (default: from the locale)\n"
      "  --display WxH              the display (or window) size in pixels\n"
      "  --salts FILE               replace the built-in keys and hosts from a JSON file\n"
      "  --offline                  start with no network");
}

// Moves the caller's index onto the value, so the option loop steps past it. The next argument is
// taken whatever it looks like: after --script, even --offline would be read as the file name.
bool take(int& i, int argc, char** argv, std::string& out) {
  if (i + 1 >= argc) {
    std::fprintf(stderr, "quillmora: %s needs a value\n", argv[i]);
    return false;
  }
  out = argv[++i];
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  qm::GameOptions o;
  o.montaje = qm::montaje();
  long frames = 600;
  std::string script_file;
  qm::Script script;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i], v;
    if (a == "--help" || a == "-h") {
      usage();
      return 0;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--offline") {
      o.network = false;
    } else if (a == "--frames") {
      if (!take(i, argc, argv, v)) return 2;
      // Text that does not start with a number reads as 0, which the check below turns away
      // together with negative counts.
      frames = std::strtol(v.c_str(), nullptr, 10);
      if (frames <= 0) {
        std::fprintf(stderr, "quillmora: --frames needs a positive number\n");
        return 2;
      }
    } else if (a == "--script") {
      if (!take(i, argc, argv, script_file)) return 2;
    } else if (a == "--screenshot") {
      if (!take(i, argc, argv, v)) return 2;
      auto colon = v.find(':');
      // The first colon splits the value, so the file name may hold further ones: 120:a.png gives
      // frame 120 and a.png. Without a colon the frame becomes 0 and is refused, as is an empty
      // file name, since 120: has its colon at 3 and a size of 4.
      long at = colon == std::string::npos ? 0 : std::strtol(v.substr(0, colon).c_str(), nullptr, 10);
      if (at <= 0 || colon + 1 >= v.size()) {
        std::fprintf(stderr, "quillmora: --screenshot takes FRAME:FILE.png\n");
        return 2;
      }
      // A screenshot is an ordinary script step, run by the same code as the steps of a script
      // file.
      script.steps.push_back({at, "screenshot", {v.substr(colon + 1)}});
    } else if (a == "--save-dir") {
      if (!take(i, argc, argv, v)) return 2;
      o.save_dir = v;
    } else if (a == "--external-dir") {
      if (!take(i, argc, argv, v)) return 2;
      o.external_dir = v;
    } else if (a == "--clock") {
      if (!take(i, argc, argv, v)) return 2;
      o.clock = platform::Clock::parse(v);
      if (!o.clock) {
        std::fprintf(stderr, "quillmora: --clock takes \"YYYY-MM-DD HH:MM\"\n");
        return 2;
      }
    } else if (a == "--seed") {
      if (!take(i, argc, argv, v)) return 2;
      o.seed = std::strtoull(v.c_str(), nullptr, 10);
    } else if (a == "--os") {
      if (!take(i, argc, argv, v)) return 2;
      if (v == "android") o.os = platform::Os::Android;
      else if (v == "ios") o.os = platform::Os::iOS;
      else if (v == "windows") o.os = platform::Os::Windows;
      else {
        std::fprintf(stderr, "quillmora: --os takes android, ios or windows\n");
        return 2;
      }
    } else if (a == "--lang") {
      if (!take(i, argc, argv, v)) return 2;
      o.lang = v;
    } else if (a == "--display") {
      if (!take(i, argc, argv, v)) return 2;
      // Both numbers must be read: 1280x720 yields 2, while 1280 alone yields 1 and is refused.
      if (std::sscanf(v.c_str(), "%dx%d", &o.display_w, &o.display_h) != 2 || o.display_w <= 0 ||
          o.display_h <= 0) {
        std::fprintf(stderr, "quillmora: --display takes WxH\n");
        return 2;
      }
    } else if (a == "--salts") {
      if (!take(i, argc, argv, v)) return 2;
      o.salts_file = v;
    } else {
      std::fprintf(stderr, "quillmora: unknown option %s (see --help)\n", a.c_str());
      return 2;
    }
  }

  if (!script_file.empty()) {
    std::ifstream in(script_file);
    if (!in) {
      std::fprintf(stderr, "quillmora: cannot read %s\n", script_file.c_str());
      return 2;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    qm::Script parsed;
    std::string error;
    if (!parsed.parse(ss.str(), error)) {
      std::fprintf(stderr, "quillmora: %s\n", error.c_str());
      return 2;
    }
    for (auto& s : parsed.steps) script.steps.push_back(s);
    // The sort is stable, so steps of the same frame keep their order: screenshots from the
    // command line first, then the file's steps as written.
    std::stable_sort(script.steps.begin(), script.steps.end(), [](auto& x, auto& y) { return x.frame < y.frame; });
  }
  // Checked after the merge, so steps from either option are caught.
  if (!o.headless && !script.steps.empty()) {
    std::fprintf(stderr, "quillmora: --script and --screenshot need --headless\n");
    return 2;
  }

  // The game is built inside the try, so an exception while starting up is reported and ends with
  // 1 just like one during the run.
  try {
    qm::Game game(o);
    if (!o.headless) return game.run_window();
    std::string error;
    if (!qm::run_script(game, script, frames, error)) {
      std::fprintf(stderr, "quillmora: %s\n", error.c_str());
      return 1;
    }
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "quillmora: %s\n", e.what());
    return 1;
  }
}
