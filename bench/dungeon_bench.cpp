// Generating floors: a daily-dungeon floor (walks, placing, wall cover) and a tower floor.
#include <benchmark/benchmark.h>

#include "dungeon/daily_floor.hpp"
#include "dungeon/tower_floor.hpp"
#include "platform/random.hpp"
#include "save/floor_files.hpp"

namespace {

// Times three jobs: generating a daily floor, writing a daily floor to text and reading it back,
// and generating a tower floor. Each bench prepares its input before the timed loop. The daily
// ones build one random generator there too, so it is carried from floor to floor instead of being
// started again on each pass.
void DailyFloor(benchmark::State& state) {
  platform::Random rnd(7);
  qm::EntradaPiso in;
  in.piso = static_cast<double>(state.range(0));
  in.dun_tipo = "TIE";
  in.reparto.v.f = in.piso;
  for (auto _ : state) {
    qm::PisoGenerado p = qm::generar_piso(in, rnd);
    benchmark::DoNotOptimize(p.muros.data());
  }
}
BENCHMARK(DailyFloor)->Arg(1)->Arg(30);

void DailyFloorFiles(benchmark::State& state) {
  platform::Random rnd(7);
  qm::EntradaPiso in;
  in.dun_tipo = "TIE";
  qm::PisoGenerado p;
  // A generated floor can come back with aceptable_dungeon at 0, so the same generator is asked
  // again until one passes. None of these attempts is timed.
  do p = qm::generar_piso(in, rnd);
  while (p.aceptable_dungeon == 0);
  qm::MapaPiso m;
  m.dungeon_id = "0123456789abcdef0123456789abcdef01234567";
  m.move_list = p.cueva.lista;
  m.mip = p.muros;
  for (auto _ : state) {
    const std::string texto = qm::escribir_dungeonmap(m, "J3Zio8UtN3ftgX");
    benchmark::DoNotOptimize(qm::leer_dungeonmap(texto, "J3Zio8UtN3ftgX"));
  }
}
BENCHMARK(DailyFloorFiles);

void TowerFloor(benchmark::State& state) {
  const int piso = static_cast<int>(state.range(0));
  for (auto _ : state) {
    qm::PisoTorre p = qm::generar_torre(piso);
    benchmark::DoNotOptimize(p.muros.data());
  }
}
BENCHMARK(TowerFloor)->Arg(1)->Arg(50);

}  // namespace
