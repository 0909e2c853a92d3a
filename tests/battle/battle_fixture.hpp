// A battle scenario: a run room of the test's own (a controller that notes what the battle hands back, and map
// pieces that stand in for the map), a creature in slot 0, a battle begun there (or lost), and taps on the battle's
// buttons and timing bar.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle.hpp"
#include "creature/care.hpp"
#include "dungeon/map_hooks.hpp"
#include "dungeon/tower_controller.hpp"
#include "engine/engine.hpp"
#include "save/day_number.hpp"
#include "shell/backgrounds.hpp"
#include "shell/resizer.hpp"
#include "shell/run_room.hpp"
#include "shell/themes.hpp"
#include "support/game_harness.hpp"
#include "support/presses.hpp"

namespace test {

/// The run controller of the test rooms: counts the battle's ends and the tower's recounts as they come.
class ControlPrueba final : public qm::RunController {
 public:
  int fines_batalla = 0;
  int recuentos = 0;
  void on_create() override { listo = 1; }
  void on_user(int n) override {
    if (n == kEventoFinBatalla) ++fines_batalla;
  }
  void on_timer(int n) override {
    if (n == qm::CTRL_Tower::kTimerRecuento) ++recuentos;
    qm::RunController::on_timer(n);
  }
};

/// A map piece of a given kind; it counts its own steps, so a test sees whether it was deactivated.
class PiezaPrueba final : public qm::PiezaMapa {
 public:
  qm::ClasePieza tipo = qm::ClasePieza::Bloque;
  bool es_senuelo = false;
  bool desenmascarado = false;
  int pasos = 0;
  qm::ClasePieza clase() const override { return tipo; }
  bool senuelo() const override { return es_senuelo; }
  void desenmascarar() override { desenmascarado = true; }
  void on_step() override { ++pasos; }
};

struct BattleTest : ::testing::Test {
  std::unique_ptr<TestGame> t = start_game({.lang = "en"});
  ControlPrueba* run = nullptr;

  qm::Globals& g() { return t->globals(); }
  qm::Game& game() { return t->game(); }
  qm::FichaMascota& criatura(int slot = 0) { return g().refugio.slot[static_cast<std::size_t>(slot)]; }
  qm::Batalla* b() { return t->find<qm::Batalla>(); }
  /// The battle's records.
  qm::Batalla::Luchadores::Enemigo& enemigo() { return b()->luchadores.enemigo; }
  qm::Batalla::Barra& barra() { return b()->barra; }
  qm::Batalla::Ronda& ronda() { return b()->ronda; }
  qm::Batalla::Resultado& resultado() { return b()->resultado; }

  /// A creature of kind 0 (water) at stage 1 and the given level in slot 0, acting.
  void poner_criatura(int slot = 0, double nv = 10) {
    qm::FichaMascota& m = criatura(slot);
    m = {};
    m.felicidad = 50;
    m.hambre = 100;
    m.cansancio = 20;
    m.salud = 90;
    m.nivel = 1;
    m.tipo = 0;
    m.nv = nv;
    m.maxHP = m.HP = 60;
    m.ataque = m.defensa = m.velocidad = 30;
    m.expe = 1400;  // no level-up unless a test wants one
    m.mas_nombre = "KIRA";
    m.comida = -1;
    g().refugio.mascotas = std::max(g().refugio.mascotas, slot + 1);
  }

  void SetUp() override {
    g().config.qlang = 1;
    g().config.musica = 1;
    g().config.FX = 1;
    poner_criatura();
    g().pantalla.avista = 0;
    g().pantalla.vista = -1;
    // No time has passed since the last care update, the dungeon day is today and the refuge's one-off
    // adjustments are done, so what a battle hands to the refuge stays as the battle left it.
    g().ficha.ultima_sesion = qm::ahora_minutos(game().clock());
    g().jornada.pisoTimeRecord = g().jornada.lastf = qm::fecha_hoy(game().clock());
    g().logros.LeadBAdapter = g().logros.LeadBAdapter2 = 1;
    qm::ob_fondo_burbujas(g().capas);
    qm::carga_fondos_maz(g().capas, "TIE");
  }

  /// Enters a run room with its controller, the background and the given map pieces, in place of the game's own
  /// room of that name.
  void entrar(const std::string& room, int speed, std::vector<qm::ClasePieza> piezas = {}) {
    t->engine().add_room({room, speed, [piezas](engine::Engine& e) {
                            e.create<qm::Resizer>(0, 0);
                            e.create<qm::BG>(0, 0);
                            e.create<ControlPrueba>(0, 0);
                            for (qm::ClasePieza p : piezas) e.create<PiezaPrueba>(0, 0).tipo = p;
                          }});
    t->engine().goto_room(room);
    t->advance(1);
    run = t->find<ControlPrueba>();
    g().encuentro = {};
    g().vista_mapa.dun_visu = 1;
    g().pantalla.ok = 1;
  }

