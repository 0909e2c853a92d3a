// The hub's rules without a screen: the adventure fitness test, the main page's enabling rules, the sizes of the
// mission and dragon lists, the keepers' fee and records, the incubator's move and the Morvelary's hint and bars.
#include <gtest/gtest.h>

#include "core/globals.hpp"
#include "creature/creature_record.hpp"
#include "hub/hub_rules.hpp"
#include "hub/incubator_move.hpp"
#include "hub/keepers.hpp"
#include "hub/morvelary.hpp"

namespace {

using namespace qm::hub;
using qm::FichaMascota;

// A creature that passes the fitness test with room to spare: hatched, health 90 and tiredness 10.
// Each test then changes just the figures its rule reads, so a failure points at that rule and not
// at the setup.
FichaMascota sana() {
  FichaMascota m;
  m.nivel = 1;
  m.salud = 90;
  m.cansancio = 10;
  m.mas_nombre = "ZEZO";
  return m;
}

// Both limits are strict. Health 31 with tiredness 79 passes, while health 30 or tiredness 80
// alone is enough to refuse. Level -1 marks an egg, so the hatched test has to accept level 0 as
// well as the positive levels.
TEST(HubRules, FitnessNeedsHealthAbove30TirednessBelow80HatchedAndAlive) {
  struct Caso {
    const char* why;
    double nivel, muerto, salud, cansancio;
    bool apto;
  };
  // The failing rows break one condition each and leave the others at healthy values, so dropping
  // any single check from the rule turns one row red.
  for (const Caso& c : {
           Caso{"healthy", 1, 0, 90, 10, true},
           Caso{"health 31, tiredness 79", 1, 0, 31, 79, true},
           Caso{"health exactly 30", 1, 0, 30, 10, false},
           Caso{"tiredness exactly 80", 1, 0, 90, 80, false},
           Caso{"an egg", -1, 0, 90, 10, false},
           Caso{"dead", 1, 1, 90, 10, false},
           Caso{"the obsolete stage 0 counts as hatched", 0, 0, 90, 10, true},
       }) {
    FichaMascota m = sana();
    m.nivel = c.nivel;
    m.muerto = c.muerto;
    m.salud = c.salud;
    m.cansancio = c.cansancio;
    EXPECT_EQ(apto_aventura(m), c.apto) << c.why;
  }
}

// The table pins which reason is reported as well as whether an entry is open. The rows for the
// entries that stay open use an egg's level, a dead creature, health 0, a single creature and no
// network all at once, so any condition added to them by mistake would show.
TEST(HubRules, EntriesEnableByTheActingCreatureTheRefugeAndTheNetwork) {
  struct Caso {
    const char* why;
    int entrada;
    double nivel, muerto, salud;
    int mascotas;
    bool red;
    Bloqueo esperado;
  };
  // clang-format off
  for (const Caso& c : {
           // Adventure and giving share the egg and death reasons but differ on sickness: health
           // 20 blocks an adventure with NoPuede, yet the same creature may be given away as long
           // as a second one stays behind.
           Caso{"adventure, fit",               kEntAventura,   1,  0, 90, 2, true,  Bloqueo::Ninguno},
           Caso{"adventure, an egg",            kEntAventura,  -1,  0, 90, 2, true,  Bloqueo::Huevo},
           Caso{"adventure, dead",              kEntAventura,   1,  1, 90, 2, true,  Bloqueo::Fallecido},
           Caso{"adventure, sick",              kEntAventura,   1,  0, 20, 2, true,  Bloqueo::NoPuede},
           Caso{"contest never",                kEntCompeticion, 1, 0, 90, 2, true,  Bloqueo::Pronto},
           Caso{"Morvelary always",             kEntMorvelary, -1,  1,  0, 1, false, Bloqueo::Ninguno},
           Caso{"incubator always",             kEntIncubadora, -1, 1,  0, 1, false, Bloqueo::Ninguno},
           Caso{"giving, two creatures",        kEntDarUSM,     1,  0, 20, 2, true,  Bloqueo::Ninguno},
           Caso{"giving, the only creature",    kEntDarUSM,     1,  0, 90, 1, true,  Bloqueo::Unico},
           Caso{"giving, an egg",               kEntDarUSM,    -1,  0, 90, 2, true,  Bloqueo::Huevo},
           Caso{"giving, dead",                 kEntDarUSM,     1,  1, 90, 2, true,  Bloqueo::Fallecido},
           Caso{"keepers always",               kEntCuidadores, -1, 1,  0, 1, false, Bloqueo::Ninguno},
           Caso{"transfer, online",             kEntTransfer,  -1,  1,  0, 1, true,  Bloqueo::Ninguno},
           Caso{"transfer, offline",            kEntTransfer,   1,  0, 90, 2, false, Bloqueo::Conexion},
           Caso{"codes always",                 kEntCodigos,   -1,  1,  0, 1, false, Bloqueo::Ninguno},
       }) {
    // clang-format on
    qm::Refugio r;
    // Fill the refuge with healthy creatures first and then overwrite slot 0, which is the acting
    // slot passed below. The other slots stay fit, so the answer can come only from the acting
    // creature, the count and the network.
    for (int i = 0; i < c.mascotas; ++i) r.slot[static_cast<std::size_t>(i)] = sana();
    r.mascotas = c.mascotas;
    r.slot[0].nivel = c.nivel;
    r.slot[0].muerto = c.muerto;
    r.slot[0].salud = c.salud;
    EXPECT_EQ(bloqueo_entrada(c.entrada, r, 0, c.red), c.esperado) << c.why;
  }
}

// The index has to be checked against the refuge before the slot is read. With two creatures the
// valid slots are 0 and 1, so 2 is the first one past the end and -1 cannot be an index. Adventure
// then answers NoPuede and giving answers Unico, even though two creatures are present.
TEST(HubRules, AnActingSlotOutsideTheRefugeEnablesNeitherAdventureNorGiving) {
  qm::Refugio r;
  r.slot[0] = r.slot[1] = sana();
  r.mascotas = 2;
  for (int avista : {-1, 2, 40}) {
    EXPECT_EQ(bloqueo_entrada(kEntAventura, r, avista, true), Bloqueo::NoPuede) << avista;
    EXPECT_EQ(bloqueo_entrada(kEntDarUSM, r, avista, true), Bloqueo::Unico) << avista;
  }
}

// The mission list shows the completed missions plus the next one, up to 10. The dragon list shows
// the completed count less 10, held between 0 and 9. Pages hold four entries, rounded up, and an
// empty dragon list still has one page.
TEST(HubRules, MissionAndDragonListsGrowWithTheMissionsCompleted) {
  struct Caso {
    double misiones_c;
    int misiones, paginas, dragones, paginas_d;
  };
  // The rows sit on the steps. 3 completed lists 4 missions on one page and 4 completed lists 5 on
  // two. 14 completed lists 4 dragons on one page and 15 lists 5 on two. 19 and 20 both give 9
  // dragons, which shows the upper limit.
  for (const Caso& c : {Caso{0, 1, 1, 0, 1}, Caso{3, 4, 1, 0, 1}, Caso{4, 5, 2, 0, 1}, Caso{8, 9, 3, 0, 1},
                        Caso{9, 10, 3, 0, 1}, Caso{11, 10, 3, 1, 1}, Caso{14, 10, 3, 4, 1}, Caso{15, 10, 3, 5, 2},
                        Caso{19, 10, 3, 9, 3}, Caso{20, 10, 3, 9, 3}}) {
    EXPECT_EQ(misiones_listadas(c.misiones_c), c.misiones) << c.misiones_c;
    EXPECT_EQ(paginas_misiones(c.misiones_c, 20), c.paginas) << c.misiones_c;
    EXPECT_EQ(dragones_listados(c.misiones_c), c.dragones) << c.misiones_c;
    EXPECT_EQ(paginas_dragones(c.misiones_c, 20), c.paginas_d) << c.misiones_c;
  }
}

// ---- Keepers

TEST(KeepersRules, TheFeeGrowsWithTheMinutesKeptEitherWayUpToItsCap) {
  // Any large starting minute will do, since the fee depends on the distance between the two
  // times. It is large enough for the row with -60 to stay a positive time.
  const double t0 = 60'000'000;
  struct Caso {
    double minutos, coste;
  };
  // The fee is 5000 plus 10 coins for every 3 minutes: 60 minutes add 200 and 1440 add 4800. 13500
  // minutes add 45000 and land exactly on the cap of 50000. A clock set back by 60 minutes costs
  // the same 5200 as one moved forward, so the fee cannot drop below its base.
  for (const Caso& c : {Caso{0, 5000}, Caso{60, 5200}, Caso{1440, 9800}, Caso{13500, 50000}, Caso{100000, 50000},
                        Caso{-60, 5200}}) {
    EXPECT_EQ(coste_cria(t0, t0 + c.minutos), c.coste) << c.minutos;
  }
}

// Boarding asks less of the creature than an adventure does: health 5 is accepted and only health
// 0 is refused. Room is reported separately, as Lleno, when 70 are already boarded.
TEST(KeepersRules, BoardingNeedsASecondCreatureAliveHatchedWithHealthAndRoom) {
  struct Caso {
    const char* why;
    int mascotas;
    double nivel, muerto, salud;
    int crias;
    Custodia esperado;
  };
  // The last three figures before the expected answer are death, health and the number already
  // boarded; the first two are the creatures in the refuge and the level.
  for (const Caso& c : {
           Caso{"two creatures", 2, 1, 0, 5, 0, Custodia::Posible},
           Caso{"the last one", 1, 1, 0, 90, 0, Custodia::NoPuedes},
           Caso{"an egg", 2, -1, 0, 90, 0, Custodia::NoPuedes},
           Caso{"dead", 2, 1, 1, 90, 0, Custodia::NoPuedes},
           Caso{"health 0", 2, 1, 0, 0, 0, Custodia::NoPuedes},
           Caso{"seventy boarded", 2, 1, 0, 90, 70, Custodia::Lleno},
       }) {
    qm::Refugio r;
    // Both slots are filled even when the count says 1, so the row for the last creature shows
    // that the rule goes by mascotas and not by what the slots hold.
    r.slot[0] = r.slot[1] = sana();
    r.mascotas = c.mascotas;
    r.slot[0].nivel = c.nivel;
    r.slot[0].muerto = c.muerto;
    r.slot[0].salud = c.salud;
    EXPECT_EQ(puede_custodiar(r, 0, c.crias), c.esperado) << c.why;
  }
}

// The coins are checked before the room. With 4999 coins against a fee of 5000 and a full refuge
// the answer is still Monedero, and the full refuge is reported only once the fee can be paid.
// Coins equal to the fee are enough.
TEST(KeepersRules, PickupNeedsTheFeeFirstThenAFreeSlot) {
  qm::Refugio r;
  r.mascotas = 3;
  r.maxMascotas = 4;
  EXPECT_EQ(puede_recoger(5000, 5000, r), Recogida::Posible);
  EXPECT_EQ(puede_recoger(4999, 5000, r), Recogida::Monedero);
  r.mascotas = 4;
  EXPECT_EQ(puede_recoger(4999, 5000, r), Recogida::Monedero);
  EXPECT_EQ(puede_recoger(9999, 5000, r), Recogida::RefugioLleno);
}

TEST(KeepersRules, ABoardedCreatureComesBackRestedWithItsOwnFiguresAndItsStarKeepsItsHappiness) {
  // The figures that must survive have distinct values, so two fields swapped on the way in or out
  // would be noticed. The care figures start away from the values that boarding sets, so a reset
  // that did not happen would also fail.
  FichaMascota m = sana();
  m.felicidad = 88;
  m.hambre = 15;
  m.cansancio = 95;
  m.salud = 12;
  m.nivel = 2;
  m.maxHP = 120;
  m.HP = 3;
  m.nv = 33;
  m.expe = 77;
  m.ataque = 50;
  m.defensa = 51;
  m.velocidad = 52;
  m.pastis = 7;
  m.hora_evo = 111;
  m.hora_conseguido = 222;
  m.comida_hora = 333;
  m.mas_idr = "FIRST";
  m.mas_idrn = 4242;
  m.maxFrot = 40;

  // The resting values are written when the creature is boarded, not when it is picked up:
  // happiness 20, hunger 300, tiredness 10, health 75 and HP raised from 3 to its maximum of 120.
  // The second argument is kept as ctime, from which the fee is later counted.
  const qm::FichaCria c = custodiar(m, 1000);
  EXPECT_EQ(c.cfelicidad, 20);
  EXPECT_EQ(c.chambre, 300);
  EXPECT_EQ(c.ccansancio, 10);
  EXPECT_EQ(c.csalud, 75);
  EXPECT_EQ(c.cHP, 120);
  EXPECT_EQ(c.ctime, 1000);
  const FichaMascota back = recoger(c);
  EXPECT_EQ(back.felicidad, 20);
  EXPECT_EQ(back.HP, 120);
  // The rub total is not carried through boarding: 40 goes in and 0 comes back.
  EXPECT_EQ(back.maxFrot, 0);
  // The first element names the tuple type and the braced ones after it are built as the same
  // type. The label is printed on failure, because the loop would otherwise hide which figure was
  // lost.
  for (auto [campo, a, b] : {std::tuple{"nv", back.nv, m.nv}, {"expe", back.expe, m.expe},
                             {"ataque", back.ataque, m.ataque}, {"defensa", back.defensa, m.defensa},
                             {"velocidad", back.velocidad, m.velocidad}, {"pastis", back.pastis, m.pastis},
                             {"hora_evo", back.hora_evo, m.hora_evo}, {"hora_conseguido", back.hora_conseguido,
                             m.hora_conseguido}, {"mas_idrn", back.mas_idrn, m.mas_idrn}, {"nivel", back.nivel, m.nivel}})
    EXPECT_EQ(a, b) << campo;
  EXPECT_EQ(back.mas_nombre, "ZEZO");
  EXPECT_EQ(back.mas_idr, "FIRST");

  // The same creature is boarded again with the star set, so the star alone explains why happiness
  // stays at 88 instead of dropping to 20.
  m.mas_star = 1;
  const qm::FichaCria estrella = custodiar(m, 1000);
  EXPECT_EQ(estrella.cfelicidad, 88);
  EXPECT_EQ(recoger(estrella).mas_star, 1);
}

// cnv serves as a tag for each entry. Taking out index 1 of 0, 1, 2, 3 leaves 0, 2, 3, so the
// order is kept. An index past the count leaves the list as it was.
TEST(KeepersRules, RemovingABoardedCreatureMovesTheLaterOnesDown) {
  qm::ListaCrias l;
  for (int i = 0; i < 4; ++i) l.cria[static_cast<std::size_t>(i)].cnv = i;
  l.crias = 4;
  quitar_cria(l, 1);
  EXPECT_EQ(l.crias, 3);
  EXPECT_EQ(l.cria[0].cnv, 0);
  EXPECT_EQ(l.cria[1].cnv, 2);
  EXPECT_EQ(l.cria[2].cnv, 3);
  quitar_cria(l, 9);
  EXPECT_EQ(l.crias, 3);
}

// ---- Incubator

qm::FichaHuevo huevo(int n) {
  // The number n goes into the type, happiness, HP, rubs, time and floor, so a test can tell which
  // egg it received: egg 2 has type 2, 27 rubs, 42 HP and time 5002.
  qm::FichaHuevo h;
  h.mtipo = n;
  h.mfelicidad = 30 + n;
  h.mhambre = 60;
  h.msalud = 100;
  h.mmaxHP = h.mHP = 40 + n;
  h.mexpe = 10;
  h.mataque = h.mdefensa = h.mvelocidad = 9;
  h.mfrot = 25 + n;
  h.mhora_conseguido = 5000 + n;
  h.mmas_idr = "FINDER";
  h.mmas_idrn = 777;
  h.maz_el = "FUE";
  h.maz_piso = n;
  return h;
}

// The list runs from the newest egg to the oldest while the slots run the other way, so the slot
// is the count less one less the index: 4 - 1 - 1 = 2. The egg leaves its slot only after it has a
// place in the refuge, and the later eggs close the gap.
TEST(IncubatorMove, TheSelectedEggBecomesAnUnhatchedRefugeEggAndTheOthersKeepTheirOrder) {
  qm::Globals g;
  g.refugio.slot[0] = sana();
  g.refugio.mascotas = 1;
  g.refugio.maxMascotas = 3;
  for (int i = 0; i < 4; ++i) g.huevera.huevos[static_cast<std::size_t>(i)] = huevo(i);
  g.huevera.huevera_n = 4;
  // List index 1 is the second newest: slot 2.
  ASSERT_TRUE(mover_huevo(g, 1, 123456));
  const FichaMascota& m = g.refugio.slot[1];
  EXPECT_EQ(g.refugio.mascotas, 2);
  // The moved egg becomes the acting creature, in the first free slot of the refuge.
  EXPECT_EQ(g.pantalla.avista, 1);
  EXPECT_EQ(m.tipo, 2);
  EXPECT_EQ(m.nivel, -1);
  EXPECT_EQ(m.frot, 27);
  EXPECT_EQ(m.maxFrot, 27);
  // The two times differ on purpose: hora_evo starts at the moment of the move, while
  // hora_conseguido keeps the time the egg was found.
  EXPECT_EQ(m.hora_evo, 123456);
  EXPECT_EQ(m.hora_conseguido, 5002);
  EXPECT_EQ(m.mas_idr, "FINDER");
  EXPECT_EQ(m.nv, 1);
  EXPECT_EQ(m.mas_nombre, " ");
  EXPECT_EQ(m.comida, -1);
  EXPECT_EQ(m.pastis, 0);
  EXPECT_EQ(m.mas_star, 0);
  EXPECT_EQ(m.HP, 42);
  EXPECT_EQ(g.huevera.huevera_n, 3);
  EXPECT_EQ(g.huevera.huevos[0].mtipo, 0);
  EXPECT_EQ(g.huevera.huevos[1].mtipo, 1);
  EXPECT_EQ(g.huevera.huevos[2].mtipo, 3);
}

// A refused move returns false and leaves both counts alone. The three calls meet one obstacle
// each: no room, an index past the last egg, and no eggs.
TEST(IncubatorMove, NothingMovesIntoAFullRefugeOrFromAnEmptyIncubator) {
  qm::Globals g;
  g.refugio.slot[0] = sana();
  g.refugio.mascotas = 1;
  g.refugio.maxMascotas = 1;
  g.huevera.huevos[0] = huevo(0);
  g.huevera.huevera_n = 1;
  EXPECT_FALSE(mover_huevo(g, 0, 1));
  EXPECT_EQ(g.huevera.huevera_n, 1);
  // Room is made here so that the next two refusals can come only from the incubator's side.
  g.refugio.maxMascotas = 3;
  EXPECT_FALSE(mover_huevo(g, 1, 1));
  g.huevera.huevera_n = 0;
  EXPECT_FALSE(mover_huevo(g, 0, 1));
  EXPECT_EQ(g.refugio.mascotas, 1);
}

// A mission egg ignores its floor, so the 7 does not appear in the text. A dungeon egg prints the
// floor as a whole number although it is stored as a double, and qlang picks Spanish for 0 and
// English for 1.
TEST(IncubatorMove, TheOriginLineTellsTheMissionOrTheDungeonAndFloor) {
  struct Caso {
    const char* el;
    double piso;
    int qlang;
    const char* texto;
  };
  for (const Caso& c : {
           Caso{"MIS", 7, 0, "Hallado en una misión."},
           Caso{"MIS", 7, 1, "Found in a mission."},
           Caso{"OSC", 12, 0, "Hallado en el piso 12 de Mazmorra de Oscuridad."},
           Caso{"VIE", 3, 1, "Found in Air Dungeon, floor: 3."},
           Caso{"ALM", 4, 1, "Found in Enigma Dungeon, floor: 4."},
           Caso{"", 0, 0, "Hallado en el piso 0 de Mazmorra de Enigma."},
       }) {
    qm::FichaHuevo h;
    h.maz_el = c.el;
    h.maz_piso = c.piso;
    EXPECT_EQ(origen_huevo(h, c.qlang), c.texto);
  }
}

// ---- Morvelary

TEST(MorvelaryRules, AnUnseenKindIsHintedByASeenNeighbourOutsideTheExceptions) {
  std::array<double, qm::monstruos> visto{};
  auto ver = [&](std::initializer_list<int> ks) {
    // Clear the earlier marks first, so each group of checks sees just the kinds it lists.
    visto.fill(0);
    for (int k : ks) visto[static_cast<std::size_t>(k)] = 1;
  };
  // A seen kind hints the one on either side of it and no further: 29 reaches 28 and 30 but not
  // 31.
  ver({29});
  EXPECT_TRUE(pista_elemento(30, visto, 0));
  EXPECT_TRUE(pista_elemento(28, visto, 0));
  EXPECT_FALSE(pista_elemento(31, visto, 0));
  // Both neighbours of 35 are seen here, the strongest case for a hint, and it is still refused.
  ver({34, 36});
  EXPECT_FALSE(pista_elemento(35, visto, 1)) << "never hinted";
  ver({35});
  EXPECT_FALSE(pista_elemento(36, visto, 0)) << "zone 0 does not offer kind 36";
  EXPECT_TRUE(pista_elemento(36, visto, 1));
  EXPECT_TRUE(pista_elemento(36, visto, 2));
  // The lowest kind has no lower neighbour, so the rule must not look up index -1.
  ver({1});
  EXPECT_TRUE(pista_elemento(0, visto, 0)) << "kind 0 has only kind 1 beside it";
}

// The figure is divided by ten and rounded to the nearest bar, not cut off: 56 gives 6 and 54
// gives 5. That is also how 99 fills all ten bars.
TEST(MorvelaryRules, ABarStandsForTenOfABaseFigure) {
  EXPECT_EQ(barras(56), 6);
  EXPECT_EQ(barras(54), 5);
  EXPECT_EQ(barras(0), 0);
  EXPECT_EQ(barras(99), 10);
}

}  // namespace
