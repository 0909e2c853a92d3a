// The reward screen at a mission's end, Recompensas: the mission scored on its two requirements, the tier won
// granted, the completion recorded with the notices a first one unlocks, then the hand-over to the mission
// controller (its kTimerFinMision), which saves and goes home.
#pragma once
#include <string>

#include "engine/sprite.hpp"
#include "shell/templates.hpp"

namespace qm {

/// What a mission's end is scored on.
struct DatosPuntuacion {
  /// The room the mission ended in.
  std::string sala;
  /// The acting creature's element code, kind and level.
  std::string elemento;
  double tipo = 0;
  double nv = 1;
  double p_usadas = 0;
  double b_usados = 0;
  /// Whole minutes since the launch.
  double minutos = 0;
  double maxMascotas = 3;
  double totalFormas = 0;
  double final_mision_egg_got = 0;
  double final_mision_egg_got_ultimate = 0;
};

/// 0-3: the Silver requirement adds 2 and the Gold one 1; a room that ends no mission scores 0.
int puntuar_mision(const DatosPuntuacion& d);
/// The tier a score wins: 2 Silver (1), 3 Gold (2), anything else Normal (0).
int tier_ganado(int bonif);

class Recompensas final : public PlantillaAviso {
 public:
  static constexpr int kPremio = 0, kSinSitio = 1;
  /// The score and the tier won.
  int bonif = 0;
  int opcion = 0;
  /// The tier won: its id, kind (0 item, 1 coins, 2 egg) and amount.
  double recompensa = 0;
  int tipo_re = 0;
  double reco_cantidad = 0;
  /// 1 when the reward was granted, 0 when there was no room for it.
  int reward_success_state = 0;
  /// The item's name; the icon shown.
  std::string nombre;
  engine::SpriteId ico = engine::no_sprite;

  Recompensas() : PlantillaAviso(Cierre::Propio) {}
  void on_draw_screen(engine::Canvas& c) override;

 protected:
  /// Scores the mission and grants the tier won, before anything shows.
  void build() override;
  void handle_press() override;
  /// Records the completion and hands over.
  void close_own() override;

 private:
  void puntuar();
  void conceder();
};

}  // namespace qm
