// The mission rooms' controller.
#include "dungeon/mission_controller.hpp"

#include <cmath>

#include "core/achievements.hpp"
#include "creature/care.hpp"
#include "data/room_names.hpp"
#include "data/run_screen_texts.hpp"
#include "dungeon/avatar.hpp"
#include "dungeon/run_handoffs.hpp"
#include "save/day_number.hpp"
#include "save/gamedata_file.hpp"
#include "shell/automatic_orders.hpp"
#include "shell/resizer.hpp"
#include "shell/sound.hpp"
#include "shell/themes.hpp"

namespace qm {

void CTRL_Misiones::on_create() {
  Globals& g = G();
  iniciar_run();
  itae = 0;
  // Zero until kTimerRecuento counts the enemies one step later, a step before kTimerPiso shows
  // the map.
  g.encuentro.porderrotar = 0;
  clean(game());
  play_music(game(), music::kMissions);
  carga_fondos_maz(g.capas, cifras(g.mision.mision_actual));
  // The scroll puts the avatar at a fixed screen place: with x = 240, desX is -108 and sx() gives
  // 132. The avatar must exist before this controller, or the old scroll stays.
  if (const M_Dungeon* a = engine().first<M_Dungeon>()) {
    g.vista_mapa.desX = 132 - a->x;
    g.vista_mapa.desY = engine().view_h() / 2.0 - 12 - a->y;
  }
  g.pantalla.ok = 1;
  set_timer(kTimerRecuento, 1);
  set_timer(kTimerPiso, 2);
  set_timer(kTimerSalida, 2);
  comprobar_regalos(game());
}

void CTRL_Misiones::on_timer(int n) {
  Globals& g = G();
  EstadoPantalla& p = g.pantalla;
  switch (n) {
    case kTimerPiso:
      g.vista_mapa.dun_visu = 1;
      listo = 1;
      mostfl = 1;
      clean(game());
      // On the first visit the map shown just above is hidden again and ok cleared while the
      // explanation is up. The flag is set first, so this happens once.
      if (g.tutorial.tutorial_misiones == 0) {
        g.tutorial.tutorial_misiones = 1;
        p.ok = 0;
        g.vista_mapa.dun_visu = 0;
        enlaces_run(game()).explicacion_mision.crear(engine());
      }
      break;
    case kTimerRecuento:
      g.encuentro.porderrotar = engine().count<Enemigo>();
      break;
    case kTimerSalida:
      itae = engine().exists<Puerta>() ? 1 : 0;
      break;
    case kTimerFinMision:
      // The mission is settled and saved before the change of room is asked for.
      g.vista_mapa.dun_visu = 1;
      p.importante = 0;
      actualizar(game(), 0);
      check_dungeon(game(), campos);
      guardar_datos(game());
      p.vista = p.avista;
      // The refuge opens the gate; this room takes no more presses.
      engine().goto_room(sala::kRefugio);
      break;
    case kTimerParpadeo:
      g.vista_mapa.vermd = g.vista_mapa.vermd == 1 ? 0 : 1;
      // Rearms itself every half second, rounded to whole steps: 15 at a room speed of 30, 13 at
      // 25. Only kTimerFinParpadeo ends the cycle.
      set_timer(kTimerParpadeo, static_cast<int>(std::lround(engine().room_speed() / 2.0)));
      break;
    case kTimerFinParpadeo:
      set_timer(kTimerParpadeo, 0);
      // The blink may be stopped in its hidden half, so the avatar is put back to shown.
      g.vista_mapa.vermd = 1;
      break;
    case kTimerTrasPausa:
      tras_pausa_sin_guardar();
      break;
    default:
      // Other timers go straight to RunController, past CTRL_Dungeon, so the daily floor's own
      // handling of them does not run in a mission.
      RunController::on_timer(n);
  }
}

void CTRL_Misiones::on_step() { paso_sin_guardar(); }

void CTRL_Misiones::on_draw_screen(engine::Canvas& c) {
  const Globals& g = G();
  const auto& t = data::run_screen_texts();
  if (!dibujar_marco(c, t.al_rescate)) return;
  const double m = g.mision.mision_actual;
  // The dragons are numbered from 1 again: mission 12 reads as dragon 1 and mission 20 as dragon
  // 9.
  if (m == 11)
    texto(c, 79, 8, tr(t.rescate_final));
  else if (m >= 12)
    texto(c, 79, 8, tr(t.dragon) + cifras(m - 11));
  else
    texto(c, 79, 8, tr(t.mision) + cifras(m));
  const double quedan = g.encuentro.porderrotar;
  // With an exit in the room the whole count is shown. Without one, the last enemy is the boss and
  // is not counted: 4 left reads as 3, and 1 or fewer gives the boss text.
  if (itae == 1)
    texto(c, 79, 28, tr(t.enemigos) + cifras(quedan));
  else if (quedan > 1)
    texto(c, 79, 28, tr(t.enemigos) + cifras(quedan - 1));
  else
    texto(c, 79, 28, tr(t.enemigos_jefe));
  dibujar_lados(c, enlaces_run(game()).menu_mision, [] {});
}

}  // namespace qm
