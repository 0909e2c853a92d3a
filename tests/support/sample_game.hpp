// Sample games for tests, benchmarks, fuzz seeds and the kill loop's checker, written with the game's own writers.
#pragma once
#include <string>
#include <utility>

#include "core/game.hpp"
#include "creature/creature_record.hpp"
#include "save/gamedata_file.hpp"
#include "save/incubator_file.hpp"
#include "save/keepers_file.hpp"
#include "shell/signals.hpp"

namespace test {

/// A hatched, healthy, named creature of a kind and stage.
inline qm::FichaMascota criatura(int kind, int stage, std::string nombre = "ZEZO") {
  qm::FichaMascota m;
  m.tipo = kind;
  m.nivel = stage;
  m.felicidad = 50;
  m.hambre = 80 * (stage + 1);
  m.cansancio = 10;
  m.salud = 95;
  m.maxHP = 40;
  m.HP = 40;
  m.nv = 5;
  m.mas_nombre = std::move(nombre);
  m.expe = 15;
  m.ataque = m.defensa = m.velocidad = 12;
  m.comida = -1;
  m.mas_idr = "RESCUER";
  m.mas_idrn = 12345;
  m.maxFrot = 40;
  return m;
}

/// Rescuer ANA (4242) with two creatures and an egg in a refuge of four, an egg in the incubator and a young
/// creature with the keepers, all saved. What else the game holds (items, say) is saved with it.
inline void partida_de_muestra(qm::Game& game) {
  qm::Globals& g = game.g;
  g.ficha.rescatador = "ANA";
  g.ficha.IDR = 4242;
  g.refugio.slot[0] = criatura(5, 2, "PLUMA");
  g.refugio.slot[1] = criatura(12, 1, "NUBE");
  g.refugio.slot[2] = criatura(30, -1, " ");
  g.refugio.mascotas = 3;
  g.refugio.maxMascotas = 4;
  g.huevera.huevos[0].mtipo = 8;
  g.huevera.huevos[0].mfrot = 20;
  g.huevera.huevos[0].maz_el = "AGU";
  g.huevera.huevera_n = 1;
  qm::ListaCrias crias;
  crias.cria[0].ctipo = 20;
  crias.cria[0].cnivel = 2;
  crias.cria[0].cmas_nombre = "CRIA";
  crias.crias = 1;
  g.control.file_av = 1;
  qm::Archivos a = qm::archivos(game);
  qm::guardar_datos(game);
  qm::guardar_huevos(a, g.huevera, g.ficha.IDR);
  qm::guardar_crias(a, crias, g.ficha.IDR);
}

}  // namespace test
