// The dialogs met during a run: the stairs (SubirPiso), an egg or item found (NuevoHuevo, NuevoItem), the unfit
// notice (AvisoVolver), a mission's way opened (CaminoLibre, CaminoLibre2), the mission's end (FinMision), the
// first-visit explanations (EXP_D, EXP_M), a cleared tower floor (TorreOkPiso) and the tower's time-out
// (FalloTiempo, the room "FinTiempo"). Each closes to the run controller through its timer 11 unless it leaves
// the room.
//
// What they grant (the egg and item found, the secret-floor chance, the tower's prize egg, the mission's reward)
// comes with their own screens; until then they show their texts and keep the run going.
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

 protected:
  virtual std::string titulo() const = 0;
  virtual std::string cuerpo() const = 0;
  /// The button's label.
  virtual std::string boton() const;
  void handle_press() override;
  /// The work of OK, before the notice closes on the next frame.
  virtual void aceptar() {}
};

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
  /// The egg's creature kind.
  double id_mas = 0;

 protected:
  std::string titulo() const override;
  std::string cuerpo() const override;
};

class NuevoItem final : public AvisoRun {
 public:
  double idobjeto = 0;
  std::string nombre;
  engine::SpriteId ico = engine::no_sprite;
  /// 0 when the inventory cannot take it (it stays on the floor).
  int bien = 1;
  void on_draw_screen(engine::Canvas& c) override;

 protected:
  std::string titulo() const override { return ""; }
  std::string cuerpo() const override;
};

/// The creature on the run can go no further: OK saves and returns to the refuge.
class AvisoVolver final : public AvisoRun {
 public:
  AvisoVolver() : AvisoRun(Cierre::Propio) {}

 protected:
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

/// The last enemy of a mission beaten: OK ends the mission through the controller's timer 4.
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

/// A tower floor cleared: its coins are paid on opening and OK leads to the next floor.
class TorreOkPiso final : public AvisoRun {
 public:
  double gana = 0;
  /// 1 when the floor cleared was the 50th.
  int done_ = 0;
  TorreOkPiso() : AvisoRun(Cierre::Propio) {}

 protected:
  void build() override;
  std::string titulo() const override;
  std::string cuerpo() const override;
  void close_own() override;
};

/// The only object of the room "FinTiempo": the tower's time ran out; OK returns to the refuge.
class FalloTiempo final : public AvisoRun {
 public:
  FalloTiempo() : AvisoRun(Cierre::Propio) {}

 protected:
  std::string titulo() const override;
  std::string cuerpo() const override;
  void close_own() override;
};

}  // namespace qm
