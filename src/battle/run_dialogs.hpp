// The dialogs met during a run: the stairs (SubirPiso), an egg or item found (NuevoHuevo, NuevoItem), the unfit
// notice (AvisoVolver), a mission's way opened (CaminoLibre, CaminoLibre2), the mission's end (FinMision, which
// leads to its rewards), the first-visit explanations (EXP_D, EXP_M), a cleared tower floor (TorreOkPiso) and
// the tower's time-out (FalloTiempo, the room "FinTiempo"). Each closes to the run controller through its
// kTimerReanudar unless it leaves the room.
#pragma once
#include <string>

#include "engine/sprite.hpp"
#include "shell/templates.hpp"

namespace qm {

/// A one-button run notice: a title, a body and OK, closing by the run-dialog road.
class AvisoRun : public PlantillaAviso {
 public:
  explicit AvisoRun(Cierre cierre = Cierre::Run) : PlantillaAviso(cierre) {}
  void on_draw_screen(engine::Canvas& c) override;
  /// What the page shows, in the current language (read through this base).
  virtual std::string titulo() const = 0;
  virtual std::string cuerpo() const = 0;

 protected:
  /// The button's label.
  virtual std::string boton() const;
  void handle_press() override;
  /// The work of OK, before the notice closes on the next frame.
  virtual void aceptar() {}
};

/// What the secret-floor chance is worked out from, for the floor being left.
struct LimpiezaPiso {
  /// Coins, monsters, eggs and items: made with the floor, and still on it.
  double creadas[4] = {};
  double quedan[4] = {};
  /// The floor number going up to.
  double piso = 1;
  double diamantes = 0;
  /// The floor being left is a secret floor.
  bool secreto = false;
};

/// The chance that the next floor is secret, at most 0.45; 0 after a secret floor.
double probabilidad_secreto(const LimpiezaPiso& l);

class SubirPiso final : public PlantillaAviso {
 public:
  /// 1 while the day of the floor is still today; fixed when the dialog opens.
  int bn = 1;
  SubirPiso() : PlantillaAviso(Cierre::Run) {}
  void on_draw_screen(engine::Canvas& c) override;

 protected:
  void build() override;
  void handle_press() override;
};

class NuevoHuevo final : public AvisoRun {
 public:
  /// Destinations, fixed on creation.
  static constexpr int kRefugio = 0, kIncubadora = 1, kPerdido = -1;
  static constexpr int kPaginaLlena = 2;
  /// The egg's creature kind, set by the avatar.
  double id_mas = 0;
  int bien = kRefugio;
  /// The destination picture's frame: refuge, incubator, rescue centre.
  int ico = 0;
  /// 1 once this egg filled the incubator: the warning page follows.
  int avisar = 0;

  void on_draw_screen(engine::Canvas& c) override;
  void on_secondary_press() override { on_global_press(); }

 protected:
  void build() override;
  std::string titulo() const override;
  std::string cuerpo() const override;
  void handle_press() override;

 private:
  void tomar();
};

class NuevoItem final : public AvisoRun {
 public:
  /// Before the first page, which the gate's opening shows.
  static constexpr int kPasoOculto = -1;
  double idobjeto = 0;
  std::string nombre;
  engine::SpriteId ico = engine::no_sprite;
  /// 0 when the inventory cannot take it (it stays on the floor).
  int bien = 1;

  void on_timer(int n) override;
  void on_draw_screen(engine::Canvas& c) override;

 protected:
  /// Nothing shows and nothing answers in the first frame.
  void build() override { paso = kPasoOculto; }
  std::string titulo() const override { return ""; }
  std::string cuerpo() const override;
  void aceptar() override;
};

/// The creature on the run can go no further: OK saves and returns to the refuge.
class AvisoVolver final : public AvisoRun {
 public:
  AvisoVolver() : AvisoRun(Cierre::Propio) {}

 protected:
  void build() override;
  std::string titulo() const override;
  std::string cuerpo() const override;
  void close_own() override;
};

class CaminoLibre final : public AvisoRun {
 protected:
  std::string titulo() const override;
  std::string cuerpo() const override;
};

class CaminoLibre2 final : public AvisoRun {
 protected:
  std::string titulo() const override;
  std::string cuerpo() const override;
};

/// The last enemy of a mission beaten: its button opens the reward screen.
class FinMision final : public AvisoRun {
 public:
  FinMision() : AvisoRun(Cierre::Propio) {}

 protected:
  std::string titulo() const override;
  std::string cuerpo() const override;
  std::string boton() const override;
  void close_own() override;
};

/// The three pages of a first-visit explanation.
class Explicacion : public AvisoRun {
 public:
  static constexpr int kUltimaPagina = 2;

 protected:
  void handle_press() override;
};

class EXP_D final : public Explicacion {
 protected:
  std::string titulo() const override;
  std::string cuerpo() const override;
};

class EXP_M final : public Explicacion {
 protected:
  std::string titulo() const override;
  std::string cuerpo() const override;
};

/// The coins a tower floor pays, ceil(floor^1.65 × 3100).
double monedas_torre(double piso_torre);

/// A tower floor cleared: its coins (or, after the 50th, the prize egg) are given on opening and OK leads to
/// the next floor or home.
class TorreOkPiso final : public AvisoRun {
 public:
  double gana = 0;
  /// 1 when the floor cleared was the 50th.
  int done_ = 0;
  /// 1 when the 50th floor's egg found no room (and always below the 50th).
  int conti = 1;
  TorreOkPiso() : AvisoRun(Cierre::Propio) {}

 protected:
  void build() override;
  std::string titulo() const override;
  std::string cuerpo() const override;
  void aceptar() override;
  void close_own() override;
};

/// The only object of the room "FinTiempo": the tower's time ran out; OK returns to the refuge.
class FalloTiempo final : public AvisoRun {
 public:
  FalloTiempo() : AvisoRun(Cierre::Propio) {}
  enum Timer : int { kTimerTrasPausa = 5 };  // the frame after a pause of the game
  static_assert(timers_propios({kTimerTrasPausa}));

  void on_create() override;
  /// The system's pause: the game is saved and the reminder scheduled.
  void on_step() override;
  void on_timer(int n) override;

 protected:
  std::string titulo() const override;
  std::string cuerpo() const override;
  void close_own() override;
};

}  // namespace qm
