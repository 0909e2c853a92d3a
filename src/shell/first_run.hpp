// Config_In, the first run: at every start it asks for the backup permission and passes on when the player
// has a name; otherwise it offers a transfer or a new game, and for a new game takes the player's name, tells
// the story, gives the zone test and leaves the starter egg.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/clock.hpp"
#include "shell/templates.hpp"

namespace platform {
class Random;
}

namespace qm {

/// The zone of the test's answers: `puntus` (2-4) from the first two, `puntus2` 1 for the right-hand third.
int sortear_zona(int puntus, int puntus2, platform::Random& rnd);
/// Today's element index 0-5 in "AGU", "FUE", "VIE", "TIE", "LUZ", "OSC" for a world seed and a local date.
int elemento_del_dia(double semilla, const platform::LocalTime& hoy);
/// The seed moved on, one at a time, until today's element suits a starter egg of the kind: beaten by the egg
/// for kinds 0-3, neutral to it for the others.
double desplazar_semilla(double semilla, int tipo, const platform::LocalTime& hoy);

class Config_In final : public Plantilla {
 public:
  /// The step values that mean something to the sub-screens.
  static constexpr int kInicio = -1;
  /// The account page: only the rescuer-account form's closing leads to it.
  static constexpr int kCuenta = 0;
  static constexpr int kNombre = 1;
  static constexpr int kSaludo = 2;
  static constexpr int kEleccion = 200;
  static constexpr int kTransferencia = 201;
  static constexpr int kUltima = 18;

  /// The test's points (2-4 after two questions), and 1 when the third answer was the right-hand one.
  int puntus = 0;
  int puntus2 = 0;
  /// The zone shown.
  int destino = 0;
  /// The interlude dots' blink phase.
  bool puntos = true;
  /// Header and body of every story step 0-18.
  std::array<std::string, kUltima + 1> cabecera, cuerpo;

  void on_create() override;
  /// 1 reopens the gate (and greets at step 2), 3 ends an interlude, 4 ends the opening, 9 blinks.
  void on_timer(int n) override;
  void on_global_press() override;
  void on_draw_screen(engine::Canvas& c) override;

 private:
  void construir_textos();
  /// A page or answer tap: gate closed until the next frame, the next step and its entry action.
  void avanzar();
  void entrar(int paso_nuevo);
  void figura(double x, double y, engine::SpriteId s, double velocidad = 0.1);
  void quitar_figuras();
  /// The player's name pad, over this screen.
  void abrir_pad();
  void terminar();
  bool es_pagina(int p) const;
  bool es_pregunta(int p) const;
  bool es_interludio(int p) const;

  std::vector<engine::InstanceId> figuras_;
  bool terminado_ = false;
};

}  // namespace qm
