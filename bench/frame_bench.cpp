// Real frames of the game, each beside an anchor measured in the same run: a bare SDL loop replaying, on the
// same renderer and textures, the operations the frame asked for (every layer spread out, shadows and text
// tinted, nothing skipped), as a plain renderer would draw them. Counters: the median frame and anchor over
// 3,000 frames in milliseconds and their ratio (x_anchor). The walk rows (BM_FrameWalk/...) give the slowest frame
// of each transition of play against the anchor of the refuge's frame; BM_FrameAheadStep the longest a frame can
// run past the budget of the pictures made ahead.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle.hpp"
#include "battle/run_dialogs.hpp"
#include "creature/care.hpp"
#include "dungeon/avatar.hpp"
#include "engine/engine.hpp"
#include "hub/hub_rules.hpp"
#include "items/inventory_panel.hpp"
#include "online/inbox_panel.hpp"
#include "platform/art.hpp"
#include "save/day_number.hpp"
#include "save/gamedata_file.hpp"
#include "save/message_store.hpp"
#include "save/secure_hash.hpp"
#include "shell/backgrounds.hpp"
#include "shell/bottom_bar.hpp"
#include "shell/item_table.hpp"
#include "shell/resizer.hpp"
#include "shell/themes.hpp"
#include "shell/ui.hpp"
#include "support/game_harness.hpp"
#include "support/sample_game.hpp"

