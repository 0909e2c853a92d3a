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

const data::TextosBatalla& T() { return data::textos_batalla(); }

constexpr int kVelocidadBatalla = 40;
constexpr double kAnimacion = 0.05075;
constexpr double kAnimacionEfecto = 0.15;

// Where the fighters stand; the strike effects are centred on the middle line, over their bodies.
constexpr double kXEnemigo = 85;
constexpr double kXCriatura = 210;

int tipo_valido(int tipo) { return std::clamp(tipo, 0, data::kTiposEnemigo - 1); }

bool criatura_en_juego(const Globals& g) {
  const int a = g.pantalla.avista;
  return a >= 0 && a < g.refugio.mascotas && a < Refugio::max_slots;
}

// The element line of a strike: plain, strong or weak.
int linea_por_bonus(double kbonus) { return kbonus > 1 ? 1 : kbonus < 1 ? 2 : 0; }

engine::SpriteId sprite_efecto(int elemento, int tamano) {
  return engine::sprite("battle_fx_" + std::to_string(std::max(0, elemento)) + "_" + std::to_string(tamano));
}

}  // namespace

Batalla* iniciar_batalla(Game& game, int tipo, double nv) {
  Globals& g = game.g;
  if (g.encuentro.batalla != 0 || !criatura_en_juego(g)) return nullptr;
  g.encuentro.batalla = 1;
  g.encuentro.idx_ene = tipo_valido(tipo);
  if (!game.engine().room_is(sala::kMazmorra)) g.encuentro.idx_enen = nv;
  Batalla& b = game.engine().create<Batalla>(0, 0);
  play_FX(game, sfx::kHit);
  return &b;
}

// ---- Set-up

FichaMascota& Batalla::ficha() const {
  const int a = std::clamp(pantalla().avista, 0, Refugio::max_slots - 1);
  return G().refugio.slot[static_cast<std::size_t>(a)];
}

RunController* Batalla::controlador() const { return engine().first<RunController>(); }

void Batalla::on_create() {
  Game& game = this->game();
  Globals& g = G();
  platform::Random& rnd = game.random();
  depth = -500;
  sala_ = sala_batalla(engine().room());

  carga_enemigos(enemy);

  if (sala_ == SalaBatalla::mazmorra) {
    pause_music(game, music::kDungeon);
    play_music(game, music::kBattle);
  } else if (sala_ == SalaBatalla::mision) {
    pause_music(game, music::kMissions);
    play_music(game, g.encuentro.porderrotar <= 1 ? music::kTower : music::kBattle);
  }

  nqlang_ = platform::to_int(g.config.qlang);
  mitad = std::round(engine().view_h() / 2.0);
  hv = mitad + 54;
  paso = -1;
  cantd = 0;
  tolisto = 0;
  dibujaya = 0;
  set_timer(11, 1);
  set_timer(2, 5);

  cvivas = 0;
  for (int i = 0; i < g.refugio.mascotas && i < Refugio::max_slots; ++i) {
    const FichaMascota& o = g.refugio.slot[static_cast<std::size_t>(i)];
    if (i != pantalla().avista && o.muerto == 0 && o.salud > 0 && o.nivel > -1) ++cvivas;
  }

  FichaMascota& m = ficha();
  ver_exper = m.nv < 100 ? 1 : 0;

  const FichaEspecie& especie = datos_especie(platform::to_int(m.tipo));
  maxlevels = std::max(1, regla_evolucion(especie.evo_r).evo_max);
  tipo_mas = especie.b_tipo;
  index_mas = get_element(tipo_mas);
  sp = carga(platform::to_int(m.nivel), platform::to_int(m.tipo)).sp;

  const int kind = tipo_valido(g.encuentro.idx_ene);
  enemy[static_cast<std::size_t>(kind)](*this);
  tipon = e_tipn;
  tipob = e_tipo;
  index_ene = get_element(tipob);

  nv = sala_ == SalaBatalla::mazmorra ? nivel_enemigo_mazmorra(m.nv, g.jornada.piso, rnd) : g.encuentro.idx_enen;
  nv = std::max(1.0, nv);

  const bool dragon = g.mision.mision_actual > 11;
  const FigurasEnemigo f = figuras_enemigo(*this, nv, sala_, dragon, rnd);
  veloc = f.veloc;
  at = f.at;
  def = f.def;
  hp = f.hp;
  ene_etapa = f.ene_etapa;
  maxhp = hp;

  n_exp = exp_enemigo(e_exp, nv, ene_etapa, m.nv, sala_, g.equipo.capa);
  combo = 1;
  // The figures and the EXP keep the level found; the fight and the HUD use at most 100.
  nv = std::min(nv, 100.0);
  expebasica = exp_basica(m.nv);

  if (RunController* run = controlador()) run->mostfl = 0;
  factor_win = factor_un_golpe(hp, golpe_simple());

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
    fotos.push_back(sprite_efecto(index_mas, tamano));
    fotos.push_back(sprite_efecto(index_ene, tamano));
  }
  engine().canvas().prewarm(fotos);
}

