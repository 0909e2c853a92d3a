// The care items' routines: tests in order, the first that fails decides; the default refusal texts are
// written first and replaced by any other outcome.
#include "items/care_items.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "creature/care.hpp"
#include "creature/evolution.hpp"
#include "creature/species.hpp"
#include "data/care_item_figures.hpp"
#include "data/care_item_texts.hpp"
#include "items/inventory.hpp"
#include "items/refuge_links.hpp"
#include "platform/checked_number.hpp"
#include "save/secure_hash.hpp"
#include "shell/game.hpp"
#include "shell/sound.hpp"

namespace qm {

namespace {

const data::TextosCuidado& T() { return data::textos_cuidado(); }

int idioma(const Game& game) { return game.g.config.qlang == 0 ? 0 : 1; }

void poner(Game& game, UsoObjeto& uso, const data::Resultado& r) {
  uso.usa_cab = r.cab.in(idioma(game));
  uso.usa_txt = r.txt.in(idioma(game));
}

void poner(Game& game, UsoObjeto& uso, const data::ResultadoCon& r, const std::string& valor) {
  const int q = idioma(game);
  uso.usa_cab = r.cab.in(q);
  uso.usa_txt = std::string(r.txt.antes.in(q)) + valor + r.txt.despues.in(q);
}

void rechazar(Game& game) { play_FX(game, sfx::kRefuse); }

/// The acting creature, or null when the acting slot holds none (-1 once the last creature has gone).
FichaMascota* actuante(Game& game) {
  const int a = game.g.pantalla.avista;
  Refugio& r = game.g.refugio;
  if (a < 0 || a >= r.mascotas || a >= Refugio::max_slots) return nullptr;
  return &r.slot[static_cast<std::size_t>(a)];
}

double tope_hambre(const FichaMascota& m) { return 100 * (m.nivel + 1); }

bool muerto(const FichaMascota& m) { return m.muerto != 0; }
bool muerto_o_sin_salud(const FichaMascota& m) { return muerto(m) || m.salud <= 0; }

// ---- Food

struct Comida {
  data::FiguraComida figura;
  const data::Resultado& no_hambre;
  const data::Resultado& muerto;
};

void comer(Game& game, int slot, UsoObjeto& uso, const Comida& c) {
  poner(game, uso, c.no_hambre);
  FichaMascota* m = actuante(game);
  if (!m) return rechazar(game);
  if (muerto(*m)) {
    poner(game, uso, c.muerto);
    return rechazar(game);
  }
  if (m->salud <= data::comida_salud_minima) {
    poner(game, uso, T().comida_enfermo);
    return rechazar(game);
  }
  if (m->hambre >= data::comida_saciedad * (m->nivel + 1)) return rechazar(game);
  m->hambre += c.figura.F;
  m->comida = 0;
  m->comida_hora = ahora_minutos(game.clock());
  m->felicidad = std::min(100.0, m->felicidad + c.figura.H);
  m->hambre = std::min(m->hambre, tope_hambre(*m));
  restar_objeto(game.g.mochila, slot);
  poner(game, uso, T().comida_exito);
}

// ---- Potions

void pocima(Game& game, int slot, UsoObjeto& uso, const data::FiguraPocima& p) {
  poner(game, uso, T().pocima_lleno);
  FichaMascota* m = actuante(game);
  if (!m) return rechazar(game);
  if (muerto_o_sin_salud(*m)) {
    poner(game, uso, T().pocima_tarde);
    return rechazar(game);
  }
  if (m->HP >= m->maxHP) return rechazar(game);
  m->HP = std::min(m->maxHP, m->HP + p.P);
  if (m->mas_star == 0) {
    m->felicidad -= p.L;
    if (game.g.equipo.aura == 1) m->felicidad -= p.A;
  }
  m->felicidad = std::max(0.0, m->felicidad);
  // Potions of the daily dungeon never reach the mission rewards.
  if (!game.engine().room_is("Dungeon")) game.g.mision.p_usadas += 1;
  restar_objeto(game.g.mochila, slot);
  poner(game, uso, T().pocima_exito);
}

// ---- Stat pills

enum Estadistica { kHP, kAtaque, kDefensa, kVelocidad };

double& estadistica(FichaMascota& m, Estadistica e) {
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

void gragea(Game& game, int slot, UsoObjeto& uso, Estadistica e) {
  poner(game, uso, T().gragea_rechazo[e]);
  FichaMascota* m = actuante(game);
  if (!m) return rechazar(game);
  if (muerto(*m)) {
    poner(game, uso, T().gragea_muerto);
    return rechazar(game);
  }
  double& S = estadistica(*m, e);
  const double B = base(datos_especie(especie(*m)), e);
  const double N = m->nv;
  const bool acepta = S / N < (B + 10) / 10 + B * 3 / 12 && S < data::estadistica_maxima &&
                      m->pastis < data::gragea_maximas;
  if (!acepta) return rechazar(game);
  S = std::min(data::estadistica_maxima, S + std::round(B / 10));
  m->pastis += 1;
  restar_objeto(game.g.mochila, slot);
  poner(game, uso, T().gragea_exito[e]);
}

// ---- Analyzers

enum class Analisis { nivel, felicidad };

void analizar(Game& game, int slot, UsoObjeto& uso, Analisis a) {
  poner(game, uso, T().analisis_tarde);
  FichaMascota* m = actuante(game);
  if (!m) return rechazar(game);
  if (muerto_o_sin_salud(*m)) return rechazar(game);
  const ReglaEvolucion& r = regla_evolucion(datos_especie(especie(*m)).evo_r);
  restar_objeto(game.g.mochila, slot);
  const int q = idioma(game);
  uso.usa_cab = T().resultados.in(q);
  const double etapa = m->nivel;
  if (!(etapa >= 0 && etapa < r.evo_max - 1 && etapa < ReglaEvolucion::entradas)) {
    uso.usa_txt = T().etapa_maxima.in(q);
    return;
  }
  const auto i = static_cast<std::size_t>(etapa);
  const bool nivel = a == Analisis::nivel;
  const double G = nivel ? r.evo_nivel[i] - m->nv : r.evo_felicidad[i] - m->felicidad;
  const auto& limites = nivel ? data::bandas_hueco_nivel : data::bandas_hueco_felicidad;
  const auto& bandas = nivel ? T().bandas_nivel : T().bandas_felicidad;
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

}  // namespace

// ---- Food

void ob_pienso_s(Game& game, int slot, UsoObjeto& uso) {
  // The hint step moves on whatever the feed does.
  if (game.g.tutorial.new_tutorial_morvel == 1) {
    game.g.tutorial.new_tutorial_morvel = 2;
    avisar_paso_tutorial(game);
  }
  comer(game, slot, uso, {data::pienso_s, T().comida_no_hambre_s, T().comida_muerto_s});
}

void ob_pienso_m(Game& game, int slot, UsoObjeto& uso) {
  comer(game, slot, uso, {data::pienso_m, T().comida_no_hambre_ml, T().comida_muerto_ml});
}

void ob_piensoL(Game& game, int slot, UsoObjeto& uso) {
  comer(game, slot, uso, {data::pienso_l, T().comida_no_hambre_ml, T().comida_muerto_ml});
}

// ---- Medicine and energy fruit

void ob_medicina(Game& game, int slot, UsoObjeto& uso) {
  poner(game, uso, T().medicina_no_enfermo);
  FichaMascota* m = actuante(game);
  if (!m) return rechazar(game);
  if (muerto(*m)) {
    poner(game, uso, T().medicina_fruta_muerto);
    return rechazar(game);
  }
  if (m->salud >= data::medicina_salud_enfermo) return rechazar(game);
  m->salud = data::medicina_salud;
  restar_objeto(game.g.mochila, slot);
  poner(game, uso, T().medicina_exito);
}

void ob_fruta_energia(Game& game, int slot, UsoObjeto& uso) {
  poner(game, uso, T().fruta_no_cansado);
  FichaMascota* m = actuante(game);
  if (!m) return rechazar(game);
  if (muerto(*m)) {
    poner(game, uso, T().medicina_fruta_muerto);
    return rechazar(game);
  }
  if (m->cansancio <= data::fruta_cansancio_minimo) return rechazar(game);
  m->cansancio = 0;
  restar_objeto(game.g.mochila, slot);
  poner(game, uso, T().fruta_exito);
}

// ---- Potions

void ob_pocima_s(Game& game, int slot, UsoObjeto& uso) { pocima(game, slot, uso, data::pocima_s); }
void ob_pocima_m(Game& game, int slot, UsoObjeto& uso) { pocima(game, slot, uso, data::pocima_m); }
void ob_pocima_L(Game& game, int slot, UsoObjeto& uso) { pocima(game, slot, uso, data::pocima_l); }
void ob_pocima_XL(Game& game, int slot, UsoObjeto& uso) { pocima(game, slot, uso, data::pocima_xl); }

// ---- Stat pills

void ob_gragea_HP(Game& game, int slot, UsoObjeto& uso) { gragea(game, slot, uso, kHP); }
void ob_gragea_ataque(Game& game, int slot, UsoObjeto& uso) { gragea(game, slot, uso, kAtaque); }
void ob_gragea_defensa(Game& game, int slot, UsoObjeto& uso) { gragea(game, slot, uso, kDefensa); }
void ob_gragea_velocidad(Game& game, int slot, UsoObjeto& uso) { gragea(game, slot, uso, kVelocidad); }

// ---- Candies

void ob_caramelo(Game& game, int slot, UsoObjeto& uso) {
  poner(game, uso, T().caramelo_lleno);
  FichaMascota* m = actuante(game);
  if (!m) return rechazar(game);
  if (muerto_o_sin_salud(*m)) {
    poner(game, uso, T().caramelo_tarde);
    return rechazar(game);
  }
  if (m->felicidad >= 100) return rechazar(game);
  m->felicidad = std::min(100.0, m->felicidad + data::caramelo_felicidad);
  restar_objeto(game.g.mochila, slot);
  poner(game, uso, T().caramelo_exito);
}

void ob_golosina(Game& game, int slot, UsoObjeto& uso) {
  poner(game, uso, T().caramelo_lleno);
  FichaMascota* m = actuante(game);
  if (!m) return rechazar(game);
  if (muerto_o_sin_salud(*m)) {
    poner(game, uso, T().caramelo_tarde);
    return rechazar(game);
  }
  if (m->felicidad >= 100) return rechazar(game);
  m->felicidad = std::min(100.0, m->felicidad + data::golosina_felicidad);
  // A full creature still takes it; only the cap holds its fullness.
  m->hambre = std::min(tope_hambre(*m), m->hambre + data::golosina_hambre);
  restar_objeto(game.g.mochila, slot);
  poner(game, uso, T().golosina_exito);
}

// ---- Happiness test and analyzers

void ob_test_felicidad(Game& game, int slot, UsoObjeto& uso) {
  poner(game, uso, T().analisis_tarde);
  FichaMascota* m = actuante(game);
  if (!m) return rechazar(game);
  if (muerto_o_sin_salud(*m)) return rechazar(game);
  restar_objeto(game.g.mochila, slot);
  const int q = idioma(game);
  uso.usa_cab = T().resultados.in(q);
  uso.usa_txt =
      std::string(T().test_valor.antes.in(q)) + qx_texto(std::round(m->felicidad)) + T().test_valor.despues.in(q);
}

void ob_dif_nv(Game& game, int slot, UsoObjeto& uso) { analizar(game, slot, uso, Analisis::nivel); }
void ob_dif_felicidad(Game& game, int slot, UsoObjeto& uso) { analizar(game, slot, uso, Analisis::felicidad); }

// ---- Protection star

void ob_estrella_protection(Game& game, int slot, UsoObjeto& uso) {
  poner(game, uso, T().estrella_ya);
  FichaMascota* m = actuante(game);
  if (!m) return rechazar(game);
  if (muerto_o_sin_salud(*m)) {
    poner(game, uso, T().estrella_tarde);
    return rechazar(game);
  }
  if (m->mas_star != 0) return rechazar(game);
  m->mas_star = 1;
  restar_objeto(game.g.mochila, slot);
  poner(game, uso, T().estrella_exito, m->mas_nombre);
}

// ---- Paradise pass, salvation card, name card

void ob_pase(Game& game, int slot, UsoObjeto& uso) {
  FichaMascota* m = actuante(game);
  if (!m) {
    poner(game, uso, T().pase_vivo, "");
    return rechazar(game);
  }
  poner(game, uso, T().pase_vivo, m->mas_nombre);
  if (!muerto(*m)) return rechazar(game);
  restar_objeto(game.g.mochila, slot);
  // The name is taken before the slot goes.
  poner(game, uso, T().pase_exito, m->mas_nombre);
  eliminar_mascota(game.g);
  pedir_carrusel(game);
}

void ob_salvacion(Game& game, int slot, UsoObjeto& uso) {
  FichaMascota* m = actuante(game);
  if (!m) {
    poner(game, uso, T().salvacion_vivo, "");
    return rechazar(game);
  }
  poner(game, uso, T().salvacion_vivo, m->mas_nombre);
  if (!muerto(*m)) return rechazar(game);
  restar_objeto(game.g.mochila, slot);
  m->muerto = 0;
  m->salud = data::salvacion_salud;
  m->hambre = data::salvacion_hambre;
  m->felicidad = data::salvacion_felicidad;
  poner(game, uso, T().salvacion_exito, m->mas_nombre);
  pedir_carrusel(game);
}

void ob_name_card(Game& game, int slot, UsoObjeto& uso) {
  poner(game, uso, T().nombre_muerto);
  FichaMascota* m = actuante(game);
  if (!m) return rechazar(game);
  if (muerto(*m)) return rechazar(game);
  restar_objeto(game.g.mochila, slot);
  abrir_renombrar(game);
  pedir_carrusel(game);
}

}  // namespace qm
