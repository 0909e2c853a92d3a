// The benches' main: every bench's own row as the library prints it, then one short table of the figures the game
// is held to, each with the anchor measured in the same run and its goal.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Prints the library's usual rows while keeping each successful run's counters by row name, then
// adds a summary table once all runs are over. Table lines look their row up by the start of its
// name, so a bench left out by a filter just drops its line. The walk rows are condensed into two
// lines, start-up and the rest, each showing its slowest transition.
class Resumen : public benchmark::ConsoleReporter {
 public:
  Resumen() : ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      // A run that ended in an error, such as a new game that never reached the refuge, stays out
      // of the table.
      if (r.error_occurred) continue;
      auto& fila = filas_[r.benchmark_name()];
      // A later run with the same row name overwrites the earlier figures.
      for (const auto& [nombre, c] : r.counters) fila[nombre] = c.value;
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    if (filas_.empty()) return;
    std::printf("\n%-52s %10s %10s %9s  %s\n", "figure", "ms", "anchor ms", "x anchor", "goal");
    fila("refuge, 12 creatures, one frame", "BM_FrameRefuge12", "frame_ms", "at most 0.5x its bare replay");
    fila("dungeon floor, one frame", "BM_FrameDungeonFloor", "frame_ms", "at most 0.5 ms and 0.3x of 2.3 ms");
    fila("battle, one frame", "BM_FrameBattle", "frame_ms", "");
    fila("inventory with 48 items, one frame", "BM_FrameInventory48", "frame_ms", "");
    fila("inbox of 10,000, one frame", "BM_FrameInbox10k", "frame_ms", "");
    peor("slowest frame (CPU), start-up chain", es_arranque, "at most 16 ms");
    peor("slowest frame (CPU), any other transition",
         [](std::string_view n) { return n.starts_with("BM_FrameWalk/") && !es_arranque(n); }, "at most 16 ms");
    fila("add a message, inbox of 1,000", "BM_buzon_anadir/1000/", "ms", "");
    fila("add a message, inbox of 10,000", "BM_buzon_anadir/10000/", "ms", "at most 20 ms, linear");
    fila("add a message, inbox of 100,000", "BM_buzon_anadir/100000/", "ms", "");
    fila("load an inbox of 10,000", "BM_buzon_cargar/10000/", "ms", "at most 40 ms");
    fila("load an inbox of 100,000", "BM_buzon_cargar/100000/", "ms", "at most 400 ms");
    fila("guardar_datos, full refuge, CPU", "BM_guardar_datos_cpu", "ms", "at most 0.5 ms");
    std::printf("%-52s %s\n", "windowed refuge, share of a core", "bench/window-cpu (at most 5% idle)");
  }

 private:
  using Contadores = std::map<std::string, double>;

  // The first row whose name starts with the prefix.
  const Contadores* buscar(std::string_view prefijo) const {
    // The names end in parts the library adds, such as /iterations:1, hence the match by prefix.
    // The closing slash in BM_buzon_anadir/1000/ keeps it from matching the 10000 row.
    for (const auto& [nombre, c] : filas_)
      if (std::string_view(nombre).starts_with(prefijo)) return &c;
    return nullptr;
  }

  static double valor(const Contadores& c, const char* nombre) {
    const auto it = c.find(nombre);
    // A counter the bench did not set shows as 0.
    return it == c.end() ? 0 : it->second;
  }

  void imprimir(const char* que, double ms, double ancla, double veces, const char* meta) const {
    std::printf("%-52s %10.2f %10.2f %9.2f%s%s\n", que, ms, ancla, veces, *meta ? "  " : "", meta);
  }

  void fila(const char* que, std::string_view prefijo, const char* medida, const char* meta) const {
    if (const Contadores* c = buscar(prefijo))
      imprimir(que, valor(*c, medida), valor(*c, "anchor_ms"), valor(*c, "x_anchor"), meta);
  }

  static bool es_arranque(std::string_view n) {
    return n.starts_with("BM_FrameWalk/new_game") || n.starts_with("BM_FrameWalk/startup_to_refuge");
  }

  // The slowest frame over the rows the filter takes, named by its row.
  template <class F>
  void peor(const char* que, F&& toma, const char* meta) const {
    const std::pair<const std::string, Contadores>* peor = nullptr;
    // On a tie the first row in name order stays, as only a strictly larger worst_ms replaces it.
    for (const auto& f : filas_)
      if (toma(f.first) && (!peor || valor(f.second, "worst_ms") > valor(peor->second, "worst_ms"))) peor = &f;
    if (!peor) return;
    std::string_view n = peor->first;
    // Both filters passed in accept only names that begin with this prefix, so cutting its length
    // is valid. BM_FrameWalk/hub/iterations:1 ends up as "hub" in the label.
    n.remove_prefix(std::string_view("BM_FrameWalk/").size());
    const std::string con_nombre = std::string(que) + " (" + std::string(n.substr(0, n.find('/'))) + ")";
    const Contadores& c = peor->second;
    imprimir(con_nombre.c_str(), valor(c, "worst_ms"), valor(c, "anchor_ms"), valor(c, "x_anchor"), meta);
  }

  std::map<std::string, Contadores> filas_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Initialize has already taken out the flags the library knows, so whatever is left is reported
  // and stops the run with code 1.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Resumen resumen;
  benchmark::RunSpecifiedBenchmarks(&resumen);
  benchmark::Shutdown();
  return 0;
}
