// A creature received from the service keeps its names as they came: in the refuge, in the saved game, and when
// it is sent on to another player.
#include <gtest/gtest.h>

#include "online/online_game.hpp"
#include "online_fixture.hpp"
#include "save/gamedata_file.hpp"
#include "save/secure_hash.hpp"

namespace {

using nlohmann::json;
using qm::OnlineGame;

using ReceivedNames = test::OnlineGameScene;

TEST_F(ReceivedNames, AReceivedCreatureKeepsItsNameAndFirstOwnerAndSendsThemOn) {
  const std::string nombre = "PLUMAROSAS", dueno = "Jos\xc3\xa9 M\xc3\xbcller";  // ten letters; José Müller
  con_cuenta();
  refugio({test::criatura_de_rosa(7, 1, "NUBE")});
  json c = test::TestService::sample_creature();
  c["name"] = nombre;
  c["rescuer"] = dueno;
  service.put_in_box(555, "0a1b2c3d", c);

  // Received by its code.
  auto& o = abrir();
  recibir();
  ASSERT_EQ(o.paso, OnlineGame::kCodigo);
  pulsar(k().panel_right_button());
  t->answer_dialog("GAHBICJD");
  t->advance(1);
  pulsar(k().panel_right_button(), 1);
  ASSERT_TRUE(esperar([&] { return o.final == 1; }));
  ASSERT_EQ(g().refugio.mascotas, 2);
  EXPECT_EQ(g().refugio.slot[1].mas_nombre, nombre);
  EXPECT_EQ(g().refugio.slot[1].mas_idr, dueno);
  auto saved = qm::qx_map_decode(t->save().read(qm::kDatosFile).value_or(""));
  ASSERT_TRUE(saved);
  EXPECT_EQ((*saved)["morvel_name_1"], nombre);
  EXPECT_EQ((*saved)["morvel_rescuername_1"], dueno);
  t->advance(5 * 60);
  ASSERT_EQ(o.paso, OnlineGame::kRecibido);
  pulsar(k().right_button());
  ASSERT_EQ(t->find<OnlineGame>(), nullptr);

  // Sent on: the service gets both names whole.
  p().avista = 1;
  p().vista = -1;
  auto& envio = abrir();
  enviar();
  ASSERT_TRUE(esperar([&] { return envio.final == 1; }));
  ASSERT_EQ(envio.paso, OnlineGame::kConfirmarEnvio);
  pulsar(k().right_button(), 1);
  ASSERT_TRUE(esperar([&] { return envio.final == 1; }));
  const auto req = service.requests("send morvel").at(0);
  EXPECT_TRUE(req.hash_ok);
  EXPECT_EQ(req.map["name"], nombre);
  EXPECT_EQ(req.map["rescuer"], dueno);
  EXPECT_EQ(g().refugio.mascotas, 1);
}

}  // namespace
