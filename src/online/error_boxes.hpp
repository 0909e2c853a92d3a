// The two boxes that stand in for the online screen when it has to stop: ErrorC (no reply in time) and
// ErrorNo (the network was lost).
#pragma once
#include "shell/templates.hpp"

namespace qm {

/// A one-button "Error" box over the refuge; its OK hands the refuge back (gate, view, bar, importante).
class CajaError : public PlantillaAviso {
 public:
  CajaError() : PlantillaAviso(Cierre::Propio) {}

  /// The texts shown, in the current language.
  const char* titulo() const;
  const char* texto() const;
  const char* boton() const;

  void on_draw_screen(engine::Canvas& c) override;

 protected:
  virtual const Texto& mensaje() const = 0;
  /// What the box removes from the screen when OK is chosen.
  virtual void al_aceptar() {}
  void handle_press() override;
  void close_own() override;
};

/// The order got no reply within its time limit.
class ErrorC final : public CajaError {
 protected:
  const Texto& mensaje() const override;
};

/// The device lost its network connection while the online screen was open.
class ErrorNo final : public CajaError {
 protected:
  const Texto& mensaje() const override;
  void al_aceptar() override;
};

}  // namespace qm
