// The battle screen: set-up, the opening curtain, the rounds, the outcome pages, the closing and the hand-back.
#include "battle/battle.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/run_dialogs.hpp"
#include "core/achievements.hpp"
#include "creature/care.hpp"
#include "creature/elements.hpp"
#include "creature/evolution.hpp"
#include "creature/levels.hpp"
#include "creature/species.hpp"
#include "creature/sprites.hpp"
#include "data/battle_texts.hpp"
#include "data/leaderboards.hpp"
#include "data/room_names.hpp"
#include "dungeon/map_hooks.hpp"
#include "dungeon/tower_controller.hpp"
#include "engine/engine.hpp"
#include "platform/checked_number.hpp"
#include "platform/save_area.hpp"
#include "save/dungeon_day_files.hpp"
#include "save/gamedata_file.hpp"
#include "save/secure_hash.hpp"
#include "shell/achievements.hpp"
#include "shell/day_change.hpp"
#include "shell/prewarm.hpp"
#include "shell/resizer.hpp"
#include "shell/run_room.hpp"
#include "shell/sound.hpp"
#include "shell/templates.hpp"
#include "shell/ui.hpp"

namespace qm {

namespace {

// Runs one battle as a state machine: paso names the current page, timers move it on, and presses
// count only while the shared gate pantalla().ok is 1. A round goes from the choice to the combo
// bar, then to one strike by each fighter, the faster first, and back to the choice through
// fin_ronda. A strike is a separate Ataque object that takes off the HP when its animation ends,
// so each turn begins by checking whether the fighter about to strike still stands. Victory and
// flight leave through cierre and salir; defeat leaves for the refuge.
const data::TextosBatalla& T() { return data::textos_batalla(); }

// The room runs at this rate from the closed opening curtain until cierre puts back the rate kept
// in prspd, so the waits in between are counted in frames of this rate.
constexpr int kVelocidadBatalla = 40;
constexpr double kAnimacion = 0.05075;
constexpr double kAnimacionEfecto = 0.15;

// Where the fighters stand; the strike effects are centred on the middle line, over their bodies.
constexpr double kXEnemigo = 85;
constexpr double kXCriatura = 210;

// The result indexes the table of enemy functions in on_create with no further check, so it has to
// stay within 0 and kTiposEnemigo - 1.
int tipo_valido(int tipo) { return std::clamp(tipo, 0, data::kTiposEnemigo - 1); }

// Both limits are needed: the count of creatures says which slots are filled, and max_slots bounds
// the array. ficha() clamps its index and would quietly pick another slot for a bad one.
bool criatura_en_juego(const Globals& g) {
  const int a = g.pantalla.avista;
  return a >= 0 && a < g.refugio.mascotas && a < Refugio::max_slots;
}

// The element line of a strike: plain, strong or weak.
int linea_por_bonus(double kbonus) { return kbonus > 1 ? 1 : kbonus < 1 ? 2 : 0; }

// A negative element falls back to 0. Element 3 in size 1 gives battle_fx_3_1.
engine::SpriteId sprite_efecto(int elemento, int tamano) {
  return engine::sprite("battle_fx_" + std::to_string(std::max(0, elemento)) + "_" + std::to_string(tamano));
}

}  // namespace

// Returns null when a battle is already on or the creature on view is not a valid slot, so callers
// must test the result. The level nv is ignored in the dungeon, where on_create works it out from
// the creature's level and the floor.
Batalla* iniciar_batalla(Game& game, int tipo, double nv) {
  Globals& g = game.g;
  if (g.encuentro.batalla != 0 || !criatura_en_juego(g)) return nullptr;
  // The encounter fields are filled before the object is created because on_create reads them.
  // This flag blocks a second battle until cierre clears it.
  g.encuentro.batalla = 1;
  g.encuentro.idx_ene = tipo_valido(tipo);
  if (!game.engine().room_is(sala::kMazmorra)) g.encuentro.idx_enen = nv;
  Batalla& b = game.engine().create<Batalla>(0, 0);
  play_FX(game, sfx::kHit);
  return &b;
}

// ---- Set-up

FichaMascota& Batalla::ficha() const {
  // The clamp makes the reference valid for whatever avista holds: -1 gives slot 0.
  const int a = std::clamp(pantalla().avista, 0, Refugio::max_slots - 1);
  return G().refugio.slot[static_cast<std::size_t>(a)];
}

// May be null, so each use here tests it first.
RunController* Batalla::controlador() const { return engine().first<RunController>(); }

void Batalla::on_create() {
  Game& game = this->game();
  Globals& g = G();
  platform::Random& rnd = game.random();
  depth = -500;
  sala_ = sala_batalla(engine().room());
  Luchadores::Enemigo& ene = luchadores.enemigo;
  Luchadores::Criatura& cri = luchadores.criatura;

  // Fills the table of enemy functions, which must be done before one of them is called further
  // down.
  carga_enemigos(enemy);

  if (sala_ == SalaBatalla::mazmorra) {
    pause_music(game, music::kDungeon);
    play_music(game, music::kBattle);
  } else if (sala_ == SalaBatalla::mision) {
    pause_music(game, music::kMissions);
    // The last enemy left in a mission gets the tower's theme instead of the common battle one.
    play_music(game, g.encuentro.porderrotar <= 1 ? music::kTower : music::kBattle);
  }

  nqlang_ = platform::to_int(g.config.qlang);
  mitad = std::round(engine().view_h() / 2.0);
  // The panels, buttons and press areas are all placed from hv, so what is drawn and what can be
  // pressed move together with the height of the view.
  hv = mitad + 54;
  paso = kCortina;
  cantd = 0;
  tolisto = 0;
  dibujaya = 0;
  set_timer(kTimerCortinaAperturaCierra, 1);
  set_timer(kTimerParpadeo, 5);

  resultado.cvivas = 0;
  for (int i = 0; i < g.refugio.mascotas && i < Refugio::max_slots; ++i) {
    const FichaMascota& o = g.refugio.slot[static_cast<std::size_t>(i)];
    // Counts the others able to share the EXP. Keep this test equal to the one in victoria, or
    // linea could announce a split that was not made.
    if (i != pantalla().avista && o.muerto == 0 && o.salud > 0 && o.nivel > -1) ++resultado.cvivas;
  }

  FichaMascota& m = ficha();
  // At level 100 there is no EXP left to gain, so the EXP bar is not drawn.
  resultado.ver_exper = m.nv < 100 ? 1 : 0;

  const FichaEspecie& especie = datos_especie(platform::to_int(m.tipo));
  cri.maxlevels = std::max(1, regla_evolucion(especie.evo_r).evo_max);
  cri.tipo_mas = especie.b_tipo;
  cri.index_mas = get_element(cri.tipo_mas);
  sp = carga(platform::to_int(m.nivel), platform::to_int(m.tipo)).sp;

  const int kind = tipo_valido(g.encuentro.idx_ene);
  // The enemy function gets this battle and sets its e_ fields, so the type, the EXP base and the
  // sprite are read only after this call.
  enemy[static_cast<std::size_t>(kind)](*this);
  tipon = e_tipn;
  ene.tipob = e_tipo;
  ene.index_ene = get_element(ene.tipob);

  ene.nv = sala_ == SalaBatalla::mazmorra ? nivel_enemigo_mazmorra(m.nv, g.jornada.piso, rnd) : g.encuentro.idx_enen;
  // A level below 1 is raised to 1 before the figures and the EXP are worked out from it.
  ene.nv = std::max(1.0, ene.nv);

  const bool dragon = g.mision.mision_actual > 11;
  const FigurasEnemigo f = figuras_enemigo(*this, ene.nv, sala_, dragon, rnd);
  ene.veloc = f.veloc;
  ene.at = f.at;
  ene.def = f.def;
  ene.hp = f.hp;
  ene.ene_etapa = f.ene_etapa;
  // Kept apart because hp falls during the fight, while the HP bar needs the starting value as its
  // full length.
  ene.maxhp = ene.hp;

  resultado.n_exp = exp_enemigo(e_exp, ene.nv, ene.ene_etapa, m.nv, sala_, g.equipo.capa);
  barra.combo = 1;
  // The figures and the EXP keep the level found; the fight and the HUD use at most 100.
  ene.nv = std::min(ene.nv, 100.0);
  resultado.expebasica = exp_basica(m.nv);

  if (RunController* run = controlador()) run->mostfl = 0;
  // Has to come after the enemy's HP, defence and type and the creature's maxlevels, since
  // golpe_simple reads them.
  ronda.factor_win = factor_un_golpe(ene.hp, golpe_simple());

  // The curtain and the battle know each other by id: the curtain reads cantd from the battle, and
  // the battle destroys the curtain when it ends.
  auto& cortina = engine().create<CortinaBatalla>(0, 0);
  cortina.batalla = id();
  cortina_ = cortina.id();

  // What the battle shows is painted while the curtain closes over the map: its background, the fighters, the bars
  // and both fighters' strikes in every size.
  std::vector<engine::SpriteId> fotos{g.capas.sp_bg_batalla.sp, e_sp, sp};
  for (const char* n : {"battle_hp_bar", "battle_hp_fill", "battle_bar", "battle_bar_segment", "battle_bar_marker",
                        "battle_exp_bar", "battle_exp_segment", "element"})
    fotos.push_back(engine::sprite(n));
  for (int tamano = 0; tamano < 3; ++tamano) {
    fotos.push_back(sprite_efecto(cri.index_mas, tamano));
    fotos.push_back(sprite_efecto(ene.index_ene, tamano));
  }
  engine().canvas().prewarm(fotos);
}

void Batalla::on_destroy() { engine().destroy(cortina_); }

// The creature's strike with a combo factor of 1, used to work out the figure shown on the choice
// page. Its inputs mirror those of turno_criatura except for M, so a change to one belongs in the
// other too.
double Batalla::golpe_simple() const {
  const FichaMascota& m = ficha();
  const Luchadores::Enemigo& ene = luchadores.enemigo;
  const Luchadores::Criatura& cri = luchadores.criatura;
  const BonoVitamina& b = G().bono;
  GolpeCriatura golpe;
  golpe.E = bonus(cri.tipo_mas, ene.tipob);
  golpe.M = 1;
  golpe.L = m.nv;
  golpe.S = m.nivel;
  golpe.maxlevels = cri.maxlevels;
  // bonus_at is the number of rounds the vitamin still lasts and bonus_atc its factor; with no
  // rounds left the factor is 1.
  golpe.v = b.bonus_at > 0 ? b.bonus_atc : 1;
  golpe.A = m.ataque;
  golpe.def = ene.def;
  return dano_criatura_real(golpe);
}

// ---- Timers

void Batalla::on_timer(int n) {
  // A timer fires once, so those that repeat, such as the blink and the bar, set themselves again.
  switch (n) {
    case kTimerSalir: salir(); break;
    case kTimerAbrirVentana: abrir_ventana(); break;
    case kTimerParpadeo:
      ver = 1 - ver;
      set_timer(kTimerParpadeo, 10);
      break;
    case kTimerTurnoEnemigo: turno_enemigo(); break;
    case kTimerFinCarga: fin_carga(); break;
    case kTimerPasoBarra: paso_barra(); break;
    case kTimerTurnoCriatura: turno_criatura(); break;
    case kTimerFinRonda: fin_ronda(); break;
    case kTimerCortinaCierreAbre: cortina_cierre_abre(); break;
    case kTimerCierre: cierre(); break;
    case kTimerCortinaAperturaAbre: cortina_apertura_abre(); break;
    case kTimerCortinaAperturaCierra: cortina_apertura_cierra(); break;
    default: break;
  }
}

// The opening: the curtain closes over the map, the battle is set in place under it, and it opens again.
void Batalla::cortina_apertura_cierra() {
  // Called six times: the first five raise cantd from 0 to 5, one piece of curtain after another,
  // and the sixth finds 5 and sets the battle in place under the full cover.
  if (cantd < 5) {
    ++cantd;
    set_timer(kTimerCortinaAperturaCierra, 5);
    return;
  }
  Game& game = this->game();
  dungeon_save(game);
  G().encuentro.dibuba = 1;
  // Read before the rate is changed; cierre gives this value back to the room.
  prspd = engine().room_speed();
  engine().set_room_speed(kVelocidadBatalla);
  activar_piezas(game, false);
  clean(game);
  paso = kEleccion;
  set_timer(kTimerCortinaAperturaAbre, 40);
}

// Lowers cantd back to 0. The wait is scaled so that the curtain moves at the pace of the map's
// rate: with a former rate of 60 it is 5 * 40 / 60 = 3.33, rounded to 3 frames.
void Batalla::cortina_apertura_abre() {
  if (cantd > 0) {
    --cantd;
    // Five frames of the room's own rate.
    set_timer(kTimerCortinaAperturaAbre, std::max(1, static_cast<int>(std::lround(5.0 * kVelocidadBatalla / prspd))));
    return;
  }
  set_timer(kTimerAbrirVentana, 1);
  dibujaya = 1;
  // Presses are ignored until this is set, even when the gate is open.
  tolisto = 1;
}

// Opens the gate and rolls new markers for the bar. The outcome pages and the failed flight use it
// too, only for the gate, so that their OK can be pressed.
void Batalla::abrir_ventana() {
  pantalla().ok = 1;
  barra.status = 0;
  barra.p1 = 1 + static_cast<int>(std::lround(game().random().real(50)));
  // The end marker depends on the combo, so barra.combo must be up to date before this timer
  // fires.
  barra.p2 = fin_ventana(barra.p1, barra.combo);
}

// Fills the bar a little every two frames, faster or slower by combo. Once a press has closed the
// gate the fill stays where it is, and that is the value judged against the markers.
void Batalla::paso_barra() {
  if (pantalla().ok != 1) return;
  barra.status += avance_barra(barra.combo);
  // The fill ran past the end with no press: it is held at 64, the gate closes and one combo step
  // is lost, so a combo of 3 strikes as 2.
  if (barra.status > 64) {
    barra.status = 64;
    pantalla().ok = 0;
    barra.combo -= 1;
    barra.combo_r = multiplicador_combo(barra.combo);
    set_timer(kTimerFinCarga, 40);
    return;
  }
  set_timer(kTimerPasoBarra, 2);
}

// Ends the bar and opens the exchange of strikes. The day's combo record is posted only when it is
// beaten; the overall one is just kept at its highest.
void Batalla::fin_carga() {
  Game& game = this->game();
  FichaRescatador& f = G().ficha;
  if (f.todayRecordCombo < barra.combo_r) {
    f.todayRecordCombo = barra.combo_r;
    hvn_social_post_score(game, data::kMarcadorCombo, barra.combo_r);
  }
  f.recordCombo = std::max(f.recordCombo, barra.combo_r);
  turno = 0;
  const BonoVitamina& b = G().bono;
  const double velocidad = ficha().velocidad * (b.bonus_vel > 0 ? b.bonus_velc : 1);
  // The enemy goes first only when strictly faster; on equal speed the creature strikes first.
  if (luchadores.enemigo.veloc > velocidad) set_timer(kTimerTurnoEnemigo, 20);
  else set_timer(kTimerTurnoCriatura, 20);
}

// Only launches the strike: the HP is still untouched on return and drops in
// Ataque::on_animation_end. The 140 frames the turns wait must outlast that animation, or the next
// HP check would come too early. akien is 0 when the enemy is hit and 1 when the creature is; a
// negative xscale mirrors the sprite.
void Batalla::efecto(double x, int elemento, int tamano, int akien, double xscale) {
  auto& a = engine().create<Ataque>(x, mitad);
  a.sprite = sprite_efecto(elemento, tamano);
  a.xscale = xscale;
  a.dano = ronda.dano;
  a.akien = akien;
  a.batalla = id();
}

// The enemy may have struck first, so the creature's HP is checked before anything else.
void Batalla::turno_criatura() {
  FichaMascota& m = ficha();
  if (m.HP <= 0) return derrota();
  Luchadores::Enemigo& ene = luchadores.enemigo;
  Luchadores::Criatura& cri = luchadores.criatura;
  const BonoVitamina& b = G().bono;
  GolpeCriatura golpe;
  golpe.E = bonus(cri.tipo_mas, ene.tipob);
  golpe.M = barra.combo_r;
  golpe.L = m.nv;
  golpe.S = m.nivel;
  golpe.maxlevels = cri.maxlevels;
  golpe.v = b.bonus_at > 0 ? b.bonus_atc : 1;
  golpe.A = m.ataque;
  golpe.def = ene.def;
  ronda.dano = dano_criatura(golpe);
  ronda.kbonus = golpe.E;
  efecto(kXEnemigo, cri.index_mas, tamano_efecto_criatura(m.nivel, cri.maxlevels, barra.combo, m.nv), 0, 1);
  paso = kGolpeCriatura;
  // turno counts the strikes of the round: after the first the other fighter answers, after the
  // second fin_ronda closes the round.
  turno += 1;
  if (turno < 2) {
    set_timer(kTimerTurnoEnemigo, 140);
  } else {
    turno = 0;
    set_timer(kTimerFinRonda, 140);
  }
}

void Batalla::turno_enemigo() {
  Luchadores::Enemigo& ene = luchadores.enemigo;
  Luchadores::Criatura& cri = luchadores.criatura;
  // The creature struck first and won, so the enemy does not answer. The true tells victoria that
  // fin_ronda will not run for this round.
  if (ene.hp <= 0) return victoria(true);
  paso = kGolpeMonstruo;
  // The enemy's level adds up to 0.15 to the roll: level 60 adds 0.09 and level 100 the full 0.15.
  const double p = game().random().unit() + ene.nv / 100 * 0.15;
  ronda.combo_en = combo_enemigo(p, G().equipo.capa, sala_);
  ronda.pcombo_e = multiplicador_combo(ronda.combo_en);
  const BonoVitamina& b = G().bono;
  GolpeEnemigo golpe;
  golpe.E = bonus(ene.tipob, cri.tipo_mas);
  golpe.P = ronda.pcombo_e;
  golpe.nv = ene.nv;
  golpe.ene_etapa = ene.ene_etapa;
  golpe.at = ene.at;
  golpe.w = b.bonus_def > 0 ? b.bonus_defc : 1;
  golpe.D = ficha().defensa;
  ronda.dano = dano_enemigo(golpe);
  ronda.kbonus = golpe.E;
  efecto(kXCriatura, ene.index_ene, tamano_efecto_enemigo(ene.ene_etapa, ronda.combo_en), 1, -1);
  turno += 1;
  if (turno < 2) {
    set_timer(kTimerTurnoCriatura, 140);
  } else {
    turno = 0;
    set_timer(kTimerFinRonda, 140);
  }
}

// Takes one round off each running vitamin. Pointers are used so that the shared fields themselves
// change, and a count at 0 stays there.
void Batalla::contar_ronda_vitaminas() {
  BonoVitamina& b = G().bono;
  for (double* r : {&b.bonus_at, &b.bonus_def, &b.bonus_vel})
    if (*r > 0) *r -= 1;
}

void Batalla::fin_ronda() {
  if (ficha().HP <= 0) return derrota();
  if (luchadores.enemigo.hp <= 0) return victoria(false);
  contar_ronda_vitaminas();
  paso = kEleccion;
  pantalla().ok = 1;
  barra.combo = 1;
  // The enemy's HP has dropped and a vitamin may just have run out, so the figure is worked out
  // again, after the vitamin count and not before it.
  ronda.factor_win = factor_un_golpe(luchadores.enemigo.hp, golpe_simple());
}

// ---- Input

void Batalla::on_global_press() {
  if (pantalla().ok != 1 || tolisto != 1) return;
  pulsar();
}

// In every branch the area is tested before take_gate, so a press outside the buttons leaves the
// gate as it was.
void Batalla::pulsar() {
  Game& game = this->game();
  EstadoPantalla& p = pantalla();
  const Controles k(hv, anchor_hv2(engine().view_h()));
  // Covers the OK button that dibujar_textos draws at 150, hv - 33; move both together.
  const Area ok_area{150, hv - 33, 238, hv - 1};
  switch (paso) {
    case kEleccion:
      // Flight exists only in the dungeon; elsewhere the left button is not drawn and its place
      // does nothing.
      if (sala_ == SalaBatalla::mazmorra && k.left_button().hit(*this) && take_gate(p)) {
        play_FX(game, sfx::kOpen);
        // The chance to flee depends on both levels. A success goes straight to the closing, with
        // no EXP and no outcome page.
        if (game.random().unit() < probabilidad_huida(ficha().nv, luchadores.enemigo.nv)) {
          set_timer(kTimerCierre, 10);
          G().ficha.battle_run += 1;
          hvn_social_post_score(game, data::kMarcadorHuidas, G().ficha.battle_run);
          fade_music(game, music::kBattle);
        } else {
          paso = kHuidaFallida;
          set_timer(kTimerAbrirVentana, 1);
        }
      } else if (k.right_button().hit(*this) && take_gate(p)) {
        play_FX(game, sfx::kOpen);
        set_timer(kTimerAbrirVentana, 1);
        barra.status = 0;
        // The markers are rolled one frame after the press and the fill starts at twenty, so the
        // player sees the target before the bar moves.
        set_timer(kTimerPasoBarra, 20);
        barra.combo = 1;
        barra.combo_r = 1;
        paso = kCarga;
      }
      break;
    case kCarga:
      if (!Area{150, hv, 238, hv + 56}.hit(*this) || !take_gate(p)) break;
      if (acierto(barra.status, barra.p1, barra.p2)) {
        play_FX(game, sfx::kOpen);
        barra.combo += 1;
        barra.combo_r = multiplicador_combo(barra.combo);
        // After a hit the window opens again at 40 frames with new markers and an empty bar, and
        // the fill restarts at 60. The order matters, because paso_barra gives up when it finds
        // the gate closed.
        set_timer(kTimerAbrirVentana, 40);
        set_timer(kTimerPasoBarra, 60);
      } else if (barra.status < 64) {
        play_FX(game, sfx::kRefuse);
        // A miss before the end keeps the combo won so far and just ends the bar.
        set_timer(kTimerFinCarga, 40);
      } else {
        play_FX(game, sfx::kRefuse);
        // A miss with the bar already full costs one combo step, the same as letting it run out.
        barra.combo -= 1;
        barra.combo_r = multiplicador_combo(barra.combo);
        set_timer(kTimerFinCarga, 40);
      }
      break;
    case kDerrota:
      if (ok_area.hit(*this) && take_gate(p)) ok_derrota();
      break;
    case kVictoria:
      if (ok_area.hit(*this) && take_gate(p)) ok_victoria();
      break;
    case kSubeNivel:
      if (ok_area.hit(*this) && take_gate(p)) ok_nivel();
      break;
    case kHuidaFallida:
      if (ok_area.hit(*this) && take_gate(p)) {
        play_FX(game, sfx::kOpen);
        // The failed attempt used up the creature's turn. Starting at 1 makes the enemy's strike
        // the second of the round, so fin_ronda follows it.
        turno = 1;
        set_timer(kTimerTurnoEnemigo, 1);
      }
      break;
    default: break;
  }
}

// ---- The outcome

void Batalla::victoria(bool en_turno_enemigo) {
  Game& game = this->game();
  Globals& g = G();
  paso = kVictoria;
  desp = 0;
  set_timer(kTimerAbrirVentana, 1);
  stop_music(game, music::kBattle);
  if (sala_ != SalaBatalla::torre) {
    stop_music(game, music::kTower);
    play_music(game, music::kVictory);
  }
  g.ficha.battle_victories += 1;
  hvn_social_post_score(game, data::kMarcadorVictorias, g.ficha.battle_victories);
  // A win found in the enemy's turn skips fin_ronda, so the round is taken off the vitamins here.
  if (en_turno_enemigo) contar_ronda_vitaminas();

  if (g.equipo.repartir != 1) return;
  std::vector<int> otros;
  for (int i = 0; i < g.refugio.mascotas && i < Refugio::max_slots; ++i) {
    const FichaMascota& o = g.refugio.slot[static_cast<std::size_t>(i)];
    if (i != pantalla().avista && o.muerto == 0 && o.salud > 0 && o.nivel > -1) otros.push_back(i);
  }
  if (otros.empty()) return;
  const double propia = std::ceil(resultado.n_exp / 2);
  // Half, rounded up, stays with the fighter and the rest is split evenly, also rounded up. With
  // 100 EXP and three others, the fighter gets 50 and each of the others 17.
  const double parte = std::ceil((resultado.n_exp - propia) / static_cast<double>(otros.size()));
  resultado.n_exp = propia;
  for (int i : otros) {
    FichaMascota& o = g.refugio.slot[static_cast<std::size_t>(i)];
    if (o.nv >= 100) continue;
    o.expe -= parte;
    // expe counts down to the next level, so a gain is subtracted and a value under 1 means a
    // level up. With 10 to go and a gain of 25, expe becomes -15, and those 15 come off the next
    // level's count. A large gain may pass several levels; at level 100 the surplus is dropped.
    while (o.expe < 1 && o.nv < 100) {
      const double sobra = -o.expe;
      subir_nivel(o, game.random());
      if (o.nv < 100) o.expe -= sobra;
    }
  }
}

void Batalla::ok_victoria() {
  Game& game = this->game();
  Globals& g = G();
  FichaMascota& m = ficha();
  play_FX(game, sfx::kOpen);
  m.felicidad += 0.42;
  if (g.equipo.aura == 1) m.felicidad += 0.35;
  m.felicidad = std::min(100.0, m.felicidad);
  dibujaya = 0;
  // From here m.expe holds the gain itself, so the animated part of the EXP bar must stop being
  // added or the gain would show twice.
  ok_tomado_ = true;
  resultado.pre_nv = m.nv;
  // The gains are summed over all the levels won, because the level page subtracts them from the
  // present figures to show the earlier ones.
  resultado.f_hp = resultado.f_at = resultado.f_def = resultado.f_vel = 0;
  if (m.nv < 100) {
    m.expe -= resultado.n_exp;
    while (m.expe < 1 && m.nv < 100) {
      const double sobra = -m.expe;
      const GananciasNivel gan = subir_nivel(m, game.random());
      resultado.f_hp += gan.factor_hp;
      resultado.f_at += gan.factor_at;
      resultado.f_def += gan.factor_def;
      resultado.f_vel += gan.factor_vel;
      if (m.nv < 100) m.expe -= sobra;
    }
    // The bar is measured against the level reached, so its base has to follow the level.
    resultado.expebasica = exp_basica(m.nv);
  }
  if (m.nv > resultado.pre_nv) {
    paso = kSubeNivel;
    set_timer(kTimerAbrirVentana, 1);
    play_FX(game, sfx::kNotice);
    // Neither the save nor the closing happens yet when a level was won; ok_nivel does both after
    // its own page.
    return;
  }
  actualizar(game, 0);
  guardar_datos(game);
  if (sala_ != SalaBatalla::torre) fade_music(game, music::kVictory);
  set_timer(kTimerCierre, 5);
}

void Batalla::ok_nivel() {
  Game& game = this->game();
  play_FX(game, sfx::kOpen);
  actualizar(game, 0);
  guardar_datos(game);
  set_timer(kTimerCierre, 10);
  fade_music(game, music::kVictory);
}

// Shows the defeat page only; the tiredness, the refilled HP and the loss of the run come with its
// OK.
void Batalla::derrota() {
  // The defeat's OK goes back to the refuge.
  preparar_vuelta(game());
  paso = kDerrota;
  desp = 0;
  set_timer(kTimerAbrirVentana, 1);
}

void Batalla::ok_derrota() {
  Game& game = this->game();
  Globals& g = G();
  FichaMascota& m = ficha();
  play_FX(game, sfx::kOpen);
  m.cansancio = std::min(100.0, m.cansancio + 20);
  m.HP = m.maxHP;
  // The floor thrown away and the half coins paid land together.
  platform::SaveArea::Transaction grupo(game.save);
  if (sala_ == SalaBatalla::mazmorra) {
    // Coins picked up on the run are paid half, past the purse's usual cap.
    const double mitad_monedas = std::floor(g.aventura.mon_ac / 2);
    g.ficha.monedero += mitad_monedas;
    g.ficha.total_obtained_coins += mitad_monedas;
    hvn_social_post_score(game, data::kMarcadorMonedas, g.ficha.total_obtained_coins);
    hvn_social_post_score(game, data::kMarcadorHuevos, g.aventura.hue_ac);
    hvn_social_post_score(game, data::kMarcadorObjetos, g.aventura.regalos);
    hvn_social_post_score(game, data::kMarcadorPagados, mitad_monedas);
    game.save.remove(kDungeonMapFile);
    game.save.remove(kDungeonDataFile);
    g.jornada.piso = 1;
    guardar_piso(game);
  }
  g.ficha.battle_defeated += 1;
  hvn_social_post_score(game, data::kMarcadorDerrotas, g.ficha.battle_defeated);
  game.audio().stop_all();
  actualizar(game, 0);
  guardar_datos(game);
  // The removed floor files, the floor number and the game data must all be written before this
  // commit to land as one.
  grupo.commit();
  pantalla().vista = pantalla().avista;
  // The gate stays closed: a later press of this frame would find the defeat's OK still there. The refuge
  // opens it.
  engine().goto_room(sala::kRefugio);
}

// The closing, after a victory or a flight: the curtain covers the battle, the room is given back under it, and
// the curtain opens over the map.
void Batalla::cierre() {
  // Covers the battle in five steps, ten frames apart; the sixth call undoes what the opening set
  // up. cantd stays at 5, ready for cortina_cierre_abre to count it down.
  if (cantd < 5) {
    ++cantd;
    set_timer(kTimerCierre, 10);
    return;
  }
  Game& game = this->game();
  Globals& g = G();
  activar_piezas(game, true);
  clean(game);
  engine().set_room_speed(prspd);
  if (RunController* run = controlador()) engine().user_event(run->id(), RunController::kEventoFinBatalla);
  g.encuentro.dibuba = 0;
  // With this page on_draw_screen paints nothing, so the map is what appears when the curtain
  // opens.
  paso = kCortina;
  g.encuentro.batalla = 0;
  dibujaya = 0;
  set_timer(kTimerCortinaCierreAbre, prspd);
  stop_music(game, music::kVictory);
  stop_music(game, music::kBattle);
  if (sala_ != SalaBatalla::torre) stop_music(game, music::kTower);
  for (int tema : {music::kVictory, music::kBattle, music::kTower}) normalize_music(game, tema);
  // Resumes the theme paused in on_create; the tower's was never paused.
  if (sala_ == SalaBatalla::mazmorra) resume_music(game, music::kDungeon);
  else if (sala_ == SalaBatalla::mision) resume_music(game, music::kMissions);
}

void Batalla::cortina_cierre_abre() {
  if (cantd > 0) {
    --cantd;
    set_timer(kTimerCortinaCierreAbre, 5);
    return;
  }
  set_timer(kTimerSalir, 1);
}

// Runs once the curtain is open and decides what the map does next. The gate is opened first, and
// closed again in the branches that put up a message object.
void Batalla::salir() {
  Game& game = this->game();
  Globals& g = G();
  EstadoPantalla& p = pantalla();
  p.sel = engine::noone;
  p.ok = 1;
  g.vista_mapa.dun_visu = 1;
  g.encuentro.batalla = 0;
  RunController* run = controlador();
  if (run) run->mostfl = 1;
  if (sala_ == SalaBatalla::torre) {
    // The tower's controller counts what is left itself, so its timer handler is called directly.
    if (run) run->on_timer(CTRL_Tower::kTimerRecuento);
  } else if (sala_ == SalaBatalla::mision) {
    const int quedan = contar_piezas(game, ClasePieza::Enemigo);
    g.encuentro.porderrotar = quedan;
    // A map without doors is the last room. One enemy left there opens the way to the boss, none
    // ends the mission, and with two or more only the count is updated.
    if (contar_piezas(game, ClasePieza::Puerta) == 0) {
      // The mission's last room: the boss alone opens the way to it; the boss beaten ends the mission.
      if (quedan == 1) {
        p.ok = 0;
        quitar_piezas(game, ClasePieza::Bloqueo);
        g.vista_mapa.dun_visu = 0;
        engine().create<CaminoLibre>(0, 0);
      } else if (quedan == 0) {
        p.ok = 0;
        g.vista_mapa.dun_visu = 0;
        engine().create<FinMision>(0, 0);
        g.encuentro.porderrotar = -1;
      }
    } else if (quedan == 0) {
      p.ok = 0;
      quitar_piezas(game, ClasePieza::Bloqueo);
      g.vista_mapa.dun_visu = 0;
      engine().create<CaminoLibre2>(0, 0);
      g.encuentro.porderrotar = 0;
    }
  }
  destroy();
}

// ---- Drawing

void Batalla::on_step() {
  anim_ += kAnimacion;
  // The beaten fighter slides out by 4 pixels a step: 200 pixels take 50 steps and 260 take 65.
  if (paso == kDerrota || paso == kVictoria) desp = std::min(desp + 4, paso == kDerrota ? 260.0 : 200.0);
  if (paso == kVictoria && !ok_tomado_ && pantalla().ok == 1 && resultado.ver_exper == 1 && resultado.expebasica > 0) {
    const FichaMascota& m = ficha();
    const double base = (resultado.expebasica - m.expe) / resultado.expebasica;
    const double meta = std::min(1.0, (resultado.expebasica - m.expe + resultado.n_exp) / resultado.expebasica);
    // howat is the part of the bar gained so far in the animation. With a base of 100, 60 still to
    // go and 20 won, the bar grows from 0.4 to 0.6, in about eight steps of 0.025.
    if (base + resultado.howat < meta) resultado.howat = std::min(resultado.howat + 0.025, meta - base);
  }
}

// Part of the level already done, from 0 to 1: with 60 of 100 still to go it is 0.4. A base of 0
// gives a full bar and avoids the division.
double Batalla::parte_exp() const {
  const FichaMascota& m = ficha();
  if (!(resultado.expebasica > 0)) return 1;
  const double f = (resultado.expebasica - m.expe) / resultado.expebasica;
  if (paso == kVictoria && !ok_tomado_) return std::clamp(f + resultado.howat, 0.0, 1.0);
  return std::clamp(f, 0.0, 1.0);
}

std::string Batalla::linea() const {
  const int q = nqlang_;
  const std::string nombre = nombre_en_texto(game().canvas(), ficha().mas_nombre, engine::Font::font1);
  const std::string d = qx_texto(ronda.dano);
  const auto linea_golpe = static_cast<std::size_t>(linea_por_bonus(ronda.kbonus));
  switch (paso) {
    case kGolpeMonstruo: return T().golpe_monstruo[linea_golpe].con(q, nombre, d);
    case kGolpeCriatura: return T().golpe_criatura[linea_golpe].con(q, d);
    case kDerrota: return T().al_refugio.con(q, nombre);
    case kVictoria: {
      // The sharing text needs both the option on and someone to share with, since victoria leaves
      // the EXP whole otherwise.
      const bool enlace = G().equipo.repartir == 1 && resultado.cvivas > 0;
      return (enlace ? T().recibes_enlace : T().recibes).con(q, qx_texto(resultado.n_exp));
    }
    case kSubeNivel: return T().sube_nivel.con(q, nombre, qx_texto(ficha().nv));
    case kHuidaFallida: return T().no_escapa.con(q, nombre);
    default: return "";
  }
}

void Batalla::on_draw_screen(engine::Canvas& c) {
  if (paso == kCortina) return;
  dibujar_luchadores(c);
  dibujar_textos(c);
  if (paso == kCarga) dibujar_barra(c);
  // Drawn after the texts because the bar lies within the outcome card and would be covered by it.
  if ((paso == kVictoria || paso == kSubeNivel) && resultado.ver_exper == 1) dibujar_exp(c, parte_exp());
}

void Batalla::dibujar_luchadores(engine::Canvas& c) {
  const int f = static_cast<int>(std::floor(anim_));
  const double y = mitad - 36;
  const bool efecto_en_curso = engine().exists<Ataque>();
  // The fighter just hit blinks only after the strike effect is gone, while ver is 0.
  const bool parpadea_enemigo = paso == kGolpeCriatura && !efecto_en_curso && ver == 0;
  const bool parpadea_criatura = paso == kGolpeMonstruo && !efecto_en_curso && ver == 0;
  const engine::SpriteId marco = engine::sprite("battle_hp_bar");
  const engine::SpriteId relleno = engine::sprite("battle_hp_fill");
  auto vida = [&](double x, double actual, double maximo) {
    draw(c, *this, marco, 0, x - 32, y - 56);
    const double parte = maximo > 0 ? std::clamp(actual / maximo, 0.0, 1.0) : 0;
    if (parte > 0) draw_scale(c, *this, relleno, 0, x - 30, y - 54, parte, 1);
  };
  if (paso != kSubeNivel && !parpadea_enemigo) {
    const double x = kXEnemigo - (paso == kVictoria ? desp : 0);
    draw(c, *this, e_sp, f, x, y);
    // The HP bars show while the fight goes on.
    if (paso < kDerrota || paso == kHuidaFallida) vida(x, luchadores.enemigo.hp, luchadores.enemigo.maxhp);
  }
  if (!parpadea_criatura) {
    const FichaMascota& m = ficha();
    const double x = kXCriatura + (paso == kDerrota ? desp : 0);
    draw(c, *this, sp, f, x, y);
    // This test relies on the fight's own pages having values below kDerrota; the failed flight is
    // named apart because the fight goes on after it.
    if (paso < kDerrota || paso == kHuidaFallida) vida(x, m.HP, m.maxHP);
  }
}

void Batalla::dibujar_barra(engine::Canvas& c) {
  const double y = hv - 22;
  draw(c, *this, engine::sprite("battle_bar"), 0, 44, y);
  const engine::SpriteId segmento = engine::sprite("battle_bar_segment");
  for (int i = 0; i < barra.status; ++i) {
    // The segments under the markers stay empty, unless the head of the fill stands there.
    if ((i == barra.p1 || i == barra.p2) && i != barra.status - 1) continue;
    c.sprite(segmento, 0, 47 + 3.0 * i, y + 3);
  }
  const engine::SpriteId marca = engine::sprite("battle_bar_marker");
  // The markers use the same 3 pixel step and the same origin as the segments, so a marker at 20
  // stands exactly over segment 20.
  c.sprite(marca, 0, 47 + 3.0 * barra.p1, y - 3);
  c.sprite(marca, 0, 47 + 3.0 * barra.p2, y - 3);
}

void Batalla::dibujar_exp(engine::Canvas& c, double f) {
  const double y = hv - 24;
  draw(c, *this, engine::sprite("battle_exp_bar"), 0, 48, y);
  const engine::SpriteId segmento = engine::sprite("battle_exp_segment");
  // The full bar has 28 segments and a part of one is not drawn: 0.4 gives 11.2, so 11.
  const int n = static_cast<int>(std::floor(f * 28));
  for (int i = 0; i < n; ++i) c.sprite(segmento, 0, 51 + 3.0 * i, y + 3);
}

void Batalla::dibujar_textos(engine::Canvas& c) {
  const int q = nqlang_;
  const FichaMascota& m = ficha();
  std::string titulo;
  switch (paso) {
    case kEleccion: titulo = T().bloquea.in(q); break;
    case kCarga: titulo = T().prepara.in(q); break;
    case kGolpeMonstruo: titulo = T().turno_monstruo.in(q); break;
    case kGolpeCriatura: titulo = T().ataca.con(q, nombre_en_texto(c, m.mas_nombre, engine::Font::font2)); break;
    case kDerrota: titulo = T().se_acabo.in(q); break;
    case kVictoria: titulo = T().victoria.in(q); break;
    case kHuidaFallida: titulo = T().agarrado.in(q); break;
    default: break;
  }
  // The level page has no title, so its card is left out.
  if (!titulo.empty()) {
    draw_card(c, 16, hv - 236, 272, hv - 200);
    c.set_font(engine::Font::font2);
    c.set_halign(engine::HAlign::Center);
    drawText(c, 144, hv - 230, titulo, 250);
    c.set_halign(engine::HAlign::Left);
  }
  c.set_font(engine::Font::font1);
  const std::string texto = linea();
  // The line with the damage waits until the effect is gone, which is when the HP has dropped.
  const bool tras_efecto = (paso == kGolpeMonstruo || paso == kGolpeCriatura) && !engine().exists<Ataque>();
  if (paso == kEleccion) {
    draw_card(c, 40, hv + 4, 248, hv + 52);
    const std::string opt = T().opt.con(q, qx_texto(ronda.factor_win));
    c.set_halign(engine::HAlign::Center);
    if (sala_ == SalaBatalla::mazmorra) {
      draw_button(c, *this, 48, hv + 12, T().huir.in(q));
      draw_card(c, 150, hv - 22, 238, hv + 2);
      drawText(c, 195, hv - 19, opt, -1);
    } else {
      drawText(c, 95, hv + 20, opt, -1);
    }
    c.set_halign(engine::HAlign::Left);
    draw_button(c, *this, 150, hv + 12, T().luchar.in(q));
  } else if (paso == kCarga) {
    draw_card(c, 40, hv + 4, 248, hv + 52);
    drawText(c, 52, hv + 20, T().combo.con(q, qx_texto(barra.combo_r)), -1);
    draw_button(c, *this, 150, hv + 12, T().parar.in(q));
  } else if (tras_efecto) {
    draw_card(c, 36, hv - 22, 252, hv + 50);
    drawText(c, 44, hv - 16, texto, 200);
  } else if (paso == kDerrota || paso == kVictoria || paso == kSubeNivel || paso == kHuidaFallida) {
    draw_card(c, 36, hv - 38, 252, hv + 50);
    draw_button(c, *this, 150, hv - 33, T().aceptar.in(q));
    drawText(c, 44, hv + 4, texto, 200);
    if (paso == kSubeNivel) {
      // Before the win, an arrow, and now.
      const Resultado& r = resultado;
      // Level and figures before the win: the level was stored, the others are the present values
      // less the summed gains.
      const double antes[5] = {r.pre_nv, m.maxHP - r.f_hp, m.ataque - r.f_at, m.defensa - r.f_def,
                               m.velocidad - r.f_vel};
      const double ahora[5] = {m.nv, m.maxHP, m.ataque, m.defensa, m.velocidad};
      draw_card(c, 16, hv - 236, 150, hv - 126);
      for (int i = 0; i < 5; ++i) {
        const double y = hv - 232 + 21.0 * i;
        drawText(c, 24, y, T().etiquetas[static_cast<std::size_t>(i)].in(q), -1);
        drawText(c, 58, y, qx_texto(antes[i]), -1);
        drawText(c, 94, y, ">", -1);
        drawText(c, 108, y, qx_texto(ahora[i]), -1);
      }
    }
  }
}

// ---- The strike effect

void Ataque::on_create() {
  // Lower than the battle's -500, so that the strike is painted over the fighters.
  depth = -600;
  frame_speed = kAnimacionEfecto;
}

// The moment the damage counts. The battle is looked up by id, so a strike that outlives it
// changes nothing, and HP stops at 0 instead of going negative.
void Ataque::on_animation_end() {
  play_FX(game(), sfx::kHit);
  if (auto* b = engine().find_as<Batalla>(batalla)) {
    if (akien == 0) b->luchadores.enemigo.hp = std::max(0.0, b->luchadores.enemigo.hp - dano);
    else b->ficha().HP = std::max(0.0, b->ficha().HP - dano);
  }
  frame_speed = 0;
  destroy();
}

void Ataque::on_draw_screen(engine::Canvas& c) {
  draw_scale(c, *this, sprite, static_cast<int>(std::floor(frame)), x, y, xscale, 1);
}

// ---- The curtain

void CortinaBatalla::on_draw_screen(engine::Canvas& c) {
  const auto* b = engine().find_as<Batalla>(batalla);
  // With no battle to be found or a count of 0 there is no curtain to draw.
  if (!b || b->cantd <= 0) return;
  const double cx = 144, cy = std::round(engine().view_h() / 2.0);
  c.set_colour({16, 12, 24});
  c.set_alpha(1);
  // Four squares of 144 pixels around the middle cover 288 by 288: across, one column runs from 0
  // to 143 and the other from 144 to 287.
  auto cuadro = [&](double x0, double y0) { c.rect(x0, y0, x0 + 143, y0 + 143); };
  if (b->cantd >= 1) cuadro(cx - 144, cy - 144);
  if (b->cantd >= 2) cuadro(cx, cy);
  if (b->cantd >= 3) cuadro(cx - 144, cy);
  // The last square waits for 5, so a count of 4 looks the same as 3.
  if (b->cantd >= 5) cuadro(cx, cy - 144);
}

}  // namespace qm