void Batalla::on_destroy() { engine().destroy(cortina_); }

double Batalla::golpe_simple() const {
  const FichaMascota& m = ficha();
  const BonoVitamina& b = G().bono;
  GolpeCriatura golpe;
  golpe.E = bonus(tipo_mas, tipob);
  golpe.M = 1;
  golpe.L = m.nv;
  golpe.S = m.nivel;
  golpe.maxlevels = maxlevels;
  golpe.v = b.bonus_at > 0 ? b.bonus_atc : 1;
  golpe.A = m.ataque;
  golpe.def = def;
  return dano_criatura_real(golpe);
}

// ---- Timers

void Batalla::on_timer(int n) {
  switch (n) {
    case 0: salir(); break;
    case 1: abrir_ventana(); break;
    case 2:
      ver = 1 - ver;
      set_timer(2, 10);
      break;
    case 3: turno_enemigo(); break;
    case 4: fin_carga(); break;
    case 5: paso_barra(); break;
    case 6: turno_criatura(); break;
    case 7: fin_ronda(); break;
    case 8: cortina_cierre_abre(); break;
    case 9: cierre(); break;
    case 10: cortina_apertura_abre(); break;
    case 11: cortina_apertura_cierra(); break;
    default: break;
  }
}

// The opening: the curtain closes over the map, the battle is set in place under it, and it opens again.
void Batalla::cortina_apertura_cierra() {
  if (cantd < 5) {
    ++cantd;
    set_timer(11, 5);
    return;
  }
  Game& game = this->game();
  dungeon_save(game);
  G().encuentro.dibuba = 1;
  prspd = engine().room_speed();
  engine().set_room_speed(kVelocidadBatalla);
  activar_piezas(game, false);
  clean(game);
  paso = 0;
  set_timer(10, 40);
}

void Batalla::cortina_apertura_abre() {
  if (cantd > 0) {
    --cantd;
    // Five frames of the room's own rate.
    set_timer(10, std::max(1, static_cast<int>(std::lround(5.0 * kVelocidadBatalla / prspd))));
    return;
  }
  set_timer(1, 1);
  dibujaya = 1;
  tolisto = 1;
}

void Batalla::abrir_ventana() {
  pantalla().ok = 1;
  status = 0;
  p1 = 1 + static_cast<int>(std::lround(game().random().real(50)));
  p2 = fin_ventana(p1, combo);
}

void Batalla::paso_barra() {
  if (pantalla().ok != 1) return;
  status += avance_barra(combo);
  if (status > 64) {
    status = 64;
    pantalla().ok = 0;
    combo -= 1;
    combo_r = multiplicador_combo(combo);
    set_timer(4, 40);
    return;
  }
  set_timer(5, 2);
}

void Batalla::fin_carga() {
  Game& game = this->game();
  FichaRescatador& f = G().ficha;
  if (f.todayRecordCombo < combo_r) {
    f.todayRecordCombo = combo_r;
    hvn_social_post_score(game, data::kMarcadorCombo, combo_r);
  }
  f.recordCombo = std::max(f.recordCombo, combo_r);
  turno = 0;
  const BonoVitamina& b = G().bono;
  const double velocidad = ficha().velocidad * (b.bonus_vel > 0 ? b.bonus_velc : 1);
  if (veloc > velocidad) set_timer(3, 20);
  else set_timer(6, 20);
}

void Batalla::efecto(double x, int elemento, int tamano, int akien, double xscale) {
  auto& a = engine().create<Ataque>(x, mitad);
  a.sprite = sprite_efecto(elemento, tamano);
  a.xscale = xscale;
  a.dano = dano;
  a.akien = akien;
  a.batalla = id();
}

