// The cave grid that the daily and tower floors are carved in: the thirty random walks with their side-clearance
// test (dun_free), the picks of listed cells, and the cover of the rock by as few wall rectangles as it can.
#pragma once
#include <array>
#include <vector>

#include "core/floor_cells.hpp"

namespace platform {
class Random;
}

namespace qm {

/// The rows and columns a floor is carved in.
constexpr int kInteriorMin = 1, kInteriorMax = 32;
/// The size bound handed to the side test.
constexpr int kTamGrid = 34;

/// Cell values while a floor is made.
namespace celda {
constexpr int libre = 0;
constexpr int muro = 1;
constexpr int pieza = 2;  // a coin, an egg or an item
constexpr int marca = 3;  // the stairs or the avatar's start
constexpr int monstruo = 5;
constexpr int cubierta = -1;  // a wall already covered by a rectangle
}  // namespace celda

/// Walk directions in the order of the turn cycle.
enum DirCueva { abajo = 0, izquierda = 1, arriba = 2, derecha = 3 };

struct Cueva {
  std::array<std::array<int, kLadoGrid>, kLadoGrid> g;
  /// The carved cells in carving order; each enters once.
  std::vector<Casilla> lista;

  Cueva();
  int& at(Casilla k) { return g[static_cast<std::size_t>(k.r)][static_cast<std::size_t>(k.c)]; }
  int at(Casilla k) const { return g[static_cast<std::size_t>(k.r)][static_cast<std::size_t>(k.c)]; }
  static bool interior(Casilla k) {
    return k.r >= kInteriorMin && k.r <= kInteriorMax && k.c >= kInteriorMin && k.c <= kInteriorMax;
  }
};

/// The side-clearance test: 1 when the cell lies in the interior and the cells beside it across the direction
/// (one to three away, fewer near the edge) are all rock.
int dun_free(int r, int c, int tam, int dir, const Cueva& cueva);

/// The thirty walks. With `cavar_inicio` the start cell is carved and listed first (daily floors); without it
/// the list starts empty (tower floors).
void caminar_cueva(Cueva& cueva, platform::Random& rnd, bool cavar_inicio);

/// Entry floor(u(100 n - 1) / 100) of the walk list (n its length); -1 for an empty list.
int elegir_indice(const Cueva& cueva, platform::Random& rnd);
/// A coin's or a monster's place: a pick, picked again while not free floor, `picks` picks in all; -1 when the
/// last pick is not free.
int elegir_libre(const Cueva& cueva, platform::Random& rnd, int picks = 6);
/// An egg's or an item's place: a pick, then the following entries (the first after the last) until a free one,
/// `celdas` cells in all; -1 when none is free.
int elegir_en_orden(const Cueva& cueva, platform::Random& rnd, int celdas = 8);

/// Covers every rock cell of columns and rows 0-33 (marking them covered) and gives the rectangles in scan order.
std::vector<RectMuro> cubrir_muros(Cueva& cueva);
/// The same cover for any grid of rock (true) and floor, rows of equal length.
std::vector<RectMuro> cubrir_roca(std::vector<std::vector<bool>> roca);

}  // namespace qm
