// Every action that moves a creature, an egg or a reward between save files, stopped by a kill after each change
// it makes to the folder and started again: nothing is lost and nothing is doubled.
#include "hub/hub_fixture.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "creature/care.hpp"
#include "engine/engine.hpp"
#include "hub/gift_codes.hpp"
#include "hub/hub_rules.hpp"
#include "hub/keepers.hpp"
#include "online/creature_transfer.hpp"
#include "save/album_file.hpp"
#include "save/gamedata_file.hpp"
#include "save/incubator_file.hpp"
#include "save/keepers_file.hpp"
#include "shell/signals.hpp"
#include "start_loader.hpp"

namespace {

using qm::hub::Game;

// More than any of these actions makes: the last kill lets the action finish.
constexpr int kCambios = 12;
// The same value goes into ficha.IDR and into the boarder lists written below; after a restart the
// boarders are read with the id found in the save, so the two have to agree.
constexpr double kIDR = 54321;

// What a restart finds on the folder.
struct Tras {
  std::vector<std::string> refugio;
  int huevos = 0;
  std::vector<std::string> cuidadores;
  double monedero = 0;
  qm::Globals g;
  qm::Album album;
  // Exactly one, not at least one: a doubled creature fails here just like a lost one.
  bool tiene(const std::string& n) const { return std::count(refugio.begin(), refugio.end(), n) == 1; }
  // Refuge eggs are already counted in refugio, so huevos adds only those still in the incubator.
  int total() const { return static_cast<int>(refugio.size()) + huevos + static_cast<int>(cuidadores.size()); }
};

// A round runs in a fixed order: nueva(), the test's own setup, the taps that lead up to the
// action, matar_tras(), the last tap, reiniciar(). The checks then read the returned Tras, since
// the game that acted is gone by that time.
struct DosArchivos : test::HubTest {
  // Held by the fixture, not by the game, so the folder is still there when reiniciar() drops one
  // game and starts the next.
  std::unique_ptr<test::TempDir> dir;

  // Each kill point starts a game of its own.
  void SetUp() override {}
  // The game has to go first: dir belongs to this class and is destroyed before the members of the
  // base, which would leave t running without its folder.
  void TearDown() override { t = nullptr; }

  // The hub fixture's three creatures in a folder that outlives the game, everything saved as a refuge entry
  // leaves it.
  void nueva() {
    // Ends the previous round's game before its folder is replaced.
    t = nullptr;
    dir = std::make_unique<test::TempDir>();
    opts.save_dir = dir->path() / "save";
    // Called by hand because the override above is empty, and only once save_dir points at the new
    // folder.
    HubTest::SetUp();
    g().ficha.IDR = kIDR;
    g().ficha.monedero = 10000;
    qm::Archivos a = qm::archivos(t->game());
    qm::ListaCrias vacia;
    qm::guardar_crias(a, vacia, kIDR);
  }
  // The player's egg in the incubator.
  void huevo_en_incubadora() {
    // Kind 6 is what reiniciar() later reports as "egg 6" if the egg has reached the refuge.
    qm::FichaHuevo& h = g().huevera.huevos[0];
    h = {};
    h.mtipo = 6;
    h.mfrot = 30;
    h.maz_el = "AGU";
    g().huevera.huevera_n = 1;
  }
  // Overwrites the empty boarder file that nueva() wrote, so it has to come after nueva() and
  // before the hub is opened.
  void cuidador(const std::string& nombre) {
    qm::ListaCrias l;
    l.cria[0] = qm::hub::custodiar(test::criatura(3, 1, nombre), qm::ahora_minutos(t->clock()));
    l.crias = 1;
    qm::Archivos a = qm::archivos(t->game());
    qm::guardar_crias(a, l, kIDR);
  }
  // Call it right before the step under test, so that n counts the action's own changes and not
  // those of the setup.
  void matar_tras(int n) { t->save().kill_after_writes(n); }

