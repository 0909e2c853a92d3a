// The two gift-code tables: every row's reward granted once and refused the second time, the refusals and their
// texts, the caps of the inventory and the wallet, the album and the kinds seen, and what reaches the saved game.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "creature/care.hpp"
#include "data/glimmet_code_table.hpp"
#include "data/hvn_code_table.hpp"
#include "hub/gift_codes.hpp"
#include "items/inventory.hpp"
#include "save/album_file.hpp"
#include "save/gamedata_file.hpp"
#include "save/secure_hash.hpp"
#include "shell/item_table.hpp"
#include "shell/signals.hpp"
#include "support/game_harness.hpp"

namespace {

using qm::ResultadoCodigo;

// Redeems codes by calling the check functions directly in a blank room, with no screen open. The
// constructor loads the item table, which the titles take their names from, and then copies the
// saved flags into glimmet and hvn. Both copies live as long as the test, so a code redeemed twice
// meets its own first use. The helpers on top fill the refuge, prepare the album, or read back the
// album, the mailbox and the saved game.
class Codigos : public ::testing::Test {
 protected:
  Codigos() : t(test::start_game()) {
    t->enter_blank_room();
    g().config.qlang = 1;
    qm::ob_start(g().objetos, 1, 0);
    g().ficha.rescatador = "TESTER";
    g().ficha.IDR = 123456;
    // A grant ages the creatures by the time since the last session, so that session is set to now
    // and only a test that moves the clock sees any ageing.
    g().ficha.ultima_sesion = qm::ahora_minutos(t->clock());
    g().refugio.maxMascotas = 12;
    glimmet = qm::carga_glimmets(g().codigos);
    hvn = qm::carga_regalos(g().codigos);
  }
  qm::Game& game() { return t->game(); }
  qm::Globals& g() { return t->globals(); }
  // fila counts from 1 and its flag from 0: row 12 sets glimmet_code[11].
  ResultadoCodigo canjear_glimmet(int fila) {
    return qm::comprobar_glimmet(game(), glimmet, qm::data::glimmet_code_table()[static_cast<std::size_t>(fila - 1)].codigo);
  }
  ResultadoCodigo canjear_hvn(int fila) {
    return qm::comprobar_code(game(), hvn, qm::data::hvn_code_table()[static_cast<std::size_t>(fila - 1)].codigo);
  }
  // Only the two numbers change and the slots stay as they are. Once maxMascotas is raised to 4,
  // the next creature goes into slot 3.
  void llenar_refugio() {
    g().refugio.maxMascotas = 3;
    g().refugio.mascotas = 3;
  }
  /// An album file with the first form of every kind but `salvo` (-1: none left out) marked, and `extra` forms.
  void album_sin(int salvo, bool todas = false) {
    // Works on a local album and stores it in the album file, while marcar_forma also receives the
    // game's guardado. Without `todas` only form 0 of each kind is marked; with it every form is,
    // save the first form of `salvo`.
    qm::Album al;
    qm::construir_bbdd(al, g().guardado);
    for (int k = 0; k < qm::monstruos; ++k)
      for (int f = 0; f < (todas ? al.bd_max[static_cast<std::size_t>(k)] : 1); ++f)
        if (!(k == salvo && f == 0)) qm::marcar_forma(al, g().guardado, k, f);
    qm::Archivos a = qm::archivos(game());
    qm::guardar_bbdd(a, al);
  }
  // Built first and then filled from the file, so it shows what was saved and not what a check
  // held in memory.
  qm::Album album() {
    qm::Album al;
    qm::construir_bbdd(al, g().guardado);
    qm::Archivos a = qm::archivos(game());
    qm::cargar_bbdd(a, al);
    return al;
  }
  std::vector<double> avisos() {
    std::vector<double> out;
    // An id without an entry in the map gives -1, so it spoils the comparison instead of dropping
    // out of the list.
    for (double id : g().buzon.vpt_messages)
      out.push_back(g().buzon.messages_map.value("message_localid_" + qm::qx_texto(id), -1.0));
    return out;
  }
  // A missing file or one that can't be decoded gives an empty value.
  nlohmann::json datos() { return qm::qx_map_decode(t->save().read(qm::kDatosFile).value_or("")).value_or(nlohmann::json{}); }

