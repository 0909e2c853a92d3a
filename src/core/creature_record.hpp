// FichaMascota, one refuge slot's creature, and Refugio, the slots with their count and capacity.
#pragma once
#include <array>
#include <string>

namespace qm {

/// One slot's creature. Numbers are 64-bit reals so stored files round-trip as they are; fields are in the order
/// the game data stores them.
struct FichaMascota {
  double felicidad = 0;        // happiness 0-100
  double hambre = 0;           // fullness 0 to 100 x (stage + 1)
  double sucio = 0;            // dirt: always 0, carried unchanged
  double cansancio = 0;        // tiredness 0-100
  double salud = 0;            // health 0-100
  double nivel = 0;            // stage: -1 egg, 1 to stages - 1 the forms, 0 obsolete
  double tipo = 0;             // kind 0-69
  double maxHP = 0;            // at most 999
  double HP = 0;               // 0 to maxHP
  double nv = 0;               // level 1-100
  std::string mas_nombre;      // " " until named, else 2-8 letters A-Z
  double expe = 0;             // EXP still needed for the next level
  double ataque = 0;           // at most 999
  double defensa = 0;          // at most 999
  double velocidad = 0;        // at most 999
  double hora_evo = 0;         // minutes: made, or stamped again when the egg starts to hatch
  double comida = 0;           // -1 not eating, 0-4 meal progress
  double comida_hora = 0;      // minutes: when the last meal began, 0 if never fed
  double frot = 0;             // rubs still needed to hatch
  double muerto = 0;           // 0 or 1
  double hora_conseguido = 0;  // minutes: when first obtained
  std::string mas_idr;         // first rescuer's name
  double mas_idrn = 0;         // first rescuer's number
  double pastis = 0;           // stat pills taken, 0-30
  double mas_star = 0;         // protection star, 0 or 1
  double maxFrot = 0;          // rubs needed when the egg was made

  static constexpr int campos = 26;

  /// Calls f(name, field) for every field in stored order; for readers, writers and copies that go field by field.
  template <class Ficha, class F>
  static void visitar(Ficha& m, F&& f) {
    f("felicidad", m.felicidad);
    f("hambre", m.hambre);
    f("sucio", m.sucio);
    f("cansancio", m.cansancio);
    f("salud", m.salud);
    f("nivel", m.nivel);
    f("tipo", m.tipo);
    f("maxHP", m.maxHP);
    f("HP", m.HP);
    f("nv", m.nv);
    f("mas_nombre", m.mas_nombre);
    f("expe", m.expe);
    f("ataque", m.ataque);
    f("defensa", m.defensa);
    f("velocidad", m.velocidad);
    f("hora_evo", m.hora_evo);
    f("comida", m.comida);
    f("comida_hora", m.comida_hora);
    f("frot", m.frot);
    f("muerto", m.muerto);
    f("hora_conseguido", m.hora_conseguido);
    f("mas_idr", m.mas_idr);
    f("mas_idrn", m.mas_idrn);
    f("pastis", m.pastis);
    f("mas_star", m.mas_star);
    f("maxFrot", m.maxFrot);
  }

  bool operator==(const FichaMascota&) const = default;
};

/// The refuge: slots 0 to mascotas - 1 are live and dense; slots above hold what removed creatures left.
struct Refugio {
  static constexpr int max_slots = 12;
  std::array<FichaMascota, max_slots> slot;
  int mascotas = 0;     // creatures in the refuge
  int maxMascotas = 3;  // capacity, 3-12
  /// Slots emptied so far (eliminar_mascota, or a new egg that starts the refuge over), never saved. A creature
  /// leaves a slot only so and arrives as a new last slot: this and the count tell the carousel it is stale.
  unsigned salidas = 0;
};

}  // namespace qm
