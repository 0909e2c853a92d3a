// The tower's controller.
#include "dungeon/tower_controller.hpp"

#include <cmath>

#include "core/achievements.hpp"
#include "creature/care.hpp"
#include "data/room_names.hpp"
#include "data/run_screen_texts.hpp"
#include "dungeon/avatar.hpp"
#include "dungeon/run_handoffs.hpp"
#include "dungeon/tower_floor.hpp"
#include "platform/checked_number.hpp"
#include "save/day_number.hpp"
#include "shell/achievements.hpp"
#include "shell/automatic_orders.hpp"
#include "shell/themes.hpp"
#include "save/gamedata_file.hpp"
#include "shell/handoffs.hpp"
#include "shell/resizer.hpp"
#include "shell/sound.hpp"

namespace qm {

// 183 gives "03:03", and a negative count gives "00:00". Minutes are not limited to two digits:
// 6000 gives "100:00".
std::string tiempo_texto(int segundos) {
  auto dos = [](int v) {
    std::string s = std::to_string(v);
    if (v < 10) s.insert(s.begin(), '0');
    return s;
  };
  const int s = std::max(0, segundos);
  return dos(s / 60) + ":" + dos(s % 60);
}

// Rounded up, so that an odd room speed still gives a whole number of steps.
int CTRL_Tower::medio_segundo() const { return static_cast<int>(std::ceil(engine().room_speed() * 0.5)); }

void CTRL_Tower::escribir_tiempo() { str_restante = tiempo_texto(t_restante); }

void CTRL_Tower::on_create() {
  Globals& g = G();
  iniciar_run();
  g.vista_mapa.desX = 0;
  g.vista_mapa.desY = 0;
  t_restante = 0;
  escribir_tiempo();
  carga_fondos_maz(g.capas, "TOR");
  clean(game());
  g.encuentro.porderrotar = 0;
  play_music(game(), music::kTower);
  // The floor is built when this timer fires, not here; until then listo stays 0 and the loading
  // card is drawn.
  set_timer(kTimerPiso, 2);
  set_timer(kTimerParpadeo, medio_segundo());
  mosh = 1;
  g.pantalla.ok = 1;
  comprobar_regalos(game());
}

void CTRL_Tower::on_timer(int n) {
  Globals& g = G();
  switch (n) {
    case kTimerPiso: {
      // The order matters: new_tower sets the start that poner_avatar reads, and creates the
      // monsters that are counted below for the time limit.
      new_tower(game(), *this);
      poner_avatar();
      g.vista_mapa.dun_visu = 1;
      listo = 1;
      mostfl = 1;
      g.encuentro.porderrotar = engine().count<Enemigo>();
      t_restante = tiempo_torre(platform::to_int(g.progreso.piso_torre, 0, kPisoTorreHecha),
                                platform::to_int(g.encuentro.porderrotar));
      escribir_tiempo();
      set_timer(kTimerCuenta, engine().room_speed());
      set_timer(kTimerRecuento, 5);
      clean(game());
      break;
    }
    case kTimerRecuento:
      g.encuentro.porderrotar = engine().count<Enemigo>();
      // The stairs are opened only when a recount finds no monster. This timer is not set again
      // here, so whoever removes a monster has to run it.
      if (g.encuentro.porderrotar == 0)
        for (PuertaT* p : engine().all<PuertaT>()) p->enable = 1;
      break;
    case kTimerTrasPausa:
      tras_pausa_sin_guardar();
      break;
    case kTimerParpadeo:
      mosh = mosh == 1 ? 0 : 1;
      set_timer(kTimerParpadeo, medio_segundo());
      break;
    case kTimerCuenta:
      // Over for good once the floor is cleared or the creature sent home; still while paused or reading mail.
      if (enlaces_run(game()).torre_ok_piso.existe(engine()) || enlaces_run(game()).aviso_volver.existe(engine())) break;
      if (enlaces_run(game()).menu_torre.existe(engine()) || enlaces_shell(game()).buzon.existe(engine())) {
        // Looks again shortly without taking a second off, so no time is lost while the menu or
        // the mail is open.
        set_timer(kTimerCuenta, 2);
      } else if (t_restante > 0) {
        // At 1 second left this firing shows 00:00, and the next one, a second later, ends the
        // run.
        set_timer(kTimerCuenta, engine().room_speed());
        --t_restante;
        escribir_tiempo();
      } else {
        actualizar(game(), 0);
        // Saved before the room changes.
        guardar_datos(game());
        engine().goto_room(sala::kFinTiempo);
      }
      break;
    default:
      // The base class answers timer 11, which returns control after a dialog or menu closes.
      RunController::on_timer(n);
  }
}

void CTRL_Tower::on_step() { paso_sin_guardar(); }

void CTRL_Tower::on_draw_screen(engine::Canvas& c) {
  const Globals& g = G();
  const auto& t = data::run_screen_texts();
  if (!dibujar_marco(c, t.torre)) return;
  if (g.encuentro.porderrotar > 0)
    texto(c, 79, 8, tr(t.monstruos_torre) + cifras(g.encuentro.porderrotar));
  else if (mosh == 1)
    texto(c, 79, 8, tr(t.encuentra_salida));
  // Steady above 60 seconds; from 60 down the time blinks with mosh.
  if (t_restante > 60 || mosh == 1) texto(c, 79, 28, tr(t.tiempo) + str_restante);
  dibujar_lados(c, enlaces_run(game()).menu_torre, [&] {
    texto(c, 3, y - 10, tr(t.pi));
    texto(c, 17, y + 4, cifras(g.progreso.piso_torre), engine::HAlign::Center);
  });
}

}  // namespace qm
