// The creature figures, the side panel and the info panel: walking, hearts, icons, gauges and the panel's lines.
#include "shell/refuge_fixture.hpp"

#include "shell/info_panel.hpp"
#include "shell/stats_panel.hpp"

namespace {

using Figures = test::RefugeTest;

TEST_F(Figures, AWalkToTheRightStopsAfterNineteenSteps) {
  put(0, test::criatura(0, 1));
  enter();
  qm::Mascota& f = *figura(0);
  f.dir = 0;
  for (int i = 0; i < 19; ++i) f.on_timer(qm::Mascota::kTimerPasito);
  EXPECT_EQ(f.dx, 57);
  EXPECT_EQ(f.dir, 0);
  f.on_timer(qm::Mascota::kTimerPasito);
  EXPECT_EQ(f.dx, 57);
  EXPECT_EQ(f.dir, -1);
  EXPECT_EQ(f.dy, 0);
}

TEST_F(Figures, ASickCreatureStandsStillAtItsPlace) {
  put(0, test::criatura(0, 1));
  slot(0).salud = 49;
  enter();
  qm::Mascota& f = *figura(0);
  f.dir = 180;
  f.dx = -21;
  t->advance(1);
  EXPECT_EQ(f.dir, -1);
  EXPECT_EQ(f.dx, 0);
  EXPECT_EQ(f.sprite, f.sp_mal);
}

TEST_F(Figures, ADeadCreatureShowsTheTombAndAHeartLivesFortyFourFrames) {
  put(0, test::criatura(0, 1));
  put(1, test::criatura(1, 1));
  slot(1).muerto = 1;
  slot(1).salud = 0;
  enter();
  EXPECT_TRUE(figura(1)->es_tumba());
  EXPECT_FALSE(figura(0)->es_tumba());
  auto& h = t->engine().create<qm::Corazon>(0, std::round(t->engine().view_h() / 2.0) - 6);
  const auto id = h.id();
  t->advance(43);
  ASSERT_NE(t->engine().find(id), nullptr);
  EXPECT_EQ(h.y, std::round(t->engine().view_h() / 2.0) - 66);
  t->advance(1);
  EXPECT_EQ(t->engine().find(id), nullptr);
}

TEST(SidePanel, IconsFollowFullnessHealthAndTiredness) {
  struct Caso {
    double hambre, salud, cansancio;
    std::vector<std::string> iconos;
  };
  // Stage 1: the cap is 200.
  const Caso casos[] = {
      {191.1, 95, 10, {}},
      {191.0, 95, 10, {"icon_hungry"}},
      {69.9, 95, 10, {"icon_very_hungry"}},
      {200, 49, 10, {"icon_sick"}},
      {200, 24, 81, {"icon_very_sick", "icon_tired"}},
  };
  for (const Caso& c : casos) {
    qm::FichaMascota m = test::criatura(0, 1);
    m.hambre = c.hambre;
    m.salud = c.salud;
    m.cansancio = c.cansancio;
    const qm::ContenidoStats s = qm::contenido_stats(m);
    EXPECT_EQ(s.iconos, c.iconos) << c.hambre << " " << c.salud;
    EXPECT_TRUE(s.figuras);
  }
  qm::FichaMascota muerto = test::criatura(0, 1);
  muerto.muerto = 1;
  EXPECT_FALSE(qm::contenido_stats(muerto).figuras);
  EXPECT_TRUE(qm::contenido_stats(muerto).iconos.empty());
}

TEST(SidePanel, GaugesCoverWhatIsLostAndAnEggWithoutAStartingCountShowsFull) {
  qm::FichaMascota m = test::criatura(0, 1);
  m.maxHP = 40;
  m.HP = 40;
  EXPECT_EQ(qm::contenido_stats(m).cubierta, 0);
  m.HP = 10;
  EXPECT_EQ(qm::contenido_stats(m).cubierta, 40);  // floor(54 * 30 / 40)
  qm::FichaMascota h = test::huevo(0, 20);
  h.maxFrot = 40;
  EXPECT_TRUE(qm::contenido_stats(h).huevo);
  EXPECT_EQ(qm::contenido_stats(h).cubierta, 27);
  // An older save's egg: no starting count.
  h.maxFrot = 0;
  h.frot = 0;
  EXPECT_EQ(qm::contenido_stats(h).cubierta, 0);
  h.frot = 12;
  EXPECT_EQ(qm::contenido_stats(h).cubierta, 0);
}

TEST_F(Figures, ATapOnTheHungerIconSetsTheFeedingHint) {
  put(0, test::criatura(0, 1));
  slot(0).hambre = 100;
  enter();
  const double y = std::round(t->engine().view_h() / 2.0) - 100;
  t->tap(270, y + 10);
  t->advance(1);
  EXPECT_EQ(g().pantalla.parp_c, 1);
}

std::string ultima(const qm::ContenidoInfo& c) { return c.filas.back().etiqueta + "=" + c.filas.back().valor; }

TEST(InfoPanel, LinesForTheLivingTheDeadAndEggs) {
  qm::FichaMascota m = test::criatura(0, 1);
  m.nv = 12;
  m.expe = 40;
  auto vivo = qm::contenido_panel_info(m, "Sevita", "Earth", 1);
  ASSERT_EQ(vivo.filas.size(), 8u);
  EXPECT_EQ(vivo.filas[0].valor, "Sevita");
  EXPECT_EQ(vivo.filas[2].etiqueta, "RID");
  EXPECT_TRUE(vivo.filas[2].a_la_izquierda);  // "RESCUER" is longer than 6
  EXPECT_EQ(ultima(vivo), "EXP+=40");
  EXPECT_TRUE(vivo.linea.empty());
  m.nv = 100;
  EXPECT_EQ(ultima(qm::contenido_panel_info(m, "", "", 1)), "EXP+=-");

  m.nv = 12;
  m.muerto = 1;
  auto muerto = qm::contenido_panel_info(m, "Sevita", "Tierra", 0);
  EXPECT_EQ(muerto.filas.size(), 6u);
  EXPECT_EQ(muerto.linea, "Muri\u00f3 al nivel 12");
  EXPECT_EQ(qm::contenido_panel_info(m, "", "", 1).linea, "Dead at level 12");

  struct Caso {
    double frot;
    const char* linea;
  };
  for (Caso c : {Caso{29, "It's going to open!"}, Caso{30, "Little time is left..."}, Caso{4999, "It's cold."},
                 Caso{5000, "It's very cold."}}) {
    auto h = qm::contenido_panel_info(test::huevo(0, c.frot), "Sevita", "Earth", 1);
    EXPECT_EQ(h.linea, c.linea) << c.frot;
    ASSERT_EQ(h.filas.size(), 6u);
    EXPECT_EQ(h.filas[0].valor, "?????");
    EXPECT_EQ(h.filas[2].valor, "RESCUER");
  }
}

// The pixels that differ between the last frame and the one before it, as a box; empty when none do.
struct Caja {
  int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
  bool vacia() const { return x1 < 0; }
};
Caja diferencias(engine::Canvas& c, const std::vector<std::uint32_t>& antes) {
  Caja k;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x)
      if (c.pixel(x, y) != antes[static_cast<std::size_t>(y * c.width() + x)]) {
        k.x0 = std::min(k.x0, x), k.y0 = std::min(k.y0, y), k.x1 = std::max(k.x1, x), k.y1 = std::max(k.y1, y);
      }
  return k;
}
std::vector<std::uint32_t> pixeles(engine::Canvas& c) {
  std::vector<std::uint32_t> out;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) out.push_back(c.pixel(x, y));
  return out;
}