  /// Starts a battle against a monster of the kind and, outside the daily dungeon, the level.
  qm::Batalla* empezar(int kind, double nv = 1) {
    qm::Batalla* battle = qm::iniciar_batalla(game(), kind, nv);
    EXPECT_NE(battle, nullptr);
    return battle;
  }

  /// Runs frames until the opening is over and the choice page takes taps.
  void abrir() {
    auto listo = [&] {
      return b()->tolisto == 1 && g().pantalla.ok == 1 && b()->timer(qm::Batalla::kTimerAbrirVentana) < 0;
    };
    for (int i = 0; i < 400 && !listo(); ++i) t->advance(1);
    ASSERT_EQ(b()->paso, qm::Batalla::kEleccion);
    ASSERT_EQ(g().pantalla.ok, 1);
  }

  /// A battle against a kind-2 monster (at level 5 outside the daily dungeon) in a run room, its choice page up.
  void en_batalla(const std::string& room = "Dungeon", int speed = 20, std::vector<qm::ClasePieza> piezas = {}) {
    entrar(room, speed, piezas);
    empezar(2, 5);
    abrir();
  }
  /// The creature's turn finds it beaten: the monster slow and too strong to fall, the creature at 0 HP.
  void perder() {
    enemigo().veloc = 0;
    enemigo().hp = enemigo().maxhp = 5000;
    luchar();
    parar();
    criatura().HP = 0;
    ASSERT_TRUE(hasta_paso(qm::Batalla::kDerrota));
  }

  double hv() { return b()->hv; }
  /// The battle's buttons: Fight on the choice page (Flee beside it in the daily dungeon), Stop on the charge page,
  /// OK on the outcome pages and the failed flight.
  Punto boton_luchar() { return {195, hv() + 28}; }
  Punto boton_huir() { return {95, hv() + 28}; }
  Punto boton_parar() { return {195, hv() + 28}; }
  Punto boton_aceptar() { return {195, hv() - 17}; }
  void tap(Punto p, int frames = 1) {
    t->tap(p.x, p.y);
    t->advance(frames);
  }
  void luchar() { tap(boton_luchar()); }
  void huir() { tap(boton_huir()); }
  void parar() { tap(boton_parar()); }
  void aceptar() { tap(boton_aceptar()); }

  /// Runs the bar until it stands at `status` with the next step not due, then stops it there.
  void parar_en(int status) {
    for (int i = 0; i < 400; ++i) {
      if (barra().status == status && b()->timer(qm::Batalla::kTimerPasoBarra) != 1 && g().pantalla.ok == 1) break;
      t->advance(1);
    }
    ASSERT_EQ(barra().status, status);
    parar();
  }
  /// Runs the bar until it stands inside its window with the gate open and the next step not due.
  void hasta_ventana() {
    for (int i = 0; i < 400; ++i) {
      const qm::Batalla::Barra& r = barra();
      if (g().pantalla.ok == 1 && b()->timer(qm::Batalla::kTimerPasoBarra) != 1 && qm::acierto(r.status, r.p1, r.p2))
        break;
      t->advance(1);
    }
    ASSERT_TRUE(qm::acierto(barra().status, barra().p1, barra().p2)) << barra().status;
  }
  /// Stops the bar inside its window.
  void acertar() {
    ASSERT_NO_FATAL_FAILURE(hasta_ventana());
    parar();
  }
  /// Runs frames until the page is `paso` (or the battle has gone).
  bool hasta_paso(int paso, int max = 1000) {
    for (int i = 0; i < max; ++i) {
      if (!b() || b()->paso == paso) break;
      t->advance(1);
    }
    return b() && b()->paso == paso;
  }
  /// Runs frames until the battle screen has gone.
  bool hasta_el_final(int max = 2000) {
    for (int i = 0; i < max && b(); ++i) t->advance(1);
    return b() == nullptr;
  }

  bool oido(const std::string& what) {
    const auto& log = game().audio().log();
    return std::find(log.begin(), log.end(), what) != log.end();
  }
  /// With QM_BATTLE_SHOTS set to a folder, writes <folder>/<name>.png of the current frame.
  void foto(const std::string& name) {
    if (const char* dir = std::getenv("QM_BATTLE_SHOTS")) t->screenshot(std::string(dir) + "/" + name + ".png");
  }
};

}  // namespace test
