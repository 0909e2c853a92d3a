// The battle screen Batalla, laid over a run room while a monster is fought: its set-up, the rounds with the
// timing bar, the outcome and the hand-back to the room's controller; the strike effect Ataque; the curtain.
#pragma once
#include <string>

#include "battle/battle_rules.hpp"
#include "battle/enemy_kinds.hpp"
#include "core/obj.hpp"

namespace qm {

class Batalla;
class RunController;

/// The avatar touched a map monster of kind `tipo` (0-84) whose fixed level is `nv` (read outside room
/// Dungeon). With no battle running and a creature on the run it fills the hand-over (EncuentroBatalla), opens the
/// battle screen and plays the touch; else it does nothing and gives null. The caller removes the monster either
/// way. When the battle ends the screen raises RunController::kEventoFinBatalla on the room's controller (and in room
/// Torre runs its CTRL_Tower::kTimerRecuento), or after a defeat moves to the refuge.
Batalla* iniciar_batalla(Game& game, int tipo, double nv);

/// The battle screen. The run HUD reads the fighters' nv, hp, maxhp, index_mas and index_ene while batalla and
/// dibujaya are 1.
class Batalla final : public Obj, public FichaEnemigo {
 public:
  enum Paso : int {
    kCortina = -1,  // the curtain is up: nothing drawn, no presses
    kEleccion = 0,  // fight, or flee in the daily dungeon
    kCarga = 1,     // the timing bar runs
    kGolpeMonstruo = 2,
    kGolpeCriatura = 4,
    kDerrota = 10,
    kVictoria = 11,
    kSubeNivel = 12,
    kHuidaFallida = 40,  // the monster has caught the creature; its OK gives the monster a strike
  };
  enum Timer : int {
    kTimerSalir = 0,         // the battle is over: the room's follow-up, then the screen goes
    kTimerAbrirVentana = 1,  // the gate opens and the bar gets a fresh window
    kTimerParpadeo = 2,      // the struck fighter's blink, every 10 frames
    kTimerTurnoEnemigo = 3,
    kTimerFinCarga = 4,  // the bar has stopped: the faster fighter strikes first
    kTimerPasoBarra = 5,
    kTimerTurnoCriatura = 6,
    kTimerFinRonda = 7,
    kTimerCortinaCierreAbre = 8,  // the closing curtain opens over the map, a square at a time
    kTimerCierre = 9,             // the closing curtain covers the battle, a square at a time
    kTimerCortinaAperturaAbre = 10,    // the opening curtain opens over the battle
    kTimerCortinaAperturaCierra = 11,  // the opening curtain covers the map
  };

  /// The two fighters. The creature's record is the refuge slot avista (ficha()): its HP and figures are there.
  struct Luchadores {
    struct Enemigo {
      /// The element's index 0-8.
      int index_ene = 0;
      /// Level, 1-100 once capped.
      double nv = 1;
      double ene_etapa = 0.25;
      double veloc = 0;
      double hp = 0, maxhp = 0;

     private:
      friend class Batalla;
      /// The element's code.
      std::string tipob;
      double at = 0, def = 0;
    } enemigo;
    struct Criatura {
      /// The element's code, and its index 0-8.
      std::string tipo_mas;
      int index_mas = 0;

     private:
      friend class Batalla;
      /// Its rule's stage count.
      int maxlevels = 1;
    } criatura;
  } luchadores;

  /// The timing bar: its fill, the target window, and the combo its stops build.
  struct Barra {
    /// Fill, 0-64.
    int status = 0;
    /// The target window's near and far ends.
    int p1 = 1, p2 = 31;
    int combo = 1;
    double combo_r = 1;
  } barra;

  /// The round's strikes: the monster's combo, the strike in flight, and the hint of the choice page.
  struct Ronda {
    /// The monster's combo.
    int combo_en = 0;
    /// The damage of the strike in flight.
    double dano = 0;
    /// The element multiplier of the strike in flight.
    double kbonus = 1;
    /// Plain strikes the monster's HP needs.
    double factor_win = 0;

   private:
    friend class Batalla;
    /// The monster's combo multiplier.
    double pcombo_e = 1;
  } ronda;

