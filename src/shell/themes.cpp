// The theme routines, the theme lookup and the run-background loader.
#include "shell/themes.hpp"

#include <array>
#include <cmath>
#include <string>

#include "data/run_background_table.hpp"
#include "data/theme_table.hpp"

namespace qm {

namespace {

// An image is named by its file name without the ".png".
void poner(CapaTema& capa, std::string file, double x, double y) {
  // The name arrives by value, so cutting it leaves the table's text as it was. "bg_7.png" becomes
  // "bg_7"; a name without that ending passes unchanged.
  if (file.ends_with(".png")) file.resize(file.size() - 4);
  capa.sp = engine::sprite(file);
  capa.xorig = x;
  capa.yorig = y;
}

// Every theme routine loads the three files of its row.
void cargar_tema(CapasTema& c, int id) {
  // The id is used as a row index without a check, so the caller must pass a row the table has.
  // The routines below pass 0 to 46, so the table needs at least 47 rows.
  const data::FilaTema& f = data::theme_table()[static_cast<std::size_t>(id)];
  // The file numbers come from the row, not from the id. The x of 144 is half the 288-wide view
  // that the start-up loader sets.
  poner(c.tema_fondo_b, "bg_" + std::to_string(f.bg) + ".png", 144, 144);
  poner(c.tema_fondo, "bgs_" + std::to_string(f.bgs) + ".png", 144, 270);
  poner(c.tema_cabecera, "bgc_" + std::to_string(f.bgc) + ".png", 0, 0);
}

// By routine number 53 to 99.
constexpr std::array<RutinaTema, 47> por_numero{
    ob_fondo_burbujas,   ob_fondo_atardecer,  ob_fondo_verde,     ob_fondo_rojo,      ob_fondo_corazones,
    ob_fondo_nubes,      ob_fondo_morado,     ob_fondo_gris,      ob_fondo_lunar,     ob_fondo_luz,
    ob_fondo_naranja,    ob_fondo_terraza,    ob_fondo_playa,     ob_fondo_habitacion, ob_fondo_japones,
    ob_fon_h_rojo,       ob_fon_h_morado,     ob_fon_h_azul,      ob_fon_h_verde,     ob_fondo_invierno,
    ob_fondo_otono,      ob_fondo_halvorn,    ob_fondo_gragreen,  ob_fondo_feliz,     ob_fondo_ola_tarde,
    ob_fondo_ola_roja,   ob_fondo_puzzle,     ob_fondo_rojazul,   ob_fondo_moraverde, ob_fondo_verdarillo,
    ob_fondo_morazul,    ob_fondo_blanrojo,   ob_fondo_amamora,   ob_fondo_glacister, ob_fondo_caterre,
    ob_fondo_musignis,   ob_fondo_noctaer,    ob_fondo_tenebape,  ob_fondo_aquicem,   ob_fondo_zezorav,
    ob_fondo_fresco,     ob_fondo_nieve,      ob_fondo_especial,  ob_fondo_melon,     ob_fondo_cielo,
    ob_fondo_halloween,  ob_fondo_circular,
};

}  // namespace

// The literal is a row of the theme table, not a slot of por_numero: corazones loads row 1 but
// sits in slot 4, so its number is 57. A row's numero has to lead to the routine that loads that
// same row, or choosing a theme would show another one's pictures.
void ob_fondo_burbujas(CapasTema& c) { cargar_tema(c, 0); }
void ob_fondo_corazones(CapasTema& c) { cargar_tema(c, 1); }
void ob_fondo_atardecer(CapasTema& c) { cargar_tema(c, 2); }
void ob_fondo_rojo(CapasTema& c) { cargar_tema(c, 3); }
void ob_fondo_verde(CapasTema& c) { cargar_tema(c, 4); }
// From row 5 on, row and slot agree, so the number is the row plus 53: nubes is 58, circular 99.
void ob_fondo_nubes(CapasTema& c) { cargar_tema(c, 5); }
void ob_fondo_morado(CapasTema& c) { cargar_tema(c, 6); }
void ob_fondo_gris(CapasTema& c) { cargar_tema(c, 7); }
void ob_fondo_lunar(CapasTema& c) { cargar_tema(c, 8); }
void ob_fondo_luz(CapasTema& c) { cargar_tema(c, 9); }
void ob_fondo_naranja(CapasTema& c) { cargar_tema(c, 10); }
void ob_fondo_terraza(CapasTema& c) { cargar_tema(c, 11); }
void ob_fondo_playa(CapasTema& c) { cargar_tema(c, 12); }
void ob_fondo_habitacion(CapasTema& c) { cargar_tema(c, 13); }
void ob_fondo_japones(CapasTema& c) { cargar_tema(c, 14); }
void ob_fon_h_rojo(CapasTema& c) { cargar_tema(c, 15); }
void ob_fon_h_morado(CapasTema& c) { cargar_tema(c, 16); }
void ob_fon_h_azul(CapasTema& c) { cargar_tema(c, 17); }
void ob_fon_h_verde(CapasTema& c) { cargar_tema(c, 18); }
void ob_fondo_invierno(CapasTema& c) { cargar_tema(c, 19); }
void ob_fondo_otono(CapasTema& c) { cargar_tema(c, 20); }
void ob_fondo_halvorn(CapasTema& c) { cargar_tema(c, 21); }
void ob_fondo_gragreen(CapasTema& c) { cargar_tema(c, 22); }
void ob_fondo_feliz(CapasTema& c) { cargar_tema(c, 23); }
void ob_fondo_ola_tarde(CapasTema& c) { cargar_tema(c, 24); }
void ob_fondo_ola_roja(CapasTema& c) { cargar_tema(c, 25); }
void ob_fondo_puzzle(CapasTema& c) { cargar_tema(c, 26); }
void ob_fondo_rojazul(CapasTema& c) { cargar_tema(c, 27); }
void ob_fondo_moraverde(CapasTema& c) { cargar_tema(c, 28); }
void ob_fondo_verdarillo(CapasTema& c) { cargar_tema(c, 29); }
void ob_fondo_morazul(CapasTema& c) { cargar_tema(c, 30); }
void ob_fondo_blanrojo(CapasTema& c) { cargar_tema(c, 31); }
void ob_fondo_amamora(CapasTema& c) { cargar_tema(c, 32); }
void ob_fondo_glacister(CapasTema& c) { cargar_tema(c, 33); }
void ob_fondo_caterre(CapasTema& c) { cargar_tema(c, 34); }
void ob_fondo_musignis(CapasTema& c) { cargar_tema(c, 35); }
void ob_fondo_noctaer(CapasTema& c) { cargar_tema(c, 36); }
void ob_fondo_tenebape(CapasTema& c) { cargar_tema(c, 37); }
void ob_fondo_aquicem(CapasTema& c) { cargar_tema(c, 38); }
void ob_fondo_zezorav(CapasTema& c) { cargar_tema(c, 39); }
void ob_fondo_fresco(CapasTema& c) { cargar_tema(c, 40); }
void ob_fondo_nieve(CapasTema& c) { cargar_tema(c, 41); }
void ob_fondo_especial(CapasTema& c) { cargar_tema(c, 42); }
void ob_fondo_melon(CapasTema& c) { cargar_tema(c, 43); }
void ob_fondo_cielo(CapasTema& c) { cargar_tema(c, 44); }
void ob_fondo_halloween(CapasTema& c) { cargar_tema(c, 45); }
void ob_fondo_circular(CapasTema& c) { cargar_tema(c, 46); }

// A valid id leaves tema untouched, so a caller that switches theme has to store the id itself.
int info_temas(double& tema, double id) {
  auto filas = data::theme_table();
  // The negated range test also sends NaN to the fallback, since its comparisons are false. Range
  // and wholeness are settled before the cast to an index, so -1 and 3.5 never reach it.
  if (!(id >= 0 && id < static_cast<double>(filas.size())) || id != std::floor(id)) {
    tema = 0;
    return filas[0].numero;
  }
  return filas[static_cast<std::size_t>(id)].numero;
}

RutinaTema rutina_tema(int numero) {
  int i = numero - 53;
  // 53 gives slot 0 and 99 slot 46; 52 gives -1 and 100 gives 47, which both return null.
  if (i < 0 || i >= static_cast<int>(por_numero.size())) return nullptr;
  return por_numero[static_cast<std::size_t>(i)];
}

void aplicar_tema(CapasTema& capas, double& tema, double id) {
  // id is a copy, so the start-up loader can pass one variable as both arguments: an unusable
  // saved theme becomes 0 and theme 0's pictures load. A number without a routine leaves the
  // layers as they were.
  if (RutinaTema r = rutina_tema(info_temas(tema, id))) r(capas);
}

void carga_fondos_maz(CapasTema& capas, std::string_view argumento) {
  for (const data::FilaFondoRun& f : data::run_background_table()) {
    // The whole text must match, and the first matching row wins.
    if (argumento != f.argumento) continue;
    poner(capas.sp_bg_mazmorra, f.mapa, 144, 144);
    poner(capas.sp_bg_batalla, f.batalla, 144, 144);
    return;
  }
}

}  // namespace qm
