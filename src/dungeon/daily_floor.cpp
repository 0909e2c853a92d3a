// The daily floor generator and the pieces of a floor.
#include "dungeon/daily_floor.hpp"

#include <algorithm>
#include <cmath>

#include "core/achievements.hpp"
#include "core/game.hpp"
#include "creature/species.hpp"
#include "data/leaderboards.hpp"
#include "data/legendary_floors.hpp"
#include "dungeon/avatar.hpp"
#include "dungeon/dungeon_controller.hpp"
#include "platform/checked_number.hpp"
#include "save/dungeon_day_files.hpp"
#include "shell/achievements.hpp"
#include "platform/random.hpp"
#include "save/day_number.hpp"
#include "save/gamedata_file.hpp"
#include "save/secure_hash.hpp"

namespace qm {

namespace {

// Generates a daily floor, stores it and puts its pieces on the map. generar_piso works from an
// EntradaPiso and a random source without reading the globals; new_dungeon fills that input from
// the game, copies an accepted result back, writes the files and calls crear_piezas_piso. Inside
// the generator the stages share one Cueva grid and mark the cells they take, so stairs, start,
// coins, eggs, items and monsters are placed one after another. Piece positions are in cells until
// they are created, while the stored start and stairs are in pixels.
constexpr const char* kElementosDia[6] = {"AGU", "FUE", "VIE", "TIE", "LUZ", "OSC"};

// Rounds instead of cutting off, so n itself can come up: a draw of 24.6 out of 25 gives 25.
int ru(platform::Random& rnd, double n) { return static_cast<int>(std::round(rnd.real(n))); }

// Looks at the floor number alone; fila_legendaria also asks for the progress and an unset flag.
bool es_piso_legendario(double piso) {
  const auto filas = data::legendary_floors();
  return std::any_of(filas.begin(), filas.end(), [&](const data::FilaPisoLegendario& f) { return f.piso == piso; });
}

// Row first, then column, both in cells. i must be a valid index into lista, so callers drop a -1
// beforehand.
PiezaPiso en(const Cueva& cueva, int i, double valor) {
  const Casilla k = cueva.lista[static_cast<std::size_t>(i)];
  return {static_cast<double>(k.r), static_cast<double>(k.c), valor};
}

}  // namespace

// A negative seed counts as 0 and a fraction is dropped. A sum of 2042 leaves 2, which is "VIE";
// within a month each following day moves on to the next element.
int indice_elemento_dia(double semilla, const platform::LocalTime& hoy) {
  const double s = std::fmod(std::floor(std::max(0.0, semilla)) + hoy.day + hoy.month + hoy.year, 6.0);
  return platform::to_int(s, 0, 5);
}

std::string elemento_dia(double semilla, const platform::LocalTime& hoy) {
  return kElementosDia[indice_elemento_dia(semilla, hoy)];
}

// misiones_c must be strictly above the row's threshold. The first row that fits wins.
int fila_legendaria(double piso, double misiones_c, const std::array<double, 6>& legend) {
  const auto filas = data::legendary_floors();
  for (std::size_t i = 0; i < filas.size(); ++i) {
    const data::FilaPisoLegendario& f = filas[i];
    if (piso == f.piso && misiones_c > f.misiones_mas_de && legend[static_cast<std::size_t>(f.legend)] == 0)
      return static_cast<int>(i);
  }
  return -1;
}

// A row outside the table, including the -1 of fila_legendaria, gives -1.
int huevo_legendario(int fila) {
  const auto filas = data::legendary_floors();
  return fila >= 0 && fila < static_cast<int>(filas.size()) ? filas[static_cast<std::size_t>(fila)].tipo : -1;
}

PisoGenerado generar_piso(const EntradaPiso& in, platform::Random& rnd) {
  PisoGenerado out;
  // Copied before the size check, so a refused floor hands these values back unchanged.
  out.tarjSenUsos = in.tarjSenUsos;
  out.tutorial_hinicial = in.tutorial_hinicial;
  out.enPisoS = in.enPisoS;
  Cueva& cueva = out.cueva;
  caminar_cueva(cueva, rnd, true);
  if (cueva.lista.size() < 24) return out;
  out.aceptable_dungeon = 1;
  const double piso = in.piso;

  // The secret floor.
  if (rnd.real(1) < in.pisoS && piso > 1) out.enPisoS = 1;
  // Overrides both the draw and a flag that came in raised, and does so even when the legendary
  // egg of this floor is no longer to be had.
  if (es_piso_legendario(piso)) out.enPisoS = 0;
  const bool secreto = out.enPisoS == 1;

  // The stairs, then the start, never on the stairs.
  const int ie = elegir_indice(cueva, rnd);
  out.escalera = cueva.lista[static_cast<std::size_t>(ie)];
  // The mark makes the loop below draw again if the start lands on the stairs. With at least 24
  // cells there is another one to find.
  cueva.at(out.escalera) = celda::marca;
  int is = elegir_indice(cueva, rnd);
  while (cueva.at(cueva.lista[static_cast<std::size_t>(is)]) != celda::libre) is = elegir_indice(cueva, rnd);
  out.inicio = cueva.lista[static_cast<std::size_t>(is)];
  cueva.at(out.inicio) = celda::marca;

  // Coins.
  double F = in.trimo == 1 ? 1.8 : (in.trimo == 2 || in.trimo == 3) ? 0.52 : 1;
  // Multiplies with the artifact's factor: Metal Detector on a secret floor gives 1.8 * 4 = 7.2.
  if (secreto) F *= 4;
  const int monedas = secreto ? 30 + ru(rnd, 35) : 10 + ru(rnd, 25);
  for (int k = 0; k < monedas; ++k) {
    const int i = elegir_libre(cueva, rnd);
    // No cell was found for this coin, so it is left out; the counts are therefore taken from the
    // lists and not from the number wanted.
    if (i < 0) continue;
    cueva.at(cueva.lista[static_cast<std::size_t>(i)]) = celda::pieza;
    // On floor 1 the power is about 63.7; with a draw of 100 the coin is worth 80 + 164 = 244, or
    // 439.2 with the Metal Detector, as F is applied after rounding.
    const double valor = (80 + std::round(std::pow(piso * 180, 0.8) + rnd.real(250 + 50 * piso))) * F;
    out.monedas.push_back(en(cueva, i, valor));
  }
  out.mon_creadas = static_cast<double>(out.monedas.size());

  // How many eggs.
  const double e = rnd.real(1);
  const int legendaria = fila_legendaria(piso, in.misiones_c, in.legend);
  int huevos = 0;
  if (legendaria >= 0) {
    huevos = 1;
    out.legendSeek = 1;
  } else {
    // An ordinary floor uses up one card use whether or not it gets eggs; secret floors and those
    // with a legendary egg use none.
    if (!secreto && out.tarjSenUsos > 0) out.tarjSenUsos -= 1;
    const double G = in.trimo == 3 ? 0.25 : (in.trimo == 1 || in.trimo == 2) ? -0.25 : 0;
    // The floor part starts again every nine floors. Floor 10 without luck gives 0.2 + 1/18, about
    // 0.26, and the Thermal Visor raises it to 0.51. On floor 9 the other two artifacts bring it
    // to -0.05, so no eggs come from this draw.
    if (e < 0.2 + G + std::fmod(piso, 9) / 18 + in.suerte_r / 200)
      huevos = rnd.choose({1, 1, 1, 1, 2, 2, 1, 1, 2, 3, 2, 3, 1, 4, 1});
    // Replaces the count above, so a secret floor wants at least two eggs unless the first-floor
    // rule below sets it to one.
    if (secreto) huevos = rnd.choose({6, 2, 2, 2, 3, 2, 3, 2, 3, 3, 4, 4, 5, 4, 3, 3});
    if (in.tutorial_hinicial == 0) huevos = 1;
  }

  // Eggs.
  const TablaReparto tabla_huevos = probab_huevos(in.dun_tipo, in.reparto);
  for (int k = 0; k < huevos; ++k) {
    const int i = elegir_en_orden(cueva, rnd);
    if (i < 0) continue;
    cueva.at(cueva.lista[static_cast<std::size_t>(i)]) = celda::pieza;
    // A legendary floor takes its row's kind directly and does not draw from the table.
    const int kind = legendaria >= 0 ? huevo_legendario(legendaria) : elegir_reparto(tabla_huevos, rnd);
    out.huevos.push_back(en(cueva, i, kind));
  }
  out.hue_creados = static_cast<double>(out.huevos.size());

  // How many items, then the items.
  const double o = rnd.real(1);
  const double H = in.trimo == 2 ? 0.6 : (in.trimo == 1 || in.trimo == 3) ? -0.4 : 0;
  int objetos = 0;
  // Floor 5 without luck gives 0.29 + 2/7 + 5/120, about 0.62. The Luck Amulet adds 0.6 and takes
  // it past 1, which makes items certain there.
  if (o < 0.29 + H + std::fmod(piso, 3) / 7 + piso / 120 + in.suerte_r / 200)
    objetos = rnd.choose({1, 1, 1, 1, 2, 3, 1, 1, 1, 2, 2});
  if (secreto) objetos = rnd.choose({1, 1, 2, 2, 3, 4, 5, 4, 4, 5, 3, 3, 2, 6, 4, 4});
  const TablaReparto tabla_objetos = probab_objetos(in.dun_tipo, in.reparto);
  for (int k = 0; k < objetos; ++k) {
    const int i = elegir_en_orden(cueva, rnd);
    if (i < 0) continue;
    cueva.at(cueva.lista[static_cast<std::size_t>(i)]) = celda::pieza;
    out.objetos.push_back(en(cueva, i, elegir_reparto(tabla_objetos, rnd)));
  }
  out.obj_creados = static_cast<double>(out.objetos.size());

  // Monsters; the decoy eggs guard a legendary egg.
  const int monstruos = secreto ? 0 : 4 + ru(rnd, std::min(piso, 20.0));
  // The count runs from 4 to 4 plus the floor number, which is capped at 20: floor 7 wants 4 to
  // 11, floor 30 wants 4 to 24, and a secret floor none.
  for (int k = 0; k < monstruos; ++k) {
    const int i = elegir_libre(cueva, rnd);
    if (i < 0) continue;
    cueva.at(cueva.lista[static_cast<std::size_t>(i)]) = celda::monstruo;
    const int kind = legendaria >= 0 ? rnd.choose({33, 34, 35, 36, 37, 38}) : get_enemigo(in.dun_tipo, in.reparto, rnd);
    out.monstruos.push_back(en(cueva, i, kind));
  }
  out.ene_creados = static_cast<double>(out.monstruos.size());

  // The very first floor: one egg of a basic kind on the start cell.
  if (in.tutorial_hinicial == 0) {
    // Replaces the list filled above, so the egg placed there is dropped. It lies on the start
    // cell, which was marked and so kept clear of the other pieces.
    out.huevos = {{static_cast<double>(out.inicio.r), static_cast<double>(out.inicio.c),
                   static_cast<double>(rnd.choose({8, 10}))}};
    out.tutorial_hinicial = 1;
  }

  out.muros = cubrir_muros(cueva);
  return out;
}

void crear_piezas_piso(engine::Engine& e, const MapaPiso& mapa, const DatosPiso& datos) {
  // Turns a cell number into pixels; rounding first keeps a piece on the grid, so cell 5 becomes
  // 120.
  auto pos = [](double celdas) { return std::round(celdas) * kCelda; };
  for (const RectMuro& m : mapa.mip) {
    // One block is stretched over the whole rectangle instead of one being made per wall cell.
    Bloque& b = e.create<Bloque>(m.col * kCelda, m.fila * kCelda);
    b.xscale = m.ancho;
    b.yscale = m.alto;
  }
  e.create<Puerta>(mapa.stairs_x, mapa.stairs_y);
  for (const PiezaPiso& p : datos.coins) e.create<Moneda>(pos(p.col), pos(p.fila)).valor = p.valor;
  // tipo is set after create returns, which is why Enemigo settles its look by a timer.
  for (const PiezaPiso& p : datos.monsters) e.create<Enemigo>(pos(p.col), pos(p.fila)).tipo = p.valor;
  for (const PiezaPiso& p : datos.items) e.create<Objeto>(pos(p.col), pos(p.fila)).tipo = p.valor;
  for (const PiezaPiso& p : datos.eggs) e.create<HuevoM>(pos(p.col), pos(p.fila)).tipo = p.valor;
  e.create<Border>(0, 0);
}

void new_dungeon(Game& game, CTRL_Dungeon& ctrl) {
  Globals& g = game.g;
  JornadaMazmorra& j = g.jornada;
  EstadoPiso& ep = g.estado_piso;
  const int a = g.pantalla.avista;
  const bool hay_actor = a >= 0 && a < g.refugio.mascotas && a < Refugio::max_slots;
  const double kind = hay_actor ? g.refugio.slot[static_cast<std::size_t>(a)].tipo : 0;
  // Without a valid creature, or with a kind outside the species table, the floor is made with
  // luck 0.
  ctrl.suerte_r = kind >= 0 && kind < monstruos ? datos_especie(static_cast<int>(kind)).suerte_r : 0;
  cargar_piso(game);
  // On a new day the count goes back to floor 1. This has to come before the input is filled,
  // since the floor number drives nearly every chance in the generator.
  if (j.lastf != fecha_hoy(game.clock())) j.piso = 1;
  j.dun_tipo = elemento_dia(g.mundo.semilla, game.clock().local());

  EntradaPiso in;
  in.piso = j.piso;
  in.pisoS = g.aventura.pisoS;
  in.trimo = g.equipo.trimo;
  in.suerte_r = ctrl.suerte_r;
  in.misiones_c = g.progreso.misiones_c;
  in.legend = g.progreso.legend;
  in.tarjSenUsos = g.aventura.tarjSenUsos;
  in.tutorial_hinicial = g.tutorial.tutorial_hinicial;
  in.enPisoS = ep.enPisoS;
  in.dun_tipo = j.dun_tipo;
  in.reparto = entrada_reparto(g, j.piso);
  PisoGenerado p = generar_piso(in, game.random());
  ctrl.aceptable_dungeon = p.aceptable_dungeon;
  // Leaves before card uses, flags and files are touched, so the controller can call again without
  // a refused cave costing the player anything.
  if (p.aceptable_dungeon == 0) return;

  // Columns become x and rows become y.
  ctrl.ini_mx = p.inicio.c * kCelda;
  ctrl.ini_my = p.inicio.r * kCelda;
  ep.enPisoS = p.enPisoS;
  ep.legendSeek = p.legendSeek;
  ep.mon_creadas = p.mon_creadas;
  ep.hue_creados = p.hue_creados;
  ep.obj_creados = p.obj_creados;
  ep.ene_creados = p.ene_creados;
  g.aventura.tarjSenUsos = p.tarjSenUsos;
  g.tutorial.tutorial_hinicial = p.tutorial_hinicial;

  // The map and data files both receive this code as dungeon_id, so the two halves of one floor
  // carry the same mark.
  ep.dungeonCode = sha1_hex(qx_texto(std::round(game.random().real(9999999))));
  MapaPiso mapa;
  mapa.dungeon_id = ep.dungeonCode;
  mapa.stairs_x = p.escalera.c * kCelda;
  mapa.stairs_y = p.escalera.r * kCelda;
  mapa.move_list = p.cueva.lista;
  mapa.mip = p.muros;
  DatosPiso datos;
  datos.dungeon_id = ep.dungeonCode;
  datos.start_x = ctrl.ini_mx;
  datos.start_y = ctrl.ini_my;
  datos.coins = p.monedas;
  datos.monsters = p.monstruos;
  datos.items = p.objetos;
  datos.eggs = p.huevos;
  datos.all_coins = ep.mon_creadas;
  datos.all_monsters = ep.ene_creados;
  datos.all_items = ep.obj_creados;
  datos.all_eggs = ep.hue_creados;
  datos.secret_floor = ep.enPisoS;
  qx_save(game.save, kDungeonMapFile, escribir_dungeonmap(mapa, game.settings.get("salt.dungeonmap")));
  qx_save(game.save, kDungeonDataFile, escribir_dungeondata(datos, game.settings.get("salt.dungeondata")));
  guardar_piso(game);
  guardar_datos(game);

  crear_piezas_piso(game.engine(), mapa, datos);

  if (ep.enPisoS == 1) {
    g.progreso.secret_floors_found += 1;
    hvn_social_post_score(game, data::kMarcadorPisosSecretos, g.progreso.secret_floors_found);
  }
}

}  // namespace qm
