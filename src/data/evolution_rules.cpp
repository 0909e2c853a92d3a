// The 70 evolution rules: stages, egg rubs and, per stage left, the minimum level and happiness.
#include "data/evolution_rules.hpp"

#include <array>

namespace qm::data {

namespace {

// Shared by every rule at every stage that can be left.
constexpr double hambre_minima = 60;
// regla writes this and hambre_minima straight into the stage entries, so no single row can vary
// them; a change here moves the limit for all 70 rules.
constexpr double salud_minima = 60;
// A ceiling, where the two values above are floors. It reaches regla through each row's energia
// field, so a row can give its own figure instead: rule 22 has 30 in place of 60.
constexpr double energia_maxima = 60;

struct Salida {
  double nivel, felicidad;
};

// The compact form in which the table is written; regla expands it into a ReglaEvolucion. Rows are
// filled by position, so moving a field or adding one in the middle means editing all 70 of them.
struct Fila {
  const char* rutina;
  // The egg is counted, so this is two more than the number of pairs the row must give: 5 goes
  // with three pairs, 3 with one. A value above 5 would index past salidas, which stops the build
  // because the table is computed at compile time.
  int evo_max;
  double evo_frotar;
  double energia;                 // tiredness maximum
  // Pairs a row leaves out become level 0 and happiness 0. That is harmless only beyond evo_max -
  // 2, where regla doesn't read them, so a row's pair count has to agree with its evo_max.
  std::array<Salida, 3> salidas;  // leaving stage 1, 2, 3: level, happiness (evo_max - 2 of them)
};

// Expands one row into a full rule by spreading the shared limits and the row's own figures over
// the stages that can be left. It has to stay constexpr, since construir runs it at compile time.
constexpr ReglaEvolucion regla(const Fila& f) {
  // Zeroes all the requirement arrays, so entry 0 (the egg) and the entries after evo_max - 2 hold
  // 0, not a real limit.
  ReglaEvolucion r{};
  r.rutina = f.rutina;
  r.evo_max = f.evo_max;
  r.evo_frotar = f.evo_frotar;
  // The last stage has no way out and the egg has no entry, hence 1 to evo_max - 2. Rule 22 has 4
  // stages: s = 1 takes {31, 0} and s = 2 takes {66, 0}, both with tiredness 30, while entries 0,
  // 3 and 4 stay zero.
  for (int s = 1; s <= f.evo_max - 2; ++s) {
    // salidas counts from 0 but stages count from 1, so leaving stage 1 reads the first pair.
    const Salida& x = f.salidas[static_cast<std::size_t>(s - 1)];
    r.evo_nivel[s] = x.nivel;
    // No rule asks for attack or defence: Fila has no field for them, and both minimums are 0 at
    // every stage.
    r.evo_at[s] = 0;
    r.evo_def[s] = 0;
    r.evo_hambre[s] = hambre_minima;
    r.evo_salud[s] = salud_minima;
    r.evo_energia[s] = f.energia;
    r.evo_felicidad[s] = x.felicidad;
  }
  return r;
}

// routine, stages, egg rubs, tiredness maximum, {level, happiness} per stage left
constexpr Fila filas[] = {
    {"ra_glacanem", 5, 180, energia_maxima, {{{16, 30}, {38, 30}, {60, 50}}}},  // 0 Glacister
    {"ra_caterre", 5, 180, energia_maxima, {{{15, 30}, {35, 30}, {58, 50}}}},  // 1 Caterre
    {"ra_noctaer", 5, 180, energia_maxima, {{{16, 30}, {34, 30}, {57, 50}}}},  // 2 Noctaer
    {"ra_musignis", 5, 180, energia_maxima, {{{18, 20}, {40, 20}, {62, 20}}}},  // 3 Musignis
    {"ra_tenebape", 5, 180, energia_maxima, {{{21, 0}, {38, 0}, {62, 0}}}},  // 4 Tenebape
    {"ra_aquicem", 5, 180, energia_maxima, {{{22, 20}, {38, 40}, {63, 70}}}},  // 5 Aquicem
    {"ra_ramigra", 5, 200, energia_maxima, {{{19, 0}, {36, 0}, {70, 80}}}},  // 6 Ramigra
    {"ra_hipatriis", 3, 450, energia_maxima, {{{52, 60}}}},  // 7 Hipatriis
    {"ra_serdrill", 4, 90, energia_maxima, {{{19, 0}, {35, 0}}}},  // 8 Serdrill
    {"ra_arcanum", 5, 260, energia_maxima, {{{18, 0}, {33, 0}, {44, 0}}}},  // 9 Arcanum
    {"ra_arapede", 5, 90, energia_maxima, {{{8, 0}, {25, 0}, {42, 0}}}},  // 10 Arapede
    {"ra_lumentis", 4, 250, energia_maxima, {{{28, 50}, {48, 60}}}},  // 11 Lumentis
    {"ra_sevita", 5, 140, energia_maxima, {{{18, 0}, {35, 0}, {58, 0}}}},  // 12 Sevita
    {"ra_levinub", 4, 210, energia_maxima, {{{20, 20}, {40, 40}}}},  // 13 Levinub
    {"ra_fealaex", 4, 260, energia_maxima, {{{21, 70}, {35, 90}}}},  // 14 Fealex
    {"ra_testuvi", 3, 300, energia_maxima, {{{40, 40}}}},  // 15 Testuvi
    {"ra_stellyo", 4, 150, energia_maxima, {{{15, 25}, {33, 35}}}},  // 16 Stellyo
    {"ra_leoverum", 4, 240, energia_maxima, {{{22, 60}, {40, 60}}}},  // 17 Leoverum
    {"ra_cocleam", 4, 120, energia_maxima, {{{15, 50}, {30, 30}}}},  // 18 Cocleam
    {"ra_sermone", 5, 250, energia_maxima, {{{21, 30}, {41, 60}, {72, 60}}}},  // 19 Sermone
    {"ra_jejunapi", 4, 120, energia_maxima, {{{16, 30}, {32, 60}}}},  // 20 Jejunapi
    {"ra_olux", 4, 120, energia_maxima, {{{16, 20}, {36, 20}}}},  // 21 Olux
    {"ra_letarus", 4, 400, 30, {{{31, 0}, {66, 0}}}},  // 22 Letarus
    {"ra_princeps", 4, 140, energia_maxima, {{{18, 30}, {32, 50}}}},  // 23 Princeps
    {"ra_marmorti", 4, 600, energia_maxima, {{{29, 40}, {50, 60}}}},  // 24 Marmorti
    {"ra_pisglad", 4, 90, energia_maxima, {{{19, 0}, {39, 0}}}},  // 25 Pisglad
    {"ra_coonra", 4, 160, energia_maxima, {{{17, 40}, {37, 70}}}},  // 26 Coonra
    {"ra_hircum", 4, 160, energia_maxima, {{{20, 20}, {39, 30}}}},  // 27 Hircum
    {"ra_lepusan", 4, 140, energia_maxima, {{{12, 40}, {34, 50}}}},  // 28 Lepusan
    {"ra_tuxan", 4, 260, energia_maxima, {{{25, 50}, {46, 50}}}},  // 29 Tuxan
    {"ra_metamis", 5, 60, energia_maxima, {{{12, 20}, {34, 50}, {54, 80}}}},  // 30 Metamis
    {"ra_elphas", 5, 290, energia_maxima, {{{23, 20}, {48, 50}, {62, 50}}}},  // 31 Elphas
    {"ra_anatis", 4, 200, energia_maxima, {{{23, 30}, {38, 60}}}},  // 32 Anatis
    {"ra_suiya", 4, 180, energia_maxima, {{{17, 20}, {32, 40}}}},  // 33 Suiya
    {"ra_ecoter", 4, 140, energia_maxima, {{{28, 50}, {45, 50}}}},  // 34 Ecoter
    {"ra_lucegno", 5, 600, energia_maxima, {{{19, 30}, {42, 50}, {65, 80}}}},  // 35 Lucegno
    {"ra_cotester", 4, 80, energia_maxima, {{{16, 0}, {35, 0}}}},  // 36 Cotester
    {"ra_gavidrak", 4, 500, energia_maxima, {{{28, 40}, {62, 60}}}},  // 37 Gavidrak
    {"ra_rumpere", 3, 80, energia_maxima, {{{28, 80}}}},  // 38 Rumpere
    {"ra_pinaqua", 3, 80, energia_maxima, {{{25, 50}}}},  // 39 Pinaqua
    {"ra_lolligo", 3, 20, energia_maxima, {{{24, 60}}}},  // 40 Lolligo
    {"ra_nipard", 4, 140, energia_maxima, {{{18, 30}, {34, 60}}}},  // 41 Nipard
    {"ra_rufuma", 4, 60, energia_maxima, {{{18, 40}, {32, 60}}}},  // 42 Rufuma
    {"ra_dinodent", 4, 420, energia_maxima, {{{26, 50}, {46, 70}}}},  // 43 Dinodent
    {"ra_sciros", 4, 160, energia_maxima, {{{19, 80}, {42, 80}}}},  // 44 Sciros
    {"ra_gigasea", 4, 800, energia_maxima, {{{28, 30}, {54, 40}}}},  // 45 Gigasea
    {"ra_magnocu", 4, 220, energia_maxima, {{{19, 60}, {36, 60}}}},  // 46 Magnocu
    {"ra_nebulo", 4, 600, energia_maxima, {{{22, 40}, {50, 70}}}},  // 47 Nebulo
    {"ra_alacer", 4, 80, energia_maxima, {{{18, 20}, {38, 40}}}},  // 48 Alacer
    {"ra_cradix", 4, 700, energia_maxima, {{{27, 35}, {55, 60}}}},  // 49 Cradix
    {"ra_draffy", 4, 220, energia_maxima, {{{24, 60}, {38, 80}}}},  // 50 Draffy
    {"ra_altemer", 4, 250, energia_maxima, {{{18, 60}, {32, 80}}}},  // 51 Altemer
    {"ra_nonamet", 4, 750, energia_maxima, {{{26, 30}, {60, 65}}}},  // 52 Nonamet
    {"ra_adamas", 4, 1200, energia_maxima, {{{30, 50}, {70, 50}}}},  // 53 Adamas
    {"ra_rhinop", 4, 300, energia_maxima, {{{21, 40}, {44, 60}}}},  // 54 Rhinop
    {"ra_milacer", 4, 120, energia_maxima, {{{18, 45}, {32, 65}}}},  // 55 Milacer
    {"ra_plassus", 4, 40, energia_maxima, {{{15, 0}, {29, 0}}}},  // 56 Plassus
    {"ra_tormip", 4, 130, energia_maxima, {{{14, 40}, {25, 60}}}},  // 57 Tormip
    {"ra_rupet", 4, 320, energia_maxima, {{{20, 30}, {41, 30}}}},  // 58 Rupet
    {"ra_mucrone", 4, 420, energia_maxima, {{{38, 0}, {75, 0}}}},  // 59 Mucrone
    {"ra_sanima", 5, 700, energia_maxima, {{{21, 20}, {45, 50}, {74, 80}}}},  // 60 Sanima
    {"ra_omnes", 5, 700, energia_maxima, {{{21, 20}, {45, 30}, {74, 40}}}},  // 61 Omnes
    {"ra_corpave", 5, 700, energia_maxima, {{{21, 10}, {45, 10}, {74, 25}}}},  // 62 Corpave
    {"ra_ospel", 4, 210, energia_maxima, {{{19, 50}, {39, 50}}}},  // 63 Ospel
    {"ra_phini", 3, 160, energia_maxima, {{{31, 60}}}},  // 64 Phini
    {"ra_viather", 4, 350, energia_maxima, {{{25, 50}, {51, 50}}}},  // 65 Viather
    {"ra_puddip", 3, 180, energia_maxima, {{{45, 50}}}},  // 66 Puddip
    {"ra_fyator", 4, 210, energia_maxima, {{{20, 50}, {30, 50}}}},  // 67 Fyator
    {"ra_fustrap", 3, 250, energia_maxima, {{{38, 60}}}},  // 68 Fustrap
    {"ra_ankolos", 3, 1000, energia_maxima, {{{55, 95}}}},  // 69 Ankolos
};

constexpr std::array<ReglaEvolucion, 70> construir() {
  // The size of filas is deduced from its rows, so this ties it to the 70 rules. Without it, a row
  // too many would be dropped silently by the loop below.
  static_assert(std::size(filas) == 70);
  std::array<ReglaEvolucion, 70> t{};
  // A rule's number is simply its row's position, so inserting or moving a row renumbers the ones
  // after it.
  for (std::size_t i = 0; i < t.size(); ++i) t[i] = regla(filas[i]);
  return t;
}

// Built by the compiler and kept for the whole run, so the span handed out below never dangles and
// needs no set-up call first.
constexpr std::array<ReglaEvolucion, 70> reglas = construir();

}  // namespace

std::span<const ReglaEvolucion> evolution_rules() {
  return reglas;
}

}  // namespace qm::data
