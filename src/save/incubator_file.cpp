// Writing, loading and converting the incubator files.
#include "save/incubator_file.hpp"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "save/hashed_names.hpp"
#include "save/list_file.hpp"
#include "save/text_bounds.hpp"

namespace qm {

namespace {

// Keeps the incubator as a pair of identical, hashed files, and turns an earlier release's line
// file into that pair. One field list, campos, serves both directions: escribir_lista walks it to
// build the text and leer_lista walks it to fill the eggs and check the hash. Both clear and
// refill a.estado.secureSaveCode, so neither may run while another text is being built. At
// start-up convertir_huevos_legacy decides whether the old file or the current pair is read.
constexpr FormatoLista kFormato{"eggs_n", "salt.incubator", {"user/incubator", "user/incubator_bk"}};

// The origin code, stored as its place number.
struct Lugar {
  // A reference, so cargar on the temporary made in campos writes into the egg itself.
  std::string& maz_el;
  double guardar() const { return lugar_huevo(maz_el); }
  void cargar(double v) { maz_el = lugar_huevo_codigo(v); }
};
// The writer's form: its eggs are const, which Lugar's reference cannot bind to.
struct LugarLeido {
  const std::string& maz_el;
  double guardar() const { return lugar_huevo(maz_el); }
};

// Every field of an egg in stored order.
template <class Huevo, class F>
void campos(Huevo& e, F&& f) {
  // Changing this order or a key changes what is hashed, and files already written would no longer
  // match.
  f("egg_happiness_", e.mfelicidad);
  f("egg_hunger_", e.mhambre);
  f("egg_param1_", e.msucio);
  f("egg_energy_", e.mcansancio);
  f("egg_health_", e.msalud);
  f("egg_kind_", e.mtipo);
  f("egg_maxHP_", e.mmaxHP);
  f("egg_HP_", e.mHP);
  f("egg_exp_", e.mexpe);
  f("egg_atk_", e.mataque);
  f("egg_def_", e.mdefensa);
  f("egg_agi_", e.mvelocidad);
  f("egg_rubbing_", e.mfrot);
  f("egg_gottime_", e.mhora_conseguido);
  f("egg_rescuer_name_", e.mmas_idr);
  f("egg_rescuer_", e.mmas_idrn);
  f("egg_floor_", e.maz_piso);
  if constexpr (std::is_const_v<Huevo>) f("egg_place_", LugarLeido{e.maz_el});
  else f("egg_place_", Lugar{e.maz_el});
}

using CopiaHuevos = CopiaLista<FichaHuevo, kMaxHuevos>;

// Eggs need no preparation and no repair after reading, so both hooks are empty.
std::optional<CopiaHuevos> leer_copia(Archivos& a, std::string_view text, double IDR) {
  auto campos_huevo = [](auto& e, auto&& f) { campos(e, f); };
  return leer_lista<FichaHuevo, kMaxHuevos>(a, kFormato, campos_huevo, text, IDR, [] {}, [](FichaHuevo&) {});
}

// The trimmed flag is dropped here; cargar_par has already acted on it by then.
Huevera huevera_de(CopiaHuevos&& c) {
  Huevera h;
  h.huevera_n = c.n;
  h.huevos = std::move(c.fichas);
  return h;
}

}  // namespace

std::optional<Huevera> leer_huevos(Archivos& a, std::string_view text, double IDR) {
  auto copia = leer_copia(a, text, IDR);
  if (!copia) return std::nullopt;
  return huevera_de(std::move(*copia));
}

double lugar_huevo(const std::string& maz_el) {
  // The position is the stored number, so the order is part of the file format: "LUZ" is 2. An
  // unlisted code is stored as 5 and comes back as "VIE".
  static const char* codes[] = {"FUE", "AGU", "LUZ", "OSC", "TIE"};
  for (int i = 0; i < 5; ++i)
    if (maz_el == codes[i]) return i;
  return 5;
}

std::string lugar_huevo_codigo(double n) {
  static const char* codes[] = {"FUE", "AGU", "LUZ", "OSC", "TIE"};
  // Compared exactly, without rounding: 1.5 matches no place and gives "VIE".
  for (int i = 0; i < 5; ++i)
    if (n == i) return codes[i];
  return "VIE";
}

void guardar_huevos(Archivos& a, const Huevera& h, double IDR) {
  auto campos_huevo = [](auto& e, auto&& f) { campos(e, f); };
  guardar_par(a, kFormato, escribir_lista(a, kFormato, campos_huevo, h.huevos, h.huevera_n, IDR));
}

void cargar_huevos(Archivos& a, Huevera& h, double IDR) {
  auto copia = cargar_par<CopiaHuevos>(a, kFormato, [&](std::string_view text) { return leer_copia(a, text, IDR); });
  // On failure only the count is reset and old records stay in the array, so huevera_n alone says
  // which eggs exist.
  if (copia) h = huevera_de(std::move(*copia));
  else h.huevera_n = 0;
}

void cargar_huevos_legacy(Archivos& a, Huevera& h) {
  auto in = file_open_r(a.save, kHuevosLegacy);
  if (!in) return;
  // Capped before the loop, so a damaged count cannot index past the array.
  h.huevera_n = acotar_cuenta(in->numero(), kMaxHuevos);
  for (int n = 0; n < h.huevera_n; ++n) {
    FichaHuevo& e = h.huevos[n];
    // The old file has no keys, only 18 lines per egg after the count, so each read must stay in
    // this order. In a file cut short the missing numbers become 0 and the place becomes "FUE".
    e.mfelicidad = in->numero();
    e.mhambre = in->numero();
    e.msucio = in->numero();
    e.mcansancio = in->numero();
    e.msalud = in->numero();
    e.mtipo = in->numero();
    e.mmaxHP = in->numero();
    e.mHP = in->numero();
    e.mexpe = in->numero();
    e.mataque = in->numero();
    e.mdefensa = in->numero();
    e.mvelocidad = in->numero();
    e.mfrot = in->numero();
    e.mhora_conseguido = in->numero();
    e.mmas_idr = acotar_texto(in->texto());
    e.mmas_idrn = in->numero();
    e.maz_piso = in->numero();
    e.maz_el = lugar_huevo_codigo(in->numero());
  }
}

void convertir_huevos_legacy(Archivos& a, Huevera& h, double IDR) {
  // While the old file exists it wins over the current pair, so an interrupted conversion is
  // simply done again.
  if (!fil_exists(a.save, kHuevosLegacy)) {
    cargar_huevos(a, h, IDR);
    return;
  }
  cargar_huevos_legacy(a, h);
  guardar_huevos(a, h, IDR);
  // The old file goes only once the new pair reads back as written.
  auto text = a.save.read(kFormato.archivos[0]);
  // The hash vouches for the contents and the count for the number of eggs; if either fails, the
  // old file stays for the next start.
  auto leido = text ? leer_huevos(a, *text, IDR) : std::nullopt;
  if (leido && leido->huevera_n == h.huevera_n) fil_delete(a.save, kHuevosLegacy);
}

}  // namespace qm
