// The egg and the item found on a daily-dungeon floor: where the egg goes, what it counts and marks, the warning
// of a full incubator, the item taken or left on the floor, and what a kill in the middle of their saves leaves.
#include <gtest/gtest.h>

#include <set>

#include "battle/run_dialogs_fixture.hpp"
#include "items/inventory.hpp"
#include "save/gamedata_file.hpp"
#include "shell/sound.hpp"

namespace {

constexpr double kDiamante = 22;

struct Found : test::DialogTest {
  qm::CTRL_Dungeon& ctrl() { return *t->find<qm::CTRL_Dungeon>(); }
  qm::NuevoHuevo& huevo(double kind) {
    pisar<qm::HuevoM>(kind);
    return dialogo<qm::NuevoHuevo>();
  }
  qm::NuevoItem& objeto(double id) {
    pisar<qm::Objeto>(id);
    return dialogo<qm::NuevoItem>();
  }
  /// 48 kinds held, one of them a diamond (item 22) and one of them item 0 with 3 units.
  void mochila_llena() {
    auto& m = g().mochila;
    m.n_objetos = 48;
    for (int i = 0; i < 48; ++i) m.ranura[static_cast<std::size_t>(i)] = {static_cast<double>(i), 1};
    m.ranura[0].cobjeto = 3;
  }
  /// The eggs of a kind, or the items of an id, the floor file holds.
  int en_piso(test::TestGame& juego, bool huevos, double valor) {
    const qm::DatosPiso d = piso_guardado(juego);
    int n = 0;
    for (const auto& e : huevos ? d.eggs : d.items) n += e.valor == valor ? 1 : 0;
    return n;
  }
};

TEST_F(Found, TheDestinationIsFixedWhenTheDialogOpens) {
  struct Caso {
    const char* nombre;
    bool lleno;
    int en_incubadora;
    int bien, ico;
  };
  const Caso casos[] = {
      {"a free refuge slot wins over an empty incubator", false, 0, 0, 0},
      {"a full refuge sends it to the incubator", true, 10, 1, 1},
      {"no room anywhere loses it", true, 48, -1, 2},
  };
  for (const Caso& c : casos) {
    otra_vez();
    if (c.lleno) refugio_lleno();
    incubadora(c.en_incubadora);
    en_mazmorra();
    qm::NuevoHuevo& d = huevo(30);
    EXPECT_EQ(d.bien, c.bien) << c.nombre;
    EXPECT_EQ(d.ico, c.ico) << c.nombre;
    EXPECT_EQ(t->engine().count<qm::HuevoM>(), piezas_antes) << "every egg stepped on leaves the map: " << c.nombre;
  }
}

TEST_F(Found, AnEggTakenIntoTheRefugeIsTheRecipesEggAndCountsTheRescue) {
  g().ficha.rescates = 14;
  ya_conseguidos({1});
  en_mazmorra();
  const double antes_hue = g().aventura.hue_ac;
  qm::NuevoHuevo& d = huevo(30);
  const int en_el_piso = en_piso(*t, true, 30);
  shot("found_egg_refuge");
  callar();
  aceptar(d, 1);
  EXPECT_TRUE(oido(qm::sfx::kOpen));
  const qm::FichaMascota& m = g().refugio.slot[1];
  EXPECT_EQ(g().refugio.mascotas, 2);
  EXPECT_EQ(m.tipo, 30);
  EXPECT_EQ(m.nivel, -1);
  EXPECT_EQ(m.felicidad, 20);
  EXPECT_EQ(m.cansancio, 10);
  EXPECT_EQ(m.mas_idr, "TESTER");
  EXPECT_EQ(m.mas_idrn, 777);
  EXPECT_EQ(g().huevera.huevera_n, 0);
  EXPECT_EQ(g().aventura.hue_ac, antes_hue + 1);
  EXPECT_EQ(g().ficha.rescates, 15);
  EXPECT_EQ(logro(14), 1) << "15 rescues";
  EXPECT_EQ(marcador(qm::data::kMarcadorRescates), 15);
  // Saved: the game data holds the egg and the floor file no longer does.
  auto otro = reiniciar();
  EXPECT_EQ(otro->globals().refugio.mascotas, 2);
  EXPECT_EQ(otro->globals().refugio.slot[1].tipo, 30);
  EXPECT_EQ(en_piso(*otro, true, 30), en_el_piso - 1);
  // The notice closes one frame later by the run road.
  t->advance(1);
  EXPECT_EQ(t->find<qm::NuevoHuevo>(), nullptr);
  EXPECT_EQ(g().vista_mapa.dun_visu, 1);
  EXPECT_EQ(p().importante, 0);
  EXPECT_EQ(ctrl().timer(qm::RunController::kTimerReanudar), 2);
  t->advance(2);
  EXPECT_EQ(p().ok, 1);
  EXPECT_EQ(ctrl().mostfl, 1);
}

TEST_F(Found, TheEggThatFillsTheIncubatorWarnsAndTheNextIsLostUncounted) {
  refugio_lleno();
  incubadora(47);
  en_mazmorra();
  qm::NuevoHuevo& d = huevo(30);
  shot("found_egg_incubator");
  aceptar(d, 1);
  EXPECT_EQ(g().huevera.huevera_n, 48);
  const qm::FichaHuevo& h = g().huevera.huevos[47];
  EXPECT_EQ(h.mtipo, 30);
  EXPECT_EQ(h.maz_el, g().jornada.dun_tipo) << "the day's element";
  EXPECT_EQ(h.maz_piso, g().jornada.piso);
  EXPECT_EQ(h.mcansancio, 20);
  EXPECT_EQ(d.avisar, 1);
  EXPECT_EQ(d.paso, qm::NuevoHuevo::kPaginaLlena);
  EXPECT_EQ(p().ok, 0);
  t->advance(1);
  EXPECT_EQ(p().ok, 1);
  shot("found_egg_incubator_full");
  // Both files written: the incubator read back holds the egg.
  EXPECT_EQ(reiniciar()->globals().huevera.huevera_n, 48);
  aceptar(d, 3);
  EXPECT_EQ(t->find<qm::NuevoHuevo>(), nullptr);

  const double rescates = g().ficha.rescates, hue = g().aventura.hue_ac;
  const auto datos = t->save().read(qm::kDatosFile);
  qm::NuevoHuevo& perdido = huevo(31);
  EXPECT_EQ(perdido.bien, -1);
  shot("found_egg_lost");
  aceptar(perdido, 3);
  EXPECT_EQ(t->find<qm::NuevoHuevo>(), nullptr) << "no warning page";
  EXPECT_EQ(g().ficha.rescates, rescates);
  EXPECT_EQ(g().aventura.hue_ac, hue);
  EXPECT_EQ(g().huevera.huevera_n, 48);
  EXPECT_EQ(t->save().read(qm::kDatosFile), datos) << "nothing saved";
}

TEST_F(Found, AKindBeyondTheTableIsKind10AndSetsNoFlag) {
  en_mazmorra();
  aceptar(huevo(70), 3);
  EXPECT_EQ(g().refugio.slot[1].tipo, 10);
  for (double f : g().progreso.legend) EXPECT_EQ(f, 0);
}

TEST_F(Found, ALegendaryEggSetsItsFlagAnywhereAndClearsItsOwnFloorsMark) {
  // Taken on an ordinary floor: the flag, nothing to clear.
  en_mazmorra();
  aceptar(huevo(45), 3);
  EXPECT_EQ(g().progreso.legend[4], 1);
  // Taken on its own floor (15, with more than 4 missions done): the star goes at once.
  otra_vez();
  g().jornada.piso = 15;
  g().progreso.misiones_c = 5;
  en_mazmorra();
  ASSERT_EQ(ctrl().floorEvent_, 1);
  aceptar(huevo(24), 1);
  EXPECT_EQ(g().progreso.legend[0], 1);
  EXPECT_EQ(ctrl().floorEvent_, 0);
}

TEST_F(Found, ARightPressCountsOnTheEggNotice) {
  en_mazmorra();
  qm::NuevoHuevo& d = huevo(30);
  t->secondary(195, d.hv + 28);
  t->advance(2);
  EXPECT_EQ(g().refugio.mascotas, 2);
}

TEST_F(Found, AnItemIsTakenOrLeftOnTheFloorByTheInventorysRule) {
  mochila_llena();
  g().mochila.ranura[kDiamante].cobjeto = 1;
  en_mazmorra();
  // A new kind with 48 kinds held stays on the floor; the diamond achievement is still checked.
  qm::NuevoItem& d = objeto(60);
  EXPECT_EQ(d.bien, 0);
  EXPECT_EQ(t->engine().count<qm::Objeto>(), piezas_antes + 1);
  shot("found_item_no_room");
  const auto datos = t->save().read(qm::kDatosFile);
  aceptar(d, 3);
  EXPECT_EQ(g().aventura.regalos, 0);
  EXPECT_EQ(g().mochila.n_objetos, 48);
  EXPECT_EQ(logro(58), 1);
  EXPECT_EQ(t->save().read(qm::kDatosFile), datos) << "nothing saved";
  EXPECT_EQ(t->engine().count<qm::Objeto>(), piezas_antes + 1) << "stepping on it again opens the notice again";

  // A held kind below its most units is taken even with 48 kinds.
  qm::NuevoItem& toma = objeto(0);
  EXPECT_EQ(toma.bien, 1);
  shot("found_item");
  const int en_el_piso = en_piso(*t, false, 0);
  aceptar(toma, 3);
  EXPECT_EQ(qm::ob_cantidad(g().mochila, 0), 4);
  EXPECT_EQ(g().aventura.regalos, 1);
  auto otro = reiniciar();
  EXPECT_EQ(qm::ob_cantidad(otro->globals().mochila, 0), 4);
  EXPECT_EQ(en_piso(*otro, false, 0), en_el_piso - 1) << "the floor file no longer holds it";
}

TEST_F(Found, TheFifthDiamondPostsItsAchievement) {
  g().mochila.n_objetos = 1;
  g().mochila.ranura[0] = {kDiamante, 4};
  ya_conseguidos({58});
  en_mazmorra();
  aceptar(objeto(kDiamante), 3);
  EXPECT_EQ(qm::ob_cantidad(g().mochila, kDiamante), 5);
  EXPECT_EQ(logro(59), 1);
}

TEST_F(Found, TheItemNoticeShowsNothingInItsFirstFrame) {
  en_mazmorra();
  pisar<qm::Objeto>(0);
  qm::NuevoItem* d = t->find<qm::NuevoItem>();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->paso, qm::NuevoItem::kPasoOculto);
  t->advance(1);
  EXPECT_EQ(d->paso, qm::Plantilla::kPasoInicial);
  EXPECT_EQ(p().ok, 1);
}

