// The game's wiring: every hand-off a lower folder may ask for is there once a game has started.
#include <gtest/gtest.h>

#include "dungeon/run_handoffs.hpp"
#include "hub/handoffs.hpp"
#include "shell/handoffs.hpp"
#include "support/game_harness.hpp"

namespace {

// Checks one hand-off and prints nombre on failure, since the line number here is the same for
// every caller. With crea false, crear must be null: a hand-off that gains one fails too. EXPECT
// keeps going, so one run lists every gap.
void completo(const qm::Creador& c, const char* nombre, bool crea = true) {
  EXPECT_EQ(c.crear != nullptr, crea) << nombre;
  EXPECT_NE(c.existe, nullptr) << nombre;
  EXPECT_NE(c.destruir, nullptr) << nombre;
  EXPECT_NE(c.evento, nullptr) << nombre;
}

TEST(Wiring, EveryHandOffIsThereOnceAGameHasStarted) {
  auto t = test::start_game();
  qm::Game& g = t->game();

  const qm::EnlacesShell& s = qm::enlaces_shell(g);
  completo(s.inventario, "inventario");
  completo(s.juego, "juego");
  completo(s.tienda, "tienda");
  completo(s.perfil, "perfil");
  completo(s.buzon, "buzon");
  // The one entry expected to have no crear; its other three functions must still be set.
  completo(s.menu_pausa, "menu_pausa", false);
  completo(s.formulario_cuenta, "formulario_cuenta");
  completo(s.transferencia, "transferencia");
  EXPECT_NE(s.buzon_mensajes_nuevos, nullptr);

  const qm::EnlacesRun& r = qm::enlaces_run(g);
  EXPECT_NE(r.batalla, nullptr);
  EXPECT_NE(r.figuras_batalla, nullptr);
  EXPECT_NE(r.nuevo_huevo, nullptr);
  EXPECT_NE(r.nuevo_item, nullptr);
  completo(r.subir_piso, "subir_piso");
  completo(r.torre_ok_piso, "torre_ok_piso");
  completo(r.aviso_volver, "aviso_volver");
  completo(r.explicacion_mazmorra, "explicacion_mazmorra");
  completo(r.explicacion_mision, "explicacion_mision");
  completo(r.menu_mazmorra, "menu_mazmorra");
  completo(r.menu_torre, "menu_torre");
  completo(r.menu_mision, "menu_mision");

  EXPECT_NE(qm::enlaces_hub(g).abrir_online, nullptr);
}

TEST(Wiring, EachGameHoldsItsOwnTables) {
  auto a = test::start_game();
  auto b = test::start_game();
  // Both games are alive here, so differing addresses mean separate tables; after the reset the
  // comparison would prove nothing.
  EXPECT_NE(&qm::enlaces_shell(a->game()), &qm::enlaces_shell(b->game()));
  // Destroying the first game must leave the second one's table filled.
  a.reset();
  // The other game's bar still reaches its panels.
  EXPECT_NE(qm::enlaces_shell(b->game()).inventario.crear, nullptr);
}

TEST(Wiring, AGameWithoutItsWiringIsRefusedWithAMessage) {
  test::TempDir dir;
  // montaje is left unset on purpose, the one thing this test is about.
  qm::GameOptions o;
  o.headless = true;
  o.save_dir = dir.path() / "save";
  o.external_dir = dir.path() / "external";
  try {
    qm::Game g(o);
    ADD_FAILURE() << "a game started with no rooms";
  } catch (const std::runtime_error& e) {
    // The message must contain "wiring" in lower case, so rewording it can break this test.
    // Another exception type escapes the catch and GoogleTest reports it as a failure.
    EXPECT_NE(std::string(e.what()).find("wiring"), std::string::npos) << e.what();
  }
}

}  // namespace
