// The letter pad every name is typed on, and its three variants: PonerNombre (a creature just hatched),
// CambiarNombre (the name card on the acting creature) and NombreUsuario (the player's own name in the first run).
#pragma once
#include <string>

#include "save/album_file.hpp"
#include "shell/letter_pad.hpp"
#include "shell/templates.hpp"

namespace qm {

/// The name dialog over the letter pad: up to 8 letters A-Z; Delete, and OK from 2 letters on. It cannot be left
/// without a name and ignores the back key.
class PadLetras : public PlantillaAviso, public Teclado {
 public:
  /// The highlighted key, as the name pads call it.
  int& tecla = sel;

  /// The letters joined (the rename pad may start with more than 8).
  std::string nombre() const { return texto(); }
  void set_nombre(const std::string& n) { poner(n); }

  /// The template's creation (the notice sound, the gate back one frame later), then the pad's own depth.
  void on_create() override;
  void on_key(const engine::KeyEvent& k) override;
  void on_secondary_press() override { on_global_press(); }
  /// Drawn in the world layer, under the portrait it may show.
  void on_draw(engine::Canvas& cv) override;
  void on_draw_screen(engine::Canvas&) override {}

 protected:
  explicit PadLetras(bool sets_importante)
      : PlantillaAviso(Cierre::Propio, sets_importante), Teclado(Teclado::alfabeto()) {}
  void handle_press() override;
  /// The variant's work on a confirmed name (upper case), after the gate closed.
  virtual void confirmar(const std::string& name) = 0;
  virtual std::string titulo() const = 0;
  /// The variant's extras: the picture beside the name row, a second title line, the badge.
  virtual void dibujar_extras(engine::Canvas&) {}
  /// The name row's first position, or centred when there is no picture beside it.
  virtual double x_fila() const;
  /// What stands where the buttons are while the name is empty.
  virtual const char* sin_nombre() const { return nullptr; }
  /// The name row's and the picture's height.
  double y_fila() const { return hv - 100; }
};

/// A hatched creature's first name, for the acting slot. Opens without the modal flag; the bar and header test
/// for it instead.
class PonerNombre final : public PadLetras {
 public:
  PonerNombre() : PadLetras(false) {}
  /// The album as the pad found it, the hatched kind's name and the kinds-found figure.
  Album album;
  std::string especie;
  int kinds_found = 0;
  engine::InstanceId retrato = engine::noone;

 protected:
  void build() override;
  void confirmar(const std::string& name) override;
  void close_own() override;
  std::string titulo() const override;
  void dibujar_extras(engine::Canvas& c) override;
  double x_fila() const override { return 148; }
  const char* sin_nombre() const override;

 private:
  void logros(int formas);
};

/// The name card's pad: starts from the acting creature's current name.
class CambiarNombre final : public PadLetras {
 public:
  CambiarNombre() : PadLetras(true) {}
  std::string antes;

 protected:
  void build() override;
  void confirmar(const std::string& name) override;
  void close_own() override;
  std::string titulo() const override;
  void dibujar_extras(engine::Canvas& c) override;
  double x_fila() const override { return 148; }
};

/// The player's own name in the first run. Its creator sets `creador`; on closing the pad moves the creator to
/// step 2 and arms its timer 1 for the next frame.
class NombreUsuario final : public PadLetras {
 public:
  NombreUsuario() : PadLetras(false) {}
  engine::InstanceId creador = engine::noone;

 protected:
  void confirmar(const std::string& name) override;
  void close_own() override;
  std::string titulo() const override;
};

}  // namespace qm
