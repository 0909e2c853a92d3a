// Scripted runs: a list of timed inputs for headless play, tests and bug reports.
//
// One command a line, after the number of the frame before which it applies (frames count from 1):
//   F tap X Y          press at (X, Y) before frame F, release before frame F + 1
//   F press X Y | F release X Y | F move X Y | F secondary X Y
//   F key back|escape|left|right|up|down|enter|A..Z
//   F type TEXT        type into the open text-entry dialog
//   F confirm | F cancel   answer the text-entry dialog
//   F clock +M | F clock -M | F clock YYYY-MM-DD HH:MM     move the clock (headless runs)
//   F pause            frame F is the application's pause frame; no frames run until "resume"
//   F resume           (the commands between pause and resume apply while suspended)
//   F network on|off
//   F screenshot FILE.png   after frame F
// Blank lines and lines starting with "#" are ignored.
#pragma once
#include <string>
#include <vector>

namespace qm {

class Game;

struct ScriptStep {
  long frame = 0;
  std::string command;
  std::vector<std::string> args;
};

struct Script {
  std::vector<ScriptStep> steps;
  /// Parses the text; on a bad line returns false with the line number and reason in `error`.
  bool parse(const std::string& text, std::string& error);
};

/// Runs `frames` frames of the game, applying the script and taking the screenshots.
/// Returns false with a message when a step cannot be applied.
bool run_script(Game& game, const Script& script, long frames, std::string& error);

}  // namespace qm
