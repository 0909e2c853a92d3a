// The care items' routines: one rule table (refusal written first, tests in order, the first that fails decides,
// then the unit leaves the bag and the effect writes its outcome) and one routine that follows it.
#include "items/care_items.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/game.hpp"
#include "creature/care.hpp"
#include "creature/creature_record.hpp"
#include "creature/evolution.hpp"
#include "creature/species.hpp"
#include "data/care_item_figures.hpp"
#include "data/care_item_texts.hpp"
#include "data/room_names.hpp"
#include "items/inventory.hpp"
#include "items/refuge_links.hpp"
#include "platform/checked_number.hpp"
#include "save/secure_hash.hpp"
#include "shell/sound.hpp"
#include "shell/ui.hpp"

namespace qm {

namespace {

// Turns the use of a care item into a change of the acting creature and a text for the result
// page. The public ob_ routines pick a row of the rule table and pass it to usar, which finds the
// creature, writes the row's refusal and runs the row's tests. If no test fails, one unit leaves
// the bag slot and the row's effect changes the creature. Tests only read the record; a refusal
// costs no unit. The wording travels back to the caller in UsoObjeto, while the creature, bag and
// counters are shared through game.g.
const data::TextosCuidado& T() { return data::textos_cuidado(); }

// Any setting other than 0 reads as 1, so the texts are looked up with 0 or 1 and nothing else.
int idioma(const Game& game) { return game.g.config.qlang == 0 ? 0 : 1; }

// A creature's name as the result's body shows it.
std::string nombre(Game& game, const FichaMascota& m) {
  return nombre_en_texto(game.canvas(), m.mas_nombre, engine::Font::font1);
}

void poner(Game& game, UsoObjeto& uso, const data::Resultado& r) {
  uso.usa_cab = r.cab.in(idioma(game));
  uso.usa_txt = r.txt.in(idioma(game));
}

void poner(Game& game, UsoObjeto& uso, const data::ResultadoCon& r, const std::string& valor) {
  const int q = idioma(game);
  uso.usa_cab = r.cab.in(q);
  uso.usa_txt = std::string(r.txt.antes.in(q)) + valor + r.txt.despues.in(q);
}

// Only the sound is played here, because usar has already written the refusal's text.
void rechazar(Game& game) { play_FX(game, sfx::kRefuse); }

/// The acting creature, or null when the acting slot holds none (-1 once the last creature has gone).
FichaMascota* actuante(Game& game) {
  const int a = game.g.pantalla.avista;
  Refugio& r = game.g.refugio;
  // The index is held below both the creature count and the array size, so a wrong count cannot
  // lead past the slots. The pointer returned goes into the refuge's own array, which is how the
  // effects change the creature directly.
  if (a < 0 || a >= r.mascotas || a >= Refugio::max_slots) return nullptr;
  return &r.slot[static_cast<std::size_t>(a)];
}

// The ceiling grows with the stage: nivel 0 gives 100, nivel 2 gives 300.
double tope_hambre(const FichaMascota& m) { return 100 * (m.nivel + 1); }

bool muerto(const FichaMascota& m) { return m.muerto != 0; }
// A creature with no health left counts as lost here even while its muerto flag is still 0.
bool muerto_o_sin_salud(const FichaMascota& m) { return muerto(m) || m.salud <= 0; }

// ---- The rule table

/// A text written on the result page: a title and body, or a title and a body around the creature's name.
struct Aviso {
  // A row sets one of the two pointers; if both were set, this one would win, and with neither
  // nothing is written.
  const data::Resultado* texto = nullptr;
  const data::ResultadoCon* con_nombre = nullptr;
};

// A null creature gives an empty name, so a refusal that names the creature can still be written
// when the acting slot holds none.
void poner(Game& game, UsoObjeto& uso, const Aviso& a, const FichaMascota* m) {
  if (a.texto) poner(game, uso, *a.texto);
  else if (a.con_nombre) poner(game, uso, *a.con_nombre, m ? nombre(game, *m) : "");
}

/// One test of a rule: the item is refused when `falla` holds for the acting creature, with `texto` (null: the
/// refusal written first stays).
struct Prueba {
  // Returns true for a refusal, not for a pass. It is a plain function pointer, so a test carries
  // no state of its own and reads its limits from the data figures.
  bool (*falla)(const Game&, const FichaMascota&);
  const data::Resultado* texto = nullptr;
};

/// A care item's rule: the refusal written first, the tests in order (the first that fails decides), then the
/// unit leaves the bag and the effect writes its outcome.
struct ReglaCuidado {
  Aviso rechazo;
  std::vector<Prueba> pruebas;
  // Runs after the unit has gone and has no way to refuse, so whatever could stop the item belongs
  // in pruebas. Being a plain pointer, it accepts only lambdas that capture nothing.
  void (*aplicar)(Game&, FichaMascota&, UsoObjeto&);
};

// The caller must pass the bag slot that holds this very item, since the slot's content is not
// compared with the rule.
void usar(Game& game, int slot, UsoObjeto& uso, const ReglaCuidado& r) {
  FichaMascota* m = actuante(game);
  // Written before the null check, so the result page has a text even with no acting creature.
  poner(game, uso, r.rechazo, m);
  if (!m) return rechazar(game);
  for (const Prueba& p : r.pruebas) {
    if (!p.falla(game, *m)) continue;
    // Replaces both title and body of the refusal written above.
    if (p.texto) poner(game, uso, *p.texto);
    return rechazar(game);
  }
  // Reached only when no test failed. The unit goes before the effect, which may remove the
  // creature or open another screen.
  restar_objeto(game.g.mochila, slot);
  r.aplicar(game, *m, uso);
}

// ---- Tests

bool esta_muerto(const Game&, const FichaMascota& m) { return muerto(m); }
// Looks at the flag alone, so a creature without health but not yet flagged still counts as alive
// for the pass and the salvation card.
bool esta_vivo(const Game&, const FichaMascota& m) { return !muerto(m); }
bool sin_salud(const Game&, const FichaMascota& m) { return muerto_o_sin_salud(m); }
bool enfermo_para_comer(const Game&, const FichaMascota& m) { return m.salud <= data::comida_salud_minima; }
// The threshold scales with the stage just as tope_hambre does, so the share of the ceiling that
// counts as full is the same at every stage.
bool saciado(const Game&, const FichaMascota& m) { return m.hambre >= data::comida_saciedad * (m.nivel + 1); }
bool sano(const Game&, const FichaMascota& m) { return m.salud >= data::medicina_salud_enfermo; }
bool descansado(const Game&, const FichaMascota& m) { return m.cansancio <= data::fruta_cansancio_minimo; }
bool HP_lleno(const Game&, const FichaMascota& m) { return m.HP >= m.maxHP; }
// 100 is the same ceiling the effects hold felicidad to, so a creature filled by a candy is
// refused the next one.
bool feliz(const Game&, const FichaMascota& m) { return m.felicidad >= 100; }
bool protegido(const Game&, const FichaMascota& m) { return m.mas_star != 0; }

// ---- Effects

void comer(Game& game, FichaMascota& m, UsoObjeto& uso, const data::FiguraComida& f) {
  // The sum may overshoot for a moment; the cap comes below. At nivel 1, a hambre of 180 and an F
  // of 40 make 220, which is brought down to 200.
  m.hambre += f.F;
  m.comida = 0;
  m.comida_hora = ahora_minutos(game.clock());
  m.felicidad = std::min(100.0, m.felicidad + f.H);
  m.hambre = std::min(m.hambre, tope_hambre(m));
  poner(game, uso, T().comida_exito);
}

void pocima(Game& game, FichaMascota& m, UsoObjeto& uso, const data::FiguraPocima& p) {
  m.HP = std::min(m.maxHP, m.HP + p.P);
  // The star spares the creature the potion's whole cost in happiness. Without it L is taken off,
  // and A as well when the aura worn is 1.
  if (m.mas_star == 0) {
    m.felicidad -= p.L;
    if (game.g.equipo.aura == 1) m.felicidad -= p.A;
  }
  // The floor comes after both subtractions: a felicidad of 5 with an L of 3 and an A of 4 falls
  // to -2 and ends at 0.
  m.felicidad = std::max(0.0, m.felicidad);
  // Potions of the daily dungeon never reach the mission rewards.
  if (!game.engine().room_is(sala::kMazmorra)) game.g.mision.p_usadas += 1;
  poner(game, uso, T().pocima_exito);
}

// The values index gragea_rechazo and gragea_exito, so their order must match those text tables.
enum Estadistica { kHP, kAtaque, kDefensa, kVelocidad };

// A template so that one switch serves both the tests, which get a read-only reference, and the
// effect, which writes through it. The four fields must share one type, or the return type cannot
// be deduced.
template <typename Ficha>
auto& estadistica(Ficha& m, Estadistica e) {
  switch (e) {
    case kHP: return m.maxHP;
    case kAtaque: return m.ataque;
    case kDefensa: return m.defensa;
    default: return m.velocidad;
  }
}

double base(const FichaEspecie& s, Estadistica e) {
  switch (e) {
    case kHP: return s.hp_r;
    case kAtaque: return s.at_r;
    case kDefensa: return s.def_r;
    default: return s.vel_r;
  }
}

int especie(const FichaMascota& m) { return platform::to_int(m.tipo); }

// The pill is refused once the stat per level reaches a bound set by the species' base. With a B
// of 40 the bound is 50 / 10 + 120 / 12 = 15, so at level 10 the stat must be under 150. The
// condition is written as a negated pass, so a level of 0 refuses the pill instead of letting it
// through.
template <Estadistica e>
bool gragea_sin_efecto(const Game&, const FichaMascota& m) {
  const double S = estadistica(m, e);
  const double B = base(datos_especie(especie(m)), e);
  const double N = m.nv;
  return !(S / N < (B + 10) / 10 + B * 3 / 12 && S < data::estadistica_maxima && m.pastis < data::gragea_maximas);
}

template <Estadistica e>
void gragea(Game& game, FichaMascota& m, UsoObjeto& uso) {
  double& S = estadistica(m, e);
  // Adds a tenth of the species' base, rounded with halves going up: a base of 45 gives 4.5, so 5
  // points.
  S = std::min(data::estadistica_maxima, S + std::round(base(datos_especie(especie(m)), e) / 10));
  // One counter serves the four pills, so gragea_maximas limits them together and not per stat.
  m.pastis += 1;
  poner(game, uso, T().gragea_exito[e]);
}

enum class Analisis { nivel, felicidad };

// Finds how far the creature is from its next evolution and answers with a band of wording instead
// of the number. The creature itself is not changed.
template <Analisis a>
void analizar(Game& game, FichaMascota& m, UsoObjeto& uso) {
  const ReglaEvolucion& r = regla_evolucion(datos_especie(especie(m)).evo_r);
  const int q = idioma(game);
  uso.usa_cab = T().resultados.in(q);
  const double etapa = m.nivel;
  // The last stage has nothing to wait for: with an evo_max of 3, stages 0 and 1 go on and stage 2
  // stops here. The bound by entradas keeps the index inside the rule's arrays. The unit is
  // already spent, as this is an answer and not a refusal.
  if (!(etapa >= 0 && etapa < r.evo_max - 1 && etapa < ReglaEvolucion::entradas)) {
    uso.usa_txt = T().etapa_maxima.in(q);
    return;
  }
  const auto i = static_cast<std::size_t>(etapa);
  const bool nivel = a == Analisis::nivel;
  // A positive G is what is still missing; zero or less means the requirement is met.
  const double G = nivel ? r.evo_nivel[i] - m.nv : r.evo_felicidad[i] - m.felicidad;
  const auto& limites = nivel ? data::bandas_hueco_nivel : data::bandas_hueco_felicidad;
  const auto& bandas = nivel ? T().bandas_nivel : T().bandas_felicidad;
  // Band 0 is the requirement met and the last band is a gap beyond every limit. Otherwise the
  // first limit above the gap decides, so the limits must rise: were they 5 and 10, a gap of 7
  // would pass the first, stop at the second and give band 2.
  std::size_t banda = 0;
  if (G > 0) {
    banda = bandas.size() - 1;
    for (std::size_t k = 0; k < limites.size(); ++k)
      if (G < limites[k]) {
        banda = k + 1;
        break;
      }
  }
  uso.usa_txt = bandas[banda].in(q);
}

// Rounds for display only: 72.5 is shown as 73 and the stored value stays.
void test_felicidad(Game& game, FichaMascota& m, UsoObjeto& uso) {
  const int q = idioma(game);
  uso.usa_cab = T().resultados.in(q);
  uso.usa_txt =
      std::string(T().test_valor.antes.in(q)) + qx_texto(std::round(m.felicidad)) + T().test_valor.despues.in(q);
}

void medicina(Game& game, FichaMascota& m, UsoObjeto& uso) {
  // Set to a fixed figure, not added to, so how ill the creature was makes no difference.
  m.salud = data::medicina_salud;
  poner(game, uso, T().medicina_exito);
}

void fruta(Game& game, FichaMascota& m, UsoObjeto& uso) {
  m.cansancio = 0;
  poner(game, uso, T().fruta_exito);
}

void caramelo(Game& game, FichaMascota& m, UsoObjeto& uso) {
  m.felicidad = std::min(100.0, m.felicidad + data::caramelo_felicidad);
  poner(game, uso, T().caramelo_exito);
}

void golosina(Game& game, FichaMascota& m, UsoObjeto& uso) {
  m.felicidad = std::min(100.0, m.felicidad + data::golosina_felicidad);
  // A full creature still takes it; only the cap holds its fullness.
  m.hambre = std::min(tope_hambre(m), m.hambre + data::golosina_hambre);
  poner(game, uso, T().golosina_exito);
}

void estrella(Game& game, FichaMascota& m, UsoObjeto& uso) {
  // From now on protegido refuses another star and pocima takes no happiness from this creature.
  m.mas_star = 1;
  poner(game, uso, T().estrella_exito, nombre(game, m));
}

void pase(Game& game, FichaMascota& m, UsoObjeto& uso) {
  // The name is taken before the slot goes.
  poner(game, uso, T().pase_exito, nombre(game, m));
  // The record m refers to is a slot of the refuge, so it must not be read after this call.
  eliminar_mascota(game.g);
  pedir_carrusel(game);
}

// Clears the flag and restores health together: with salud left at 0, sin_salud would go on
// refusing potions and candies to a creature that is alive again.
void salvacion(Game& game, FichaMascota& m, UsoObjeto& uso) {
  m.muerto = 0;
  m.salud = data::salvacion_salud;
  m.hambre = data::salvacion_hambre;
  m.felicidad = data::salvacion_felicidad;
  poner(game, uso, T().salvacion_exito, nombre(game, m));
  pedir_carrusel(game);
}

// Writes no outcome, so uso still holds the refusal text afterwards; the inventory panel closes in
// this case and does not show it.
void tarjeta_nombre(Game& game, FichaMascota&, UsoObjeto&) {
  abrir_renombrar(game);
  pedir_carrusel(game);
}

// ---- The rules, one row per care item

enum Cuidado {
  // kCuidados must stay last, as it gives the size of the table. A new item goes before it and
  // needs its own row in regla, or its effect pointer stays null.
  kPiensoS, kPiensoM, kPiensoL, kMedicina, kFruta, kPocimaS, kPocimaM, kPocimaL, kPocimaXL,
  kGrageaHP, kGrageaAtaque, kGrageaDefensa, kGrageaVelocidad, kCaramelo, kGolosina,
  kTestFelicidad, kDifNv, kDifFelicidad, kEstrella, kPase, kSalvacion, kTarjetaNombre, kCuidados
};

const ReglaCuidado& regla(Cuidado c) {
  // Built on the first call and kept. The rows point at both languages' texts and the language is
  // chosen when a text is written, so a change of language needs no rebuild.
  static const std::array<ReglaCuidado, kCuidados> reglas = [] {
    const data::TextosCuidado& t = T();
    const Prueba muerto_gragea{esta_muerto, &t.gragea_muerto};
    std::array<ReglaCuidado, kCuidados> r;
    // Refusal written first, {test, its text}..., effect.
    r[kPiensoS] = {{&t.comida_no_hambre_s}, {{esta_muerto, &t.comida_muerto_s}, {enfermo_para_comer, &t.comida_enfermo}, {saciado}},
                   [](Game& g, FichaMascota& m, UsoObjeto& u) { comer(g, m, u, data::pienso_s); }};
    // Death is tested before illness, because a dead creature may also be low in health and would
    // get the wrong text. saciado has no text, so the refusal written first stays.
    r[kPiensoM] = {{&t.comida_no_hambre_ml}, {{esta_muerto, &t.comida_muerto_ml}, {enfermo_para_comer, &t.comida_enfermo}, {saciado}},
                   [](Game& g, FichaMascota& m, UsoObjeto& u) { comer(g, m, u, data::pienso_m); }};
    r[kPiensoL] = {{&t.comida_no_hambre_ml}, {{esta_muerto, &t.comida_muerto_ml}, {enfermo_para_comer, &t.comida_enfermo}, {saciado}},
                   [](Game& g, FichaMascota& m, UsoObjeto& u) { comer(g, m, u, data::pienso_l); }};
    r[kMedicina] = {{&t.medicina_no_enfermo}, {{esta_muerto, &t.medicina_fruta_muerto}, {sano}}, medicina};
    r[kFruta] = {{&t.fruta_no_cansado}, {{esta_muerto, &t.medicina_fruta_muerto}, {descansado}}, fruta};
    // The four potions share these tests and differ only in the figures their effects pass on.
    const std::vector<Prueba> pocimas{{sin_salud, &t.pocima_tarde}, {HP_lleno}};
    r[kPocimaS] = {{&t.pocima_lleno}, pocimas, [](Game& g, FichaMascota& m, UsoObjeto& u) { pocima(g, m, u, data::pocima_s); }};
    r[kPocimaM] = {{&t.pocima_lleno}, pocimas, [](Game& g, FichaMascota& m, UsoObjeto& u) { pocima(g, m, u, data::pocima_m); }};
    r[kPocimaL] = {{&t.pocima_lleno}, pocimas, [](Game& g, FichaMascota& m, UsoObjeto& u) { pocima(g, m, u, data::pocima_l); }};
    r[kPocimaXL] = {{&t.pocima_lleno}, pocimas, [](Game& g, FichaMascota& m, UsoObjeto& u) { pocima(g, m, u, data::pocima_xl); }};
    r[kGrageaHP] = {{&t.gragea_rechazo[kHP]}, {muerto_gragea, {gragea_sin_efecto<kHP>}}, gragea<kHP>};
    r[kGrageaAtaque] = {{&t.gragea_rechazo[kAtaque]}, {muerto_gragea, {gragea_sin_efecto<kAtaque>}}, gragea<kAtaque>};
    r[kGrageaDefensa] = {{&t.gragea_rechazo[kDefensa]}, {muerto_gragea, {gragea_sin_efecto<kDefensa>}}, gragea<kDefensa>};
    r[kGrageaVelocidad] = {{&t.gragea_rechazo[kVelocidad]}, {muerto_gragea, {gragea_sin_efecto<kVelocidad>}},
                           gragea<kVelocidad>};
    r[kCaramelo] = {{&t.caramelo_lleno}, {{sin_salud, &t.caramelo_tarde}, {feliz}}, caramelo};
    // Takes the candy's tests and texts, so happiness alone decides and a full stomach does not
    // refuse it.
    r[kGolosina] = {{&t.caramelo_lleno}, {{sin_salud, &t.caramelo_tarde}, {feliz}}, golosina};
    r[kTestFelicidad] = {{&t.analisis_tarde}, {{sin_salud}}, test_felicidad};
    r[kDifNv] = {{&t.analisis_tarde}, {{sin_salud}}, analizar<Analisis::nivel>};
    r[kDifFelicidad] = {{&t.analisis_tarde}, {{sin_salud}}, analizar<Analisis::felicidad>};
    r[kEstrella] = {{&t.estrella_ya}, {{sin_salud, &t.estrella_tarde}, {protegido}}, estrella};
    // Here being alive is the failure, and the refusal names the creature, hence the null first
    // pointer.
    r[kPase] = {{nullptr, &t.pase_vivo}, {{esta_vivo}}, pase};
    r[kSalvacion] = {{nullptr, &t.salvacion_vivo}, {{esta_vivo}}, salvacion};
    r[kTarjetaNombre] = {{&t.nombre_muerto}, {{esta_muerto}}, tarjeta_nombre};
    return r;
  }();
  return reglas[c];
}

}  // namespace

void ob_pienso_s(Game& game, int slot, UsoObjeto& uso) {
  // The hint step moves on whatever the feed does.
  if (game.g.tutorial.new_tutorial_morvel == 1) {
    game.g.tutorial.new_tutorial_morvel = 2;
    avisar_paso_tutorial(game);
  }
  usar(game, slot, uso, regla(kPiensoS));
}
void ob_pienso_m(Game& game, int slot, UsoObjeto& uso) { usar(game, slot, uso, regla(kPiensoM)); }
void ob_piensoL(Game& game, int slot, UsoObjeto& uso) { usar(game, slot, uso, regla(kPiensoL)); }
void ob_medicina(Game& game, int slot, UsoObjeto& uso) { usar(game, slot, uso, regla(kMedicina)); }
void ob_fruta_energia(Game& game, int slot, UsoObjeto& uso) { usar(game, slot, uso, regla(kFruta)); }
void ob_pocima_s(Game& game, int slot, UsoObjeto& uso) { usar(game, slot, uso, regla(kPocimaS)); }
void ob_pocima_m(Game& game, int slot, UsoObjeto& uso) { usar(game, slot, uso, regla(kPocimaM)); }
void ob_pocima_L(Game& game, int slot, UsoObjeto& uso) { usar(game, slot, uso, regla(kPocimaL)); }
void ob_pocima_XL(Game& game, int slot, UsoObjeto& uso) { usar(game, slot, uso, regla(kPocimaXL)); }
void ob_gragea_HP(Game& game, int slot, UsoObjeto& uso) { usar(game, slot, uso, regla(kGrageaHP)); }
void ob_gragea_ataque(Game& game, int slot, UsoObjeto& uso) { usar(game, slot, uso, regla(kGrageaAtaque)); }
void ob_gragea_defensa(Game& game, int slot, UsoObjeto& uso) { usar(game, slot, uso, regla(kGrageaDefensa)); }
void ob_gragea_velocidad(Game& game, int slot, UsoObjeto& uso) { usar(game, slot, uso, regla(kGrageaVelocidad)); }
void ob_caramelo(Game& game, int slot, UsoObjeto& uso) { usar(game, slot, uso, regla(kCaramelo)); }
void ob_golosina(Game& game, int slot, UsoObjeto& uso) { usar(game, slot, uso, regla(kGolosina)); }
void ob_test_felicidad(Game& game, int slot, UsoObjeto& uso) { usar(game, slot, uso, regla(kTestFelicidad)); }
void ob_dif_nv(Game& game, int slot, UsoObjeto& uso) { usar(game, slot, uso, regla(kDifNv)); }
void ob_dif_felicidad(Game& game, int slot, UsoObjeto& uso) { usar(game, slot, uso, regla(kDifFelicidad)); }
void ob_estrella_protection(Game& game, int slot, UsoObjeto& uso) { usar(game, slot, uso, regla(kEstrella)); }
void ob_pase(Game& game, int slot, UsoObjeto& uso) { usar(game, slot, uso, regla(kPase)); }
void ob_salvacion(Game& game, int slot, UsoObjeto& uso) { usar(game, slot, uso, regla(kSalvacion)); }
void ob_name_card(Game& game, int slot, UsoObjeto& uso) { usar(game, slot, uso, regla(kTarjetaNombre)); }

}  // namespace qm