  // The killed game goes; a new one starts on its folder through the loader.
  Tras reiniciar() {
    // From here on g() and hub() have no game behind them.
    t = nullptr;
    auto r = test::start_game({.room = "title", .save_dir = opts.save_dir});
    Tras out;
    qm::cargar_juego(r->game(), out.album);
    // Copied, because r and its globals end with this function.
    out.g = r->globals();
    const qm::Globals& g = r->globals();
    // A negative nivel marks an egg. It is listed by kind, as "egg 6", so a test can look for it
    // like a named creature.
    for (int i = 0; i < g.refugio.mascotas; ++i)
      out.refugio.push_back(g.refugio.slot[static_cast<std::size_t>(i)].nivel < 0
                                ? "egg " + std::to_string(static_cast<int>(g.refugio.slot[static_cast<std::size_t>(i)].tipo))
                                : g.refugio.slot[static_cast<std::size_t>(i)].mas_nombre);
    out.huevos = g.huevera.huevera_n;
    qm::ListaCrias l;
    qm::Album al;
    qm::Archivos a = qm::archivos(r->game());
    // The boarders go into a list and an album of their own, which keeps out.album as the loader
    // filled it.
    qm::cargar_crias(a, l, al, g.ficha.IDR);
    for (int i = 0; i < l.crias; ++i) out.cuidadores.push_back(l.cria[static_cast<std::size_t>(i)].cmas_nombre);
    out.monedero = g.ficha.monedero;
    return out;
  }
};

TEST_F(DosArchivos, AnEggMovedFromTheIncubatorIsInExactlyOnePlace) {
  for (int n = 0; n <= kCambios; ++n) {
    SCOPED_TRACE("killed after " + std::to_string(n) + " changes");
    nueva();
    huevo_en_incubadora();
    open_hub();
    choose_entry(qm::hub::kEntIncubadora);
    ASSERT_EQ(hub()->paso, Game::kIncubadora);
    matar_tras(n);
    tap_accept(1);
    const Tras r = reiniciar();
    // Three creatures and one egg: 3 would mean the egg was lost, 5 that it was doubled.
    EXPECT_EQ(r.total(), 4);
    EXPECT_EQ(r.tiene("egg 6"), r.huevos == 0);
    // The checks above also hold when nothing has moved, so the last round has to show that the
    // move does happen.
    if (n == kCambios) {
      EXPECT_TRUE(r.tiene("egg 6"));
    }
  }
}

TEST_F(DosArchivos, ABoardedCreatureIsInExactlyOnePlace) {
  for (int n = 0; n <= kCambios; ++n) {
    SCOPED_TRACE("killed after " + std::to_string(n) + " changes");
    nueva();
    open_hub();
    choose_entry(qm::hub::kEntCuidadores, 1);
    t->advance(3);
    tap_accept();
    tap_right();
    ASSERT_EQ(hub()->paso, Game::kConfirmaCuidadores);
    matar_tras(n);
    tap_right();
    const Tras r = reiniciar();
    EXPECT_EQ(r.total(), 3);
    // Two truth values that must differ: BRUNO is in the refuge or with the keepers, not in both
    // and not in neither.
    EXPECT_NE(r.tiene("BRUNO"), r.cuidadores == std::vector<std::string>{"BRUNO"});
    if (n == kCambios) {
      EXPECT_EQ(r.cuidadores, std::vector<std::string>{"BRUNO"});
    }
  }
}

TEST_F(DosArchivos, APickedUpCreatureIsInExactlyOnePlaceAndPaidForOnce) {
  for (int n = 0; n <= kCambios; ++n) {
    SCOPED_TRACE("killed after " + std::to_string(n) + " changes");
    nueva();
    cuidador("DORA");
    open_hub();
    choose_entry(qm::hub::kEntCuidadores, 1);
    t->advance(3);
    tap_cell(1);
    matar_tras(n);
    tap_accept();
    const Tras r = reiniciar();
    EXPECT_EQ(r.total(), 4);
    EXPECT_NE(r.tiene("DORA"), r.cuidadores == std::vector<std::string>{"DORA"});
    // The fee of 5000 leaves the starting 10000 only together with DORA's return; a kill in
    // between may not charge for a creature still boarded.
    EXPECT_EQ(r.monedero, r.tiene("DORA") ? 5000 : 10000);
    if (n == kCambios) {
      EXPECT_TRUE(r.tiene("DORA"));
    }
  }
}

TEST_F(DosArchivos, ACreatureGivenToTheRescueCentreIsGoneOrStaysWhole) {
  for (int n = 0; n <= kCambios; ++n) {
    SCOPED_TRACE("killed after " + std::to_string(n) + " changes");
    nueva();
    open_hub();
    choose_entry(qm::hub::kEntDarUSM);
    tap_right();
    ASSERT_EQ(hub()->paso, Game::kDarDefinitivo);
    matar_tras(n);
    tap_right();
    const Tras r = reiniciar();
    // A doubled BRUNO is caught too: tiene() is then false and 2 is expected, but the refuge holds
    // 4.
    EXPECT_EQ(r.refugio.size(), r.tiene("BRUNO") ? 3u : 2u);
    EXPECT_TRUE(r.tiene("ALBA") && r.tiene("CIRO"));
    if (n == kCambios) {
      EXPECT_FALSE(r.tiene("BRUNO"));
    }
  }
}

TEST_F(DosArchivos, ACreatureReceivedOnlineComesWithItsAlbumOrNotAtAll) {
  for (int n = 0; n <= kCambios; ++n) {
    SCOPED_TRACE("killed after " + std::to_string(n) + " changes");
    nueva();
    enter();
    qm::FichaMascota llega = test::criatura(40, 2, "VIAJERO");
    qm::Album album;
    matar_tras(n);
    qm::anadir_recibida(t->game(), album, llega);
    const Tras r = reiniciar();
    EXPECT_EQ(r.total(), r.tiene("VIAJERO") ? 4 : 3);
    // Album, seen list and refuge have to change as one, so both lines compare against the same
    // question: did VIAJERO arrive?
    EXPECT_EQ(r.album.bd_[40][1] == 1, r.tiene("VIAJERO")) << "the album and the refuge agree";
    EXPECT_EQ(r.g.ficha.visto[40] == 1, r.tiene("VIAJERO"));
    if (n == kCambios) {
      EXPECT_TRUE(r.tiene("VIAJERO"));
    }
  }
}

TEST_F(DosArchivos, AGiftCodesCreatureComesWithItsCodeRedeemed) {
  for (int n = 0; n <= kCambios; ++n) {
    SCOPED_TRACE("killed after " + std::to_string(n) + " changes");
    nueva();
    enter();
    qm::PantallaCodigos pantalla = qm::carga_regalos(g().codigos);
    matar_tras(n);
    // The call must report success at every kill point, so only the restart can tell what was
    // really kept.
    ASSERT_EQ(qm::comprobar_code(t->game(), pantalla, "NEXMUZQS").error, 0);
    const Tras r = reiniciar();
    EXPECT_EQ(r.tiene("GAVIDRAK"), r.g.codigos.ihvn_code[0] == 1) << "a reward whose code can be redeemed again";
    EXPECT_EQ(r.total(), r.tiene("GAVIDRAK") ? 4 : 3);
    if (n == kCambios) {
      EXPECT_TRUE(r.tiene("GAVIDRAK"));
    }
  }
}

}  // namespace