// A name far longer than the pads write (five million of the widest letter) and a long first owner: each is cut
// where it is drawn, the creature's to the figure's own width and the owner's to the info panel's edge, and the
// frames go on.
TEST_F(Figures, LongNamesAreCutToTheirPlaces) {
  put(0, test::criatura(0, 1, std::string(5'000'000, 'W')));
  slot(0).salud = 40;  // it stands still, so only the names change from frame to frame
  slot(0).mas_idr = std::string(2000, 'W');
  enter(4);
  engine::Canvas& c = t->engine().canvas();
  const auto largo = pixeles(c);
  slot(0).mas_nombre = " ";
  t->advance(2);
  const Caja nombre = diferencias(c, largo);
  ASSERT_FALSE(nombre.vacia()) << "the name was drawn";
  // The figure stands at 144; its name is centred there, 96 wide, a shadow's pixels beside it.
  EXPECT_GE(nombre.x0, 144 - 48 - 3);
  EXPECT_LE(nombre.x1, 144 + 48 + 3);
  EXPECT_LT(nombre.y1 - nombre.y0, 20) << "one line";

  // The info panel, fully out: the owner's name stops inside it.
  g().pantalla.desplazamiento = 72;
  t->advance(2);
  const auto con_dueno = pixeles(c);
  slot(0).mas_idr = "AB";
  t->advance(2);
  const Caja dueno = diferencias(c, con_dueno);
  ASSERT_FALSE(dueno.vacia()) << "the owner's name was drawn";
  EXPECT_GE(dueno.x0, 44);
  EXPECT_LE(dueno.x1, 44 + 136) << "the panel's right edge";
  EXPECT_LT(dueno.y1 - dueno.y0, 20) << "one line";
}

}  // namespace