void Batalla::turno_criatura() {
  FichaMascota& m = ficha();
  if (m.HP <= 0) return derrota();
  const BonoVitamina& b = G().bono;
  GolpeCriatura golpe;
  golpe.E = bonus(tipo_mas, tipob);
  golpe.M = combo_r;
  golpe.L = m.nv;
  golpe.S = m.nivel;
  golpe.maxlevels = maxlevels;
  golpe.v = b.bonus_at > 0 ? b.bonus_atc : 1;
  golpe.A = m.ataque;
  golpe.def = def;
  dano = dano_criatura(golpe);
  kbonus = golpe.E;
  efecto(kXEnemigo, index_mas, tamano_efecto_criatura(m.nivel, maxlevels, combo, m.nv), 0, 1);
  paso = 4;
  turno += 1;
  if (turno < 2) {
    set_timer(3, 140);
  } else {
    turno = 0;
    set_timer(7, 140);
  }
}

void Batalla::turno_enemigo() {
  if (hp <= 0) return victoria(true);
  paso = 2;
  const double p = game().random().unit() + nv / 100 * 0.15;
  combo_en = combo_enemigo(p, G().equipo.capa, sala_);
  pcombo_e = multiplicador_combo(combo_en);
  const BonoVitamina& b = G().bono;
  GolpeEnemigo golpe;
  golpe.E = bonus(tipob, tipo_mas);
  golpe.P = pcombo_e;
  golpe.nv = nv;
  golpe.ene_etapa = ene_etapa;
  golpe.at = at;
  golpe.w = b.bonus_def > 0 ? b.bonus_defc : 1;
  golpe.D = ficha().defensa;
  dano = dano_enemigo(golpe);
  kbonus = golpe.E;
  efecto(kXCriatura, index_ene, tamano_efecto_enemigo(ene_etapa, combo_en), 1, -1);
  turno += 1;
  if (turno < 2) {
    set_timer(6, 140);
  } else {
    turno = 0;
    set_timer(7, 140);
  }
}

void Batalla::contar_ronda_vitaminas() {
  BonoVitamina& b = G().bono;
  for (double* r : {&b.bonus_at, &b.bonus_def, &b.bonus_vel})
    if (*r > 0) *r -= 1;
}

void Batalla::fin_ronda() {
  if (ficha().HP <= 0) return derrota();
  if (hp <= 0) return victoria(false);
  contar_ronda_vitaminas();
  paso = 0;
  pantalla().ok = 1;
  combo = 1;
  factor_win = factor_un_golpe(hp, golpe_simple());
}

// ---- Input

void Batalla::on_global_press() {
  if (pantalla().ok != 1 || tolisto != 1) return;
  pulsar();
}

void Batalla::pulsar() {
  Game& game = this->game();
  EstadoPantalla& p = pantalla();
  const Controles k(hv, anchor_hv2(engine().view_h()));
  const Area ok_area{150, hv - 33, 238, hv - 1};
  switch (paso) {
    case 0:
      if (sala_ == SalaBatalla::mazmorra && k.left_button().hit(*this) && take_gate(p)) {
        play_FX(game, sfx::kOpen);
        if (game.random().unit() < probabilidad_huida(ficha().nv, nv)) {
          set_timer(9, 10);
          G().ficha.battle_run += 1;
          hvn_social_post_score(game, data::kMarcadorHuidas, G().ficha.battle_run);
          fade_music(game, music::kBattle);
        } else {
          paso = 40;
          set_timer(1, 1);
        }
      } else if (k.right_button().hit(*this) && take_gate(p)) {
        play_FX(game, sfx::kOpen);
        set_timer(1, 1);
        status = 0;
        set_timer(5, 20);
        combo = 1;
        combo_r = 1;
        paso = 1;
      }
      break;
    case 1:
      if (!Area{150, hv, 238, hv + 56}.hit(*this) || !take_gate(p)) break;
      if (acierto(status, p1, p2)) {
        play_FX(game, sfx::kOpen);
        combo += 1;
        combo_r = multiplicador_combo(combo);
        set_timer(1, 40);
        set_timer(5, 60);
      } else if (status < 64) {
        play_FX(game, sfx::kRefuse);
        set_timer(4, 40);
      } else {
        play_FX(game, sfx::kRefuse);
        combo -= 1;
        combo_r = multiplicador_combo(combo);
        set_timer(4, 40);
      }
      break;
    case 10:
      if (ok_area.hit(*this) && take_gate(p)) ok_derrota();
      break;
    case 11:
      if (ok_area.hit(*this) && take_gate(p)) ok_victoria();
      break;
    case 12:
      if (ok_area.hit(*this) && take_gate(p)) ok_nivel();
      break;
    case 40:
      if (ok_area.hit(*this) && take_gate(p)) {
        play_FX(game, sfx::kOpen);
        turno = 1;
        set_timer(3, 1);
      }
      break;
    default: break;
  }
}

