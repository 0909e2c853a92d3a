// The refuge controller: entry, carousel, care tick, notices, pause and resume.
#include "shell/refuge_controller.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "creature/care.hpp"
#include "creature/elements.hpp"
#include "creature/species.hpp"
#include "data/leaderboards.hpp"
#include "data/room_names.hpp"
#include "engine/engine.hpp"
#include "platform/checked_number.hpp"
#include "shell/achievements.hpp"
#include "shell/automatic_orders.hpp"
#include "save/album_file.hpp"
#include "save/backups.hpp"
#include "save/day_number.hpp"
#include "save/gamedata_file.hpp"
#include "save/incubator_file.hpp"
#include "shell/creature_figures.hpp"
#include "shell/day_change.hpp"
#include "shell/new_egg.hpp"
#include "shell/refuge_notices.hpp"
#include "shell/resizer.hpp"
#include "shell/signals.hpp"
#include "shell/sound.hpp"

namespace qm {

namespace {

// This tick alone takes 100 / 0.008 = 12,500 runs to bring a creature from 0 to the cap; at one
// run every 5 seconds that is about 17.4 hours in the refuge.
constexpr double kTopeCansancio = 100;
constexpr double kCansancioTick = 0.008;

// Timers count steps, so a delay in seconds is scaled by the room speed: 2 seconds at 60 steps a
// second give 120.
int segundos(const engine::Engine& e, double s) { return static_cast<int>(std::lround(s * e.room_speed())); }

}  // namespace

// Figures are kept by instance id and looked up on every use. An index out of range, or a slot
// with no living figure, gives null, so each caller tests the result.
Mascota* CTRL_Mascotas::figura(int i) const {
  if (i < 0 || i >= Refugio::max_slots) return nullptr;
  return engine().find_as<Mascota>(masc[static_cast<std::size_t>(i)]);
}

// Figures stand 288 apart and the viewed one belongs at x 144. With `vista` at 2 slot 0 belongs at
// -432, which puts slot 2 at -432 + 576 = 144.
double CTRL_Mascotas::lugar_cero() const { return 144 - 288.0 * pantalla().vista; }

// ---- Entry

void CTRL_Mascotas::on_create() {
  Globals& g = G();
  EstadoPantalla& p = g.pantalla;
  EstadoRefugio& e = g.refugio_estado;
  Refugio& r = g.refugio;
  masc.fill(engine::noone);
  depth = -10;

  // Whatever led here left the gate closed behind its last press; the refuge opens it (the input of the frame
  // that changed rooms is over). A creature left unnamed closes it again below.
  p.ok = 1;
  p.bloqueo_t = 0;
  // A value above -1 is read further down as the slot that waits for a name, so the entry starts
  // from "none".
  campos.problem = -1;
  a_muerto = 0;
  // The next daily-dungeon start resumes the floor kept in its files.
  g.jornada.FloorRemember = 1;
  g.jornada.FloorGeneration = 0;

  hvn_social_account_login(game());

  nqlang_ = platform::to_int(g.config.qlang);
  campos.c_muertos = 0;
  g.encuentro.batalla = 0;
  anim_frot = 1;

  campos.avisos = avisos_buzon(game());
  Archivos arch = archivos(game());
  // `iniciado_sesion` lives in the globals and outlasts this controller, so the block runs on one
  // entry only. `inicia_` remembers that for the backup at the end of the entry.
  if (e.iniciado_sesion == 0) {
    engine().create<FX_Tra>(0, 0);
    e.iniciado_sesion = 1;
    inicia_ = 1;
    ContextoBuzon cb{arch, g.buzon, g.ficha.IDR, game().clock(), campos.avisos};
    cargar_tareas_init(cb, tareas);
  }

  g.bono.bonus_at = g.bono.bonus_def = g.bono.bonus_vel = 0;
  g.mision.b_usados = 0;
  g.mision.p_usadas = 0;
  g.mision.inicio_mision = ahora_minutos(game().clock());
  e.rascando = 0;
  e.ya_lotengo = 1;

  construir_bbdd(campos.album, g.guardado);
  cargar_bbdd(arch, campos.album);

  p.sel = engine::noone;

  // The adventure tracks stop whatever the sound settings.
  for (int t : {music::kDungeon, music::kMissions, music::kTower, music::kBattle}) game().audio().stop(t);
  if (p.iniciado == 1) clean(game());
  p.iniciado = 1;
  play_music(game(), music::kRefuge);

  // A view of -1, left by a notice that hid the refuge, or one past the last creature falls back
  // to slot 0.
  if (p.vista < 0 || p.vista > r.mascotas - 1) {
    p.vista = 0;
    p.avista = 0;
  }

  // This must come before the carousel is built, or the new egg would have no figure.
  if (r.mascotas == 0) empezar_de_nuevo();

  // The figures must exist before check(), which is handed this controller to reach them.
  construir_carrusel();

  p.bloqueo_t = 0;
  a_muerto = actualizar(game(), 1).a_muerto;
  // The figures were built before this update, so a death found by it has them built again one
  // step later.
  if (a_muerto == 1) set_timer(kTimerCarrusel, 1);

  hv = std::round(engine().view_h() / 2.0) + 116;
  check(game(), campos, *this);

  // Keeps the highest level reached by each kind. `tipo` comes from the creature's record and is
  // used as an index, so it is tested against the table's range first.
  for (int i = 0; i < std::min(r.mascotas, Refugio::max_slots); ++i) {
    const FichaMascota& m = r.slot[static_cast<std::size_t>(i)];
    const int k = platform::to_int(m.tipo);
    if (k >= 0 && k < monstruos && m.nivel > g.ficha.maxiEvo[static_cast<std::size_t>(k)])
      g.ficha.maxiEvo[static_cast<std::size_t>(k)] = m.nivel;
  }

  guardar_datos(game());
  guardar_huevos(arch, g.huevera, g.ficha.IDR);

  // The gate stays closed for the 2 seconds before the figure's naming timer runs out, so the
  // carousel can't move meanwhile.
  if (campos.problem > -1) {
    p.ok = 0;
    if (Mascota* f = figura(campos.problem)) f->set_timer(Mascota::kTimerNombre, segundos(engine(), 2));
  }

  set_timer(kTimerCuidado, segundos(engine(), 5));
  cima = hv - 224;
  touch = 0;
  touch_x = touch_y = 0;
  signo_x = signo_y = 0;
  entran = 0;
  a = 0;
  set_timer(kTimerParpadeo, 10);

  for (int i = 0; i < std::min(r.mascotas, Refugio::max_slots); ++i) {
    FichaMascota& m = r.slot[static_cast<std::size_t>(i)];
    if (m.HP < 1) m.HP = m.maxHP;
  }

  // The backup is written on a new day or on the first entry since start-up; an ordinary return
  // from another room skips it.
  restart = comprobar_dia(game(), 1);
  if (restart == 1 || inicia_ == 1) guardar_bk(game());

  if (g.ordenes.statsSent != fecha_hoy(game().clock())) actualizar_stats(game());
  if (g.ordenes.enablingConnectionMKU == 0 && g.tutorial.new_tutorial_morvel > 2) g.ordenes.enablingConnectionMKU = 1;
  comprobar_regalos(game());

  engine().create<SocialChecker>(0, 0);
  adapt_leaderboards(game(), campos.album);

  const RangoRescatador rr = rango_rescatador(g);
  rango = rr.rango;
  myrankg = rr.myrankg;
  // The rank is posted only when it beats the stored best, while the count of forms below is
  // posted on every entry.
  if (g.ficha.bestRanked < myrankg) {
    g.ficha.bestRanked = myrankg;
    hvn_social_post_score(game(), data::kMarcadorRango, g.ficha.bestRanked);
  }
  hvn_social_post_score(game(), data::kMarcadorFormas, g.guardado.totalFormas);
}

// No creature is left: a new egg and the starting inventory.
void CTRL_Mascotas::empezar_de_nuevo() {
  Globals& g = G();
  ParametrosHuevo h;
  h.tipo = tipo_huevo_inicial(game().random());
  h.solo = true;
  h.cansancio = 20;
  anadir_huevo(game(), h);
  Mochila& mo = g.mochila;
  // The whole bag is cleared first, so nothing of the earlier game stays in it. `n_objetos` must
  // agree with the places filled here, 0 to 2.
  mo = Mochila{};
  mo.ranura[0] = {2, 1};
  mo.ranura[1] = {1, 3};
  mo.ranura[2] = {0, 8};
  mo.ranura[3] = {};
  mo.n_objetos = 3;
  g.ficha.monedero = 10000;
  g.refugio.mascotas = 1;
}

// ---- The carousel

void CTRL_Mascotas::construir_carrusel() {
  Globals& g = G();
  EstadoPantalla& p = g.pantalla;
  // A naming pad or a breaking egg that was due on an old figure carries over to the new one, so the gate that
  // the hatching closed opens again.
  std::map<int, int> nombre_pendiente;
  std::map<int, bool> rompiendo;
  // What is pending is gathered by slot number before the figures go, since they hold it
  // themselves and their ids die with them.
  for (Mascota* f : engine().all<Mascota>()) {
    if (f->timer(Mascota::kTimerNombre) >= 0) nombre_pendiente[f->id_mascota] = f->timer(Mascota::kTimerNombre);
    if (f->rompiendo()) rompiendo[f->id_mascota] = true;
    f->destroy();
  }
  for (NuevaMascota* n : engine().all<NuevaMascota>()) {
    if (auto* f = engine().find_as<Mascota>(n->ob)) rompiendo[f->id_mascota] = true;
    n->destroy();
  }
  masc.fill(engine::noone);
  // on_step compares these two copies with the refuge on every step; left stale, they would have
  // the carousel rebuilt each time.
  carrusel_mascotas = g.refugio.mascotas;
  carrusel_salidas = g.refugio.salidas;
  int c = p.vista > -1 ? p.vista : p.avista;
  if (c < 0) c = 0;
  const double y = std::round(engine().view_h() / 2.0);
  const Refugio& r = g.refugio;
  llenar_evo(r, campos.evo);
  for (int i = 0; i < std::min(r.mascotas, Refugio::max_slots); ++i) {
    const auto si = static_cast<std::size_t>(i);
    // The viewed slot lands at 144 and the others 288 apart on both sides: with `c` at 1, slots 0,
    // 1 and 2 stand at -144, 144 and 432.
    Mascota& f = engine().create<Mascota>(144 + (i - c) * 288.0, y);
    f.id_mascota = i;
    masc[si] = f.id();
    const FichaEspecie& e = datos_especie(platform::to_int(r.slot[si].tipo));
    nom[si] = e.nombre_r;
    tip_m[si] = get_type(e.tipo_r, nqlang_);
    // The naming pad keeps the wait it had left, but at least 1 step, so that a timer caught at 0
    // still runs on the new figure.
    if (auto it = nombre_pendiente.find(i); it != nombre_pendiente.end()) f.set_timer(Mascota::kTimerNombre, std::max(1, it->second));
    if (rompiendo.count(i)) engine().create<NuevaMascota>(0, 0).ob = f.id();
  }
}

// Puts each figure straight at its final place for the current view, with no slide. If a slide is
// running, its next step finds slot 0 in place and opens the gate.
void CTRL_Mascotas::colocar_figuras() {
  const int v = pantalla().vista;
  for (int i = 0; i < Refugio::max_slots; ++i)
    if (Mascota* f = figura(i)) f->x = 144 - 288.0 * v + 288.0 * i;
}

void CTRL_Mascotas::mover_figuras(double d) {
  for (int i = 0; i < Refugio::max_slots; ++i)
    if (Mascota* f = figura(i)) f->x += d;
}

void CTRL_Mascotas::quitar_corazones() { engine().destroy_all<Corazon>(); }

bool CTRL_Mascotas::deslizando() const {
  const Mascota* f0 = figura(0);
  return f0 && f0->x != lugar_cero() && (timer(kTimerCarruselSiguiente) >= 0 || timer(kTimerCarruselAnterior) >= 0);
}

// One step of a slide. The caller has already changed `vista`, so lugar_cero() is the destination.
// Going from slot 0 to 1, slot 0 must travel from 144 to -144: ten steps of 27 reach -126, the
// eleventh overshoots to -153 and all figures are pushed back by 9. The call after that finds it
// in place and opens the gate. Positions are whole numbers here, so the equality test is exact.
void CTRL_Mascotas::deslizar(int n) {
  EstadoPantalla& p = pantalla();
  Mascota* f0 = figura(0);
  const double lugar = lugar_cero();
  if (!f0 || f0->x == lugar) {
    p.ok = 1;
    return;
  }
  set_timer(n, 2);
  double& rf = G().refugio_estado.factor_rf;
  if (n == kTimerCarruselSiguiente) {
    mover_figuras(-27);
    if (f0->x < lugar) {
      rf = lugar - f0->x;
      mover_figuras(rf);
    }
  } else {
    mover_figuras(27);
    if (f0->x > lugar) {
      rf = f0->x - lugar;
      mover_figuras(-rf);
    }
  }
}

// Opening goes 0, 24, 48, 72, one step every 2 frames, and closing goes back the same way. The
// gate opens on the call after the last move, so the panel takes no press while it slides.
void CTRL_Mascotas::deslizar_panel(int n) {
  double& d = G().pantalla.desplazamiento;
  if (n == kTimerPanelAbre) {
    if (d < 72) {
      d += 24;
      set_timer(kTimerPanelAbre, 2);
    } else {
      d = 72;
      pantalla().ok = 1;
    }
  } else {
    if (d > 0) {
      d -= 24;
      set_timer(kTimerPanelCierra, 2);
    } else {
      d = 0;
      pantalla().ok = 1;
    }
  }
}

// ---- What the refuge tick asks of the figures

bool CTRL_Mascotas::huevo_entero(int m) {
  const Mascota* f = figura(m);
  return f && f->huevo_entero();
}

void CTRL_Mascotas::recargar(int m) {
  if (Mascota* f = figura(m)) f->recargar();
}

// The breaking egg is tied to its figure by id, which is why construir_carrusel has to create it
// again for the new figure.
void CTRL_Mascotas::iniciar_eclosion(int m) {
  if (Mascota* f = figura(m)) engine().create<NuevaMascota>(0, 0).ob = f->id();
}

void CTRL_Mascotas::tumba(int m) {
  if (Mascota* f = figura(m)) f->tumba();
}

// ---- Timers

void CTRL_Mascotas::on_timer(int n) {
  switch (n) {
    case kTimerCarruselSiguiente:
    case kTimerCarruselAnterior:
      deslizar(n);
      break;
    case kTimerParpadeo:
      a = 1 - a;
      set_timer(kTimerParpadeo, 10);
      break;
    case kTimerDiaTrasPausa:
      tras_pausa_dia();
      break;
    case kTimerCuidadoTrasPausa:
      tras_pausa_cuidado();
      break;
    case kTimerFrotar:
      anim_frot = 1;
      break;
    // The gate and `importante` were already taken when cola_avisos set this timer. With `vista`
    // at -1 the controller draws nothing and ignores touches, and `avista` at 0 centres any
    // rebuilt carousel on slot 0.
    case kTimerTodosMuertos: {
      EstadoPantalla& p = pantalla();
      p.ok = 0;
      abrir_aviso_tos_m(game());
      p.avista = 0;
      p.vista = -1;
      break;
    }
    case kTimerPanelAbre:
    case kTimerPanelCierra:
      deslizar_panel(n);
      break;
    case kTimerCarrusel:
      construir_carrusel();
      break;
    case kTimerCuidado:
      set_timer(kTimerCuidado, segundos(engine(), 5));
      tick_cuidado();
      break;
    default:
      break;
  }
}

void CTRL_Mascotas::tick_cuidado() {
  Refugio& r = G().refugio;
  for (int i = 0; i < std::min(r.mascotas, Refugio::max_slots); ++i) {
    FichaMascota& m = r.slot[static_cast<std::size_t>(i)];
    // The cap is applied on each addition, so a creature already at 100 stays there.
    m.cansancio = std::min(kTopeCansancio, m.cansancio + kCansancioTick);
  }
  check(game(), campos, *this);
}

// ---- Pause and resume

void CTRL_Mascotas::pausa() {
  // The creatures are brought up to date before the save, so the file holds their state at the
  // moment of the pause. The work due on return is left to the two one-step timers.
  if (pantalla().bloqueo_t == 0) {
    actualizar(game(), 0);
    guardar_datos(game());
    set_timer(kTimerCuidadoTrasPausa, 1);
    set_timer(kTimerDiaTrasPausa, 1);
    notificar(game());
  } else {
    // A frozen game is neither aged nor saved.
    game().audio().stop_all();
    engine().goto_room(sala::kCongelada);
  }
}

void CTRL_Mascotas::tras_pausa_dia() {
  Game& gm = game();
  // Unlike the entry, the resume hands comprobar_dia the sending of the stats as a callback.
  restart = comprobar_dia(gm, 0, [&gm] { actualizar_stats(gm); });
  if (restart == 1) guardar_bk(gm);
}

void CTRL_Mascotas::tras_pausa_cuidado() {
  Globals& g = G();
  a_muerto = 0;
  a_muerto = actualizar(game(), 1).a_muerto;
  if (a_muerto == 1) set_timer(kTimerCarrusel, 1);
  check(game(), campos, *this);
  // When the stats have not gone out today, the day's records are put back to 0 before they are
  // sent, so that yesterday's are not counted as today's.
  if (g.ordenes.statsSent != fecha_hoy(game().clock())) {
    g.ficha.todayRecordCombo = 0;
    g.jornada.todayRecordPiso = 0;
    actualizar_stats(game());
  }
  comprobar_regalos(game());
  hvn_social_account_login(game());
}

// ---- Notices

void CTRL_Mascotas::cola_avisos() {
  Globals& g = G();
  EstadoPantalla& p = g.pantalla;
  // One notice at a time: nothing opens while the gate is closed, while an important notice is up
  // or while the view is hidden. The order of the tests below is the order of precedence; a notice
  // passed over is tested again on a later step.
  if (p.ok != 1 || p.importante != 0 || p.vista <= -1) return;
  if (g.control.aviso_datos_danados == 1) {
    abrir_aviso_datos_danados(game());
  } else if (g.ficha.aviso_seguro == 1) {
    // The test for more than 0 creatures keeps an empty refuge, where 0 dead equals 0 creatures,
    // from counting as all dead. Closing the gate and setting `importante` stops this branch from
    // starting its 3-second wait again on the next step.
    abrir_aviso_seguro(game());
  } else if (g.refugio.mascotas > 0 && campos.c_muertos == g.refugio.mascotas) {
    p.ok = 0;
    p.importante = 1;
    set_timer(kTimerTodosMuertos, segundos(engine(), 3));
  }
}

void CTRL_Mascotas::on_step() {
  if (engine().paused()) {
    pausa();
    return;
  }
  // Whatever moved a creature into or out of a slot (a panel, the online screen, an item), the figures follow.
  const Refugio& r = G().refugio;
  // The count alone is not enough: one creature leaving and another arriving between two steps
  // leaves it equal, but the removals have moved.
  if (r.mascotas != carrusel_mascotas || r.salidas != carrusel_salidas) construir_carrusel();
  cola_avisos();
}

}  // namespace qm
