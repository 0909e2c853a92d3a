// Building a hand-built mission room from its plan: walls, barriers, the exit, the avatar, the placed enemies
// and traps, then the mission controller.
#pragma once

namespace engine {
class Engine;
}
namespace qm::data {
struct SalaMision;
}

namespace qm {

/// Creates the room's map pieces and its controller (the bar and header are the room's own).
void poblar_mision(engine::Engine& e, const data::SalaMision& sala);

}  // namespace qm
