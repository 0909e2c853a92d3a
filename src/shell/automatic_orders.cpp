// The statistics and gift-check orders, fire-and-forget on the game loop.
#include "shell/automatic_orders.hpp"

#include <cmath>

#include "core/game.hpp"
#include "creature/care.hpp"
#include "save/day_number.hpp"
#include "shell/achievements.hpp"
#include "shell/service_protocol.hpp"

namespace qm {

namespace {
// A gift check at most this often, in minutes.
constexpr double kPausaRegalos = 5;
}  // namespace

void actualizar_stats(Game& game) {
  Globals& g = game.g;
  if (!(g.cuenta.id_code > 0) || !game.device.network) return;
  const int grado = rango_rescatador(g).myrankg;
  const nlohmann::ordered_json campos = {
      {"rescuer_id", g.cuenta.id_code},   {"rescues", g.ficha.rescates},
      {"deaths", g.ficha.muertes},        {"bonus", g.ficha.recordCombo},
      {"maxRecord", g.progreso.maxRecord}, {"rank", grado},
  };
  g.ordenes.updateUserStats = static_cast<double>(enviar_orden(
      game, Orden::update_stats, campos,
      {parte_entera(g.cuenta.id_code), parte_entera(g.ficha.rescates), g.cuenta.sec_code}));
  g.ordenes.statsSent = fecha_hoy(game.clock());
}

void comprobar_regalos(Game& game) {
  Globals& g = game.g;
  if (!(g.config.VirnakEnabled > 0) || g.ordenes.enablingConnectionMKU != 1) return;
  const double ahora = ahora_minutos(game.clock());
  // Without sign: a clock set back makes a check due as well.
  if (std::abs(g.ordenes.giftSent - ahora) < kPausaRegalos || !game.device.network) return;
  g.ordenes.MKU_gif =
      static_cast<double>(enviar_orden(game, Orden::check_gifts, nlohmann::ordered_json::object(), {}));
  g.ordenes.giftSent = ahora;
}

bool es_orden_automatica(const OrdenesAutomaticas& o, std::int64_t request_id) {
  const double id = static_cast<double>(request_id);
  return id == o.updateUserStats || id == o.MKU_gif;
}

}  // namespace qm
