// The map's own pictures, drawn from plain shapes at screen positions: rock, barriers, stairs, coins, eggs,
// traps, monsters, the pad's arrows, the curtain and the plates under the texts.
#pragma once
#include <vector>

#include "engine/canvas.hpp"

namespace qm {

/// A block of rock w × h pixels with its top-left corner at (x, y); only the part on a screen of the given
/// size is drawn, cell by cell.
void dibujar_roca(engine::Canvas& c, double x, double y, double w, double h);
/// A block of rock in map coordinates.
struct Roca {
  double x, y, w, h;
  bool operator==(const Roca&) const = default;
};
/// Every rock of a floor at the map's scroll (desX, desY), over the floor's tile joints when `losas`, kept in one
/// picture that is drawn again only when the rocks change.
void dibujar_rocas(engine::Canvas& c, const std::vector<Roca>& rocas, double desX, double desY, bool losas);
/// A barrier that stops the avatar (bars), or one that stops only monsters and traps (a faint rope).
void dibujar_barrera(engine::Canvas& c, double x, double y, double w, double h, bool solo_enemigos);
/// The stairs (or a room's exit) on one cell.
void dibujar_escalera(engine::Canvas& c, double x, double y);
/// A coin turning through four frames.
void dibujar_moneda(engine::Canvas& c, double x, double y, double frame);
/// A speckled egg; `marcado` glows (a decoy egg found out by the decoy card).
void dibujar_huevo(engine::Canvas& c, double x, double y, double frame, bool marcado);
/// A moving trap, its spikes turning with the frame.
void dibujar_trampa(engine::Canvas& c, double x, double y, double frame);
/// A map monster facing dir (0 right, 1 up, 2 left, 3 down), bobbing with the frame while it walks.
void dibujar_monstruo(engine::Canvas& c, double x, double y, int dir, double frame);
/// An arrow of the direction pad (24 × 24), pointing dir.
void dibujar_flecha(engine::Canvas& c, double x, double y, int dir, double alpha);
/// One piece of the secret-floor curtain, w × h.
void dibujar_telon(engine::Canvas& c, double x, double y, double w, double h);
/// The floor's tile joints over the whole screen, shifted by the map's scroll.
void dibujar_losas(engine::Canvas& c, double desX, double desY);
/// A light plate under the run screen's texts, so they read over the map.
void dibujar_placa(engine::Canvas& c, double x1, double y1, double x2, double y2);

}  // namespace qm
