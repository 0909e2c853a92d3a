// Every picture the game names has a drawing of its own, never the tile with the name's first letter: the names
// in the tables, the names written in the code, and every picture a played first run and the refuge's panels
// ask for.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "battle/enemy_kinds.hpp"
#include "data/creature_sprite_names.hpp"
#include "data/item_table.hpp"
#include "data/profile_panel_texts.hpp"
#include "data/room_names.hpp"
#include "data/settings_page_texts.hpp"
#include "data/zone_questions.hpp"
#include "data/zone_table.hpp"
#include "engine/sprite.hpp"
#include "platform/art.hpp"
#include "shell/bar_fixture.hpp"
#include "shell/startup_fixture.hpp"
#include "shell/themes.hpp"

namespace {

std::vector<std::string> letter_tiles(const std::set<std::string>& names) {
  platform::Art art("");
  std::vector<std::string> out;
  for (const auto& n : names)
    if (art.is_letter_tile(n)) out.push_back(n);
  return out;
}

void add_layers(std::set<std::string>& names, const qm::CapasTema& c) {
  for (const qm::CapaTema* l : {&c.tema_fondo_b, &c.tema_fondo, &c.tema_cabecera, &c.sp_bg_mazmorra, &c.sp_bg_batalla})
    if (l->sp != engine::no_sprite) names.insert(engine::sprite_name(l->sp));
}

TEST(PictureNames, EveryPictureOfTheTablesHasADrawing) {
  std::set<std::string> names;
  for (const auto& z : qm::data::zone_table()) names.insert(z.emblema);
  for (const auto& q : qm::data::zone_questions()) {
    names.insert(q.izquierda.imagen);
    names.insert(q.derecha.imagen);
  }
  for (const auto& o : qm::data::item_table())
    if (o.ico && *o.ico) names.insert(o.ico);
  const auto& perfil = qm::data::profile_panel_texts();
  for (const auto* lista : {&perfil.principal, &perfil.tarjetas, &perfil.sobre})
    for (const auto& e : *lista) names.insert(e.icono);
  for (const auto& f : qm::data::settings_page_texts().filas) names.insert(f.icono);
  for (int kind = 0; kind < 70; ++kind)
    for (int stage = -1; stage < 4; ++stage) {
      auto s = qm::data::carga_sp_legacy(stage, kind);
      for (const auto* n : {&s.sp, &s.sp_mal, &s.sp_comer, &s.sp_x})
        if (!n->empty()) names.insert(*n);
    }
  for (const char* n : {qm::data::sprite_huevo, qm::data::sprite_tumba, qm::data::sprite_etapa0,
                        qm::data::sprite_etapa0_mal, qm::data::sprite_etapa0_comer})
    names.insert(n);
  for (int kind = -1; kind <= qm::data::kTiposEnemigo; ++kind) names.insert(qm::nombre_sprite_enemigo(kind));
  for (int numero = 0; numero < 120; ++numero)
    if (qm::RutinaTema r = qm::rutina_tema(numero)) {
      qm::CapasTema c;
      r(c);
      add_layers(names, c);
    }
  for (std::string lugar : {"AGU", "FUE", "VIE", "TIE", "LUZ", "OSC", "ALM", "COS", "MAT", "TOR"}) {
    qm::CapasTema c;
    qm::carga_fondos_maz(c, lugar);
    add_layers(names, c);
  }
  for (int mision = 1; mision <= 20; ++mision) {
    qm::CapasTema c;
    qm::carga_fondos_maz(c, std::to_string(mision));
    add_layers(names, c);
  }
  // The list positions of the missions (the dragons share the first nine), and the strikes of every element.
  for (int m = 1; m <= 10; ++m) names.insert("icon_mission_" + std::to_string(m));
  for (int e = 0; e < 9; ++e)
    for (int s = 0; s < 3; ++s) names.insert("battle_fx_" + std::to_string(e) + "_" + std::to_string(s));
  EXPECT_GT(names.size(), 1000u);
  EXPECT_EQ(letter_tiles(names), std::vector<std::string>{});
}

// The picture names written out in the code: every "icon_<word>", and every name on a line that asks for a
// sprite. Pieces that are joined to others at run time ("icon_mission_", "_mal") are walked with the tables.
TEST(PictureNames, EveryPictureNamedInTheCodeHasADrawing) {
  const std::regex literal("\"([a-z0-9_]+)\"");
  const std::regex piece("^_|_$");
  std::set<std::string> names;
  for (const auto& f : std::filesystem::recursive_directory_iterator(std::filesystem::path(QM_SOURCE_DIR) / "src")) {
    const auto ext = f.path().extension();
    if (ext != ".cpp" && ext != ".hpp") continue;
    std::ifstream in(f.path());
    std::string line;
    while (std::getline(in, line)) {
      const bool asks = line.find("sprite(") != std::string::npos;
      for (std::sregex_iterator it(line.begin(), line.end(), literal), end; it != end; ++it) {
        const std::string n = (*it)[1];
        if (std::regex_search(n, piece)) continue;
        if (asks || n.rfind("icon_", 0) == 0) names.insert(n);
      }
    }
  }
  EXPECT_GT(names.size(), 50u);
  EXPECT_EQ(letter_tiles(names), std::vector<std::string>{});
}

// What the player meets: the whole first run, the refuge with its backup icon, and each panel of the bar.
TEST(PictureNames, APlayedFirstRunAndTheBarsPanelsDrawNoLetterTile) {
  auto t = test::start_game({.room = qm::first_room()});
  test::partida_nueva(*t, "ANA", {false, true, true});
  ASSERT_TRUE(t->engine().room_is(qm::sala::kRefugio));
  t->advance(30);
  for (int boton = 0; boton < 4; ++boton) {
    test::tap_bar(*t, boton);
    t->advance(40);
    t->key(engine::Key::Back);
    t->advance(40);
  }
  test::tap_header(*t);
  t->advance(40);
  EXPECT_EQ(t->game().art.letter_tiles(), std::vector<std::string>{});
}

}  // namespace
