// The daily dungeon's controller and its secret-floor curtain.
#include "dungeon/dungeon_controller.hpp"

#include <cmath>

#include "creature/care.hpp"
#include "creature/elements.hpp"
#include "data/achievement_ids.hpp"
#include "data/achievement_tiers.hpp"
#include "data/leaderboards.hpp"
#include "data/run_screen_texts.hpp"
#include "dungeon/avatar.hpp"
#include "dungeon/daily_floor.hpp"
#include "dungeon/floor_resume.hpp"
#include "dungeon/map_drawing.hpp"
#include "dungeon/map_pieces.hpp"
#include "dungeon/run_handoffs.hpp"
#include "save/day_number.hpp"
#include "save/dungeon_day_files.hpp"
#include "save/gamedata_file.hpp"
#include "shell/achievements.hpp"
#include "shell/automatic_orders.hpp"
#include "shell/day_change.hpp"
#include "shell/resizer.hpp"
#include "shell/sound.hpp"
#include "shell/themes.hpp"
#include "shell/ui.hpp"

namespace qm {

// Runs a visit to the daily dungeon as a chain of timers. Creation resets the floor's counts and
// the map view, shuts input and arms kTimerPiso, whose handler makes or resumes the floor, places
// the avatar and saves. An ordinary floor then opens input and the map, unless the first-visit
// explanation takes over; a secret floor leaves that to AvisoSP, which shows the map when its
// curtain reopens and arms kTimerReanudar on the run controller. A pause seen in on_step saves and
// arms kTimerTrasPausa, which brings the creatures up to date on the return. Drawing follows the
// listo, img_show and dun_visu flags set along the way.
void CTRL_Dungeon::on_create() {
  Globals& g = G();
  EstadoPiso& ep = g.estado_piso;
  ep.enPisoS = 0;
  // Starting from zero matters for a generated floor; a resumed one gets its saved counts from
  // dungeon_load.
  ep.mon_creadas = ep.ene_creados = ep.obj_creados = ep.hue_creados = 0;
  ep.legendSeek = 0;
  if (g.tutorial.new_tutorial_morvel == 2) g.tutorial.new_tutorial_morvel = 3;
  floorEvent_ = 0;
  iniciar_run();
  // Input stays closed while the floor is made.
  g.pantalla.ok = 0;
  g.vista_mapa.desX = 0;
  g.vista_mapa.desY = 0;
  // A floor number below 1 is raised to 1, higher ones stand.
  g.jornada.piso = std::max(1.0, g.jornada.piso);
  clean(game());
  g.jornada.dun_tipo = elemento_dia(g.mundo.semilla, game().clock().local());
  sp_el = get_element(g.jornada.dun_tipo);
  carga_fondos_maz(g.capas, g.jornada.dun_tipo);
  comprobar_regalos(game());
  set_timer(kTimerPiso, 3);
}

void CTRL_Dungeon::on_timer(int n) {
  if (n == kTimerPiso)
    piso_listo();
  else if (n == kTimerTrasPausa)
    tras_pausa();
  else
    RunController::on_timer(n);
}

void CTRL_Dungeon::piso_listo() {
  Globals& g = G();
  JornadaMazmorra& j = g.jornada;
  EstadoPantalla& p = g.pantalla;
  Game& gm = game();
  // Read once at the start, so the stamp written below is the day the work began, even if midnight
  // passes while the floor is generated.
  const double hoy = fecha_hoy(gm.clock());

  comprobar_dia_mazmorra(gm);
  const bool hay_archivos = gm.save.exists(kDungeonMapFile) && gm.save.exists(kDungeonDataFile);
  // new_dungeon reports through aceptable_dungeon: a floor that leaves it at 0 is discarded and
  // another is made.
  auto generar = [&] {
    do new_dungeon(gm, *this);
    while (aceptable_dungeon == 0);
  };
  // Both files must exist and the two flags must allow it before the saved floor is tried.
  if (!hay_archivos || j.FloorRemember == 0 || j.FloorGeneration == 1) {
    generar();
    // The first floor generated in a day counts as 1. With record_hoy 0 and maxRecord 0 both
    // become 1 and the game data is written; with maxRecord 7 only record_hoy changes.
    if (j.record_hoy == 0) j.record_hoy = 1;
    if (j.record_hoy > g.progreso.maxRecord) {
      g.progreso.maxRecord = j.record_hoy;
      guardar_datos(gm);
    }
    guardar_piso(gm);
  } else if (dungeon_load(gm, *this) == 0) {
    // The files exist but were refused. This path leaves the records alone, and the guardar_piso
    // further down does the saving.
    generar();
  }

  listo = 1;
  poner_avatar();
  clean(gm);

  if (g.estado_piso.enPisoS == 0) {
    p.ok = 1;
    g.vista_mapa.dun_visu = 1;
    mostfl = 1;
    play_music(gm, music::kDungeon);
    // On the first visit, input and the map are shut again right after being opened, so the
    // explanation stands alone.
    if (g.tutorial.tutorial_dungeon == 0) {
      g.tutorial.tutorial_dungeon = 1;
      p.ok = 0;
      g.vista_mapa.dun_visu = 0;
      enlaces_run(game()).explicacion_mazmorra.crear(engine());
    }
  } else {
    engine().create<AvisoSP>(0, 0);
    hvn_social_achieve(gm, data::kLogroPisoSecreto);
    hvn_social_achieve_ios(gm, data::kLogroPisoSecreto, 100);
  }

  // The game data is written after actualizar, so the file includes what that update changed.
  j.lastf = hoy;
  guardar_piso(gm);
  actualizar(gm, 1);
  guardar_datos(gm);

  floorEvent_ = fila_legendaria(j.piso, g.progreso.misiones_c, g.progreso.legend) >= 0 ? 1 : 0;

  // Each tier reached is sent again on every entry, not just the newest one: if the thresholds
  // were 5, 10 and 20, floor 12 would send the first two.
  for (const auto& e : data::achievement_groups()[data::kGrupoPiso].escalones)
    if (j.piso >= e.umbral) hvn_social_achieve(gm, e.indice);
  hvn_social_ios_update_achieve(gm, data::kGrupoIosPiso, j.piso);
  // A score goes out only when the floor beats today's best, so entering the same floor again
  // posts nothing.
  if (j.piso > j.todayRecordPiso) {
    hvn_social_post_score(gm, data::kMarcadorPiso, j.piso);
    j.todayRecordPiso = j.piso;
  }
}

void CTRL_Dungeon::on_user(int n) {
  if (n != kEventoFinBatalla) return;
  actualizar(game(), 0);
  check_dungeon(game(), campos);
}

void CTRL_Dungeon::on_step() {
  // Ordinary frames end here. On a pause, the save follows the update and the evolution check so
  // that it holds their results.
  if (!engine().paused()) return;
  actualizar(game(), 0);
  check_dungeon(game(), campos);
  guardar_datos(game());
  set_timer(kTimerTrasPausa, 1);
  notificar(game());
}

void CTRL_Dungeon::paso_sin_guardar() {
  if (!engine().paused()) return;
  set_timer(kTimerTrasPausa, 1);
  notificar(game());
}

void CTRL_Dungeon::tras_pausa_sin_guardar() {
  actualizar(game(), 1);
  check_dungeon(game(), campos);
  prueba_apto(false);
  if (G().ordenes.statsSent != fecha_hoy(game().clock())) actualizar_stats(game());
  hvn_social_account_login(game());
}

void CTRL_Dungeon::tras_pausa() {
  Globals& g = G();
  actualizar(game(), 1);
  check_dungeon(game(), campos);
  prueba_apto(true);
  if (g.ordenes.statsSent != fecha_hoy(game().clock())) {
    actualizar_stats(game());
    // Cleared only after actualizar_stats has run, so that call still sees the previous values.
    g.ficha.todayRecordCombo = 0;
    g.jornada.todayRecordPiso = 0;
  }
  hvn_social_account_login(game());
}

// ---- Drawing

void CTRL_Dungeon::on_draw(engine::Canvas& c) {
  // The floor's tiles under the walls, moving with the map; a floor's frame draws them with its walls.
  const Border* marco = engine().first<Border>();
  // The joints are translucent lines, so drawing them here as well as in the frame would darken
  // them.
  if (marco && marco->active()) return;
  if (listo == 1 && G().vista_mapa.dun_visu == 1) dibujar_losas(c, G().vista_mapa.desX, G().vista_mapa.desY);
}

void CTRL_Dungeon::dibujar_placas(engine::Canvas& c) const {
  const double h = engine().view_h();
  // The header band, the side columns and the bar's strip, so the texts read over the map.
  dibujar_placa(c, 0, 0, c.width(), 47);
  if (img_show == 1) {
    dibujar_placa(c, 254, y - 14, 287, y + 196);
    // The left plate's height follows what stands on it. With two hands the element icon sits at y
    // + 88, so the plate reaches y + 116; otherwise the lower icon sits at y + 38 and y + 66 is
    // enough.
    if (batalla_visible())
      dibujar_placa(c, 0, y - 14, 33, y + 170);
    else if (columna_izquierda())
      dibujar_placa(c, 0, y - 14, 33, y + (G().config.qcontrol == 1 ? 116 : 66));
  }
  dibujar_placa(c, 0, h - 48, c.width(), h);
}

void CTRL_Dungeon::dibujar_cabecera(engine::Canvas& c) const {
  const Globals& g = G();
  auto icono = [&](const char* nombre, double cx, double cy) {
    c.sprite(engine::sprite(nombre), 0, cx - 8, cy - 8, 0.5, 0.5);
  };
  icono("icon_map", 55, 14);
  icono("icon_gift", 55, 34);
  icono("icon_coin", 120, 14);
  icono("icon_egg", 120, 34);
  texto(c, 79, 8, cifras(g.jornada.piso));
  texto(c, 79, 28, cifras(g.aventura.regalos));
  texto(c, 144, 8, cifras(g.aventura.mon_ac));
  texto(c, 144, 28, cifras(g.aventura.hue_ac));
}

void CTRL_Dungeon::on_draw_screen(engine::Canvas& c) {
  const Globals& g = G();
  if (listo == 0) {
    dibujar_placa(c, 0, 0, c.width(), 47);
    dibujar_cabecera(c);
    dibujar_carga(c, data::run_screen_texts().al_rescate);
    return;
  }
  dibujar_placas(c);
  if (mostfl == 1) dibujar_pad(c);
  dibujar_cabecera(c);
  if (img_show != 1) return;
  // The left side is free for the day's element only when no battle figures were drawn there.
  if (!dibujar_enemigo(c)) {
    const bool dos_manos = g.config.qcontrol == 1;
    const double ey = dos_manos ? y + 88 : y;
    c.sprite(engine::sprite("element"), sp_el, 4, ey);
    const double my = dos_manos ? y : y + 38;
    // The item picture wins over the star when both apply. A secret floor withholds it even with
    // uses left.
    if (g.aventura.tarjSenUsos > 0 && g.estado_piso.enPisoS == 0)
      c.sprite(engine::sprite("item_96"), 0, 4, my, 0.75, 0.75);
    else if (floorEvent_ == 1)
      c.sprite(engine::sprite("icon_star"), 0, 4, my, 0.75, 0.75);
  }
  dibujar_criatura(c, gauge_alto(enlaces_run(game()).menu_mazmorra));
}

// ---- The secret-floor curtain

void AvisoSP::on_create() {
  depth = -9000;
  play_FX(game(), sfx::kCurtain);
  des = 5;
  mitad = std::round(engine().view_h() / 2.0);
  set_timer(kTimerCierra, 2);
}

// The curtain advances by re-arming its own timers. Closing takes 16 steps, from 5 to 21, at 2
// ticks each; it then stays shut for 2 + 60 ticks, and opening counts back down to 5.
void AvisoSP::on_timer(int n) {
  if (n == kTimerCierra) {
    if (++des < 21)
      set_timer(kTimerCierra, 2);
    else
      set_timer(kTimerEspera, 2);
  } else if (n == kTimerEspera) {
    set_timer(kTimerAbre, 60);
  } else if (n == kTimerAbre) {
    if (--des > 5) {
      set_timer(kTimerAbre, 2);
      return;
    }
    G().vista_mapa.dun_visu = 1;
    // Without a run controller, only the map and the music come back.
    if (auto* run = engine().first<RunController>()) run->set_timer(RunController::kTimerReanudar, 2);
    pantalla().importante = 0;
    play_music(game(), music::kDungeon);
    destroy();
  }
}

void AvisoSP::on_draw_screen(engine::Canvas& c) {
  // Four pieces, three times a 48 × 60 picture, two from above and two from below.
  const double arriba = mitad - 288 + 6 * des, abajo = mitad + 144 - 6 * des;
  // Each piece is 180 high, so at step 21 the upper pair ends at mitad - 162 + 180 = mitad + 18,
  // exactly where the lower pair begins. At step 5 a gap runs from mitad - 78 to mitad + 114.
  for (double px : {0.0, 144.0}) {
    dibujar_telon(c, px, arriba, 144, 180);
    dibujar_telon(c, px, abajo, 144, 180);
  }
  if (des == 21) {
    c.set_font(engine::Font::font2);
    c.set_halign(engine::HAlign::Center);
    c.set_colour(engine::white);
    c.set_alpha(1);
    c.text(144, mitad - 6, data::run_screen_texts().piso_secreto.in(G().config.qlang), -1, 240);
    c.set_colour(engine::black);
    c.set_halign(engine::HAlign::Left);
  }
}

}  // namespace qm
