// Online-screen scenarios: a headless game against the test service, a refuge of creatures, the online screen
// opened over it, taps on the standard controls, and screenshots of each page on request; the first run against the
// service, and the account form's fields.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "creature/care.hpp"
#include "engine/engine.hpp"
#include "online/account_form.hpp"
#include "online/online_game.hpp"
#include "save/gamedata_file.hpp"
#include "save/secure_hash.hpp"
#include "shell/first_run.hpp"
#include "shell/startup_fixture.hpp"
#include "support/scene.hpp"
#include "support/test_service.hpp"
#include "wiring.hpp"

namespace test {

/// One of rescuer ROSA's hatched creatures, of a kind at a stage, with distinct figures.
inline qm::FichaMascota criatura_de_rosa(int kind, int stage, const std::string& name, double semilla = 1) {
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
    entorno();
    rosa();
  }

  /// The game talks to the test service, in English, in a blank room over the backdrop.
  void entorno() {
    service.connect(t->game().settings);
    t->enter_blank_room();
    t->engine().create<Fondo>(0, 0);
    g().config.qlang = 1;
  }
  /// The player is rescuer ROSA, whose creatures were last brought up to date just now.
  void rosa() {
    g().ficha.rescatador = "ROSA";
    g().ficha.IDR = 10042;
    g().tiempo.hora_actual = g().ficha.ultima_sesion = qm::ahora_minutos(t->clock());
  }
  /// An account the service knows.
  void con_cuenta(std::int64_t id = kCuenta) {
    service.add_account(id, kSecreto);
    g().cuenta.id_code = static_cast<double>(id);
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

/// The online screen opened over the refuge.
struct OnlineGameScene : OnlineScene {
  using OnlineScene::OnlineScene;

  /// Opens the screen as the hub does, and runs its first frame.
  qm::OnlineGame& abrir() {
    qm::abrir_online_game(game());
    t->advance(1);
    auto* o = pantalla();
    EXPECT_NE(o, nullptr);
    return *o;
  }
  qm::OnlineGame* pantalla() { return t->find<qm::OnlineGame>(); }
  bool esperar(const std::function<bool()>& hecho) { return run_until(*t, hecho); }

  /// The main page's entries, in their cells' order.
  enum Entrada : int { kEnviar = 0, kRecibir = 1, kCambiar = 2, kTransferir = 3 };
  /// The terms page's entries.
  enum EntradaTerminos : int { kLeer = 0, kAceptar = 1 };
  /// An entry of the page shown chosen, its button not pressed.
  void elegir(int entrada) { pulsar(k().cell(entrada)); }
  /// The main page's entry chosen, the choice taken, and its button pressed.
  void entrada(Entrada e) {
    elegir(e);
    ASSERT_EQ(pantalla()->sel10, e);
    pulsar(k().panel_right_button());
  }
  /// Send: the box is asked, then the confirmation (or the code of a creature already there).
  void enviar() { entrada(kEnviar); }
  /// Receive: the code page.
  void recibir() { entrada(kRecibir); }
  /// The magical change: its confirmation.
  void cambiar() { entrada(kCambiar); }
  /// The transfer of the game: its confirmation.
  void transferir() { entrada(kTransferir); }
  /// Read, the terms page's first entry, pressed: the browser opens the terms.
  void leer_terminos() {
    ASSERT_EQ(pantalla()->sel2, kLeer);
    pulsar(k().panel_right_button());
  }
  /// Accept chosen on the terms page and pressed: the new account is asked for; then `frames` frames.
  void aceptar_terminos(int frames = -1) {
    elegir(kAceptar);
    pulsar(k().panel_right_button(), frames);
  }
  /// How many of the refuge's creatures bear the name.
  int en_refugio(const std::string& nombre) {
    int n = 0;
    for (int i = 0; i < g().refugio.mascotas; ++i)
      n += g().refugio.slot[static_cast<std::size_t>(i)].mas_nombre == nombre;
    return n;
  }
  /// The saved game's count of creatures.
  int guardadas() {
    auto text = t->save().read(qm::kDatosFile);
    auto map = text ? qm::qx_map_decode(*text) : std::nullopt;
    return map ? (*map)["zezorav_n"].get<int>() : -1;
  }
};

// ---- The first run and the account form

/// The first run against the test service, on its choice page.
struct FirstRunScene : ::testing::Test {
  std::unique_ptr<TestGame> t = start_game({.room = qm::first_room()});
  TestService service{t->game().settings};
  qm::Config_In* c = nullptr;

  void SetUp() override {
    service.connect(t->game().settings);
    c = hasta_eleccion(*t);
    ASSERT_NE(c, nullptr);
  }
};

/// Frames until the form's page stands: every field opaque and no loading overlay.
inline bool formulario_quieto(TestGame& t, int max = 400) {
  for (int n = 0; n < max; ++n) {
    t.advance(1);
    if (t.engine().exists<qm::IcoLoading>()) continue;
    auto ws = t.engine().all<qm::MKU_Field>();
    if (!ws.empty() && std::all_of(ws.begin(), ws.end(), [](qm::MKU_Field* w) { return w->ok == 1; })) return true;
  }
  return false;
}
/// The form's field or button that shows, or stands for, the text.
inline qm::MKU_Field* campo(TestGame& t, const std::string& texto) {
  for (auto* w : t.engine().all<qm::MKU_Field>())
    if (w->value == texto || w->str_default == texto) return w;
  return nullptr;
}
/// A tap in the middle of that field, then `frames` frames.
inline void tocar_campo(TestGame& t, const std::string& texto, int frames) {
  auto* w = campo(t, texto);
  ASSERT_NE(w, nullptr) << texto;
  t.tap(w->x + w->ancho / 2, w->y + w->alto / 2);
  t.advance(frames);
}

}  // namespace test
