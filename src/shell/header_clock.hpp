// Reloj, the header in the top right corner: the clock (or the purse while the shop or the keepers show), the
// unread messages, the signed-in name, the insurance badge, and the tap that toggles the inbox. It also keeps the
// blink phase every hint shares.
#pragma once
#include <string>

#include "core/obj.hpp"

namespace qm {

class Reloj final : public Obj {
 public:
  enum Timer : int {
    kTimerDosPuntos = 0,  // the clock's colon flips, every half second
    kTimerParpadeo = 2,   // the hints' blink phase flips
    kTimerContar = 5,     // in the refuge: the unread counted again once it has loaded the store
  };

  /// The colon of the clock is drawn.
  int dos_puntos = 1;
  /// Unread messages among the newest 48, and whether there are any.
  int sin_leer = 0;
  int hay_sin_leer = 0;
  /// The shown name (at most 8 characters and a full stop), and whether it is shown.
  std::string nombre;
  int hay_nombre = 0;
  /// 0 in the start-up rooms, where the header shows only the clock.
  int enabledButton = 1;
  /// The inbox is open; the inbox panel sets and clears it.
  int enabledMenu = 0;

  /// The name, the flags, the count and the timers.
  void on_create() override;
  void on_timer(int n) override;
  /// A tap on the header toggles the inbox.
  void on_global_press() override;
  /// The Senal events (shell/signals.hpp): the name again, the inbox toggled, the unread counted again.
  void on_user(int n) override;
  void on_draw_screen(engine::Canvas& c) override;

  /// The refuge's shop or keepers page is open: the purse shows in place of the clock.
  bool modo_monedero() const;
  /// The purse as the header shows it ("Coins:#" and the number).
  std::string texto_monedero() const;

  /// The tap area, left..right × top..bottom (exclusive).
  static constexpr double kIzquierda = 197, kArriba = 0, kDerecha = 288, kAbajo = 56;

  /// The shown name cut further, when its letters are wide, to the room beside the inbox button; kept per name.
  const std::string& nombre_dibujado(engine::Canvas& c);

 private:
  int medio_segundo() const;
  void alternar_buzon();
  void contar();

  std::string ajustado_de_, ajustado_;
};

/// The shown form of a signed-in name: its first 8 characters and a full stop when longer.
std::string nombre_cabecera(const std::string& name);

}  // namespace qm