// A kill at any point of the save of a taken egg or item, then a restart: the piece is in exactly one place.
TEST_F(Found, AKillDuringTheSaveNeitherLosesNorDoublesWhatWasTaken) {
  enum Que { refugio, incubadora_, objeto_ };
  for (Que que : {refugio, incubadora_, objeto_}) {
    std::set<int> resultados;
    for (int n = 0; n <= 14; ++n) {
      otra_vez();
      if (que == incubadora_) {
        refugio_lleno();
        incubadora(5);
      }
      en_mazmorra();
      const double unidades = qm::ob_cantidad(g().mochila, 1);
      qm::Plantilla* d = nullptr;
      if (que == objeto_) d = &objeto(1);
      else d = &huevo(30);
      const int antes = en_piso(*t, que != objeto_, que == objeto_ ? 1 : 30);
      t->save().kill_after_writes(n);
      aceptar(*d, 1);
      auto otro = reiniciar();
      const qm::Globals& o = otro->globals();
      int donde = 0;
      if (que == objeto_) {
        const int tomado = static_cast<int>(qm::ob_cantidad(o.mochila, 1) - unidades);
        EXPECT_EQ(tomado + en_piso(*otro, false, 1), antes) << "kill after " << n;
        donde = tomado;
      } else {
        int guardados = 0;
        for (int s = 0; s < o.refugio.mascotas; ++s) guardados += o.refugio.slot[static_cast<std::size_t>(s)].tipo == 30;
        for (int i = 0; i < o.huevera.huevera_n; ++i) guardados += o.huevera.huevos[static_cast<std::size_t>(i)].mtipo == 30;
        EXPECT_EQ(guardados + en_piso(*otro, true, 30), antes) << "kill after " << n << " (" << que << ")";
        if (que == incubadora_ && guardados == 1) {
          EXPECT_EQ(o.ficha.rescates, 1) << "counted with the egg";
        }
        donde = guardados;
      }
      resultados.insert(donde);
    }
    EXPECT_EQ(resultados, (std::set<int>{0, 1})) << "both outcomes were met (" << que << ")";
  }
}

}  // namespace
