// The message store at 1k, 10k and 100k messages (adding one, loading the file), the CPU time of saving the game
// data of a full refuge, and a large gift reply taken in while frames go on. Each row reports its median in ms
// and its multiple of an anchor measured in the same run: the bare work any writer or reader of the same bytes
// does (hash, base64 and write them; read, decode and hash them), or a frame with no reply.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/game.hpp"
#include "full_refuge.hpp"
#include "platform/clock.hpp"
#include "platform/http.hpp"
#include "platform/save_area.hpp"
#include "platform/settings.hpp"
#include "save/base64.hpp"
#include "save/gamedata_file.hpp"
#include "save/message_store.hpp"
#include "save/secure_hash.hpp"
#include "shell/gift_reply.hpp"
#include "shell/resizer.hpp"

namespace {

using Clock = std::chrono::steady_clock;

double ms_desde(Clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

double cpu_ms() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

double mediana(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

template <class F>
double mediana_de(int veces, F&& f) {
  std::vector<double> t;
  for (int i = 0; i < veces; ++i) {
    auto t0 = Clock::now();
    f();
    t.push_back(ms_desde(t0));
  }
  return mediana(std::move(t));
}

void informar(benchmark::State& state, double ms, double anchor_ms) {
  state.counters["ms"] = ms;
  state.counters["anchor_ms"] = anchor_ms;
  state.counters["x_anchor"] = anchor_ms > 0 ? ms / anchor_ms : 0;
}

// A temporary save folder with the built-in salts and a fixed clock.
class Carpeta {
 public:
  Carpeta() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "quillmora-store-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) std::abort();
    dir_ = tmpl;
    save = std::make_unique<platform::SaveArea>(dir_ / "save");
  }
  ~Carpeta() {
    save.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  std::unique_ptr<platform::SaveArea> save;
  platform::Settings settings;
  qm::EstadoGuardado estado;
  platform::ManualClock reloj{platform::LocalTime{2024, 3, 5, 12, 0, 0}};

 private:
  std::filesystem::path dir_;
};

constexpr double kIDR = 123456;

// An inbox of n messages as the game leaves it: two gifts for every notice, short titles and bodies.
qm::BuzonMensajes buzon_de(int n) {
  qm::BuzonMensajes b;
  nlohmann::json& m = b.messages_map;
  for (int i = 0; i < n; ++i) {
    const double id = i;
    auto put = [&](const char* prefix, nlohmann::json v) { m[qm::qx_key(prefix, id)] = std::move(v); };
    b.vpt_messages.insert(b.vpt_messages.begin(), id);
    if (i % 3 == 2) {
      put("message_type_", -1.0);
      put("message_localid_", static_cast<double>(i % 21));
      put("message_expires_", -1.0);
    } else {
      put("message_type_", 1.0);
      put("message_es_", "Regalo de primavera " + std::to_string(i));
      put("message_en_", "Spring gift " + std::to_string(i));
      put("message_attached_", "eyJlbGVtZW50IjozLCJsZXZlbCI6MSwic3RhZ2UiOjAsInR5cGUiOjF9");
      put("message_got_", 0.0);
      put("message_sender_", "");
      put("message_body_es_", "El Centro de Rescate te envía un regalo por tu trabajo con los Zezorav.");
      put("message_body_en_", "The Rescue Center sends you a present for your work with the Zezorav.");
      put("message_expires_", 0.0);
    }
    put("message_read_", static_cast<double>(i % 2));
    put("message_date_", 45356.5 + i / 1440.0);
  }
  b.vpt_lastID = n;
  return b;
}

// What any writer of the file must do with its bytes: hash them, encode them, write them.
double ancla_escritura(platform::SaveArea& save, const std::string& file_text, int veces) {
  const std::string json_bytes(file_text.size() * 3 / 4, 'x');
  return mediana_de(veces, [&] {
    benchmark::DoNotOptimize(qm::sha1_hex(json_bytes));
    const std::string text = qm::base64_encode(json_bytes);
    save.write("bench/anchor", text);
  });
}

// What any reader must do: read the bytes, decode them, hash them.
double ancla_lectura(platform::SaveArea& save, const std::string& path, int veces) {
  return mediana_de(veces, [&] {
    auto text = save.read(path);
    auto bytes = qm::base64_decode(*text);
    benchmark::DoNotOptimize(qm::sha1_hex(*bytes));
  });
}

int veces_para(int n) { return n >= 100000 ? 3 : n >= 10000 ? 10 : 30; }

// One walk of the store in key order reaching every key and value (a text's first and last byte): what a
// writer that builds the file from the store must do beyond the anchor, however little it formats.
double recorrido(const qm::BuzonMensajes& b, int veces) {
  const auto& m = b.messages_map.get_ref<const nlohmann::json::object_t&>();
  auto bordes = [](const std::string& s) { return s.empty() ? 0u : unsigned(s.front()) ^ unsigned(s.back()); };
  return mediana_de(veces, [&] {
    unsigned x = 0;
    for (const auto& [key, valor] : m) {
      x += bordes(key);
      if (const std::string* t = valor.get_ptr<const std::string*>()) x += bordes(*t);
      else if (const double* d = valor.get_ptr<const double*>()) x += static_cast<unsigned>(*d);
    }
    benchmark::DoNotOptimize(x);
  });
}

void BM_buzon_anadir(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Carpeta c;
  qm::Archivos a{*c.save, c.settings, c.estado};
  qm::BuzonMensajes b;
  {
    // The inbox as the game holds it: loaded from its file at the first refuge entry.
    qm::BuzonMensajes lleno = buzon_de(n);
    qm::ContextoBuzon ctx{a, lleno, kIDR, c.reloj, {}};
    qm::qx_messages_sync(ctx);
    if (!qm::qx_messages_map_load(a, b, kIDR, qm::kMensajesFile)) state.SkipWithError("the store did not load");
  }
  qm::ContextoBuzon ctx{a, b, kIDR, c.reloj, {}};
  qm::FichaMensaje m;
  m.type = 1;
  m.es = m.en = "Nuevo";
  m.body_es = m.body_en = "Un regalo más.";
  // The first add after the load formats every field; the later ones copy what did not change.
  auto t_primero = Clock::now();
  qm::qx_message_add(ctx, m);
  const double primero = ms_desde(t_primero);
  std::vector<double> t;
  for (auto _ : state) {
    auto t0 = Clock::now();
    qm::qx_message_add(ctx, m);
    t.push_back(ms_desde(t0));
  }
  const std::string text = c.save->read(qm::kMensajesFile).value_or("");
  informar(state, mediana(t), ancla_escritura(*c.save, text, veces_para(n)));
  state.counters["file_MB"] = static_cast<double>(text.size()) / 1e6;
  state.counters["first_ms"] = primero;
  state.counters["walk_ms"] = recorrido(b, veces_para(n));
}
BENCHMARK(BM_buzon_anadir)->Arg(1000)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_buzon_anadir)->Arg(10000)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_buzon_anadir)->Arg(100000)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_buzon_cargar(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Carpeta c;
  qm::Archivos a{*c.save, c.settings, c.estado};
  {
    qm::BuzonMensajes b = buzon_de(n);
    qm::ContextoBuzon ctx{a, b, kIDR, c.reloj, {}};
    qm::qx_messages_sync(ctx);
  }
  std::vector<double> t;
  for (auto _ : state) {
    qm::BuzonMensajes b;
    auto t0 = Clock::now();
    const bool ok = qm::qx_messages_map_load(a, b, kIDR, qm::kMensajesFile);
    t.push_back(ms_desde(t0));
    if (!ok || static_cast<int>(b.vpt_messages.size()) != n) state.SkipWithError("the store did not load whole");
  }
  informar(state, mediana(t), ancla_lectura(*c.save, qm::kMensajesFile, veces_para(n)));
}
BENCHMARK(BM_buzon_cargar)->Arg(1000)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_buzon_cargar)->Arg(10000)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_buzon_cargar)->Arg(100000)->Iterations(3)->Unit(benchmark::kMillisecond);