// ---- The outcome

void Batalla::victoria(bool en_turno_enemigo) {
  Game& game = this->game();
  Globals& g = G();
  paso = 11;
  desp = 0;
  set_timer(1, 1);
  stop_music(game, music::kBattle);
  if (sala_ != SalaBatalla::torre) {
    stop_music(game, music::kTower);
    play_music(game, music::kVictory);
  }
  g.ficha.battle_victories += 1;
  hvn_social_post_score(game, data::kMarcadorVictorias, g.ficha.battle_victories);
  if (en_turno_enemigo) contar_ronda_vitaminas();

  if (g.equipo.repartir != 1) return;
  std::vector<int> otros;
  for (int i = 0; i < g.refugio.mascotas && i < Refugio::max_slots; ++i) {
    const FichaMascota& o = g.refugio.slot[static_cast<std::size_t>(i)];
    if (i != pantalla().avista && o.muerto == 0 && o.salud > 0 && o.nivel > -1) otros.push_back(i);
  }
  if (otros.empty()) return;
  const double propia = std::ceil(n_exp / 2);
  const double parte = std::ceil((n_exp - propia) / static_cast<double>(otros.size()));
  n_exp = propia;
  for (int i : otros) {
    FichaMascota& o = g.refugio.slot[static_cast<std::size_t>(i)];
    if (o.nv >= 100) continue;
    o.expe -= parte;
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
  ok_tomado_ = true;
  pre_nv = m.nv;
  f_hp = f_at = f_def = f_vel = 0;
  if (m.nv < 100) {
    m.expe -= n_exp;
    while (m.expe < 1 && m.nv < 100) {
      const double sobra = -m.expe;
      const GananciasNivel gan = subir_nivel(m, game.random());
      f_hp += gan.factor_hp;
      f_at += gan.factor_at;
      f_def += gan.factor_def;
      f_vel += gan.factor_vel;
      if (m.nv < 100) m.expe -= sobra;
    }
    expebasica = exp_basica(m.nv);
  }
  if (m.nv > pre_nv) {
    paso = 12;
    set_timer(1, 1);
    play_FX(game, sfx::kNotice);
    return;
  }
  actualizar(game, 0);
  guardar_datos(game);
  if (sala_ != SalaBatalla::torre) fade_music(game, music::kVictory);
  set_timer(9, 5);
}

void Batalla::ok_nivel() {
  Game& game = this->game();
  play_FX(game, sfx::kOpen);
  actualizar(game, 0);
  guardar_datos(game);
  set_timer(9, 10);
  fade_music(game, music::kVictory);
}

void Batalla::derrota() {
  // The defeat's OK goes back to the refuge.
  preparar_vuelta(game());
  paso = 10;
  desp = 0;
  set_timer(1, 1);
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
  grupo.commit();
  pantalla().vista = pantalla().avista;
  // The gate stays closed: a later press of this frame would find the defeat's OK still there. The refuge
  // opens it.
  engine().goto_room(sala::kRefugio);
}

// The closing, after a victory or a flight: the curtain covers the battle, the room is given back under it, and
// the curtain opens over the map.
void Batalla::cierre() {
  if (cantd < 5) {
    ++cantd;
    set_timer(9, 10);
    return;
  }
  Game& game = this->game();
  Globals& g = G();
  activar_piezas(game, true);
  clean(game);
  engine().set_room_speed(prspd);
  if (RunController* run = controlador()) engine().user_event(run->id(), RunController::kEventoFinBatalla);
  g.encuentro.dibuba = 0;
  paso = -1;
  g.encuentro.batalla = 0;
  dibujaya = 0;
  set_timer(8, prspd);
  stop_music(game, music::kVictory);
  stop_music(game, music::kBattle);
  if (sala_ != SalaBatalla::torre) stop_music(game, music::kTower);
  for (int tema : {music::kVictory, music::kBattle, music::kTower}) normalize_music(game, tema);
  if (sala_ == SalaBatalla::mazmorra) resume_music(game, music::kDungeon);
  else if (sala_ == SalaBatalla::mision) resume_music(game, music::kMissions);
}

void Batalla::cortina_cierre_abre() {
  if (cantd > 0) {
    --cantd;
    set_timer(8, 5);
    return;
  }
  set_timer(0, 1);
}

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
    if (run) run->on_timer(1);
  } else if (sala_ == SalaBatalla::mision) {
    const int quedan = contar_piezas(game, ClasePieza::Enemigo);
    g.encuentro.porderrotar = quedan;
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
  if (paso == 10 || paso == 11) desp = std::min(desp + 4, paso == 10 ? 260.0 : 200.0);
  if (paso == 11 && !ok_tomado_ && pantalla().ok == 1 && ver_exper == 1 && expebasica > 0) {
    const FichaMascota& m = ficha();
    const double base = (expebasica - m.expe) / expebasica;
    const double meta = std::min(1.0, (expebasica - m.expe + n_exp) / expebasica);
    if (base + howat < meta) howat = std::min(howat + 0.025, meta - base);
  }
}

