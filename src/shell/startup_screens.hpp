// The start-up screens that stand in their rooms and hand over by moving to the next room: the first
// initialisation PWIN, the studio splash VIRNAKLO, the transfer lock KeyChecker and the starter Starter.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "shell/templates.hpp"

namespace qm {

/// The file the export leaves behind: the account id and the export key, one base64 line each.
inline constexpr const char* kKeyReminder = "key_reminder";
/// The save folders a game given away to another device loses.
inline constexpr const char* kCarpetasPartida[] = {"user", "shop", "veilport", "dungeon", "config", "album"};

/// 0 (Spanish) for the device language codes "es", "ca", "gl" and "an", 1 (English) for any other.
int qlang_de(std::string_view codigo);

/// What "key_reminder" holds: the account id (its digits, as stored) and the export key.
struct RecordatorioClave {
  std::string id;
  std::string clave;
};
/// The two lines when they are base64 of an account id (digits) and of an export key (eight letters A-Z);
/// nothing for anything else.
std::optional<RecordatorioClave> leer_recordatorio(std::string_view texto);
/// The account id as shown: padded on the left with "0" to 8 characters (a longer one whole).
std::string id_relleno(std::string_view id);

/// First initialisation: the empty message store, the account fields, the system's name; then the next room.
class PWIN final : public Obj {
 public:
  void on_create() override;
};

/// The studio splash: early settings, the device's language, the achievement table and sign-in, then the logo
/// sequence of some 300 frames, which takes no input.
class VIRNAKLO final : public Obj {
 public:
  /// The logo sequence, in the order the timers follow one another.
  enum Timer : int {
    kTimerDescubre = 3,  // the cover lifts a step, the first a second in
    kTimerSostiene = 0,  // the hold counter climbs a step
    kTimerSuelta = 1,    // the hold counter falls a step, the first two seconds on
    kTimerCubre = 2,     // the cover falls a step
    kTimerSigue = 4,     // the next room, a second after the cover is whole
  };

  /// The cover's opacity (1 hides the logo) and the hold counter between the fades.
  double a = 1;
  double hold = 0;

  void on_create() override;
  void on_timer(int n) override;
  void on_draw_screen(engine::Canvas& c) override;
};

/// The transfer lock: after this device gave its game away, wipes the save folders and the backup copies and
/// shows the recovery credentials, with no way on. Without the reminder it moves on at once.
class KeyChecker final : public Plantilla {
 public:
  /// The account id as shown, and the export key.
  std::string id_mostrado;
  std::string clave;
  bool bloqueado = false;

  void on_create() override;
  void on_draw_screen(engine::Canvas& c) override;
};

/// The starter: sends the statistics and moves on to the refuge, or warns that the game is frozen and offers
/// Exit (not on iOS) and Play.
class Starter final : public Plantilla {
 public:
  enum Timer : int {
    kTimerAvisoAbre = 3,  // four seconds on, the warning's gate opens again
  };
  static_assert(timers_propios({kTimerAvisoAbre}));

  bool aviso = false;

  void on_create() override;
  void on_timer(int n) override;
  void on_global_press() override;
  void on_draw_screen(engine::Canvas& c) override;

 private:
  bool elegido_ = false;
  bool con_salir() const;
};

}  // namespace qm
