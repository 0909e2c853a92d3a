// The day's shop stock: the draw, the file that keeps it for the day, and what happens to a file that is not
// today's or not the shop's.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "items/shop_stock.hpp"
#include "platform/random.hpp"
#include "save/secure_hash.hpp"
#include "shell/item_table.hpp"
#include "support/game_harness.hpp"

namespace {

using qm::CatalogoTienda;

/// Every draw gives the same unit.
class Fija final : public platform::Random {
 public:
  explicit Fija(double u) : u_(u) {}
  double unit() override { return u_; }

 private:
  double u_;
};

platform::LocalTime dia(int d, int m = 3, int y = 2024) { return {y, m, d, 12, 0, 0}; }

class ShopStock : public ::testing::Test {
 protected:
  ShopStock() : t(test::start_game({.clock = "2024-03-05 12:00", .seed = 3})) {
    t->enter_blank_room();
    qm::ob_start(g().objetos, 1, 0);
  }
  qm::Game& game() { return t->game(); }
  qm::Globals& g() { return t->globals(); }
  std::string salt() { return game().settings.get("salt.shop"); }
  std::string archivo() { return game().save.read(qm::kTiendaFile).value_or(""); }
  std::optional<CatalogoTienda> leido() { return qm::leer_tienda(archivo(), salt(), 97); }

  std::unique_ptr<test::TestGame> t;
};

TEST_F(ShopStock, TheFileHoldsOneValueALineAndTheHashLast) {
  CatalogoTienda c;
  c.fecha = 20240305;
  c.doble = 22;
  c.articulo = {0, 1};
  c.oferta = {0, 1};
  const std::string text = qm::escribir_tienda(c, salt());
  EXPECT_EQ(text, "2\n20240305\n22\n0\n0\n1\n1\n" + qm::sha1_hex("220240305220011" + salt()));
  auto back = qm::leer_tienda(text, salt(), 97);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->articulo, c.articulo);
  EXPECT_EQ(back->oferta, c.oferta);
  EXPECT_EQ(back->doble, 22);
  EXPECT_EQ(back->fecha, 20240305);
  // A line end after the hash, as another writer might leave, reads the same.
  EXPECT_TRUE(qm::leer_tienda(text + "\n", salt(), 97));
}

TEST_F(ShopStock, TheSameAllDayAndANewOneTheNextDay) {
  const qm::OfertasTienda primera = qm::cargar_tienda(game());
  const std::vector<int> articulos = g().surtido.articulo;
  const std::string texto = archivo();
  ASSERT_TRUE(leido());
  EXPECT_EQ(leido()->fecha, 20240305);
  EXPECT_EQ(g().surtido.n_articulos, static_cast<int>(articulos.size()));

  // Later the same day, with the random source moved on and a mission completed, nothing changes.
  t->clock().advance_minutes(11 * 60 + 50);
  g().progreso.misiones_c = 13;
  game().random().unit();
  const qm::OfertasTienda segunda = qm::cargar_tienda(game());
  EXPECT_EQ(g().surtido.articulo, articulos);
  EXPECT_EQ(segunda.oferta, primera.oferta);
  EXPECT_EQ(segunda.doble, primera.doble);
  EXPECT_EQ(archivo(), texto);

  // Past midnight the first opening draws the day's own stock, for the missions completed by then.
  t->clock().advance_minutes(20);
  qm::cargar_tienda(game());
  ASSERT_TRUE(leido());
  EXPECT_EQ(leido()->fecha, 20240306);
  EXPECT_NE(archivo(), texto);
  EXPECT_EQ(std::vector<int>(g().surtido.articulo.begin(), g().surtido.articulo.begin() + 10),
            (std::vector<int>{33, 35, 4, 1, 5, 13, 34, 6, 0, 7}));
}

TEST_F(ShopStock, AFileTheShopDidNotWriteTodayIsDrawnAgain) {
  // Today's stock as only a file could hold it: a single treasure.
  CatalogoTienda propio;
  propio.fecha = 20240305;
  propio.doble = 0;
  propio.articulo = {22};
  propio.oferta = {1};
  const std::string bueno = qm::escribir_tienda(propio, salt());
  auto sin_hash = bueno.substr(0, bueno.rfind('\n'));
  struct Caso {
    const char* por_que;
    std::string texto;
  };
  CatalogoTienda ayer = propio;
  ayer.fecha = 20240304;
  CatalogoTienda fuera = propio;
  fuera.articulo = {97};
  CatalogoTienda bandera = propio;
  bandera.oferta = {2};
  const Caso casos[] = {
      {"a changed value", "1\n20240305\n0\n23\n1\n" + bueno.substr(bueno.rfind('\n') + 1)},
      {"no hash line", sin_hash},
      {"an empty file", ""},
      {"not numbers", "hello\nworld\n"},
      {"another day", qm::escribir_tienda(ayer, salt())},
      {"another salt", qm::escribir_tienda(propio, "another-salt-19chrs")},
      {"an id outside the table", qm::escribir_tienda(fuera, salt())},
      {"an offer flag other than 0 or 1", qm::escribir_tienda(bandera, salt())},
      {"a count beyond the lines", "9\n20240305\n0\n22\n1\n" + bueno.substr(bueno.rfind('\n') + 1)},
      {"a count of a million", "1000000\n20240305\n0\n22\n1\n" + bueno.substr(bueno.rfind('\n') + 1)},
      {"a fractional count", "1.5\n20240305\n0\n22\n1\n" + bueno.substr(bueno.rfind('\n') + 1)},
      {"a line after the hash", bueno + "\n7"},
  };
  for (const Caso& c : casos) {
    game().save.write(qm::kTiendaFile, c.texto);
    qm::cargar_tienda(game());
    EXPECT_NE(g().surtido.articulo, std::vector<int>{22}) << c.por_que;
    ASSERT_TRUE(leido()) << c.por_que;
    EXPECT_EQ(leido()->fecha, 20240305) << c.por_que;
    EXPECT_EQ(leido()->articulo, g().surtido.articulo) << c.por_que;
  }
  // The file as the shop wrote it stands.
  game().save.write(qm::kTiendaFile, bueno);
  const qm::OfertasTienda o = qm::cargar_tienda(game());
  EXPECT_EQ(g().surtido.articulo, std::vector<int>{22});
  EXPECT_EQ(o.oferta, std::vector<int>{1});
  EXPECT_EQ(o.doble, 0);
}

