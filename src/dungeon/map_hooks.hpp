// What every piece of a run room's map shares, and what the battle and the run items ask of the map: its pieces
// by kind, hiding them while a battle covers the map, the decoy eggs, the secret-floor flag and the floor saver.
#pragma once
#include "core/obj.hpp"
#include "dungeon/floor_grid.hpp"

namespace qm {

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

/// The base of every piece on a run room's map (the avatar, the monsters and the traps too). Each draws itself at
/// its map position plus the view's scroll, and only while the map is shown.
class PiezaMapa : public Obj {
 public:
  virtual ClasePieza clase() const = 0;
  /// A map enemy that stands still as a decoy egg.
  virtual bool senuelo() const { return false; }
  /// The decoy card shows this decoy egg for what it is.
  virtual void desenmascarar() {}

  /// The screen position: the map position plus the scroll.
  double sx() const;
  double sy() const;
  /// Strictly inside the square map window.
  bool en_ventana() const;
  /// The box on the map, [x, x + ancho) × [y, y + alto).
  virtual double ancho() const { return kCelda; }
  virtual double alto() const { return kCelda; }
  bool contiene(double px, double py) const { return px >= x && px < x + ancho() && py >= y && py < y + alto(); }
  /// The map is shown.
  bool mapa_visible() const;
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
/// Rewrites the daily-dungeon floor's data file from what stands on the map now; acts only in room Dungeon.
void dungeon_save(Game& game);

}  // namespace qm
