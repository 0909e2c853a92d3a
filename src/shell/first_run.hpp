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
  /// The pages, in the order a new game meets them from the greeting on; each Next goes one up.
  enum Paso : int {
    kInicio = -1,  // the opening interlude
    kCuenta = 0,   // the account page: only the rescuer-account form's closing leads to it
    kNombre = 1,   // under the player's name pad
    kSaludo = 2,
    kCriaturas = 3,
    kHuevos = 4,
    kMonstruos = 5,
    kCrecer = 6,
    kInterludioHistoria = 7,
    kTresAreas = 8,
    kAsignacion = 9,
    kPrimeraPregunta = 10,
    kSegundaPregunta = 11,
    kUltimaPregunta = 12,
    kInterludioTest = 13,
    kAreaAsignada = 14,
    kHabitat = 15,
    kEjemplo = 16,
    kInterludioFinal = 17,
    kUltima = 18,
    kEleccion = 200,       // transfer or new game
    kTransferencia = 201,  // under the data transfer screen
  };
  enum Timer : int {
    kTimerInterludio = 3,  // an interlude ends on the next page
    kTimerApertura = 4,    // the opening interlude ends on the choice page
    kTimerPuntos = 9,      // the interlude dots blink
  };
  static_assert(timers_propios({kTimerInterludio, kTimerApertura, kTimerPuntos}));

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
  /// The template's kTimerPuerta also puts the player's name in the greeting.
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
