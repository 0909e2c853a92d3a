// The reply to the automatic gift check: new rescue-centre gifts become inbox messages.
#pragma once
#include <cstddef>

namespace platform {
struct HttpEvent;
}

namespace qm {

class Game;

/// Most new gifts one reply turns into messages; later checks bring the rest.
constexpr int kMaxRegalos = 100;
/// Bytes of a reply decoded or read in one frame, so a large reply never holds the loop.
constexpr std::size_t kRegalosPorFrame = 1 << 20;

/// Takes the gift check's reply in at once (any other reply is left alone). Returns how many gifts were taken.
int recibir_regalos(Game& game, const platform::HttpEvent& e);
/// Starts taking the reply in: a small one is done at once, a large one goes on a slice every frame
/// (avanzar_regalos). A newer reply replaces one under way, whose gifts it brings again.
void empezar_regalos(Game& game, const platform::HttpEvent& e);
/// One frame's slice of a reply under way; how many gifts it took (when it ended), else 0.
int avanzar_regalos(Game& game);

}  // namespace qm
