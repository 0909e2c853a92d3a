// The refuge tick (meals, hatching, evolution, newly seen forms, the form-count achievements) and its run variant.
#pragma once
#include <array>

#include "creature/creature_record.hpp"
#include "save/album_file.hpp"
#include "save/message_store.hpp"

namespace qm {

class Game;

/// What the tick asks of the refuge's creature figures. The refuge implements it; this default has no figures,
/// so no egg shows whole and none starts to hatch.
class FigurasRefugio {
 public:
  virtual ~FigurasRefugio() = default;
  /// Slot m's figure shows the whole egg (not the breaking animation).
  virtual bool huevo_entero(int /*m*/) { return false; }
  /// Slot m's figure reloads its sprites on the next frame.
  virtual void recargar(int /*m*/) {}
  /// Starts the hatching figure for slot m (it breaks the egg, then stage 1 and the naming pad follow).
  virtual void iniciar_eclosion(int /*m*/) {}
  /// Slot m's figure shows the tomb, unless it already does.
  virtual void tumba(int /*m*/) {}
};

/// The fields the screen that runs the tick holds.
struct CamposTick {
  /// Each slot's kind rule number (evo_r); filled when the screen starts and when it rebuilds its figures.
  std::array<int, Refugio::max_slots> evo{};
  /// The screen's album copy, built and loaded when it starts.
  Album album;
  /// The highest hatched, living, unnamed slot, or -1.
  int problem = -1;
  /// Slots dead or at health 0.
  int c_muertos = 0;
  /// Told when a notice reaches the inbox.
  AvisosBuzon avisos;
};

/// Fills evo from the kinds of the live slots.
void llenar_evo(const Refugio& r, std::array<int, Refugio::max_slots>& evo);

/// The refuge tick.
void check(Game& game, CamposTick& c, FigurasRefugio& figuras);
/// The tick of a run: meals and evolution of hatched creatures, no figures, no hatching.
void check_dungeon(Game& game, CamposTick& c);

}  // namespace qm
