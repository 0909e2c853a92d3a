// The Morvelary in the hub: the loading page, the list up to the highest kind seen, each kind's marks, the hint on
// an unseen kind, the forms page, and the cache kept for the rest of the opening.
#include "hub/hub_fixture.hpp"

#include "creature/elements.hpp"
#include "creature/species.hpp"
#include "engine/engine.hpp"
#include "hub/hub_rules.hpp"
#include "hub/morvelary.hpp"
#include "save/album_file.hpp"
#include "shell/resizer.hpp"
#include "shell/signals.hpp"

namespace {

using qm::hub::Game;

// Drives the Morvelary through the open hub: a test seeds seen kinds and an album file, goes in
// past the loading page, then taps cells and reads the Game's state. seen() comes before
// open_morvelary(), since the loading reads what it stored. Position 0 is the summary and position
// n is kind n - 1, four positions to a page.
struct MorvelaryPage : test::HubTest {
  /// Kinds seen, with the forms recorded in the album file.
  void seen(std::initializer_list<int> kinds, std::initializer_list<std::pair<int, int>> forms) {
    for (int k : kinds) {
      g().ficha.visto[static_cast<std::size_t>(k)] = 1;
      // The highest kind, not a count: {2, 5} leaves 5, so positions run from 0 to 6 and fill two
      // pages.
      g().ficha.maxVistos = std::max(g().ficha.maxVistos, static_cast<double>(k));
    }
    qm::Album al;
    qm::Archivos a = qm::archivos(t->game());
    qm::construir_bbdd(al, a.estado);
    for (auto [k, f] : forms) qm::marcar_forma(al, a.estado, k, f);
    qm::guardar_bbdd(a, al);
  }
  Game& open_morvelary() {
    Game& h = open_hub();
    choose_entry(qm::hub::kEntMorvelary, 1);
    EXPECT_EQ(h.paso, Game::kCargaMorvelary);
    // The flag is up only while loading; left at 1 it would mark a notice that is no longer there.
    EXPECT_EQ(p().importante, 1);
    hub_shot("morvelary_loading");
    t->advance(5);
    EXPECT_EQ(h.paso, Game::kMorvelary);
    EXPECT_EQ(p().importante, 0);
    EXPECT_EQ(h.cons, 1);
    return h;
  }
};

TEST_F(MorvelaryPage, NothingSeenGivesOnePageWithTheSummaryAlone) {
  Game& h = open_morvelary();
  EXPECT_EQ(h.maxPa, 1);
  EXPECT_EQ(h.totalVistasf, 0);
  EXPECT_EQ(h.sel, 0);
  tap_cell(1);
  EXPECT_EQ(h.sel, 0) << "position 1 is not listed";
  hub_shot("morvelary_empty");
}

TEST_F(MorvelaryPage, ASeenKindShowsItsMarksAndItsFormsOnceRecorded) {
  seen({2, 5}, {{5, 0}, {5, 1}});
  Game& h = open_morvelary();
  EXPECT_EQ(h.maxPa, 2);
  EXPECT_EQ(h.totalVistasf, 2);
  EXPECT_EQ(g().guardado.totalFormas, 2);
  hub_shot("morvelary_summary");
  const qm::FichaEspecie& e = qm::datos_especie(5);
  // Both sides go through barras(), so this checks which figure lands in which array, not how
  // marks are worked out.
  EXPECT_EQ(h.bd.bd_hp[5], qm::hub::barras(e.hp_r));
  EXPECT_EQ(h.bd.bd_at[5], qm::hub::barras(e.at_r));
  EXPECT_EQ(h.bd.bd_def[5], qm::hub::barras(e.def_r));
  EXPECT_EQ(h.bd.bd_vel[5], qm::hub::barras(e.vel_r));
  EXPECT_EQ(h.bd.bd_suerte[5], qm::hub::barras(e.suerte_r));
  EXPECT_EQ(h.bd.bd_raro[5], e.raro_r);
  EXPECT_EQ(h.bd.bd_nom[5], e.nombre_r);

  tap_next();
  ASSERT_EQ(h.pagina, 1);
  // Turning the page selects its first position, 1 * 4 = 4; cell 2 then gives 4 + 2 = 6, which is
  // kind 5.
  EXPECT_EQ(h.sel, 4);
  tap_cell(2);
  ASSERT_EQ(h.sel, 6);
  EXPECT_EQ(h.welem, qm::get_type(e.tipo_r, 1));
  hub_shot("morvelary_seen_kind");
  tap_accept();
  ASSERT_EQ(h.paso, Game::kFormas);
  EXPECT_EQ(h.sel3, 0);
  EXPECT_EQ(h.maxPa2, 1);
  hub_shot("morvelary_forms");
  tap_cell(1);
  EXPECT_EQ(h.sel3, 1);
  tap_cell(3);
  // Cell 3 answers only if the kind has more than three forms; otherwise the selection stays on 1.
  EXPECT_EQ(h.sel3, h.bd.album.bd_max[5] > 3 ? 3 : 1);
  tap_back();
  EXPECT_EQ(h.paso, Game::kMorvelary);
  EXPECT_EQ(h.sel, 6);

  // Kind 2 is seen with no form recorded: no view.
  tap_previous();
  tap_cell(3);
  ASSERT_EQ(h.sel, 3);
  tap_accept();
  EXPECT_EQ(h.paso, Game::kMorvelary);
  hub_shot("morvelary_seen_no_form");
}

TEST_F(MorvelaryPage, AnUnseenKindBesideASeenOneHintsItsElementOnItsDungeonLine) {
  seen({29, 31}, {});
  Game& h = open_morvelary();
  // Position 31 is kind 30, on the eighth page.
  for (int i = 0; i < 7; ++i) tap_next();
  ASSERT_EQ(h.pagina, 7);
  tap_cell(3);
  ASSERT_EQ(h.sel, 31);
  EXPECT_EQ(h.sioque, 1);
  EXPECT_EQ(h.welem, qm::get_type(qm::datos_especie(30).tipo_r, 1));
  hub_shot("morvelary_unseen_hint");
  tap_accept();
  EXPECT_EQ(h.paso, Game::kMorvelary) << "no view of an unseen kind";
  // Cell 0 is position 7 * 4 = 28, kind 27: kinds 26 and 28 are unseen, and 29 is too far to
  // count.
  tap_cell(0);
  ASSERT_EQ(h.sel, 28);
  EXPECT_EQ(h.sioque, 0) << "kind 27 has no seen neighbour";
}

TEST_F(MorvelaryPage, LeavingFlushesTexturesAndComingBackSkipsTheLoading) {
  seen({0}, {{0, 0}});
  Game& h = open_morvelary();
  tap_cell(1);
  tap_back(1);
  EXPECT_EQ(h.paso, Game::kPrincipal);
  EXPECT_NE(t->find<qm::TextureFlusher>(), nullptr);
  t->advance(2);
  choose_entry(qm::hub::kEntMorvelary);
  // The same Game is still open with its cache, so the five loading frames are not needed again.
  EXPECT_EQ(h.paso, Game::kMorvelary);
  EXPECT_EQ(h.sel, 0);
  EXPECT_EQ(h.pagina, 0);
}

TEST_F(MorvelaryPage, ADamagedAlbumGivesAnEmptyGrid) {
  seen({4}, {{4, 0}});
  // Only the album is spoilt: the kind is still marked as seen, so position 5 stays listed but has
  // no forms to open.
  t->save().write(qm::kAlbumFile, "garbage");
  Game& h = open_morvelary();
  EXPECT_EQ(h.bd.album.alguna[4], 0);
  EXPECT_EQ(g().guardado.totalFormas, 0);
  tap_next();
  tap_cell(1);
  ASSERT_EQ(h.sel, 5);
  tap_accept();
  EXPECT_EQ(h.paso, Game::kMorvelary);
}

}  // namespace
