// Names longer than the pads write, or outside A-Z, come back from every file exactly as they were stored, and
// a second save writes them again unchanged.
#include <gtest/gtest.h>

#include <string>

#include "save/album_file.hpp"
#include "save/gamedata_file.hpp"
#include "save/incubator_file.hpp"
#include "save/keepers_file.hpp"
#include "save/pending_send.hpp"
#include "save/secure_hash.hpp"
#include "save_fixture.hpp"

namespace {

using namespace qm;

constexpr double kIDR = 123456;

// Ten letters; a first owner's name as the service hands it out; a name as the pads write it.
const std::string kNombres[] = {"ABCDEFGHIJ", "Jos\xc3\xa9 M\xc3\xbcller", "ZED"};

// A hatched creature fit to travel, named and owned as given.
FichaMascota criatura(const std::string& nombre, const std::string& idr) {
  FichaMascota m;
  m.nivel = 1;
  m.tipo = 4;
  m.maxHP = m.HP = 30;
  m.nv = 3;
  m.mas_nombre = nombre;
  m.mas_idr = idr;
  m.mas_idrn = 777;
  return m;
}

TEST(StoredNames, TheGameDataKeepsEveryNameAsStored) {
  for (const std::string& nombre : kNombres) {
    SCOPED_TRACE(nombre);
    test::Options o;
    o.salts_file = test::fixture("save/test_salts.json").string();
    auto t = test::start_game(o);
    Globals& g = t->globals();
    g.ficha.rescatador = nombre;
    g.refugio.mascotas = 2;
    g.refugio.slot[0] = criatura(nombre, "ROSA");
    g.refugio.slot[1] = criatura("KIRA", nombre);
    guardar_datos(t->game());
    const std::string primero = t->save().read(kDatosFile).value_or("");

    o.save_dir = t->save_dir();
    auto otra = test::start_game(o);
    Album al;
    ASSERT_EQ(cargar_datos(otra->game(), al), 1);
    const Globals& h = otra->globals();
    EXPECT_EQ(h.ficha.rescatador, nombre);
    EXPECT_EQ(h.refugio.slot[0].mas_nombre, nombre);
    EXPECT_EQ(h.refugio.slot[1].mas_idr, nombre);
    // Saved again, the names are the same bytes under the same keys.
    guardar_datos(otra->game());
    auto antes = qx_map_decode(primero), despues = qx_map_decode(otra->save().read(kDatosFile).value_or(""));
    ASSERT_TRUE(antes && despues);
    for (const char* k : {"rescuer_name", "morvel_name_0", "morvel_rescuername_1"}) {
      ASSERT_TRUE(antes->contains(k)) << k;
      EXPECT_EQ((*antes)[k], nombre) << k;
      EXPECT_EQ((*despues)[k], nombre) << k;
    }
  }
}

class StoredNamesInLists : public test::SaveTest {};

TEST_F(StoredNamesInLists, TheIncubatorKeepersAndPendingSendKeepEveryNameAsStored) {
  for (const std::string& nombre : kNombres) {
    SCOPED_TRACE(nombre);
    Huevera h;
    h.huevera_n = 1;
    h.huevos[0].mtipo = 3;
    h.huevos[0].mmas_idr = nombre;
    h.huevos[0].maz_el = "AGU";
    guardar_huevos(a, h, kIDR);
    const std::string huevos = file("user/incubator");
    Huevera hb;
    cargar_huevos(a, hb, kIDR);
    ASSERT_EQ(hb.huevera_n, 1);
    EXPECT_EQ(hb.huevos[0].mmas_idr, nombre);
    guardar_huevos(a, hb, kIDR);
    EXPECT_EQ(file("user/incubator"), huevos) << "a load and a save change nothing";

    ListaCrias l;
    l.crias = 1;
    l.cria[0].cnivel = 1;
    l.cria[0].ctipo = 4;
    l.cria[0].cmas_nombre = nombre;
    l.cria[0].cmas_idr = nombre;
    guardar_crias(a, l, kIDR);
    const std::string crias = file("user/keepers");
    Album album;
    construir_bbdd(album, estado);
    ListaCrias lb;
    cargar_crias(a, lb, album, kIDR);
    ASSERT_EQ(lb.crias, 1);
    EXPECT_EQ(lb.cria[0].cmas_nombre, nombre);
    EXPECT_EQ(lb.cria[0].cmas_idr, nombre);
    guardar_crias(a, lb, kIDR);
    EXPECT_EQ(file("user/keepers"), crias) << "a load and a save change nothing";

    const FichaMascota m = criatura(nombre, nombre);
    guardar_envio(a, m, kIDR);
    auto back = cargar_envio(a, kIDR);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, m);
    borrar_envio(save);
  }
}

}  // namespace
