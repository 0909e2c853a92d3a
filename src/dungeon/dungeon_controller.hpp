// CTRL_Dungeon, the daily dungeon's controller (room "Dungeon"): the day, the floor built or resumed, the avatar
// placed, the first-visit explanation or the secret-floor curtain AvisoSP, the floor achievements, and the run
// screen (counters, pad, side figures). The tower's and the missions' controllers are kinds of it and share its
// run screen.
#pragma once
#include <string>

#include "data/texts.hpp"
#include "shell/refuge_tick.hpp"
#include "shell/run_room.hpp"

namespace qm {

struct Creador;
struct FigurasBatalla;
class M_Dungeon;

class CTRL_Dungeon : public RunController {
 public:
  /// The timers the daily dungeon answers; the tower's and the missions' controllers answer these too.
  enum TimerMazmorra : int {
    kTimerPiso = 0,       // the floor built, loaded or shown, and the avatar on it
    kTimerTrasPausa = 5,  // the frame after a pause of the game
  };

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
  /// kTimerPiso, kTimerTrasPausa and kTimerReanudar.
  void on_timer(int n) override;
  /// kEventoFinBatalla: the care update in play and the evolution tick.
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
  /// The tower's and the missions' step: a pause of the game only arms kTimerTrasPausa and the reminder (their
  /// floors are not saved).
  void paso_sin_guardar();
  /// Their kTimerTrasPausa, on the return from a pause: the creatures brought up to date, the unfit test, the day's
  /// statistics and the sign-in.
  void tras_pausa_sin_guardar();
  const char* tr(const Texto& t) const { return t.in(nqlang_); }
  /// A whole number as the screen writes it.
  static std::string cifras(double v);

  // The run screen.
  void dibujar_carga(engine::Canvas& c, const Texto& titulo) const;
  /// The tower's and the missions' frame: the loading page under `titulo` until the floor stands (false), then
  /// the plates and the pad (true); the caller adds its header lines.
  bool dibujar_marco(engine::Canvas& c, const Texto& titulo) const;
  /// Their side display, when it shows: the enemy's figures in a battle, else `sin_batalla`; then the acting
  /// creature, the gauge raised by the room's own pause menu.
  template <class SinBatalla>
  void dibujar_lados(engine::Canvas& c, const Creador& menu, SinBatalla&& sin_batalla) const {
    if (img_show != 1) return;
    if (!dibujar_enemigo(c)) sin_batalla();
    dibujar_criatura(c, gauge_alto(menu));
  }
  /// The light plates under the header, the side figures and the bar.
  void dibujar_placas(engine::Canvas& c) const;
  void dibujar_pad(engine::Canvas& c) const;
  /// The acting creature's level, HP and gauge at the right; the gauge raised or lowered.
  void dibujar_criatura(engine::Canvas& c, bool gauge_alto) const;
  /// Whether a battle shows its figures beside the map (then in f).
  bool batalla_visible(FigurasBatalla& f) const;
  bool batalla_visible() const;
  /// The enemy's figures at the left while a battle shows them; false when it does not.
  bool dibujar_enemigo(engine::Canvas& c) const;
  /// The gauge raised: two-hand layout, a battle, or the given pause menu open.
  bool gauge_alto(const Creador& menu) const;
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
  enum Timer : int {
    kTimerCierra = 0,  // one step of closing
    kTimerEspera = 1,  // shut, the words shown
    kTimerAbre = 2,    // one step of opening
  };
  /// The curtain's step, 5 open to 21 shut.
  int des = 5;
  double mitad = 0;
  void on_create() override;
  void on_timer(int n) override;
  void on_draw_screen(engine::Canvas& c) override;
};

}  // namespace qm
