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
/// way. When the battle ends the screen raises user event 0 of the room's RunController (and in room Torre runs
/// its timer 1), or after a defeat moves to the refuge.
Batalla* iniciar_batalla(Game& game, int tipo, double nv);

/// The battle screen. The run HUD reads nv, hp, maxhp, index_mas and index_ene while batalla and dibujaya are 1.
class Batalla final : public Obj, public FichaEnemigo {
 public:
  // ---- The enemy
  TablaEnemigos enemy{};
  std::string tipob, tipon;
  int index_ene = 0;
  /// Level, 1-100 once capped.
  double nv = 1;
  double ene_etapa = 0.25;
  double veloc = 0, at = 0, def = 0;
  double hp = 0, maxhp = 0;
  double n_exp = 0;

  // ---- The acting creature (its record is the refuge slot avista)
  std::string tipo_mas;
  int index_mas = 0;
  int maxlevels = 1;
  engine::SpriteId sp = engine::no_sprite;
  int cvivas = 0;
  int ver_exper = 0;
  double expebasica = 0;

  // ---- The screen
  /// -1 curtain, 0 choice, 1 charge, 2 monster's strike, 4 creature's strike, 10 defeat, 11 victory,
  /// 12 level-up, 40 failed flight.
  int paso = -1;
  int cantd = 0;
  int prspd = 60;
  int tolisto = 0;
  int dibujaya = 0;
  int nqlang_ = 0;
  double mitad = 0, hv = 0;

  // ---- The rounds
  int combo = 1;
  double combo_r = 1;
  int status = 0;
  int p1 = 1, p2 = 31;
  int turno = 0;
  int combo_en = 0;
  double pcombo_e = 1;
  double dano = 0;
  double kbonus = 1;
  double factor_win = 0;
  int ver = 0;

  // ---- The outcome
  double howat = 0;
  double desp = 0;
  double pre_nv = 0;
  double f_hp = 0, f_at = 0, f_def = 0, f_vel = 0;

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