double Batalla::parte_exp() const {
  const FichaMascota& m = ficha();
  if (!(expebasica > 0)) return 1;
  const double f = (expebasica - m.expe) / expebasica;
  if (paso == 11 && !ok_tomado_) return std::clamp(f + howat, 0.0, 1.0);
  return std::clamp(f, 0.0, 1.0);
}

std::string Batalla::linea() const {
  const int q = nqlang_;
  const std::string nombre = nombre_en_texto(game().canvas(), ficha().mas_nombre, engine::Font::font1);
  const std::string d = qx_texto(dano);
  switch (paso) {
    case 2: return T().golpe_monstruo[static_cast<std::size_t>(linea_por_bonus(kbonus))].con(q, nombre, d);
    case 4: return T().golpe_criatura[static_cast<std::size_t>(linea_por_bonus(kbonus))].con(q, d);
    case 10: return T().al_refugio.con(q, nombre);
    case 11:
      return (G().equipo.repartir == 1 && cvivas > 0 ? T().recibes_enlace : T().recibes).con(q, qx_texto(n_exp));
    case 12: return T().sube_nivel.con(q, nombre, qx_texto(ficha().nv));
    case 40: return T().no_escapa.con(q, nombre);
    default: return "";
  }
}

void Batalla::on_draw_screen(engine::Canvas& c) {
  if (paso < 0) return;
  dibujar_luchadores(c);
  dibujar_textos(c);
  if (paso == 1) dibujar_barra(c);
  if ((paso == 11 || paso == 12) && ver_exper == 1) dibujar_exp(c, parte_exp());
}

void Batalla::dibujar_luchadores(engine::Canvas& c) {
  const int f = static_cast<int>(std::floor(anim_));
  const double y = mitad - 36;
  const bool efecto_en_curso = engine().exists<Ataque>();
  const bool parpadea_enemigo = paso == 4 && !efecto_en_curso && ver == 0;
  const bool parpadea_criatura = paso == 2 && !efecto_en_curso && ver == 0;
  const engine::SpriteId barra = engine::sprite("battle_hp_bar");
  const engine::SpriteId relleno = engine::sprite("battle_hp_fill");
  auto vida = [&](double x, double actual, double maximo) {
    draw(c, *this, barra, 0, x - 32, y - 56);
    const double parte = maximo > 0 ? std::clamp(actual / maximo, 0.0, 1.0) : 0;
    if (parte > 0) draw_scale(c, *this, relleno, 0, x - 30, y - 54, parte, 1);
  };
  if (paso != 12 && !parpadea_enemigo) {
    const double x = kXEnemigo - (paso == 11 ? desp : 0);
    draw(c, *this, e_sp, f, x, y);
    if (paso < 10 || paso == 40) vida(x, hp, maxhp);
  }
  if (!parpadea_criatura) {
    const FichaMascota& m = ficha();
    const double x = kXCriatura + (paso == 10 ? desp : 0);
    draw(c, *this, sp, f, x, y);
    if (paso < 10 || paso == 40) vida(x, m.HP, m.maxHP);
  }
}