  std::unique_ptr<test::TestGame> t;
  qm::PantallaCodigos glimmet, hvn;
};

TEST(TablasCodigos, FortyFourDistinctCodesOfEightCapitals) {
  std::set<std::string> vistos;
  for (auto tabla : {qm::data::hvn_code_table(), qm::data::glimmet_code_table()})
    for (const auto& f : tabla) {
      const std::string c = f.codigo;
      EXPECT_EQ(c.size(), 8u) << c;
      for (char ch : c) EXPECT_TRUE(ch >= 'A' && ch <= 'Z') << c;
      vistos.insert(c);
    }
  // The set drops duplicates, so 24 + 20 = 44 holds only if no code occurs twice, in one table or
  // across both.
  EXPECT_EQ(vistos.size(), 44u);
  EXPECT_EQ(qm::data::hvn_code_table().size(), 24u);
  EXPECT_EQ(qm::data::glimmet_code_table().size(), 20u);
}

TEST_F(Codigos, EveryRowGrantsItsRewardOnceAndRefusesTheSecondTime) {
  struct Tabla {
    std::span<const qm::data::PremioCodigo> filas;
    bool glimmet;
  };
  for (const Tabla& tabla : {Tabla{qm::data::hvn_code_table(), false}, Tabla{qm::data::glimmet_code_table(), true}}) {
    for (std::size_t i = 0; i < tabla.filas.size(); ++i) {
      const auto& fila = tabla.filas[i];
      SCOPED_TRACE(std::string(tabla.glimmet ? "glimmet " : "hvn ") + std::to_string(i + 1));
      // Emptied for each row, so that the reward is alone in slot 0, the bag or the wallet, and no
      // row is refused for what earlier ones left.
      g().refugio.mascotas = 0;
      g().mochila = {};
      g().ficha.monedero = 0;
      auto canjear = [&] { return tabla.glimmet ? canjear_glimmet(static_cast<int>(i + 1)) : canjear_hvn(static_cast<int>(i + 1)); };
      const ResultadoCodigo r = canjear();
      ASSERT_EQ(r.error, 0) << r.errori;
      EXPECT_EQ(r.t_recompensa, fila.t_recompensa);
      const auto& flags = tabla.glimmet ? g().codigos.glimmet_code.data() : g().codigos.ihvn_code.data();
      EXPECT_EQ(flags[i], 1);
      // The kind of reward decides how the row is read. For a creature, recompensa is its kind,
      // et_mas its stage and c_recompensa its level in nv; for an item, the id and the quantity;
      // for coins, c_recompensa is the amount.
      if (fila.t_recompensa == 0) {
        ASSERT_EQ(g().refugio.mascotas, 1);
        const qm::FichaMascota& m = g().refugio.slot[0];
        EXPECT_EQ(m.tipo, fila.recompensa);
        EXPECT_EQ(m.nivel, fila.et_mas);
        EXPECT_EQ(m.nv, fila.c_recompensa);
        EXPECT_EQ(m.mas_nombre, fila.mas_nom);
        EXPECT_EQ(m.mas_idr, "TESTER");
        EXPECT_EQ(r.showing, 0);
      } else if (fila.t_recompensa == 1) {
        EXPECT_EQ(qm::ob_cantidad(g().mochila, fila.recompensa), fila.c_recompensa);
        EXPECT_EQ(r.showing, 1);
        EXPECT_EQ(r.nombre, qm::ob_info(g().objetos, fila.recompensa).nombre);
      } else {
        EXPECT_EQ(g().ficha.monedero, fila.c_recompensa);
        EXPECT_EQ(r.showing, 2);
      }
      // With the first reward removed there is room again, so the refusal can only come from the
      // used code, and anything granted twice would show.
      g().refugio.mascotas = 0;
      g().mochila = {};
      const int kinds = g().mochila.n_objetos;
      const ResultadoCodigo otra = canjear();
      EXPECT_EQ(otra.error, 2);
      EXPECT_EQ(otra.errori, "The code has already been activated before.");
      EXPECT_EQ(g().refugio.mascotas, 0);
      EXPECT_EQ(g().mochila.n_objetos, kinds);
    }
  }
  // Every flag went out with the saved game.
  const auto d = datos();
  // One read at the end covers every row, since each save must keep the flags set before it.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(d["glimmet_code_" + std::to_string(i)], 1) << i;
  for (int i = 0; i < 24; ++i) EXPECT_EQ(d["hvn_code_" + std::to_string(i)], 1) << i;
}

TEST_F(Codigos, TheTitlesNameTheKindTheItemTheEggAndTheCoins) {
  EXPECT_EQ(canjear_glimmet(1).cabib, "You got " + qm::datos_especie(14).nombre_r + "!");
  // An egg's title does not give away its kind.
  EXPECT_EQ(canjear_glimmet(12).cabib, "You got an egg!");
  EXPECT_EQ(canjear_glimmet(6).cabib, "You got " + qm::ob_info(g().objetos, 50).nombre + "(x5)!");
  // The language is read when the code is redeemed, so changing it between two codes is enough.
  g().config.qlang = 0;
  EXPECT_EQ(canjear_glimmet(2).cabib, "\u00a1Has obtenido 100000 monedas!");
  EXPECT_EQ(canjear_glimmet(4).cabib, "\u00a1Has obtenido un " + qm::datos_especie(11).nombre_r + "!");
}

TEST_F(Codigos, AWrongCodeOrOneOfTheOtherTableIsRefused) {
  struct Caso {
    const char* codigo;
    int qlang;
    const char* texto;
  };
  // Caso keeps bare pointers, so the strings behind them are locals that outlive the loop.
  const std::string otra = qm::data::hvn_code_table()[0].codigo;
  // The check neither folds case nor trims: a real code in small letters, or with a space after
  // it, is wrong.
  std::string minusculas = qm::data::glimmet_code_table()[0].codigo;
  for (char& ch : minusculas) ch = static_cast<char>(ch - 'A' + 'a');
  const std::string espacio = std::string(qm::data::glimmet_code_table()[0].codigo) + " ";
  for (const Caso& c : {Caso{"AAAAAAAA", 1, "Wrong code."}, Caso{otra.c_str(), 1, "Wrong code."},
                        Caso{minusculas.c_str(), 0, "C\u00f3digo incorrecto."}, Caso{espacio.c_str(), 1, "Wrong code."},
                        Caso{"", 1, "Wrong code."}}) {
    g().config.qlang = c.qlang;
    const ResultadoCodigo r = qm::comprobar_glimmet(game(), glimmet, c.codigo);
    EXPECT_EQ(r.error, 1) << c.codigo;
    EXPECT_EQ(r.errori, c.texto);
  }
  EXPECT_EQ(qm::comprobar_code(game(), hvn, qm::data::glimmet_code_table()[3].codigo).error, 1);
  // A refusal writes no saved game and sets no flag.
  EXPECT_FALSE(t->save().exists(qm::kDatosFile));
  for (double f : g().codigos.glimmet_code) EXPECT_EQ(f, 0);
}

TEST_F(Codigos, AFullRefugeRefusesACreatureOrAnEggUntilThereIsRoom) {
  llenar_refugio();
  ResultadoCodigo r = canjear_glimmet(12);
  EXPECT_EQ(r.error, 3);
  EXPECT_EQ(r.errori, "The Quillmora can't be at the refuge.##Make some space and try again.");
  EXPECT_EQ(g().huevera.huevera_n, 0);
  // The flag stays 0 after a refusal for lack of room, which is why the same code works below.
  EXPECT_EQ(g().codigos.glimmet_code[11], 0);
  g().refugio.maxMascotas = 4;
  EXPECT_EQ(canjear_glimmet(12).error, 0);
  EXPECT_EQ(g().refugio.slot[3].nivel, -1);
  // A redeemed code is refused as redeemed, whatever the room.
  EXPECT_EQ(canjear_glimmet(12).error, 2);
}

TEST_F(Codigos, TheInventorysRulesApply) {
  // One of item 64 in the bag is enough to refuse row 9; with the bag emptied the same row goes
  // through.
  ASSERT_EQ(qm::ob_anadirM(game(), 64, 1), 1);
  ResultadoCodigo r = canjear_glimmet(9);
  EXPECT_EQ(r.error, 4);
  // The refusal already tells that the reward is an item.
  EXPECT_EQ(r.showing, 1);
  EXPECT_EQ(r.errori, "The object can't be in inventory.##Make some space and try again.");
  EXPECT_EQ(g().codigos.glimmet_code[8], 0);
  g().mochila = {};
  EXPECT_EQ(canjear_glimmet(9).error, 0);

  // 60 candies and 50 more: the stack stops at 99, the title names 50 and the code is spent.
  ASSERT_EQ(qm::ob_anadirM(game(), 8, 60), 1);
  r = canjear_glimmet(16);
  EXPECT_EQ(r.error, 0);
  EXPECT_EQ(qm::ob_cantidad(g().mochila, 8), 99);
  EXPECT_EQ(r.cabib, "You got " + qm::ob_info(g().objetos, 8).nombre + "(x50)!");
  EXPECT_EQ(g().codigos.glimmet_code[15], 1);
}

TEST_F(Codigos, TheWalletIsCutAtItsCapAndAFullOneRefuses) {
  // One coin below the cap of 999999999. The row gives 2000000: the wallet gains 1, but the total
  // obtained grows by the whole amount, from 1000 to 2001000.
  g().ficha.monedero = 999999998;
  g().ficha.total_obtained_coins = 1000;
  EXPECT_EQ(canjear_glimmet(13).error, 0);
  EXPECT_EQ(g().ficha.monedero, 999999999);
  EXPECT_EQ(g().ficha.total_obtained_coins, 2001000);
  const ResultadoCodigo r = canjear_glimmet(18);
  // Refused only now that not a single coin fits, and the flag stays 0 so the code can be tried
  // later.
  EXPECT_EQ(r.error, 5);
  EXPECT_EQ(r.errori, "Your wallet is maxed!##Try again later.");
  EXPECT_EQ(g().codigos.glimmet_code[17], 0);
  // The maker's coins do not count as coins obtained.
  g().ficha.monedero = 0;
  EXPECT_EQ(canjear_hvn(2).error, 0);
  EXPECT_EQ(g().ficha.total_obtained_coins, 2001000);
}

TEST_F(Codigos, TheLastFormOfAKindIsMarkedInTheAlbum) {
  const ResultadoCodigo r = canjear_hvn(18);
  ASSERT_EQ(r.error, 0);
  const qm::FichaMascota& m = g().refugio.slot[0];
  EXPECT_EQ(m.nivel, 3);
  EXPECT_EQ(m.hambre, 320);
  EXPECT_EQ(m.nv, 65);
  EXPECT_EQ(m.mas_nombre, "ADAMAS");
  EXPECT_EQ(m.frot, 0);
  EXPECT_EQ(m.maxFrot, 10);
  EXPECT_EQ(m.felicidad, 20);
  EXPECT_EQ(m.salud, 95);
  // Forms count from 0 and stages from 1, so stage 3 marks form 2.
  EXPECT_EQ(album().bd_[53][2], 1);
  EXPECT_EQ(g().ficha.visto[53], 1);
  EXPECT_EQ(g().ficha.maxVistos, 53);
}

TEST_F(Codigos, AnEggMarksItsKindSeenButNoForm) {
  ASSERT_EQ(canjear_glimmet(14).error, 0);
  const qm::FichaMascota& m = g().refugio.slot[0];
  EXPECT_EQ(m.nivel, -1);
  EXPECT_EQ(m.nv, 1);
  EXPECT_EQ(m.mas_nombre, " ");
  EXPECT_GT(m.frot, 0);
  // An egg starts with frot at its maximum, while the grown creature of the test above starts at 0
  // of 10.
  EXPECT_EQ(m.maxFrot, m.frot);
  EXPECT_EQ(g().ficha.visto[59], 1);
  const qm::Album al = album();
  // The kind is noted as seen in visto, but a form is marked only for a creature, not for an egg.
  for (int f = 0; f < qm::kMaxFormas; ++f) EXPECT_EQ(al.bd_[59][static_cast<std::size_t>(f)], 0);
}

TEST_F(Codigos, TheSeventiethKindAndTheLastFormPostTheirNotices) {
  // Every other kind has a form in the album; kind 14 has never been seen.
  album_sin(14);
  ASSERT_EQ(canjear_glimmet(1).error, 0);
  // Exactly one notice: kind 14, which row 1 grants, was the last one without a form.
  EXPECT_EQ(avisos(), std::vector<double>{19});
  EXPECT_EQ(g().ficha.avisos, 1);

  // Every form but kind 11's first, already seen: the form that completes the encyclopedia.
  g().buzon = {};
  // Kind 11 counts as seen beforehand, so this grant adds a form but no new kind, and notice 19 is
  // not posted again.
  g().ficha.visto[11] = 1;
  album_sin(11, true);
  ASSERT_EQ(canjear_glimmet(4).error, 0);
  EXPECT_EQ(g().guardado.totalFormas, g().guardado.maxFormasE);
  EXPECT_EQ(avisos(), std::vector<double>{20});
}

TEST_F(Codigos, AGrantAgesTheCreaturesAndSavesTheGame) {
  g().refugio.slot[0] = {};
  g().refugio.slot[0].nivel = 1;
  g().refugio.slot[0].hambre = 100;
  g().refugio.slot[0].salud = 100;
  g().refugio.slot[0].comida = -1;
  g().refugio.mascotas = 1;
  // An hour since the last session: the grant must take hunger below 100 and move the session time
  // to now.
  t->clock().advance_seconds(3600);
  ASSERT_EQ(canjear_glimmet(5).error, 0);
  EXPECT_LT(g().refugio.slot[0].hambre, 100);
  EXPECT_EQ(g().ficha.ultima_sesion, qm::ahora_minutos(t->clock()));
  EXPECT_EQ(datos()["glimmet_code_4"], 1);
}

TEST_F(Codigos, TheScreensCopyTakesTheSavedFlags) {
  g().codigos.glimmet_code[3] = 1;
  g().codigos.ihvn_code[23] = 1;
  g().codigos.glimmet_codes = 10;
  g().codigos.glimmet_code[15] = 1;
  // Fresh copies, because those of the fixture were taken before these flags were set.
  const qm::PantallaCodigos gl = qm::carga_glimmets(g().codigos);
  const qm::PantallaCodigos hv = qm::carga_regalos(g().codigos);
  EXPECT_EQ(gl.regalos, 20);
  EXPECT_EQ(hv.regalos, 24);
  EXPECT_EQ(gl.cogidos[3], 1);
  // Only the first glimmet_codes flags count.
  EXPECT_EQ(gl.cogidos[15], 0);
  EXPECT_EQ(hv.cogidos[23], 1);
}

}  // namespace
