// Sealed files whose every number is outlandish (1e12, -1e12, a "nan" text), as an import may bring them: the game
// starts on them and every screen that shows their values opens and draws. The sanitizer build checks that no such
// value is converted out of range on the way.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <typeinfo>

#include "data/room_names.hpp"
#include "engine/engine.hpp"
#include "hub/hub_panel.hpp"
#include "hub/hub_rules.hpp"
#include "save/gamedata_file.hpp"
#include "save/hashed_names.hpp"
#include "save/incubator_file.hpp"
#include "save/keepers_file.hpp"
#include "save/secure_hash.hpp"
#include "shell/bottom_bar.hpp"
#include "shell/naming_pads.hpp"
#include "shell/refuge_fixture.hpp"
#include "shell/signals.hpp"
#include "shell/startup_fixture.hpp"
#include "shell/templates.hpp"
#include "shell/ui.hpp"

namespace {

using nlohmann::json;

/// Every number of a map-form file becomes `v` and every text empty, then the file is sealed again. With one value
/// throughout, the hash input is v's text once per number the reader takes, whatever its order: the count that
/// the game's own reader (`acepta`) takes is the seal.
std::string rellenar(const std::string& text, const json& v, const std::string& salt,
                     const std::function<bool(const std::string&)>& acepta) {
  json map = qm::qx_map_decode(text).value();
  for (auto& [k, x] : map.items()) {
    if (k == "secure_hash") continue;
    if (x.is_number()) x = v;
    else if (x.is_string()) x = "";
  }
  const std::string unidad = qm::qx_texto(v);
  std::string code;
  for (std::size_t n = 0; n <= map.size(); ++n, code += unidad) {
    map["secure_hash"] = qm::qx_hash(code, salt);
    const std::string out = qm::qx_map_encode(map);
    if (acepta(out)) return out;
  }
  ADD_FAILURE() << "no seal the reader takes";
  return text;
}

struct Caso {
  const char* nombre;
  json valor;
};
void PrintTo(const Caso& c, std::ostream* os) { *os << c.nombre; }

class OutlandishNumbers : public ::testing::TestWithParam<Caso> {
 protected:
  test::TempDir dir;

  /// A refuge with creatures and an egg, eggs in the incubator and young with the keepers, saved by the game.
  void guardar_partida() {
    auto t = test::start_game({.room = qm::first_room(), .save_dir = dir.path() / "save"});
    test::partida_nueva(*t, "ANA");
    ASSERT_TRUE(t->engine().room_is(qm::sala::kRefugio));
    auto& g = t->globals();
    for (int i = 1; i < 4; ++i) g.refugio.slot[static_cast<std::size_t>(i)] = test::criatura(i * 9, 2, "ZEZO");
    g.refugio.slot[4] = test::huevo(30, 12);
    g.refugio.mascotas = 5;
    g.refugio.maxMascotas = 6;
    for (int i = 0; i < 3; ++i) {
      qm::FichaHuevo& h = g.huevera.huevos[static_cast<std::size_t>(i)];
      h.mtipo = 5 + i;
      h.mhambre = 60;
      h.msalud = 100;
      h.mmaxHP = h.mHP = 30;
      h.mfrot = 20;
      h.maz_el = "AGU";
    }
    g.huevera.huevera_n = 3;
    qm::ListaCrias crias;
    for (int i = 0; i < 2; ++i) {
      qm::FichaCria& c = crias.cria[static_cast<std::size_t>(i)];
      c.ctipo = 20 + i;
      c.cnivel = 2;
      c.cmas_nombre = "CRIA";
      c.ctime = qm::ahora_minutos(t->clock());
    }
    crias.crias = 2;
    qm::Archivos a = qm::archivos(t->game());
    qm::guardar_huevos(a, g.huevera, g.ficha.IDR);
    qm::guardar_crias(a, crias, g.ficha.IDR);
    g.control.file_av = 1;
    qm::guardar_datos(t->game());
  }

