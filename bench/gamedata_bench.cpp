// Saving and loading the game data of a full refuge (12 creatures, 48 item kinds).
#include <benchmark/benchmark.h>

#include "full_refuge.hpp"
#include "save/album_file.hpp"
#include "save/gamedata_file.hpp"

namespace {

using bench::Partida;

// Times saving a full refuge, loading it, and building the save's map and text on their own. Each
// bench makes its own game before the timed loop, so the set-up is not counted.
void BM_guardar_datos(benchmark::State& state) {
  Partida p;
  for (auto _ : state) qm::guardar_datos(*p.game);
}
BENCHMARK(BM_guardar_datos);

void BM_cargar_datos(benchmark::State& state) {
  Partida p;
  // Saved once beforehand, so that each timed load has a file to read.
  qm::guardar_datos(*p.game);
  qm::Album album;
  for (auto _ : state) benchmark::DoNotOptimize(qm::cargar_datos(*p.game, album));
}
BENCHMARK(BM_cargar_datos);

void BM_qx_saving_map_create(benchmark::State& state) {
  Partida p;
  for (auto _ : state) benchmark::DoNotOptimize(qm::qx_saving_map_create(*p.game));
}
BENCHMARK(BM_qx_saving_map_create);

}  // namespace

namespace {

void BM_qx_saving_text_create(benchmark::State& state) {
  Partida p;
  for (auto _ : state) benchmark::DoNotOptimize(qm::qx_saving_text_create(*p.game));
}
BENCHMARK(BM_qx_saving_text_create);

}  // namespace
