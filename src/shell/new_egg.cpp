// The new-egg recipe and its kind draws.
#include "shell/new_egg.hpp"

#include <cmath>

#include "core/game.hpp"
#include "creature/care.hpp"
#include "creature/evolution.hpp"
#include "creature/levels.hpp"
#include "creature/species.hpp"
#include "save/incubator_file.hpp"

namespace qm {

namespace {

// The egg's figures drawn from its kind; shared by refuge and incubator eggs.
struct Sorteo {
  double frot, maxHP, ataque, defensa, velocidad;
};

// Draws one egg's figures around its kind's values. The draws share `rnd`, so changing their order
// changes what each one receives.
Sorteo sortear(const FichaEspecie& e, platform::Random& rnd) {
  const double R = regla_evolucion(e.evo_r).evo_frotar;
  Sorteo s{};
  // The square root keeps the extra small: a draw of 25 adds 5, and one of 100 adds 10.
  s.frot = R + std::round(std::sqrt(rnd.real(R)));
  // A third of the kind's value, give or take a little: 30 gives 10, and so 8 to 12 here. The
  // other three vary by exactly one, never by zero.
  s.maxHP = std::round(e.hp_r * 4 / 12) + rnd.choose({2, 1, 0, -1, -2});
  s.ataque = std::round(e.at_r * 4 / 12) + rnd.choose({1, -1});
  s.defensa = std::round(e.def_r * 4 / 12) + rnd.choose({1, -1});
  s.velocidad = std::round(e.vel_r * 4 / 12) + rnd.choose({1, -1});
  return s;
}

}  // namespace

// Picks the destination first and returns before drawing or writing anything when there is no
// room. The refuge comes before the incubator.
ResultadoHuevo anadir_huevo(Game& game, const ParametrosHuevo& p) {
  Globals& g = game.g;
  Refugio& r = g.refugio;
  // A kind from outside (a floor, a gift) that is not one of ours becomes kind 10.
  const int tipo = p.tipo >= 0 && p.tipo < monstruos && p.tipo == std::floor(p.tipo) ? static_cast<int>(p.tipo) : 10;

  ResultadoHuevo out;
  const int capacidad = std::min(r.maxMascotas, Refugio::max_slots);
  // No capacity test here: slot 0 is overwritten whatever the refuge holds.
  if (p.solo) {
    out = {DestinoHuevo::refugio, 0};
  } else if (r.mascotas >= 0 && r.mascotas < capacidad) {
    // Slots are filled without gaps, so the count is also the next free index: three creatures
    // means slot 3.
    out = {DestinoHuevo::refugio, r.mascotas};
  } else if (p.maz_el && g.huevera.huevera_n >= 0 && g.huevera.huevera_n < kMaxHuevos) {
    out = {DestinoHuevo::incubadora, g.huevera.huevera_n};
  } else {
    return out;
  }

  const FichaEspecie& e = datos_especie(tipo);
  const Sorteo s = sortear(e, game.random());
  const double ahora = ahora_minutos(game.clock());
  const FichaRescatador& f = g.ficha;

  if (out.destino == DestinoHuevo::incubadora) {
    FichaHuevo& h = g.huevera.huevos[static_cast<std::size_t>(out.indice)];
    // Starts from a blank record, so nothing of an earlier egg at this index remains.
    h = FichaHuevo{};
    h.mtipo = tipo;
    h.mfrot = s.frot;
    // Has a value here, because the incubator is chosen only when an origin was given.
    h.maz_el = *p.maz_el;
    h.maz_piso = p.maz_piso;
    h.mfelicidad = p.felicidad_incubadora;
    h.mhambre = 80;
    h.msucio = 0;
    h.mcansancio = 20;
    h.msalud = 95;
    h.mhora_conseguido = ahora;
    h.mmas_idr = f.rescatador;
    h.mmas_idrn = f.IDR;
    h.mmaxHP = s.maxHP;
    h.mHP = s.maxHP;
    h.mataque = s.ataque;
    h.mdefensa = s.defensa;
    h.mvelocidad = s.velocidad;
    h.mexpe = 15;
    // The count is raised before the save, so the file written below includes this egg.
    g.huevera.huevera_n += 1;
    Archivos a{game.save, game.settings, g.guardado};
    guardar_huevos(a, g.huevera, f.IDR);
    return out;
  }

  // Form 0 still makes an egg. A creature at form 2 starts with 80 * 3 = 240 hunger and 0 of 10
  // rubs, while an egg has frot equal to maxFrot.
  const bool criatura = p.nivel >= 1;
  FichaMascota& m = r.slot[static_cast<std::size_t>(out.indice)];
  m = FichaMascota{};
  m.tipo = tipo;
  m.frot = criatura ? 0 : s.frot;
  m.maxFrot = criatura ? 10 : s.frot;
  m.felicidad = 20;
  m.hambre = criatura ? 80 * (p.nivel + 1) : 80;
  m.sucio = 0;
  m.cansancio = criatura ? 10 : p.cansancio;
  m.salud = 95;
  m.nivel = criatura ? p.nivel : -1;
  m.maxHP = s.maxHP;
  m.HP = s.maxHP;
  m.nv = 1;
  m.mas_nombre = criatura ? p.nombre : " ";
  m.expe = 15;
  m.ataque = s.ataque;
  m.defensa = s.defensa;
  m.velocidad = s.velocidad;
  m.hora_evo = ahora;
  m.comida = -1;
  m.comida_hora = 0;
  m.muerto = 0;
  m.hora_conseguido = ahora;
  m.mas_idr = f.rescatador;
  m.mas_idrn = f.IDR;
  m.pastis = 0;
  m.mas_star = 0;
  // Runs after the base figures are set, since subir_nivel works on them. An `nv` of 5 makes four
  // calls, the default 1 makes none, and level 100 ends the loop early.
  for (double l = 1; l < p.nv && m.nv < 100; ++l) subir_nivel(m, game.random());
  if (p.solo) {
    // The other slots are dropped, which the carousel must hear of.
    r.mascotas = 1;
    r.salidas += 1;
  } else {
    r.mascotas += 1;
  }
  return out;
}

// Repeated entries are the weights, so adding or removing one shifts the odds of every kind.
int tipo_huevo_inicial(platform::Random& rnd) { return rnd.choose({0, 1, 2, 3, 5, 0, 1, 2, 3, 4}); }

int tipo_huevo_reinicio(platform::Random& rnd) { return rnd.choose({10, 8, 40, 56, 20, 21}); }

}  // namespace qm