  /// The outcome: the EXP prize and its bar, and the level-up page's figures.
  struct Resultado {
    /// Halved for the fighter when EXP is shared.
    double n_exp = 0;
    /// Other hatched living creatures, for the shared-EXP line.
    int cvivas = 0;
    /// 1 while the creature's level is below 100: the EXP bar shows.
    int ver_exper = 0;
    /// The EXP of the creature's whole level.
    double expebasica = 0;
    /// The EXP bar's animated gain on the victory page.
    double howat = 0;
    /// The level before the win, and the gains over its level-ups.
    double pre_nv = 0;
    double f_hp = 0, f_at = 0;

   private:
    friend class Batalla;
    double f_def = 0, f_vel = 0;
  } resultado;

  // ---- The screen
  int paso = kCortina;
  /// Curtain squares drawn, 0-5.
  int cantd = 0;
  /// The room's frame rate, given back at the end.
  int prspd = 60;
  /// 1 once the opening is over: presses count.
  int tolisto = 0;
  /// 1 while the run HUD reads the fighters.
  int dibujaya = 0;
  int nqlang_ = 0;
  /// The view's vertical middle, and the anchor 54 below it.
  double mitad = 0, hv = 0;

  void on_create() override;
  void on_destroy() override;
  void on_timer(int n) override;
  void on_step() override;
  void on_global_press() override;
  void on_secondary_press() override { on_global_press(); }
  void on_draw(engine::Canvas&) override {}
  void on_draw_screen(engine::Canvas& c) override;

  SalaBatalla sala() const { return sala_; }
  /// The acting creature's record.
  FichaMascota& ficha() const;
  /// The creature's plain strike on the monster (multiplier 1, unrounded).
  double golpe_simple() const;
  /// The page's line (the strike's result, the outcome), in the battle's language.
  std::string linea() const;

 private:
  RunController* controlador() const;
  void abrir_ventana();
  void paso_barra();
  void pulsar();
  void fin_carga();
  void turno_criatura();
  void turno_enemigo();
  void fin_ronda();
  void contar_ronda_vitaminas();
  void victoria(bool en_turno_enemigo);
  void derrota();
  /// The OKs of the outcome pages, each called with the gate just taken.
  void ok_victoria();
  void ok_nivel();
  void ok_derrota();
  void cortina_apertura_cierra();
  void cortina_apertura_abre();
  void cierre();
  void cortina_cierre_abre();
  void salir();
  void efecto(double x, int elemento, int tamano, int akien, double xscale);
  double parte_exp() const;

  void dibujar_luchadores(engine::Canvas& c);
  void dibujar_barra(engine::Canvas& c);
  void dibujar_exp(engine::Canvas& c, double f);
  void dibujar_textos(engine::Canvas& c);

  TablaEnemigos enemy{};
  /// The element's name in Spanish.
  std::string tipon;
  /// The creature's picture.
  engine::SpriteId sp = engine::no_sprite;
  /// Strikes made this round, 0-1.
  int turno = 0;
  /// The blink phase, and the loser's slide out.
  int ver = 0;
  double desp = 0;

  SalaBatalla sala_ = SalaBatalla::mazmorra;
  double anim_ = 0;
  bool ok_tomado_ = false;
  engine::InstanceId cortina_ = engine::noone;
};

/// The strike effect: it animates, then lands its damage (akien 0 on the monster, 1 on the creature).
class Ataque final : public Obj {
 public:
  double dano = 0;
  int akien = 0;
  engine::InstanceId batalla = engine::noone;

  void on_create() override;
  void on_animation_end() override;
  void on_draw(engine::Canvas&) override {}
  void on_draw_screen(engine::Canvas& c) override;
};

/// The battle's curtain, four dark squares over everything while the battle's counter is above 0.
class CortinaBatalla final : public Obj {
 public:
  engine::InstanceId batalla = engine::noone;
  void on_create() override { depth = -90000; }
  void on_draw(engine::Canvas&) override {}
  void on_draw_screen(engine::Canvas& c) override;
};

}  // namespace qm