void Batalla::dibujar_barra(engine::Canvas& c) {
  const double y = hv - 22;
  draw(c, *this, engine::sprite("battle_bar"), 0, 44, y);
  const engine::SpriteId segmento = engine::sprite("battle_bar_segment");
  for (int i = 0; i < status; ++i) {
    // The segments under the markers stay empty, unless the head of the fill stands there.
    if ((i == p1 || i == p2) && i != status - 1) continue;
    c.sprite(segmento, 0, 47 + 3.0 * i, y + 3);
  }
  const engine::SpriteId marca = engine::sprite("battle_bar_marker");
  c.sprite(marca, 0, 47 + 3.0 * p1, y - 3);
  c.sprite(marca, 0, 47 + 3.0 * p2, y - 3);
}

void Batalla::dibujar_exp(engine::Canvas& c, double f) {
  const double y = hv - 24;
  draw(c, *this, engine::sprite("battle_exp_bar"), 0, 48, y);
  const engine::SpriteId segmento = engine::sprite("battle_exp_segment");
  const int n = static_cast<int>(std::floor(f * 28));
  for (int i = 0; i < n; ++i) c.sprite(segmento, 0, 51 + 3.0 * i, y + 3);
}

void Batalla::dibujar_textos(engine::Canvas& c) {
  const int q = nqlang_;
  const FichaMascota& m = ficha();
  std::string titulo;
  switch (paso) {
    case 0: titulo = T().bloquea.in(q); break;
    case 1: titulo = T().prepara.in(q); break;
    case 2: titulo = T().turno_monstruo.in(q); break;
    case 4: titulo = T().ataca.con(q, nombre_en_texto(c, m.mas_nombre, engine::Font::font2)); break;
    case 10: titulo = T().se_acabo.in(q); break;
    case 11: titulo = T().victoria.in(q); break;
    case 40: titulo = T().agarrado.in(q); break;
    default: break;
  }
  if (!titulo.empty()) {
    draw_card(c, 16, hv - 236, 272, hv - 200);
    c.set_font(engine::Font::font2);
    c.set_halign(engine::HAlign::Center);
    drawText(c, 144, hv - 230, titulo, 250);
    c.set_halign(engine::HAlign::Left);
  }
  c.set_font(engine::Font::font1);
  const std::string texto = linea();
  const bool tras_efecto = (paso == 2 || paso == 4) && !engine().exists<Ataque>();
  if (paso == 0) {
    draw_card(c, 40, hv + 4, 248, hv + 52);
    const std::string opt = T().opt.con(q, qx_texto(factor_win));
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
  } else if (paso == 1) {
    draw_card(c, 40, hv + 4, 248, hv + 52);
    drawText(c, 52, hv + 20, T().combo.con(q, qx_texto(combo_r)), -1);
    draw_button(c, *this, 150, hv + 12, T().parar.in(q));
  } else if (tras_efecto) {
    draw_card(c, 36, hv - 22, 252, hv + 50);
    drawText(c, 44, hv - 16, texto, 200);
  } else if (paso == 10 || paso == 11 || paso == 12 || paso == 40) {
    draw_card(c, 36, hv - 38, 252, hv + 50);
    draw_button(c, *this, 150, hv - 33, T().aceptar.in(q));
    drawText(c, 44, hv + 4, texto, 200);
    if (paso == 12) {
      // Before the win, an arrow, and now.
      const double antes[5] = {pre_nv, m.maxHP - f_hp, m.ataque - f_at, m.defensa - f_def, m.velocidad - f_vel};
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
  depth = -600;
  frame_speed = kAnimacionEfecto;
}

void Ataque::on_animation_end() {
  play_FX(game(), sfx::kHit);
  if (auto* b = engine().find_as<Batalla>(batalla)) {
    if (akien == 0) b->hp = std::max(0.0, b->hp - dano);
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
  if (!b || b->cantd <= 0) return;
  const double cx = 144, cy = std::round(engine().view_h() / 2.0);
  c.set_colour({16, 12, 24});
  c.set_alpha(1);
  auto cuadro = [&](double x0, double y0) { c.rect(x0, y0, x0 + 143, y0 + 143); };
  if (b->cantd >= 1) cuadro(cx - 144, cy - 144);
  if (b->cantd >= 2) cuadro(cx, cy);
  if (b->cantd >= 3) cuadro(cx - 144, cy);
  if (b->cantd >= 5) cuadro(cx, cy - 144);
}

}  // namespace qm