TEST_F(ShopStock, TheFixedListFollowsTheMissionsCompleted) {
  struct Caso {
    double misiones;
    std::vector<int> base;
  };
  const Caso casos[] = {
      {0, {0, 1, 4, 6, 5}},
      {2, {0, 1, 4, 6, 5}},
      {3, {7, 13, 4, 6, 5, 0, 1}},
      {8, {7, 13, 4, 6, 5, 0, 1}},
      {9, {33, 34, 4, 1, 5, 13, 6, 0, 7}},
      {12, {33, 34, 4, 1, 5, 13, 6, 0, 7}},
      {13, {33, 35, 4, 1, 5, 13, 34, 6, 0, 7}},
      {20, {33, 35, 4, 1, 5, 13, 34, 6, 0, 7}},
  };
  for (const Caso& c : casos) {
    // No draw succeeds: the fixed list alone.
    Fija nada(0.99);
    EXPECT_EQ(qm::sortear_tienda(g().objetos, c.misiones, dia(5), nada).articulo, c.base) << c.misiones;
  }
}

TEST_F(ShopStock, PublicPicksFollowTheFixedListInIdOrder) {
  // Every draw succeeds: every public item is picked, and the double-price item is the first sellable
  // item left, a fixed article.
  Fija todo(0);
  const CatalogoTienda c = qm::sortear_tienda(g().objetos, 0, dia(5), todo);
  std::vector<int> publicos;
  for (int id = 0; id < 97; ++id)
    if (qm::ob_info(g().objetos, id).publico == 1) publicos.push_back(id);
  std::vector<int> esperado{0, 1, 4, 6, 5};
  esperado.insert(esperado.end(), publicos.begin(), publicos.end());
  EXPECT_EQ(c.articulo, esperado);
  EXPECT_EQ(c.doble, 0);
  EXPECT_EQ(c.oferta, std::vector<int>(esperado.size(), 1));

  // A draw of 30 in 100 picks only the name card.
  Fija treinta(0.3);
  const CatalogoTienda n = qm::sortear_tienda(g().objetos, 0, dia(5), treinta);
  EXPECT_EQ(n.articulo, (std::vector<int>{0, 1, 4, 6, 5, 87}));
  // Never a picked item, a theme or an item the shop does not buy.
  const qm::FichaObjeto d = qm::ob_info(g().objetos, n.doble);
  EXPECT_NE(n.doble, 87);
  EXPECT_EQ(d.venta, 1);
  EXPECT_NE(d.tipo, 1);
}

TEST_F(ShopStock, OffersGrowWithTheDayOfTheMonth) {
  // A draw of 100 in 1000: below the chance of the 31st (164), not of the 1st (44) nor the 15th (100).
  struct Caso {
    int dia;
    int oferta;
  };
  for (Caso c : {Caso{1, 0}, Caso{15, 0}, Caso{16, 1}, Caso{31, 1}}) {
    Fija u(0.1);
    const CatalogoTienda cat = qm::sortear_tienda(g().objetos, 20, dia(c.dia), u);
    EXPECT_EQ(cat.oferta, std::vector<int>(cat.articulo.size(), c.oferta)) << c.dia;
    EXPECT_EQ(cat.fecha, 20240300 + c.dia);
  }
}

TEST_F(ShopStock, TheNameCardIsPickedFarMoreOftenThanAnyOtherPublicItem) {
  platform::Random rnd(11);
  std::map<int, int> veces;
  constexpr int kDias = 1000;
  for (int i = 0; i < kDias; ++i)
    for (int id : qm::sortear_tienda(g().objetos, 0, dia(5), rnd).articulo) ++veces[id];
  EXPECT_NEAR(veces[87] / double(kDias), 0.5584, 0.05);
  EXPECT_NEAR(veces[9] / double(kDias), 0.264, 0.05);   // a public care item
  EXPECT_NEAR(veces[22] / double(kDias), 0.08, 0.03);   // a public treasure
  EXPECT_NEAR(veces[11] / double(kDias), 0.08, 0.03);   // a public theme
  EXPECT_EQ(veces[3], 0);                               // a theme the shop never offers
  for (const auto& [id, n] : veces) {
    if (id == 87 || qm::ob_info(g().objetos, id).publico != 1) continue;
    EXPECT_LT(n, veces[87]) << id;
  }
}

}  // namespace
