// The code screens over the refuge: an 8-letter gift code typed on a letter pad or pasted through the text-entry
// dialog, checked at once, then its reward or the refusal. GlimmetCode serves the sibling game's table (the hub
// opens it); Gifts, the same screen for the maker's table, is opened by no control.
#pragma once
#include <cstdint>
#include <string>

#include "hub/gift_codes.hpp"
#include "save/album_file.hpp"
#include "save/keepers_file.hpp"
#include "shell/letter_pad.hpp"
#include "shell/templates.hpp"

namespace qm {

class Game;

/// The code typed on the letter pad (its eight positions, the page and the highlighted letter).
class EntradaCodigo : public PlantillaPanel, public Teclado {
 public:
  /// The pages, by their step (paso).
  enum Paso : int { kEntrada = 31, kComprobando = 32, kResultado = 35, kError = 200 };
  enum Timer : int {
    kTimerDesenlace = 5,  // the waiting page gives way to the reward or the refusal
  };
  static_assert(timers_propios({kTimerDesenlace}));
  /// Frames between the acceptance and its outcome.
  static constexpr int kEspera = 40;

  EntradaCodigo() : Teclado(Teclado::alfabeto()) {}
  /// The request id of the last paste dialog, -1 none.
  std::int64_t stpl = -1;
  /// The screen's copy of its table's flags, and the last check's outcome.
  PantallaCodigos tabla;
  ResultadoCodigo resultado;
  /// The keepers list and album, read on creation as the keepers page does.
  ListaCrias crias;
  Album album;
  engine::InstanceId retrato = engine::noone;

  /// The positions joined, "_" for the empty ones.
  std::string codigo() const { return fila(); }

  void on_timer(int n) override;
  /// No key acts here.
  void on_key(const engine::KeyEvent&) override {}
  void on_dialog(const platform::DialogEvent& e) override;
  void on_draw(engine::Canvas& cv) override;
  void on_destroy() override;

 protected:
  void build() override;
  void handle_press() override;
  /// The table's flags and its check.
  virtual PantallaCodigos cargar_tabla() const = 0;
  virtual ResultadoCodigo comprobar(const std::string& texto) = 0;

 private:
  void pulsar_entrada();
  void aceptar();
  void cerrar();
  void quitar_retrato();
  void dibujar_entrada(engine::Canvas& cv);
};

/// The sibling game's codes.
class GlimmetCode final : public EntradaCodigo {
 protected:
  PantallaCodigos cargar_tabla() const override;
  ResultadoCodigo comprobar(const std::string& texto) override;
};

/// The maker's codes.
class Gifts final : public EntradaCodigo {
 protected:
  PantallaCodigos cargar_tabla() const override;
  ResultadoCodigo comprobar(const std::string& texto) override;
};

/// Opens GlimmetCode over the refuge (the hub, which closes itself in the same frame).
void abrir_glimmet_code(Game& game);

}  // namespace qm