// Two plain copies of the same text written and synced in turn, hashed once: the floor of the save's CPU.
double ancla_guardado_cpu(const std::filesystem::path& dir, const std::string& text, int veces) {
  std::vector<double> t;
  for (int i = 0; i < veces; ++i) {
    const double t0 = cpu_ms();
    benchmark::DoNotOptimize(qm::sha1_hex(text));
    for (const char* name : {"anchor_a", "anchor_b"}) {
      const auto path = dir / name;
      const auto tmp = dir / (std::string(name) + ".tmp");
      int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
      if (fd < 0) std::abort();
      if (::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) std::abort();
      ::fdatasync(fd);
      ::close(fd);
      std::rename(tmp.c_str(), path.c_str());
    }
    t.push_back(cpu_ms() - t0);
  }
  return mediana(std::move(t));
}

void BM_guardar_datos_cpu(benchmark::State& state) {
  bench::Partida p;
  qm::guardar_datos(*p.game);
  std::vector<double> t;
  for (auto _ : state) {
    const double t0 = cpu_ms();
    qm::guardar_datos(*p.game);
    t.push_back(cpu_ms() - t0);
  }
  const std::string text = p.game->save.read(qm::kDatosFile).value_or("");
  informar(state, mediana(t), ancla_guardado_cpu(p.dir(), text, 200));
}
BENCHMARK(BM_guardar_datos_cpu)->Iterations(500)->Unit(benchmark::kMillisecond);

