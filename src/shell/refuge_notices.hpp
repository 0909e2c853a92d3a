// The dialogs the refuge opens, one call each, so the screens behind them can grow without touching the refuge:
// the naming pad, the quit confirmation, the insurance notice, the all-dead notice and the damaged-save notice.
#pragma once
#include "shell/templates.hpp"

namespace qm {

class Game;

/// A refuge notice: a title, a body and one or two buttons in the standard places.
class AvisoRefugio : public PlantillaAviso {
 public:
  void on_draw_screen(engine::Canvas& c) override;

 protected:
  explicit AvisoRefugio(Cierre cierre = Cierre::Refugio) : PlantillaAviso(cierre) {}
  void handle_press() override;
  virtual const char* titulo() const = 0;
  virtual const char* cuerpo() const = 0;
  virtual const char* derecho() const = 0;
  /// Null for a notice with one button.
  virtual const char* izquierdo() const { return nullptr; }
  /// The right button's work, after the gate closed and the sound played.
  virtual void si() {}
  /// Takes the creature view, for the notices that do so themselves.
  void tomar_vista();
};

/// The quit confirmation: No (or the back key) returns to the same creature; Yes saves, backs up and quits.
class AvisoCerrar final : public AvisoRefugio {
 public:
  void on_key(const engine::KeyEvent& k) override;

 protected:
  const char* titulo() const override;
  const char* cuerpo() const override;
  const char* derecho() const override;
  const char* izquierdo() const override;
  void si() override;
};

/// An insurance kept the creatures alive: its OK clears the pending flag and saves.
class AvisoSeguro final : public AvisoRefugio {
 protected:
  void build() override { tomar_vista(); }
  const char* titulo() const override;
  const char* cuerpo() const override;
  const char* derecho() const override;
  void si() override;
};

/// Every creature died: its OK leaves one new egg in slot 0, saves and restarts the refuge.
class AvisoTosM final : public AvisoRefugio {
 public:
  AvisoTosM() : AvisoRefugio(Cierre::Propio) {}

 protected:
  const char* titulo() const override;
  const char* cuerpo() const override;
  const char* derecho() const override;
  void si() override;
  void close_own() override;
};

/// The saved game could not be read and the game started afresh.
class AvisoDatosDanados final : public AvisoRefugio {
 protected:
  void build() override { tomar_vista(); }
  const char* titulo() const override;
  const char* cuerpo() const override;
  const char* derecho() const override;
};

/// The naming pad `PonerNombre` for a freshly hatched creature in `slot` (the figure has already taken the view).
void abrir_poner_nombre(Game& game, int slot);
/// The quit confirmation `AvisoCerrar` (the back key has already taken the view and closed the gate).
void abrir_aviso_cerrar(Game& game);
/// The insurance notice `AvisoSeguro`; it takes the view itself.
void abrir_aviso_seguro(Game& game);
/// The all-dead notice `AvisoTosM` (the controller has taken the view and closed the gate).
void abrir_aviso_tos_m(Game& game);
/// The notice that the saved game could not be read and the game started afresh; it takes the view itself.
void abrir_aviso_datos_danados(Game& game);

}  // namespace qm
