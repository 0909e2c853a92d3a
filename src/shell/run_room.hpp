// What every run room shares, as the shell's dialogs, bar and header, the run items and the battle address it:
// the run controller's base, and the pieces on its map by kind.
#pragma once
#include "core/obj.hpp"

namespace qm {

/// The daily dungeon, tower and mission controllers derive from this, so dialogs hide its direction pad and
/// its resume timer hands control back after a dialog or menu closes.
class RunController : public Obj {
 public:
  /// The timer every run controller answers: the gate and the pad back after a dialog or menu.
  enum TimerRun : int { kTimerReanudar = 11 };
  /// The user event every run controller answers: a battle has ended (the care update and the day's check).
  enum EventoRun : int { kEventoFinBatalla = 0 };

  /// 0 while the floor is being built or loaded, 1 once the avatar is placed.
  int listo = 0;
  /// 1 while the on-screen direction pad is drawn and handled.
  int mostfl = 1;
  /// 1 while the side display of the acting creature is drawn.
  int img_show = 1;

  /// Derived controllers call this for kTimerReanudar.
  void on_timer(int n) override {
    if (n == kTimerReanudar) {
      pantalla().ok = 1;
      mostfl = 1;
    }
  }
};

/// The kinds of map piece.
enum class ClasePieza {
  HuevoM,
  Bloque,
  Enemigo,
  Moneda,
  Puerta,
  M_Dungeon,
  Border,
  Objeto,
  BloqueM,
  Bloqueo,
  BloqueoE,
  Trap
};

/// A piece on a run room's map (the avatar, the monsters and the traps too), as those who only count, hide or
/// unmask pieces see it; the map's own pieces derive from it (dungeon/map_hooks.hpp).
class PiezaRun : public Obj {
 public:
  virtual ClasePieza clase() const = 0;
  /// A map enemy that stands still as a decoy egg.
  virtual bool senuelo() const { return false; }
  /// The decoy card shows this decoy egg for what it is.
  virtual void desenmascarar() {}
};

/// The pieces of a kind on the map (hidden ones too).
int contar_piezas(Game& game, ClasePieza c);
/// Hides every map piece (neither updated nor drawn, its timers held) or brings them all back.
void activar_piezas(Game& game, bool activas);
/// Removes every piece of a kind.
void quitar_piezas(Game& game, ClasePieza c);
/// Unmasks every decoy egg on the map; how many there were.
int desenmascarar_senuelos(Game& game);
/// 1 while the current daily-dungeon floor is a secret floor.
int en_piso_secreto(const Game& game);

}  // namespace qm
