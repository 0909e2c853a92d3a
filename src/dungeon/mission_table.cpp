// The mission table's figures: levels, rooms and reward tiers, with the reward lines built from them. The stories
// and the requirement texts stay empty in this stand-in.
#include "dungeon/mission_table.hpp"

#include <algorithm>

#include "items/item_table.hpp"
#include "save/secure_hash.hpp"
#include "shell/globals.hpp"

namespace qm {

namespace {

struct Nivel {
  double tipo, id, cantidad;
};
constexpr double kObjeto = 0, kMonedas = 1, kHuevo = 2;

struct Fila {
  int nvmin;
  const char* sala;
  Nivel nivel[3];
};

// clang-format off
constexpr Fila kFilas[TablaMisiones::filas] = {
    {8,  "Mision1",  {{kMonedas, 0, 10000},  {kObjeto, 13, 2},      {kObjeto, 10, 1}}},
    {13, "Mision2",  {{kMonedas, 0, 15000},  {kObjeto, 24, 1},      {kHuevo, 15, 1}}},
    {18, "Mision3",  {{kObjeto, 43, 10},     {kMonedas, 0, 25000},  {kObjeto, 32, 1}}},
    {28, "Mision4",  {{kMonedas, 0, 30000},  {kObjeto, 61, 2},      {kHuevo, 14, 1}}},
    {35, "Mision5",  {{kMonedas, 0, 50000},  {kObjeto, 13, 10},     {kObjeto, 27, 1}}},
    {40, "Mision6",  {{kObjeto, 62, 1},      {kMonedas, 0, 100000}, {kObjeto, 31, 1}}},
    {45, "Mision7",  {{kMonedas, 0, 85000},  {kMonedas, 0, 120000}, {kHuevo, 29, 1}}},
    {54, "Mision8",  {{kMonedas, 0, 90000},  {kObjeto, 38, 1},      {kObjeto, 26, 1}}},
    {58, "Mision9",  {{kMonedas, 0, 95000},  {kObjeto, 58, 1},      {kObjeto, 30, 1}}},
    {60, "Mision10", {{kMonedas, 0, 100000}, {kObjeto, 63, 1},      {kHuevo, 7, 1}}},
    {0,  "Rescate1", {{kMonedas, 0, 150000}, {kMonedas, 0, 180000}, {kHuevo, 60, 1}}},
    {69, "Mision12", {{kMonedas, 0, 160000}, {kMonedas, 0, 180000}, {kObjeto, 28, 1}}},
    {72, "Mision13", {{kMonedas, 0, 170000}, {kObjeto, 44, 1},      {kHuevo, 19, 1}}},
    {76, "Mision14", {{kMonedas, 0, 180000}, {kMonedas, 0, 200000}, {kObjeto, 3, 1}}},
    {78, "Mision15", {{kMonedas, 0, 190000}, {kObjeto, 17, 2},      {kHuevo, 22, 1}}},
    {80, "Mision16", {{kMonedas, 0, 200000}, {kMonedas, 0, 220000}, {kHuevo, 59, 1}}},
    {82, "Mision17", {{kMonedas, 0, 210000}, {kObjeto, 14, 3},      {kObjeto, 29, 1}}},
    {84, "Mision18", {{kMonedas, 0, 300000}, {kMonedas, 0, 350000}, {kHuevo, 37, 1}}},
    {87, "Mision19", {{kMonedas, 0, 500000}, {kObjeto, 51, 1},      {kHuevo, 69, 1}}},
    {92, "Mision20", {{kMonedas, 0, 700000}, {kObjeto, 59, 1},      {kObjeto, 22, 5}}},
};
// clang-format on

// Mission 19's Gold egg is the epic one.
constexpr int kFilaHuevoEpico = 18;

std::string premio(const Globals& g, int fila, int nivel, const Nivel& n) {
  const bool es = g.config.qlang == 0;
  if (n.tipo == kMonedas) return qx_texto(n.cantidad) + (es ? " mon." : " coins.");
  if (n.tipo == kHuevo) {
    if (fila == kFilaHuevoEpico && nivel == 2) return es ? "Huevo épico" : "Epic egg";
    return es ? "Huevo raro" : "Rare egg";
  }
  std::string s = ob_info(g.objetos, n.id).nombre;
  if (n.cantidad > 1) s += " (x" + qx_texto(n.cantidad) + ")";
  return s;
}

}  // namespace

TablaMisiones carga_misiones(const Globals& g) {
  TablaMisiones t;
  const bool es = g.config.qlang == 0;
  const char* etiquetas_es[3] = {"· Normal: ", "· Plata: ", "· Oro: "};
  const char* etiquetas_en[3] = {"· Normal: ", "· Silver: ", "· Gold: "};
  for (int r = 0; r < TablaMisiones::filas; ++r) {
    const Fila& f = kFilas[r];
    const auto i = static_cast<std::size_t>(r);
    t.nvmin[i] = f.nvmin;
    t.rmision[i] = f.sala;
    std::string texto;
    for (int n = 0; n < 3; ++n) {
      Nivel v = f.nivel[n];
      // The Final Rescue's Gold egg is the zone's own.
      if (r == TablaMisiones::fila_final && n == 2) v.id = 60 + std::clamp(g.ficha.qzone, 0.0, 2.0);
      const auto k = static_cast<std::size_t>(n);
      t.rec_n[i][k] = v.id;
      t.rec_tipo[i][k] = v.tipo;
      t.rec_cantidad[i][k] = v.cantidad;
      if (n > 0) texto += "#";
      texto += (es ? etiquetas_es : etiquetas_en)[n] + premio(g, r, n, v);
    }
    t.recompensas[i] = texto;
  }
  const bool recibido = g.progreso.final_mision_egg_got != 0;
  t.recompensas[TablaMisiones::fila_final] =
      recibido ? (es ? "· 150000 monedas." : "· 150000 coins.") : (es ? "· Huevo de Morvel épico." : "· Epic Morvel egg.");
  return t;
}

}  // namespace qm
