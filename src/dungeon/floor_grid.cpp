// The cave walks, the cell picks and the wall cover.
#include "dungeon/floor_grid.hpp"

#include <cmath>

#include "platform/random.hpp"

namespace qm {

namespace {

// Carves a cave by random walks, then covers the rock that is left with rectangles. caminar_cueva
// steps with paso and mas, asks dun_free whether a cell keeps rock at its sides, and writes each
// carved cell to both the grid and lista. elegir_libre and elegir_en_orden draw from that list, so
// they need the carving done first, and they accept a cell only while the grid still marks it
// free. cubrir_muros must follow the carving, because it turns rock into celda::cubierta, which
// dun_free doesn't count as rock.
Casilla paso(DirCueva d) {
  switch (d) {
    case abajo:
      return {1, 0};
    case izquierda:
      return {0, -1};
    case arriba:
      return {-1, 0};
    case derecha:
      return {0, 1};
  }
  return {0, 0};
}

Casilla mas(Casilla a, Casilla b) { return {a.r + b.r, a.c + b.c}; }

bool en_grid(Casilla k) { return k.r >= 0 && k.r < kLadoGrid && k.c >= 0 && k.c < kLadoGrid; }

// Rounding instead of flooring lets n itself come out: a draw of 11.6 out of 12 gives 12.
int round_u(platform::Random& rnd, double n) { return static_cast<int>(std::round(rnd.real(n))); }

}  // namespace

Cueva::Cueva() {
  for (auto& fila : g) fila.fill(celda::muro);
}

int dun_free(int r, int c, int tam, int dir, const Cueva& cueva) {
  (void)tam;
  if (!Cueva::interior({r, c})) return 0;
  const bool vertical = dir == abajo || dir == arriba;
  // The coordinate across the walk: the column when moving up or down, the row when moving
  // sideways.
  const int cruce = vertical ? c : r;
  for (int k = 1; k <= 3; ++k) {
    // Near the edge the far cells give way to the nearest ones.
    int d = k;
    if (k == 2 && (cruce < 2 || cruce > 31)) d = 1;
    // In column 2 a distance of 3 would reach column -1, which en_grid refuses, and the cell could
    // never be carved. Testing distance 1 again avoids that, so column 2 is checked at 1 and 2
    // only.
    if (k == 3 && (cruce < 3 || cruce > 30)) d = 1;
    for (int s : {-1, 1}) {
      const Casilla v = vertical ? Casilla{r, c + s * d} : Casilla{r + s * d, c};
      if (!en_grid(v) || cueva.at(v) != celda::muro) return 0;
    }
  }
  return 1;
}

int elegir_indice(const Cueva& cueva, platform::Random& rnd) {
  const int n = static_cast<int>(cueva.lista.size());
  if (n == 0) return -1;
  // With 3 entries the draw is out of 299, so 250 gives index 2. The clamp below keeps the result
  // inside the list.
  const int i = static_cast<int>(std::floor(rnd.real(100.0 * n - 1) / 100));
  return i < 0 ? 0 : i >= n ? n - 1 : i;
}

// The picks are independent and may hit the same cell twice, so -1 doesn't prove that no free cell
// is left.
int elegir_libre(const Cueva& cueva, platform::Random& rnd, int picks) {
  int i = -1;
  for (int k = 0; k < picks; ++k) {
    i = elegir_indice(cueva, rnd);
    if (i < 0) return -1;
    if (cueva.at(cueva.lista[static_cast<std::size_t>(i)]) == celda::libre) return i;
  }
  return -1;
}

int elegir_en_orden(const Cueva& cueva, platform::Random& rnd, int celdas) {
  int i = elegir_indice(cueva, rnd);
  if (i < 0) return -1;
  const int n = static_cast<int>(cueva.lista.size());
  for (int k = 0; k < celdas; ++k) {
    if (cueva.at(cueva.lista[static_cast<std::size_t>(i)]) == celda::libre) return i;
    // Wraps at the end: in a list of 5, a start at 3 goes on to 4, 0, 1.
    i = (i + 1) % n;
  }
  return -1;
}

void caminar_cueva(Cueva& cueva, platform::Random& rnd, bool cavar_inicio) {
  static constexpr DirCueva ciclo[4] = {abajo, izquierda, arriba, derecha};
  const int L = 5 + round_u(rnd, 100);
  const Casilla inicio{11 + round_u(rnd, 12), 11 + round_u(rnd, 12)};
  const int B = 50 + round_u(rnd, 10);
  int K = 0;
  if (cavar_inicio) {
    cueva.at(inicio) = celda::libre;
    cueva.lista.push_back(inicio);
  }
  // Jumps to a random carved cell, or stays put while the list is still empty, as on a tower
  // floor's first walk.
  auto salto = [&](Casilla actual) {
    const int i = elegir_indice(cueva, rnd);
    return i < 0 ? actual : cueva.lista[static_cast<std::size_t>(i)];
  };
  for (int w = 0; w < 30; ++w) {
    Casilla pos = w == 0 ? inicio : salto(inicio);
    int T = 2 + round_u(rnd, 9);
    int V = 0;
    DirCueva D = abajo;
    for (int s = 0; s < L; ++s) {
      // V is 0 only at the start of a walk, which forces a first direction. The attempts below
      // raise V too, so blocked steps use up a straight run sooner.
      if (V > T || V == 0) {
        D = rnd.choose({abajo, izquierda, arriba, derecha});
        V = 1;
        T = 2 + round_u(rnd, 9);
      }
      Casilla C = mas(pos, paso(D));
      int P = static_cast<int>(rnd.choose({0, 1, 2, 3}));
      bool logrado = false;
      for (int intento = 0; intento < 4; ++intento) {
        ++V;
        // A candidate outside the interior takes the else branch and ends the attempts; the
        // carving test further down then leaves the walker where it is.
        if (Cueva::interior(C) && dun_free(C.r, C.c, kTamGrid, D, cueva) == 0) {
          const Casilla mas_alla = mas(C, paso(D));
          const bool suelo_detras = en_grid(mas_alla) && cueva.at(mas_alla) == celda::libre;
          // The walker turns when the cell is already carved, or when carving it would break
          // through to floor beyond and the allowance B isn't used up. Otherwise the same cell is
          // tried again until the attempts run out, and the walker jumps.
          if (cueva.at(C) != celda::muro || (suelo_detras && K < B)) {
            if (suelo_detras) ++K;
            D = ciclo[P];
            C = mas(pos, paso(D));
          }
          P = (P + 1) % 4;
        } else {
          logrado = true;
          break;
        }
      }
      // With B = 50, a count of 50 stops the turns away from floor behind rock. Carved cells with
      // floor behind them can still raise it to 51, which starts the count over.
      if (K > B) K = 0;
      if (!logrado) {
        pos = salto(pos);
      } else if (Cueva::interior(C) && cueva.at(C) == celda::muro) {
        // Grid and list change together, and only rock gets here, so no cell is listed twice.
        cueva.at(C) = celda::libre;
        cueva.lista.push_back(C);
        pos = C;
      }
    }
  }
}

// Works on its own copy and erases what it covers, so rectangles never overlap. Each one grows
// down first, then right while the whole height is rock. For rows {1, 1} and {1, 0} the result is
// one rectangle 1 wide and 2 high at column 0, then a single cell at column 1.
std::vector<RectMuro> cubrir_roca(std::vector<std::vector<bool>> roca) {
  std::vector<RectMuro> out;
  const int filas = static_cast<int>(roca.size());
  const int cols = filas ? static_cast<int>(roca[0].size()) : 0;
  auto es = [&](int r, int c) { return roca[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; };
  for (int c = 0; c < cols; ++c) {
    for (int r = 0; r < filas; ++r) {
      if (!es(r, c)) continue;
      int alto = 1;
      while (r + alto < filas && es(r + alto, c)) ++alto;
      int ancho = 1;
      for (; c + ancho < cols; ++ancho) {
        bool toda = true;
        for (int k = r; k < r + alto && toda; ++k) toda = es(k, c + ancho);
        if (!toda) break;
      }
      for (int cc = c; cc < c + ancho; ++cc)
        for (int k = r; k < r + alto; ++k) roca[static_cast<std::size_t>(k)][static_cast<std::size_t>(cc)] = false;
      out.push_back({c, r, ancho, alto});
      r += alto - 1;
    }
  }
  return out;
}

std::vector<RectMuro> cubrir_muros(Cueva& cueva) {
  // Columns and rows 0-33; row and column 34 stay under the frame.
  constexpr int lado = kLadoGrid - 1;
  std::vector<std::vector<bool>> roca(lado, std::vector<bool>(lado, false));
  for (int r = 0; r < lado; ++r)
    for (int c = 0; c < lado; ++c)
      roca[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = cueva.at({r, c}) == celda::muro;
  std::vector<RectMuro> out = cubrir_roca(std::move(roca));
  for (const RectMuro& m : out)
    for (int c = m.col; c < m.col + m.ancho; ++c)
      for (int r = m.fila; r < m.fila + m.alto; ++r) cueva.at({r, c}) = celda::cubierta;
  return out;
}

}  // namespace qm
