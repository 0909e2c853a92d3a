// One press acts once: the refuge's notices, its pads, its own touches and the first run's buttons, pressed
// twice in one frame (a tap with a secondary press, and two taps), act once.
#include <algorithm>
#include <functional>
#include <string>

#include "creature/care.hpp"
#include "online/data_transfer.hpp"
#include "save/album_file.hpp"
#include "save/gamedata_file.hpp"
#include "save/secure_hash.hpp"
#include "shell/bar_fixture.hpp"
#include "shell/naming_pads.hpp"
#include "shell/refuge_notices.hpp"
#include "shell/resizer.hpp"
#include "shell/sound.hpp"
#include "shell/startup_fixture.hpp"
#include "shell/startup_screens.hpp"
#include "start_loader.hpp"
#include "support/presses.hpp"
#include "support/scene.hpp"

namespace {

using test::Punto;

// Counts the log entries that read exactly "play <number>", so it covers every start of that sound
// since the log was last cleared. The tests clear the log just before the double press, which
// makes a result of 1 mean one start.
int veces(test::TestGame& t, int sonido) {
  const auto& log = t.game().audio().log();
  return static_cast<int>(std::count(log.begin(), log.end(), "play " + std::to_string(sonido)));
}

// ---- The refuge

struct OnePressRefuge : test::BarTest {
  /// The game data on disk, read back into a fresh game.
  qm::Globals& guardado() {
    // Starts a second game on the same save folder and loads it, so a check on the result proves
    // the value reached the disk and not just memory. The returned reference lives until the next
    // call, which replaces that game.
    otro_ = test::start_game({.save_dir = t->save_dir()});
    qm::Album al;
    qm::construir_bbdd(al, otro_->globals().guardado);
    qm::cargar_datos(otro_->game(), al);
    return otro_->globals();
  }
  // Owns the second game, so the globals handed out by guardado() stay alive after it returns.
  std::unique_ptr<test::TestGame> otro_;
  // A notice must already be open, because the result of find is dereferenced unchecked.
  double hv_aviso() { return t->find<qm::PlantillaAviso>()->hv; }
  /// The hatching pad of an unnamed creature, "AB" typed.
  void pad_con_ab() {
    // A level 1 creature named " " counts as unnamed, and its pad opens two seconds after the
    // entry; the extra frame lets it appear.
    put(0, test::criatura(4, 1, " "));
    enter(1);
    t->advance(2 * t->engine().room_speed() + 1);
    for (int col : {0, 1}) {
      // Keys sit 48 px apart, so columns 0 and 1 are tapped at x 72 and 120. Each tap gets a frame
      // of its own, or the two letters would themselves be a double press.
      t->tap(72 + 48.0 * col, t->find<qm::PadLetras>()->hv + 24);
      t->advance(1);
    }
  }
};

// One row of the table: preparar brings a fresh refuge to the moment before the press and returns
// the point to hit, despues is the number of frames to run afterwards, and comprobar checks the
// outcome.
struct CasoRefugio {
  const char* nombre;
  std::function<Punto(OnePressRefuge&)> preparar;
  int despues;
  std::function<void(OnePressRefuge&)> comprobar;
};

const CasoRefugio kRefugio[] = {
    {"the insurance notice's OK",
     [](OnePressRefuge& f) {
       // The slot and the flag are filled before the entry, since it is the entry that queues the
       // notice.
       f.put(0, test::criatura(0, 1));
       f.g().ficha.aviso_seguro = 1;
       f.enter(3);
       EXPECT_NE(f.t->find<qm::AvisoSeguro>(), nullptr);
       return Punto{195, f.hv_aviso() + 28};
     },
     2,
     [](OnePressRefuge& f) {
       EXPECT_EQ(f.t->find<qm::AvisoSeguro>(), nullptr);
       // Read back from disk: clearing the flag in memory alone would bring the notice back at the
       // next start.
       EXPECT_EQ(f.guardado().ficha.aviso_seguro, 0);
       EXPECT_EQ(veces(*f.t, qm::sfx::kOpen), 1);
     }},
    {"the all-dead notice's OK",
     [](OnePressRefuge& f) {
       for (int i = 0; i < 3; ++i) {
         f.put(i, test::criatura(i, 1));
         // A dead creature is described by two fields, so both the mark and the zero health are
         // set.
         f.slot(i).muerto = 1;
         f.slot(i).salud = 0;
       }
       f.enter(2);
       // The all-dead notice waits three seconds after the entry; two more frames let it open.
       f.t->advance(3 * f.t->engine().room_speed() + 2);
       EXPECT_NE(f.t->find<qm::AvisoTosM>(), nullptr);
       return Punto{195, f.hv_aviso() + 28};
     },
     3,
     [](OnePressRefuge& f) {
       EXPECT_EQ(f.g().refugio.mascotas, 1);
       // Level -1 is an egg: the three dead creatures have given way to a single new one.
       EXPECT_EQ(f.slot(0).nivel, -1);
       EXPECT_EQ(f.guardado().refugio.mascotas, 1);
       EXPECT_EQ(veces(*f.t, qm::sfx::kOpen), 1);
       EXPECT_EQ(f.p().ok, 1) << "the refuge started again opens its gate";
     }},
    {"the quit question's Yes",
     [](OnePressRefuge& f) {
       f.put(0, test::criatura(0, 1));
       f.enter();
       f.t->key(engine::Key::Back);
       f.t->advance(2);
       EXPECT_NE(f.t->find<qm::AvisoCerrar>(), nullptr);
       return Punto{195, f.hv_aviso() + 28};
     },
     1,
     [](OnePressRefuge& f) {
       // Checked after one frame only, while the question still exists, because the game ends a
       // few frames after a Yes.
       EXPECT_EQ(veces(*f.t, qm::sfx::kOpen), 1);
       EXPECT_NE(f.t->find<qm::AvisoCerrar>(), nullptr) << "under the fading cover";
     }},
    {"the damaged-save notice's OK",
     [](OnePressRefuge& f) {
       f.put(0, test::criatura(0, 1));
       f.g().control.aviso_datos_danados = 1;
       f.enter(3);
       EXPECT_NE(f.t->find<qm::AvisoDatosDanados>(), nullptr);
       return Punto{195, f.hv_aviso() + 28};
     },
     2,
     [](OnePressRefuge& f) {
       EXPECT_EQ(f.t->find<qm::AvisoDatosDanados>(), nullptr);
       EXPECT_EQ(veces(*f.t, qm::sfx::kOpen), 1);
       // Closing the notice shows the creature in slot 0 again; while a notice is open the viewed
       // slot is -1.
       EXPECT_EQ(f.p().vista, 0);
     }},
    {"the hatching pad's OK",
     [](OnePressRefuge& f) {
       f.pad_con_ab();
       // The pad's OK lies above its keys: 30 px up from the pad's reference height, where the
       // letters are 24 px down from it.
       return Punto{195, f.t->find<qm::PadLetras>()->hv - 30};
     },
     3,
     [](OnePressRefuge& f) {
       EXPECT_EQ(f.t->find<qm::PadLetras>(), nullptr);
       EXPECT_EQ(f.slot(0).mas_nombre, "AB");
       EXPECT_EQ(f.guardado().refugio.slot[0].mas_nombre, "AB");
       EXPECT_EQ(veces(*f.t, qm::sfx::kOpen), 1);
     }},
    {"the rename pad's OK",
     [](OnePressRefuge& f) {
       f.put(0, test::criatura(4, 1, "ZED"));
       f.enter();
       // The pad is created directly, so the state that a covered refuge has is set by hand first:
       // slot 0 remembered in avista, nothing viewed, and importante raised.
       f.p().avista = 0;
       f.p().vista = -1;
       f.p().importante = 1;
       f.t->engine().create<qm::CambiarNombre>(0, 0);
       f.t->advance(2);
       return Punto{195, f.t->find<qm::PadLetras>()->hv - 30};
     },
     3,
     [](OnePressRefuge& f) {
       EXPECT_EQ(f.t->find<qm::PadLetras>(), nullptr);
       // No key was tapped, so OK must write the old name back unchanged.
       EXPECT_EQ(f.guardado().refugio.slot[0].mas_nombre, "ZED");
       EXPECT_EQ(veces(*f.t, qm::sfx::kOpen), 1);
     }},
    {"the carousel's arrow",
     [](OnePressRefuge& f) {
       for (int i = 0; i < 3; ++i) f.put(i, test::criatura(i, 1));
       // The view starts at slot 0 of three, so one step gives 1 and a second step that counted
       // would move it on.
       f.p().vista = 0;
       f.enter();
       return Punto{270, f.hv() - 30};
     },
     20,
     [](OnePressRefuge& f) {
       EXPECT_EQ(f.p().vista, 1);
       EXPECT_EQ(veces(*f.t, qm::sfx::kPage), 1);
     }},
    {"a tap on the creature",
     [](OnePressRefuge& f) {
       f.put(0, test::criatura(0, 1));
       f.enter();
       return Punto{144, f.hv() - 120};
     },
     20,
     [](OnePressRefuge& f) {
       // The panel slides out in three steps of 24 px, 72 in all. A second tap that acted would
       // slide it back towards 0, and 20 frames are enough for that to show.
       EXPECT_EQ(f.g().pantalla.desplazamiento, 72) << "the info panel out, not back";
       EXPECT_EQ(veces(*f.t, qm::sfx::kOpen), 1);
     }},
};

TEST_F(OnePressRefuge, EveryRefugeButtonPressedTwiceInOneFrameActsOnce) {
  for (const CasoRefugio& c : kRefugio) {
    for (test::DosPulsaciones d : test::kDosPulsaciones) {
      SCOPED_TRACE(std::string(c.nombre) + ", " + test::nombre(d));
      // Called by hand so that each pairing of a button and a kind of double press begins with a
      // new game and a new save.
      SetUp();
      const Punto en = c.preparar(*this);
      // A fatal assertion leaves only the function it is in, so a failed preparation has to be
      // caught here before the press.
      if (HasFatalFailure()) return;
      ASSERT_EQ(p().ok, 1) << "the button takes presses";
      // Cleared after the preparation, whose own taps may have played the same sound.
      clear_sounds();
      test::dos_en_un_cuadro(*t, en.x, en.y, d);
      t->advance(c.despues);
      c.comprobar(*this);
    }
  }
}

// ---- The first run

struct OnePressFirstRun : ::testing::Test {
  std::unique_ptr<test::TestGame> t;
  // Points into the running game and is not owned. It is set anew by empezar() whenever the game
  // is replaced, and the last case's check leaves it alone because the room has changed by then.
  qm::Config_In* c = nullptr;
  double hv() { return test::hv_de(*t); }
  /// The standard buttons and the name pad's OK, where both presses land.
  Punto derecho() { return {195, hv() + 28}; }
  Punto izquierdo() { return {95, hv() + 28}; }
  Punto ok_del_pad() { return {195, hv() - 32}; }
  // Replaces the game and walks it to the choice page. It returns void because ASSERT_NE needs
  // that, so the caller must test HasFatalFailure() before using the result.
  void empezar() {
    t = test::start_game({.room = qm::sala::kInicio});
    c = test::hasta_eleccion(*t);
    ASSERT_NE(c, nullptr);
  }
  /// New, the name typed, at the greeting.
  void con_nombre() {
    // Works only from the choice page, where the right button is New. Cases that need a later page
    // call this first and then set paso.
    test::boton_derecho(*t);
    test::nombrar(*t, "ANA");
    ASSERT_EQ(c->paso, qm::Config_In::kSaludo);
  }
};

// The first run's counterpart of CasoRefugio, with the same four parts.
struct CasoPrimera {
  const char* nombre;
  std::function<Punto(OnePressFirstRun&)> preparar;
  int despues;
  std::function<void(OnePressFirstRun&)> comprobar;
};

const CasoPrimera kPrimera[] = {
    {"the choice's New", [](OnePressFirstRun& f) { return f.derecho(); }, 2,
     [](OnePressFirstRun& f) {
       // Counts the pads instead of just finding one, since two accepted presses could open two on
       // top of each other.
       EXPECT_EQ(f.t->engine().count<qm::NombreUsuario>(), 1);
       EXPECT_EQ(f.c->paso, qm::Config_In::kNombre);
     }},
    {"the choice's Transfer", [](OnePressFirstRun& f) { return f.izquierdo(); }, 2,
     [](OnePressFirstRun& f) {
       EXPECT_EQ(f.t->engine().count<qm::DataTransferCTRL>(), 1);
       EXPECT_EQ(f.t->engine().count<qm::NombreUsuario>(), 0);
     }},
    {"the name pad's OK",
     [](OnePressFirstRun& f) {
       test::boton_derecho(*f.t);
       for (int col : {0, 1}) {
         test::tocar_tecla(*f.t, col);
         f.t->advance(1);
       }
       return f.ok_del_pad();
     },
     4,
     [](OnePressFirstRun& f) {
       EXPECT_EQ(f.t->engine().count<qm::NombreUsuario>(), 0);
       EXPECT_EQ(f.c->paso, qm::Config_In::kSaludo);
       EXPECT_EQ(f.t->globals().ficha.rescatador, "AB");
     }},
    {"a story page's Next",
     [](OnePressFirstRun& f) {
       f.con_nombre();
       return f.derecho();
     },
     2, [](OnePressFirstRun& f) { EXPECT_EQ(f.c->paso, qm::Config_In::kCriaturas); }},
    {"a question's answer",
     [](OnePressFirstRun& f) {
       f.con_nombre();
       // Jumps over the story pages, then uses a real press to reach the first question, so the
       // question page is set up as in play.
       f.c->paso = qm::Config_In::kAsignacion;
       test::boton_derecho(*f.t);
       EXPECT_EQ(f.c->paso, qm::Config_In::kPrimeraPregunta);
       return f.izquierdo();
     },
     2,
     [](OnePressFirstRun& f) {
       EXPECT_EQ(f.c->paso, qm::Config_In::kSegundaPregunta);
       // One answer, one point. A second press that counted would also answer the next question,
       // as its buttons lie in the same place.
       EXPECT_EQ(f.c->puntus, 1);
     }},
    {"the last page's Next",
     [](OnePressFirstRun& f) {
       f.con_nombre();
       f.c->paso = qm::Config_In::kUltima;
       return f.derecho();
     },
     3,
     [](OnePressFirstRun& f) {
       EXPECT_TRUE(f.t->engine().room_is(qm::sala::kRefugio));
       EXPECT_EQ(f.t->globals().refugio.mascotas, 1) << "one starter egg";
       // The sound is counted across the room change, so a press carried over into the refuge
       // would show as well.
       EXPECT_EQ(veces(*f.t, qm::sfx::kOpen), 1);
       EXPECT_EQ(f.t->globals().pantalla.ok, 1);
     }},
};

TEST_F(OnePressFirstRun, EveryFirstRunButtonPressedTwiceInOneFrameActsOnce) {
  for (const CasoPrimera& caso : kPrimera) {
    for (test::DosPulsaciones d : test::kDosPulsaciones) {
      SCOPED_TRACE(std::string(caso.nombre) + ", " + test::nombre(d));
      empezar();
      if (HasFatalFailure()) return;
      const Punto en = caso.preparar(*this);
      if (HasFatalFailure()) return;
      ASSERT_EQ(t->globals().pantalla.ok, 1) << "the button takes presses";
      t->game().audio().clear_log();
      test::dos_en_un_cuadro(*t, en.x, en.y, d);
      t->advance(caso.despues);
      caso.comprobar(*this);
    }
  }
}

// The starter's Play on a frozen game: unfrozen, saved and on to the refuge, once.
TEST(OnePressStarter, PlayPressedTwiceInOneFrameActsOnce) {
  for (test::DosPulsaciones d : test::kDosPulsaciones) {
    SCOPED_TRACE(test::nombre(d));
    // A new folder for each kind of double press, so the second pass does not find the save
    // already unfrozen by the first.
    test::TempDir dir;
    {
      // This game lives only inside the block and is gone before the next one opens the same
      // folder. Its clock stands three days before the second game's.
      auto t =
          test::start_game({.clock = "2024-03-02 12:00", .room = qm::sala::kTitulo, .save_dir = dir.path() / "save"});
      qm::Album album;
      qm::cargar_juego(t->game(), album);
      t->globals().ficha.rescatador = "ANA";
      qm::FichaMascota& m = t->globals().refugio.slot[0];
      m.nivel = 1;
      m.mas_nombre = "ZEZO";
      qm::modo_cong(t->game());
      // Saved last, so the file holds the rescuer's name, the creature and the freeze together.
      qm::guardar_datos(t->game());
    }
    auto t =
        test::start_game({.clock = "2024-03-05 12:00", .room = qm::sala::kInicio, .save_dir = dir.path() / "save"});
    // The frozen save must lead from the first room to the starter's within 400 frames; a negative
    // result means it did not.
    ASSERT_GE(test::hasta_sala(*t, qm::sala::kArranque, 400), 0);
    t->advance(1);
    ASSERT_NE(t->find<qm::Starter>(), nullptr);
    ASSERT_EQ(t->globals().pantalla.ok, 1);
    t->game().audio().clear_log();
    test::dos_en_un_cuadro(*t, 195, test::hv_de(*t) + 28, d);
    t->advance(2);
    EXPECT_TRUE(t->engine().room_is(qm::sala::kRefugio));
    EXPECT_EQ(t->globals().pantalla.bloqueo_t, 0);
    EXPECT_EQ(t->globals().pantalla.ok, 1);
    EXPECT_EQ(veces(*t, qm::sfx::kOpen), 1);
    // The file is decoded directly, because the globals checked above would look right even if the
    // unfreezing had never been saved.
    auto datos = qm::qx_map_decode(t->save().read(qm::kDatosFile).value_or(""));
    ASSERT_TRUE(datos);
    EXPECT_EQ((*datos)["frozen"], 0);
  }
}

}  // namespace