// A valid gift check's reply of 100 gifts with 20,000-character bodies (about 5 MB) arriving in a room: the
// longest frame while it is taken in (against decoding one frame's slice of it), the frames it takes, the
// store's writes.
std::string respuesta_grande() {
  nlohmann::json r{{"gid", "QX"}, {"status", "OK"}, {"gifts_n", 100}};
  const std::string cuerpo(20000, 'b');
  for (int i = 0; i < 100; ++i) {
    const std::string n = std::to_string(i);
    r["gift_id_" + n] = 5000 + i;
    r["gift_type_" + n] = 1;
    r["gift_element_" + n] = i % 90;
    r["gift_level_" + n] = 1;
    r["gift_stage_" + n] = 0;
    r["gift_desc_es_" + n] = "Regalo " + n;
    r["gift_desc_en_" + n] = "Gift " + n;
    r["gift_body_es_" + n] = cuerpo;
    r["gift_body_en_" + n] = cuerpo;
  }
  return qm::base64_encode(r.dump());
}

void BM_respuesta_regalos(benchmark::State& state) {
  const std::string body = respuesta_grande();
  constexpr std::int64_t kOrden = 77;
  std::vector<double> peor, frames, escrituras;
  double ancla = 0;
  for (auto _ : state) {
    state.PauseTiming();
    bench::Partida p;
    qm::Game& game = *p.game;
    engine::Engine& e = game.engine();
    e.add_room({"bench_blank", 60, {}});
    e.goto_room("bench_blank");
    game.frame();
    e.create<qm::Resizer>(0, 0);
    game.frame();
    // The anchor: decoding one frame's slice of the reply, the least a frame that takes part of it does.
    ancla = mediana_de(30, [&] {
      benchmark::DoNotOptimize(qm::base64_decode(std::string_view(body).substr(0, qm::kRegalosPorFrame / 3 * 4)));
    });
    game.g.ordenes.MKU_gif = kOrden;
    state.ResumeTiming();
    e.post(platform::HttpEvent{kOrden, platform::HttpEvent::Status::Finished, 200, body});
    double mas_largo = 0;
    int n = 0;
    while (game.g.buzon.vpt_messages.size() < 100 && n < 600) {
      auto t0 = Clock::now();
      game.frame();
      mas_largo = std::max(mas_largo, ms_desde(t0));
      ++n;
    }
    peor.push_back(mas_largo);
    frames.push_back(n);
    escrituras.push_back(game.save.writes_of(qm::kMensajesFile));
    if (game.g.buzon.vpt_messages.size() != 100) state.SkipWithError("the reply was not taken in whole");
  }
  informar(state, mediana(peor), ancla);
  state.counters["frames"] = mediana(frames);
  state.counters["store_writes"] = mediana(escrituras);
  state.counters["reply_MB"] = static_cast<double>(body.size()) / 1e6;
}
BENCHMARK(BM_respuesta_regalos)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