namespace {

constexpr int kFrames = 3000;
using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

// This thread's processor time: a frame's own work, whatever else the machine runs.
double cpu_ms() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

// The anchor: the frame's asked-for operations through plain SDL calls, as the renderer drew them before.
void replay(engine::Canvas& c) {
  SDL_Renderer* r = c.renderer();
  c.bind_target();
  const engine::Color bg = c.requests_background();
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(r, bg.r, bg.g, bg.b, 255);
  SDL_RenderClear(r);
  for (const engine::DrawOp& op : c.requests()) {
    if (op.kind == engine::DrawOp::Copy) {
      SDL_SetTextureBlendMode(op.texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureColorMod(op.texture, op.r, op.g, op.b);
      SDL_SetTextureAlphaMod(op.texture, op.a);
      SDL_Rect src{op.sx, op.sy, op.sw, op.sh};
      SDL_FRect dst{op.dx, op.dy, op.dw, op.dh};
      SDL_RenderCopyExF(r, op.texture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(op.flip));
    } else {
      SDL_SetRenderDrawColor(r, op.r, op.g, op.b, op.a);
      SDL_FRect f{op.dx, op.dy, op.dw, op.dh};
      if (op.kind == engine::DrawOp::Outline) SDL_RenderDrawRectF(r, &f);
      else SDL_RenderFillRectF(r, &f);
    }
  }
}

// The pictures made as they were drawn so far, not counting those the queue made ahead.
std::uint64_t al_dibujar(const engine::Canvas& c) { return c.stats().textures_made - c.stats().textures_ahead; }

// The median of 101 bare replays of the frame last drawn.
double anchor_of(engine::Canvas& c) {
  std::vector<double> a;
  for (int k = 0; k < 101; ++k) {
    const auto t0 = Clock::now();
    replay(c);
    a.push_back(ms_since(t0));
  }
  return median(a);
}

// What the loader leaves after a finished first run, with `n` creatures.
void partida(qm::Game& game, int n) {
  qm::Globals& g = game.g;
  g.config.qlang = 1;
  g.jornada.pisoTimeRecord = g.jornada.lastf = qm::fecha_hoy(game.clock());
  g.ordenes.statsSent = g.jornada.pisoTimeRecord;
  g.refugio_estado.iniciado_sesion = 1;
  g.tiempo.hora_actual = g.ficha.ultima_sesion = qm::ahora_minutos(game.clock());
  g.ficha.rescatador = "TESTER";
  g.ficha.IDR = 10042;
  g.ficha.monedero = 1234;
  g.tutorial.tutorial_dungeon = g.tutorial.tutorial_misiones = g.tutorial.tutorial_hinicial = 1;
  qm::ob_start(g.objetos, 1, 0);
  g.refugio.maxMascotas = std::max(n, 6);
  g.refugio.mascotas = n;
  static const char* const nombres[] = {"ZEZO", "KIRA", "NUBE", "ROSA", "TIKO", "MILO",
                                        "SAFI", "BRUNO", "LUMA", "PIPO", "ONDA", "VERA"};
  for (int i = 0; i < n; ++i)
    g.refugio.slot[static_cast<std::size_t>(i)] = test::criatura(i * 6 % 70, 1 + i % 3, nombres[i % 12]);
  g.pantalla.avista = 0;
  g.pantalla.vista = 0;
  qm::ob_fondo_burbujas(g.capas);
}

std::unique_ptr<test::TestGame> refugio(int n) {
  auto t = test::start_game({.lang = "en"});
  t->enter_blank_room();
  partida(t->game(), n);
  t->engine().goto_room("room0");
  t->advance(120);
  return t;
}

// Steps the scene a frame (untimed, noting what it asked for), then times its drawing and the anchor's.
void medir(benchmark::State& state, test::TestGame& t, const std::function<void()>& paso = {}) {
  engine::Canvas& c = t.game().canvas();
  std::vector<double> frame, anchor;
  frame.reserve(kFrames);
  anchor.reserve(kFrames);
  const auto drawn0 = c.stats().frames_drawn;
  for (auto _ : state) {
    for (int i = 0; i < kFrames; ++i) {
      c.record_requests(true);
      if (paso) paso();
      t.advance(1);
      c.record_requests(false);
      auto t0 = Clock::now();
      c.invalidate();
      t.engine().draw();
      frame.push_back(ms_since(t0));
      t0 = Clock::now();
      replay(c);
      anchor.push_back(ms_since(t0));
    }
  }
  const double f = median(frame), a = median(anchor);
  state.counters["frame_ms"] = f;
  state.counters["anchor_ms"] = a;
  state.counters["x_anchor"] = a > 0 ? f / a : 0;
  state.counters["ops"] = static_cast<double>(c.requests().size());
  // Frames that changed while stepping, besides the forced ones.
  state.counters["changed"] =
      static_cast<double>(c.stats().frames_drawn - drawn0 - frame.size()) / static_cast<double>(frame.size());
}

void BM_FrameRefuge12(benchmark::State& state) {
  auto t = refugio(12);
  medir(state, *t);
}
BENCHMARK(BM_FrameRefuge12)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_FrameDungeonFloor(benchmark::State& state) {
  auto t = test::start_game({.lang = "en"});
  t->enter_blank_room();
  partida(t->game(), 1);
  t->globals().pantalla.vista = -1;
  t->engine().goto_room("Dungeon");
  t->advance(60);
  medir(state, *t);
}
BENCHMARK(BM_FrameDungeonFloor)->Iterations(1)->Unit(benchmark::kMillisecond);

// A battle on the dungeon's background, the timing bar running.
void BM_FrameBattle(benchmark::State& state) {
  auto t = test::start_game({.lang = "en"});
  t->enter_blank_room();
  partida(t->game(), 1);
  qm::Globals& g = t->globals();
  g.pantalla.vista = -1;
  g.refugio.slot[0].nv = 10;
  g.refugio.slot[0].maxHP = g.refugio.slot[0].HP = 60;
  qm::carga_fondos_maz(g.capas, "TIE");
  t->engine().goto_room("Dungeon");
  t->advance(60);
  qm::iniciar_batalla(t->game(), 3, 1);
  qm::Batalla* b = nullptr;
  for (int i = 0; i < 400; ++i) {
    b = t->find<qm::Batalla>();
    if (b && b->tolisto == 1 && g.pantalla.ok == 1 && b->timer(qm::Batalla::kTimerAbrirVentana) < 0) break;
    t->advance(1);
  }
  // Fight: the timing bar runs until it is stopped.
  if (b) t->tap(195, b->hv + 28);
  t->advance(2);
  medir(state, *t);
}
BENCHMARK(BM_FrameBattle)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_FrameInventory48(benchmark::State& state) {
  auto t = refugio(1);
  qm::Globals& g = t->globals();
  g.mochila = {};
  g.mochila.n_objetos = 48;
  for (int i = 0; i < 48; ++i) g.mochila.ranura[static_cast<std::size_t>(i)] = {static_cast<double>(i), 3};
  t->engine().create<qm::Inventario>(0, 0);
  t->advance(30);
  medir(state, *t);
}
BENCHMARK(BM_FrameInventory48)->Iterations(1)->Unit(benchmark::kMillisecond);

// The inbox's list page with 10,000 messages in the store.
void BM_FrameInbox10k(benchmark::State& state) {
  auto t = refugio(1);
  qm::BuzonMensajes& b = t->globals().buzon;
  const double hoy = t->game().clock().date_value();
  for (int id = 0; id < 10000; ++id) {
    b.vpt_messages.insert(b.vpt_messages.begin(), id);
    auto put = [&](std::string_view prefix, nlohmann::json v) { b.messages_map[qm::qx_key(prefix, id)] = std::move(v); };
    put("message_type_", 2);
    put("message_es_", "Nota " + std::to_string(id));
    put("message_en_", "Note " + std::to_string(id));
    put("message_attached_", "");
    put("message_got_", 0);
    put("message_sender_", "");
    put("message_body_es_", "Cuerpo de la nota " + std::to_string(id));
    put("message_body_en_", "Body of note " + std::to_string(id));
    put("message_read_", id % 3 == 0 ? 1 : 0);
    put("message_expires_", 0);
    put("message_date_", hoy);
  }
  b.vpt_lastID = 10000;
  t->engine().create<qm::SocialMenu>(0, 0);
  t->advance(2);
  const qm::Controles k(qm::anchor_hv(t->engine().view_h()), qm::anchor_hv2(t->engine().view_h()));
  auto pulsar = [&](const qm::Area& a) {
    t->tap((a.left + a.right) / 2, (a.top + a.bottom) / 2);
    t->advance(3);
  };
  pulsar(k.cell(1));
  pulsar(k.panel_right_button());
  t->advance(30);
  medir(state, *t);
}
BENCHMARK(BM_FrameInbox10k)->Iterations(1)->Unit(benchmark::kMillisecond);

// The start-up chain from the first room into the refuge of a saved game with 12 creatures, three times: the
// slowest frame in processor time (and by the wall clock) and the most pictures one frame made as it drew, against
// the anchor of the refuge's frame.
void BM_FrameRefugeEntry(benchmark::State& state) {
  test::TempDir dir;
  const auto save = dir.path() / "save";
  {
    test::TestGame a({.lang = "en", .save_dir = save});
    a.enter_blank_room();
    partida(a.game(), 12);
    qm::guardar_datos(a.game());
  }
  double peor = 0, peor_anchor = 0, texturas = 0, pared = 0;
  std::string sala;
  for (auto _ : state) {
    for (int run = 0; run < 3; ++run) {
      test::TestGame t({.lang = "en", .room = qm::first_room(), .save_dir = save});
      engine::Canvas& c = t.game().canvas();
      int despues = -1;
      for (int i = 0; i < 3000 && despues != 0; ++i) {
        const auto made = al_dibujar(c);
        c.record_requests(true);
        const double t0 = cpu_ms();
        const auto w0 = Clock::now();
        t.advance(1);
        const double ms = cpu_ms() - t0;
        pared = std::max(pared, ms_since(w0));
        c.record_requests(false);
        if (ms > peor) {
          peor = ms;
          sala = t.engine().room();
        }
        texturas = std::max(texturas, static_cast<double>(al_dibujar(c) - made));
        if (despues < 0 && t.engine().room_is("room0")) despues = 120;
        if (despues > 0) --despues;
      }
      peor_anchor = std::max(peor_anchor, anchor_of(c));
    }
  }
  state.counters["worst_ms"] = peor;
  state.counters["anchor_ms"] = peor_anchor;
  state.counters["x_anchor"] = peor_anchor > 0 ? peor / peor_anchor : 0;
  state.counters["pictures"] = texturas;
  state.counters["wall_ms"] = pared;
  state.SetLabel("slowest in " + sala);
}
BENCHMARK(BM_FrameRefugeEntry)->Iterations(1)->Unit(benchmark::kMillisecond);

// The slowest single step the queue of pictures made ahead can take at the end of a frame (a whole small picture,
// or one band of a large one), over every creature, monster, strike effect and background, against the anchor of
// the refuge's frame: the queue stops at its budget, so a frame runs at most this far past it.
void BM_FrameAheadStep(benchmark::State& state) {
  std::vector<std::string> nombres;
  for (int k = 0; k < 70; ++k)
    for (int f = 0; f < 4; ++f) nombres.push_back("creature_" + std::to_string(k) + "_" + std::to_string(f));
  for (int k = 0; k < 85; ++k) nombres.push_back("enemy_" + std::to_string(k));
  for (int e = 0; e < 9; ++e)
    for (int t = 0; t < 3; ++t) nombres.push_back("battle_fx_" + std::to_string(e) + "_" + std::to_string(t));
  for (int i = 0; i < 47; ++i) nombres.push_back("bg_" + std::to_string(i));
  for (const char* p : {"agua", "fuego", "viento", "tierra", "luz", "osc", "mosc2", "torre"}) nombres.push_back(std::string("bg_") + p);
  double peor = 0;
  std::string cual;
  for (auto _ : state) {
    platform::Art art("");
    for (const std::string& n : nombres) {
      for (bool hecho = false; !hecho;) {
        const double t0 = cpu_ms();
        hecho = art.paint_ahead(n, 64);
        if (const double ms = cpu_ms() - t0; ms > peor) {
          peor = ms;
          cual = n;
        }
      }
    }
  }
  auto t = refugio(12);
  engine::Canvas& c = t->game().canvas();
  c.record_requests(true);
  c.invalidate();
  t->advance(1);
  c.record_requests(false);
  const double a = anchor_of(c);
  state.counters["worst_ms"] = peor;
  state.counters["anchor_ms"] = a;
  state.counters["x_anchor"] = a > 0 ? peor / a : 0;
  state.SetLabel("slowest: " + cual);
}
BENCHMARK(BM_FrameAheadStep)->Iterations(1)->Unit(benchmark::kMillisecond);

// ---- The walk: the transitions of play one after another in one game, as a player meets them, each with its
// slowest frame in processor time (worst_ms), the most pictures one of its frames made as it drew them (those made
// ahead are not counted), and its slowest frame by the wall clock (wall_ms: with the waits for the disk where a frame
// saves, and whatever else the machine runs), three walks over.

class Paseo {
 public:
  explicit Paseo(const std::filesystem::path& save)
      : own_(std::make_unique<test::TestGame>(test::Options{.lang = "en", .room = qm::first_room(), .save_dir = save})),
        t_(*own_),
        c_(t_.game().canvas()) {}
  explicit Paseo(test::TestGame& t) : t_(t), c_(t_.game().canvas()) {}

  test::TestGame& t() { return t_; }
  qm::Globals& g() { return t_.globals(); }
  double hv() { return qm::anchor_hv(t_.engine().view_h()); }

  /// One frame, timed.
  void frame() {
    const auto made = al_dibujar(c_);
    const double t0 = cpu_ms();
    const auto w0 = Clock::now();
    t_.advance(1);
    const double ms = cpu_ms() - t0;
    pared = std::max(pared, ms_since(w0));
    if (ms > peor) {
      peor = ms;
      sala = t_.engine().room();
    }
    fotos = std::max(fotos, static_cast<double>(al_dibujar(c_) - made));
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  template <class F>
  void until(F&& done, int max = 2000) {
    for (int i = 0; i < max && !done(); ++i) frame();
  }
  void tap(double x, double y, int n = 3) {
    t_.tap(x, y);
    frames(n);
  }
  void bar(int boton, int n = 60) { tap(qm::x_boton_refugio(boton) + 24, t_.engine().view_h() - qm::BotonBarra::kAlto + 20, n); }
  void cell(int c, int n = 3) { tap(72 + 48.0 * c, hv() + 24, n); }
  void accept(int n = 3) { tap(195, hv() - 32, n); }
  void right(int n = 3) { tap(195, hv() + 28, n); }
  void left(int n = 3) { tap(95, hv() + 28, n); }
  /// The hub's adventure page, from the refuge.
  void adventures() {
    bar(1, 30);
    cell(qm::hub::kEntAventura);
    accept();
  }
  /// Back to the refuge from a run room through its home button's menu: the refuge option, and in the tower and
  /// the missions the question after it.
  void leave() {
    tap(144, t_.engine().view_h() - qm::BotonBarra::kAlto + 20, 10);
    cell(2);
    accept(10);
    if (!t_.engine().room_is("room0")) right(1);
    frames(120);
    if (!t_.engine().room_is("room0")) home();
  }
  /// Straight back to the refuge from a run room, the acting creature on show.
  void home() {
    qm::EstadoPantalla& p = g().pantalla;
    p.vista = p.avista;
    p.ok = 1;
    t_.engine().goto_room("room0");
    frames(120);
  }

  double peor = 0, fotos = 0, pared = 0;
  std::string sala;

 private:
  std::unique_ptr<test::TestGame> own_;
  test::TestGame& t_;
  engine::Canvas& c_;
};

struct Tramo {
  const char* nombre;
  std::function<void(Paseo&)> andar;
};

// A battle in the room the walk is in, its curtain closed and its timing bar running.
void abrir_batalla(Paseo& p) {
  p.t().engine().destroy_all<qm::Enemigo>();
  qm::iniciar_batalla(p.t().game(), 3, 1);
  p.until([&] {
    const qm::Batalla* b = p.t().find<qm::Batalla>();
    return !b || (b->tolisto == 1 && p.g().pantalla.ok == 1 && b->timer(qm::Batalla::kTimerAbrirVentana) < 0);
  });
  p.frames(30);
}

// One strike ends the monster in its own turn; the victory's OK, then the closing curtain.
void cerrar_batalla(Paseo& p) {
  qm::Batalla* b = p.t().find<qm::Batalla>();
  if (!b) return;
  b->luchadores.enemigo.hp = 1;
  b->luchadores.enemigo.veloc = 0;
  p.tap(195, b->hv + 28, 1);
  p.tap(195, b->hv + 28, 1);
  p.until([&] { return !p.t().find<qm::Batalla>() || p.t().find<qm::Batalla>()->paso == qm::Batalla::kVictoria; });
  p.frames(30);
  if ((b = p.t().find<qm::Batalla>())) p.tap(195, b->hv - 17, 1);
  p.until([&] { return !p.t().find<qm::Batalla>(); });
  p.frames(30);
}

const std::vector<Tramo>& tramos() {
  static const std::vector<Tramo> t = {
      {"startup_to_refuge", [](Paseo& p) {
         p.until([&] { return p.t().engine().room_is("room0"); }, 3000);
         p.frames(120);
       }},
      {"inventory", [](Paseo& p) {
         p.bar(0);
         p.bar(0);
       }},
      {"hub", [](Paseo& p) {
         p.bar(1);
         p.bar(1);
       }},
      {"shop", [](Paseo& p) {
         p.bar(2);
         p.bar(2);
       }},
      {"profile", [](Paseo& p) {
         p.bar(3);
         p.bar(3);
       }},
      // The window resized: every layer made again.
      {"window_resize", [](Paseo& p) {
         p.t().game().canvas().targets_lost();
         p.frames(30);
       }},
      // A theme from the inventory tried on and put back (the item sits in the first cell after the inventory's own).
      {"theme_trial", [](Paseo& p) {
         p.bar(0, 30);
         p.cell(1, 20);
         p.tap(195, p.hv() - 32, 30);
         p.left(30);
         p.bar(0);
       }},
      {"daily_dungeon", [](Paseo& p) {
         p.adventures();
         p.accept(20);
         p.right(120);
       }},
      {"battle_opening", abrir_batalla},
      {"battle_end", cerrar_batalla},
      // The stairs: the dialog the avatar opens, and its OK.
      {"new_floor", [](Paseo& p) {
         p.g().pantalla.ok = 0;
         p.g().vista_mapa.dun_visu = 0;
         p.t().engine().create<qm::SubirPiso>(0, 0);
         p.frames(10);
         if (const qm::SubirPiso* d = p.t().find<qm::SubirPiso>()) p.tap(195, d->hv + 28, 120);
       }},
      {"dungeon_to_refuge", [](Paseo& p) { p.leave(); }},
      {"tower", [](Paseo& p) {
         p.adventures();
         p.cell(1);
         p.accept(20);
         p.right(120);
       }},
      {"tower_battle", [](Paseo& p) {
         abrir_batalla(p);
         cerrar_batalla(p);
       }},
      {"tower_to_refuge", [](Paseo& p) { p.leave(); }},
      {"mission_room", [](Paseo& p) {
         p.adventures();
         p.cell(2);
         p.accept();
         p.cell(0);
         p.accept();
         p.accept(20);
         p.right(120);
       }},
      {"mission_battle", [](Paseo& p) {
         abrir_batalla(p);
         cerrar_batalla(p);
       }},
      {"mission_to_refuge", [](Paseo& p) { p.leave(); }},
  };
  return t;
}

struct Medida {
  double peor = 0, fotos = 0, anchor = 0, pared = 0;
  std::string sala;
  bool perdido = false;
};

// Three walks from a saved game with 12 creatures, a theme item and a fit creature on view; the anchor is the bare
// replay of the refuge's frame, measured after each walk.
const std::vector<Medida>& paseos() {
  static const std::vector<Medida> medidas = [] {
    std::vector<Medida> m(tramos().size());
    test::TempDir dir;
    const auto save = dir.path() / "save";
    {
      test::TestGame a({.lang = "en", .save_dir = save});
      a.enter_blank_room();
      partida(a.game(), 12);
      qm::Globals& g = a.globals();
      g.mochila.n_objetos = 1;
      g.mochila.ranura[0] = {3, 1};  // the Hearts theme
      g.progreso.misiones_c = 1;
      qm::guardar_datos(a.game());
    }
    double anchor = 0;
    for (int run = 0; run < 3; ++run) {
      Paseo p(save);
      for (std::size_t i = 0; i < tramos().size(); ++i) {
        p.peor = p.fotos = p.pared = 0;
        tramos()[i].andar(p);
        if (p.peor > m[i].peor) {
          m[i].peor = p.peor;
          m[i].sala = p.sala;
        }
        m[i].fotos = std::max(m[i].fotos, p.fotos);
        m[i].pared = std::max(m[i].pared, p.pared);
      }
      p.home();
      engine::Canvas& c = p.t().game().canvas();
      c.record_requests(true);
      p.frames(1);
      c.record_requests(false);
      anchor = std::max(anchor, anchor_of(c));
    }
    for (Medida& x : m) x.anchor = anchor;
    return m;
  }();
  return medidas;
}

void BM_FrameWalk(benchmark::State& state, std::size_t i) {
  for (auto _ : state) benchmark::DoNotOptimize(paseos().data());
  const Medida& m = paseos()[i];
  state.counters["worst_ms"] = m.peor;
  state.counters["anchor_ms"] = m.anchor;
  state.counters["x_anchor"] = m.anchor > 0 ? m.peor / m.anchor : 0;
  state.counters["pictures"] = m.fotos;
  state.counters["wall_ms"] = m.pared;
  state.SetLabel("slowest in " + m.sala);
}

// A new game from the first room to its first creature hatched and named in the refuge, three times over: name ABC,
// the story, the test, the egg rubbed until it hatches, the name ZED. Frames count from 1; a command goes in
// before its frame.
struct Orden {
  int frame;
  char que;  // t: tap, p: press, m: move, r: release
  double x, y;
};

std::vector<Orden> primera_partida() {
  std::vector<Orden> o;
  auto taps = [&](int desde, int paso, int n, double x, double y) {
    for (int i = 0; i < n; ++i) o.push_back({desde + paso * i, 't', x, y});
  };
  taps(570, 10, 1, 194, 338);
  taps(580, 10, 1, 72, 335);
  taps(590, 10, 1, 120, 335);
  taps(600, 10, 1, 168, 335);
  taps(610, 10, 1, 194, 278);
  taps(625, 10, 5, 194, 338);
  taps(805, 10, 2, 194, 338);
  taps(825, 10, 3, 94, 338);
  taps(1045, 10, 3, 194, 338);
  taps(1205, 10, 1, 194, 338);
  o.push_back({1237, 'p', 134, 252});
  for (int f = 1239; f < 1440; ++f) o.push_back({f, 'm', f % 2 ? 154.0 : 134.0, 252});
  o.push_back({1440, 'r', 154, 252});
  taps(1920, 10, 6, 272, 339);
  taps(1980, 10, 1, 120, 335);
  taps(1990, 10, 5, 17, 339);
  taps(2040, 10, 1, 72, 335);
  taps(2050, 10, 1, 17, 339);
  taps(2060, 10, 1, 216, 335);
  taps(2070, 10, 1, 194, 278);
  return o;
}

const Medida& nueva_partida() {
  static const Medida medida = [] {
    Medida m;
    const std::vector<Orden> ordenes = primera_partida();
    for (int run = 0; run < 3; ++run) {
      test::TempDir dir;
      test::Options op{.clock = "2026-12-29 09:30", .seed = 7, .lang = "en", .room = qm::first_room(),
                       .save_dir = dir.path() / "save"};
      test::TestGame t(op);
      Paseo p(t);
      std::size_t k = 0;
      for (int f = 1; f <= 2080; ++f) {
        for (; k < ordenes.size() && ordenes[k].frame == f; ++k) {
          const Orden& c = ordenes[k];
          if (c.que == 't') t.tap(c.x, c.y);
          else if (c.que == 'p') t.press(c.x, c.y);
          else if (c.que == 'm') t.move(c.x, c.y);
          else t.release(c.x, c.y);
        }
        p.frame();
      }
      p.frames(120);
      if (p.peor > m.peor) {
        m.peor = p.peor;
        m.sala = p.sala;
      }
      m.fotos = std::max(m.fotos, p.fotos);
      m.pared = std::max(m.pared, p.pared);
      if (!t.engine().room_is("room0") || t.globals().refugio.mascotas != 1) m.perdido = true;
    }
    m.anchor = paseos().front().anchor;
    return m;
  }();
  return medida;
}

void BM_FrameWalkNewGame(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(&nueva_partida());
  const Medida& m = nueva_partida();
  if (m.perdido) {
    state.SkipWithError("the new game did not reach the refuge with its creature");
    return;
  }
  state.counters["worst_ms"] = m.peor;
  state.counters["anchor_ms"] = m.anchor;
  state.counters["x_anchor"] = m.anchor > 0 ? m.peor / m.anchor : 0;
  state.counters["pictures"] = m.fotos;
  state.counters["wall_ms"] = m.pared;
  state.SetLabel("slowest in " + m.sala);
}

const bool registrados = [] {
  benchmark::RegisterBenchmark("BM_FrameWalk/new_game", BM_FrameWalkNewGame)->Iterations(1)->Unit(benchmark::kMillisecond);
  for (std::size_t i = 0; i < tramos().size(); ++i)
    benchmark::RegisterBenchmark((std::string("BM_FrameWalk/") + tramos()[i].nombre).c_str(),
                                 [i](benchmark::State& s) { BM_FrameWalk(s, i); })
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
