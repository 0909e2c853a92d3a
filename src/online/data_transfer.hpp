// DataTransferCTRL, the import of a game exported from another device, opened over the first run's choice
// page: the account id on a digit pad, the key on a letter pad, the order "import data", and on success the
// save files written from the reply and the game loaded from them.
#pragma once
#include <cstdint>
#include <string>

#include "shell/letter_pad.hpp"
#include "save/album_file.hpp"
#include "shell/templates.hpp"

namespace qm {

class DataTransferCTRL final : public Plantilla {
 public:
  /// The pages.
  enum Paso : int { kId = kPasoInicial, kClave = 1, kEsperando = 2, kExito = 3, kError = 10 };
  /// Its own timers; kTimerPuerta opens the gate.
  enum Timer : int {
    kTimerExito = 7,   // the success page shows
    kTimerPlazo = 9,   // the order gets no reply in time
    kTimerError = 10,  // the error page shows
  };
  static_assert(timers_propios({kTimerExito, kTimerPlazo, kTimerError}));

  /// The pad of the page shown: digits for the id, letters for the key.
  Teclado pad = Teclado::numeros();
  std::int64_t hp_importgame = -1;
  /// 0 while the order waits; a reply or the time-out settles it.
  int final = 1;
  std::string er_estado;
  std::string error;
  /// The album the imported game loads into.
  Album album;

  /// The gate reopens one frame later.
  void on_create() override;
  void on_timer(int n) override;
  void on_global_press() override;
  void on_secondary_press() override { on_global_press(); }
  /// The arrow keys turn the id pad's page; back cancels from either pad.
  void on_key(const engine::KeyEvent& k) override;
  void on_http(const platform::HttpEvent& e) override;
  void on_draw_screen(engine::Canvas& c) override;

 private:
  /// Back to the first run's choice: its step 200, no dialog up, the gate open.
  void cancelar();
  /// After the error page: the choice again, its gate reopened by the first run two frames later.
  void devolver_eleccion();
  void pulsar_pad();
  void enviar();
  void fallar(const std::string& texto);
};

}  // namespace qm
