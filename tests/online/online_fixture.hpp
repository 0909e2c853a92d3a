// Online-screen scenarios: a headless game against the test service, a refuge of creatures, taps on the
// standard controls, and screenshots of each page on request.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "creature/care.hpp"
#include "engine/engine.hpp"
#include "support/scene.hpp"
#include "support/test_service.hpp"

namespace test {

/// A hatched creature of a kind at a stage, with distinct figures.
inline qm::FichaMascota criatura(int kind, int stage, const std::string& name, double semilla = 1) {
  qm::FichaMascota m;
  m.felicidad = 55 + semilla;
  m.hambre = 60;
  m.cansancio = 12;
  m.salud = 90;
  m.nivel = stage;
  m.tipo = kind;
  m.maxHP = 40 + semilla;
  m.HP = 33;
  m.nv = 7;
  m.mas_nombre = name;
  m.expe = 21;
  m.ataque = 14;
  m.defensa = 11;
  m.velocidad = 9;
  m.hora_evo = 65000000 + semilla;
  m.comida = -1;
  m.comida_hora = 64000000;
  m.hora_conseguido = 63000000 + semilla;
  m.mas_idr = "ROSA";
  m.mas_idrn = 10042;
  m.pastis = 2;
  m.maxFrot = 7;
  return m;
}

struct OnlineScene : Escena {
  static constexpr std::int64_t kCuenta = 20240077;
  static constexpr const char* kSecreto = "2b9f0e3c6a";

  explicit OnlineScene(Options o = {}) : Escena(start_game(o)), service(t->game().settings) {
    service.connect(t->game().settings);
    t->enter_blank_room();
    t->engine().create<Fondo>(0, 0);
    g().config.qlang = 1;
    g().ficha.rescatador = "ROSA";
    g().ficha.IDR = 10042;
    // The creatures were last brought up to date just now.
    g().tiempo.hora_actual = g().ficha.ultima_sesion = qm::ahora_minutos(t->clock());
  }

  /// An account the service knows.
  void con_cuenta() {
    service.add_account(kCuenta, kSecreto);
    g().cuenta.id_code = kCuenta;
    g().cuenta.sec_code = kSecreto;
  }
  /// The refuge's creatures, the first acting.
  void refugio(std::initializer_list<qm::FichaMascota> ms, int capacidad = 6) {
    auto& r = g().refugio;
    r = {};
    r.maxMascotas = capacidad;
    for (const auto& m : ms) r.slot[static_cast<std::size_t>(r.mascotas++)] = m;
    p().avista = 0;
    p().vista = -1;
  }
  TestService service;
};

}  // namespace test
