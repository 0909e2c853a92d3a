// The prize egg and the rescue achievements.
#include "battle/run_rewards.hpp"

#include "core/game.hpp"
#include "data/achievement_tiers.hpp"
#include "shell/achievements.hpp"

namespace qm {

namespace {
// A prize egg waits in the incubator a little happier than one found on a floor.
constexpr double kFelicidadPremio = 55;
}  // namespace

ResultadoHuevo huevo_premio(Game& game, double tipo) {
  ParametrosHuevo p;
  p.tipo = tipo;
  p.maz_el = "MIS";
  p.maz_piso = 0;
  p.felicidad_incubadora = kFelicidadPremio;
  return anadir_huevo(game, p);
}

void logros_rescate(Game& game) {
  const double rescates = game.g.ficha.rescates;
  hvn_social_ios_update_achieve(game, data::kGrupoIosRescates, rescates);
  hvn_social_achieve_reached(game, data::kGrupoRescates, rescates);
}

}  // namespace qm