  /// The game data (both copies), the incubator and the keepers rewritten with the case's value.
  void rellenar_archivos() {
    auto t = test::start_game({.save_dir = dir.path() / "save"});
    qm::Game& game = t->game();
    auto& save = t->save();
    const json v = GetParam().valor;
    double IDR = 0;
    for (const char* f : {qm::kDatosFile, qm::kDatosBkFile}) {
      std::string datos = rellenar(save.read(f).value(), v, game.settings.get("salt.gamedata"), [&](const auto& s) {
        auto r = qm::comprobar_datos(game, s);
        if (r) IDR = *r;
        return r.has_value();
      });
      ASSERT_TRUE(save.write(f, datos));
    }
    qm::Archivos a = qm::archivos(game);
    for (const char* f : {"user/incubator", "user/incubator_bk"})
      ASSERT_TRUE(save.write(f, rellenar(save.read(f).value(), v, game.settings.get("salt.incubator"),
                                         [&](const auto& s) { return qm::leer_huevos(a, s, IDR).has_value(); })));
    for (const char* f : {"user/keepers", "user/keepers_bk"})
      ASSERT_TRUE(save.write(f, rellenar(save.read(f).value(), v, game.settings.get("salt.keepers"),
                                         [&](const auto& s) { return qm::leer_crias(a, s, IDR).has_value(); })));
  }
};

TEST_P(OutlandishNumbers, EveryScreenOpensOnThem) {
  guardar_partida();
  rellenar_archivos();
  auto t = test::start_game({.room = qm::first_room(), .save_dir = dir.path() / "save"});
  // Whatever the start-up shows on the way (notices, the freeze screen), it is drawn and passed.
  for (int n = 0; n < 20 && !t->engine().room_is(qm::sala::kRefugio); ++n) {
    test::hasta_sala(*t, qm::sala::kRefugio, 100);
    test::boton_derecho(*t);
  }
  t->advance(300);
  ASSERT_TRUE(t->engine().room_is(qm::sala::kRefugio)) << t->engine().room();
  // The files were taken as they are (a "nan" text reads as 0). A count at or below 0 leaves no creature, and the
  // refuge starts again from a new egg.
  const double esperado = GetParam().valor.is_number() ? GetParam().valor.get<double>() : 0;
  EXPECT_EQ(t->globals().ficha.battle_victories, esperado);
  if (esperado > 0) {
    EXPECT_EQ(t->globals().refugio.slot[1].tipo, esperado);
  }
  int fotos = 0;
  auto foto = [&] {
    if (const char* d = std::getenv("QM_OUTLANDISH_SHOTS"))
      t->screenshot(std::string(d) + "/" + GetParam().nombre + "_" + std::to_string(fotos++) + ".png");
  };
  const double bar_y = t->engine().view_h() - qm::BotonBarra::kAlto + 20;
  const double hv = qm::anchor_hv(t->engine().view_h()), hv2 = qm::anchor_hv2(t->engine().view_h());
  // Closes what is open: a notice by its right button, a panel or a letter pad by the back key; never the refuge
  // itself (its back key asks to quit).
  auto cerrar = [&] {
    for (int i = 0; i < 40; ++i) {
      auto* aviso = t->find<qm::PlantillaAviso>();
      if (aviso && !t->find<qm::PadLetras>()) {
        t->tap(190, aviso->hv + 20);
        t->advance(8);
      } else if (aviso || t->find<qm::PlantillaPanel>()) {
        // The back key, or the page's left button where a page has no back, or its right one on a warning read
        // to the end.
        if (i % 3 == 0) t->key(engine::Key::Back);
        else if (i % 3 == 1) t->tap(95, hv - 32);
        else t->tap(195, hv + 28);
        t->advance(15);
      } else {
        return;
      }
    }
    auto* abierta = t->find<qm::Plantilla>();
    ADD_FAILURE() << "a screen that does not close: " << (abierta ? typeid(*abierta).name() : "?");
  };
  cerrar();
  for (int b = 0; b < 4; ++b) {
    cerrar();
    t->tap(qm::x_boton_refugio(b) + 24, bar_y);
    t->advance(30);
    foto();
    cerrar();
  }
  // Each hub entry, and the creature under view on the refuge.
  for (int e = 0; e < qm::hub::kEntradas; ++e) {
    cerrar();
    t->tap(qm::x_boton_refugio(1) + 24, bar_y);
    t->advance(30);
    if (e >= 4) {
      t->tap(272, hv2 - 33);
      t->advance(4);
    }
    t->tap(72 + 48.0 * (e % 4), hv + 24);
    t->advance(4);
    t->tap(195, hv - 32);
    t->advance(30);
    foto();
    cerrar();
  }
  t->tap(240, 20);  // the header's clock: the inbox
  t->advance(30);
  foto();
  cerrar();
  t->tap(144, t->engine().view_h() / 2);
  t->advance(60);
  foto();
}

INSTANTIATE_TEST_SUITE_P(Values, OutlandishNumbers,
                         ::testing::Values(Caso{"huge", 1e12}, Caso{"hugely_negative", -1e12}, Caso{"nan", "nan"}),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
