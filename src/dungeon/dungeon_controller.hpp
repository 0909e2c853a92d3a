// CTRL_Dungeon, the daily dungeon's controller (room "Dungeon"): the day, the floor built or resumed, the avatar
// placed, the first-visit explanation or the secret-floor curtain AvisoSP, the floor achievements, and the run
// screen (counters, pad, side figures). The tower's and the missions' controllers are kinds of it and share its
// run screen.
#pragma once
#include <string>

#include "creature/refuge_tick.hpp"
#include "data/texts.hpp"
#include "dungeon/run_state.hpp"

namespace qm {

class Batalla;
class M_Dungeon;

class CTRL_Dungeon : public RunController {
 public:
  /// 1 while the floor is a legendary-egg floor whose egg is still to be taken.
  int floorEvent_ = 0;
  /// The language when the room was entered; the screen's own texts follow it.
  int nqlang_ = 0;
  /// Today's element index 0-5: the element icon's frame.
  int sp_el = 0;
  /// The evolution rules of the refuge slots and the album grid, for the run's evolution tick.
  CamposTick campos;
  /// The start in pixels and the acceptance flag, set by the floor generator or loader.
  double ini_mx = 0, ini_my = 0;
  int aceptable_dungeon = 0;
  /// The acting creature's kind's luck, read by the generator.
  double suerte_r = 0;
  /// Layout anchors: floor(view height / 2); round(view height / 2) + 54; the row of the two-hand pad.
  double hv = 0, hv2 = 0, desp_tecla = 0;

  void on_create() override;
  /// 0 the floor, 5 the return from a pause, 11 the resume after a dialog.
  void on_timer(int n) override;
  /// 0 after a battle: the care update in play and the evolution tick.
  void on_user(int n) override;
  /// The pause of the game.
  void on_step() override;
  /// The floor's tiles, under every piece.
  void on_draw(engine::Canvas& c) override;
  void on_draw_screen(engine::Canvas& c) override;

 protected:
  /// What every run controller does on creation: the album, the sign-in, the flags, the map view, the anchors,
  /// the evolution rules; the map stays hidden.
  void iniciar_run();
  /// Creates the avatar on the start and scrolls the map under it.
  M_Dungeon& poner_avatar();
  /// The acting creature is too tired, too ill or dead to go on.
  bool no_apto() const;
  /// Closes input, hides the map, opens the unfit notice and saves.
  void mandar_a_casa();
  /// The unfit test on the return from a pause (the daily dungeon waits for the map to be shown).
  void prueba_apto(bool pide_mapa);
  const char* tr(const Texto& t) const { return t.in(nqlang_); }
  /// A whole number as the screen writes it.
  static std::string cifras(double v);

  // The run screen.
  void dibujar_carga(engine::Canvas& c, const Texto& titulo) const;
  /// The light plates under the header, the side figures and the bar.
  void dibujar_placas(engine::Canvas& c) const;
  void dibujar_pad(engine::Canvas& c) const;
  /// The acting creature's level, HP and gauge at the right; the gauge raised or lowered.
  void dibujar_criatura(engine::Canvas& c, bool gauge_alto) const;
  /// The battle while it shows its figures beside the map, or null.
  const Batalla* batalla_visible() const;
  /// The enemy's figures at the left while a battle shows them; false when it does not.
  bool dibujar_enemigo(engine::Canvas& c) const;
  /// The gauge raised: two-hand layout, a battle, or the given pause menu open.
  template <class Menu>
  bool gauge_alto() const;
  void texto(engine::Canvas& c, double x, double y, const std::string& s, engine::HAlign a = engine::HAlign::Left,
             engine::Font f = engine::Font::small) const;
  /// Something stands at the left of the map outside a battle (the day's element, the tower's floor).
  virtual bool columna_izquierda() const { return true; }

 private:
  void piso_listo();
  void tras_pausa();
  void dibujar_cabecera(engine::Canvas& c) const;
};

/// The secret-floor curtain: it closes over the screen, holds a moment with its words, opens again and hands the
/// floor back.
class AvisoSP final : public Obj {
 public:
  /// The curtain's step, 5 open to 21 shut.
  int des = 5;
  double mitad = 0;
  void on_create() override;
  void on_timer(int n) override;
  void on_draw_screen(engine::Canvas& c) override;
};

}  // namespace qm

#include "engine/engine.hpp"

namespace qm {

template <class Menu>
bool CTRL_Dungeon::gauge_alto() const {
  return G().config.qcontrol == 1 || G().encuentro.batalla == 1 || engine().exists<Menu>();
}

}  // namespace qm
