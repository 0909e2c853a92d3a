// Reading the main save of earlier releases.
#include "save/legacy_save.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/game.hpp"
#include "creature/care.hpp"
#include "creature/species.hpp"
#include "platform/checked_number.hpp"
#include "save/base64.hpp"
#include "save/gamedata_file.hpp"
#include "save/hashed_names.hpp"
#include "save/legacy_names.hpp"
#include "save/secure_hash.hpp"

namespace qm {

namespace {

// Reads an earlier release's main save in two steps, so that a damaged file changes nothing in the
// game. leer_partida_legacy takes the lines in fixed order into a PartidaLegacy, and Lineas
// remembers the first failure, which rejects the file. Only a complete result is copied into the
// game by carga_legacy, which also turns marker files into tutorial flags. Deleting is a separate
// call, made once the converted game is stored.
constexpr double kMaxMonedero = 999999999;

// False for NaN, which never equals itself; infinities pass here and are stopped by the range
// checks.
bool entero(double v) { return v == std::floor(v); }

// Reads the lines in order; the first bad one (missing, not base64, not a number where one is due) spoils the
// whole file.
class Lineas {
 public:
  // Holds views into the caller's text, which must outlive this reader.
  explicit Lineas(std::string_view text) : lineas_(qm::lineas(text)) {}
  bool ok() const { return ok_; }
  std::size_t quedan() const { return lineas_.size() - pos_; }

  // Gives 0 on failure. Nothing sets ok_ back to true, so a run of reads needs one check at its
  // end.
  double numero() {
    auto v = qx_numero(texto());
    return v ? *v : fallo();
  }
  // A value out of its range fails the read and comes back as lo, so a caller may count with it before it checks.
  double entero_en(double lo, double hi) {
    double v = numero();
    // After an earlier failure even a good value comes back as lo. A count of 49 where 48 is the
    // limit gives 0, so the loop behind it does not run.
    if (!ok_ || !entero(v) || v < lo || v > hi) return fallo(), lo;
    return v;
  }
  std::string nombre() { return nombre_legacy(texto()); }
  // The skipped line must still exist and decode, though it need not be a number.
  void saltar() { texto(); }
  void rechazar() { ok_ = false; }

 private:
  std::string texto() {
    if (pos_ >= lineas_.size()) return fallo(), std::string();
    // The position moves on even when decoding fails, but not past the end, so quedan() cannot
    // wrap around.
    auto t = base64_decode(lineas_[pos_++]);
    return t ? *t : (fallo(), std::string());
  }
  double fallo() {
    ok_ = false;
    return 0;
  }
  std::vector<std::string_view> lineas_;
  std::size_t pos_ = 0;
  bool ok_ = true;
};

void leer_mascota(Lineas& in, FichaMascota& m, bool con_pastillas, bool tiempos, double ahora) {
  m.felicidad = in.numero();
  m.hambre = in.numero();
  m.sucio = in.numero();
  m.cansancio = in.numero();
  m.salud = in.numero();
  // Kept aside because its upper limit depends on the kind, which is on the next line.
  double nivel = in.numero();
  m.tipo = in.entero_en(0, monstruos - 1);
  // The species table is consulted only for a kind known to be in range.
  if (in.ok()) {
    // The obsolete stage 0 stays; the game-data reader brings it up at the next start.
    double ultima = datos_especie(platform::to_int(m.tipo)).stages_r - 1;
    // With stages_r at 4, whole stages from -1 to 3 pass; 4 or 2.5 spoils the file.
    if (!entero(nivel) || nivel < -1 || nivel > ultima) in.rechazar();
  }
  m.nivel = nivel;
  m.maxHP = in.numero();
  m.HP = in.numero();
  m.nv = in.numero();
  m.mas_nombre = in.nombre();
  m.expe = in.numero();
  m.ataque = in.numero();
  m.defensa = in.numero();
  m.velocidad = in.numero();
  m.hora_evo = in.numero();
  m.comida = in.numero();
  m.comida_hora = in.numero();
  m.frot = in.numero();
  m.muerto = in.numero();
  m.hora_conseguido = in.numero();
  m.mas_idr = in.nombre();
  m.mas_idrn = in.numero();
  // Only the later variant has this line; reading it otherwise would take the next creature's
  // first value.
  m.pastis = con_pastillas ? in.numero() : 0;
  m.mas_star = 0;
  // No line holds the maximum, so it starts at the current value.
  m.maxFrot = m.frot;
  // The stored times were read anyway to keep the lines in step, and are replaced here.
  if (!tiempos) {
    m.hora_evo = ahora;
    m.comida_hora = ahora;
  }
}

}  // namespace

std::optional<PartidaLegacy> leer_partida_legacy(std::string_view text, bool tiempos, double ahora) {
  Lineas in(text);
  PartidaLegacy p;
  // Read as a name because it may be one; nombre_legacy leaves "-1" as it is, so the variant mark
  // can still be recognised.
  std::string primera = in.nombre();
  p.con_pastillas = primera == "-1";
  p.rescatador = p.con_pastillas ? in.nombre() : primera;
  p.ultima_sesion = in.numero();
  if (!tiempos) p.ultima_sesion = ahora;

  // The limit is the size of p.slot, so the loop stays inside the array.
  p.mascotas = static_cast<int>(in.entero_en(0, Refugio::max_slots));
  for (int n = 0; in.ok() && n < p.mascotas; ++n) leer_mascota(in, p.slot[n], p.con_pastillas, tiempos, ahora);

  // Out-of-range money is brought into range, not rejected: 2000000000 becomes 999999999 and -5
  // becomes 0.
  p.monedero = std::clamp(in.numero(), 0.0, kMaxMonedero);
  p.tema = in.numero();
  p.n_objetos = static_cast<int>(in.entero_en(0, 48));
  for (int i = 0; in.ok() && i < p.n_objetos; ++i) {
    p.objeto[i] = in.entero_en(0, 96);
    // A held item has a quantity of at least 1, so a stored 0 spoils the file.
    p.cobjeto[i] = in.entero_en(1, 99);
  }
  p.muertes = in.numero();
  p.rescates = in.numero();
  p.maxMascotas = in.entero_en(3, Refugio::max_slots);
  // Each number may be valid alone and still clash: five creatures with room for four reject the
  // file.
  if (in.ok() && p.mascotas > p.maxMascotas) return std::nullopt;
  p.maxVistos = in.entero_en(-1, monstruos - 1);
  // May be below the current number of kinds; the game's entries past it are left alone.
  p.kinds = static_cast<int>(in.entero_en(0, monstruos));
  for (int k = 0; in.ok() && k < p.kinds; ++k) {
    p.visto[k] = in.numero();
    p.maxiEvo[k] = in.numero();
  }
  p.maxRecord = in.numero();
  p.misiones_c = in.entero_en(0, 20);
  // The number of values that follow, separate from misiones_c, which is kept as a value.
  p.misiones = static_cast<int>(in.entero_en(0, 20));
  for (int i = 0; in.ok() && i < p.misiones; ++i) p.segunda[i] = in.numero();
  p.legendarios = static_cast<int>(in.entero_en(0, 6));
  for (int i = 0; in.ok() && i < p.legendarios; ++i) p.legend[i] = in.numero();
  p.repartir = in.numero();
  p.capa = in.numero();
  p.aura = in.numero();
  p.trimo = in.numero();
  // Checked before the optional lines, so a file that ends too early is not taken for a short but
  // valid one.
  if (!in.ok()) return std::nullopt;

  // The last three lines came with later releases; a file may end before any of them, never go past them.
  if (in.quedan() > 3) return std::nullopt;
  // One line left gives avisos alone, two add the skipped line, and three reach piso_torre.
  if (in.quedan() > 0) p.avisos = in.numero();
  if (in.quedan() > 0) in.saltar();
  if (in.quedan() > 0) p.piso_torre = in.entero_en(1, 51);
  // The optional lines may be absent, but one that is present must be valid.
  if (!in.ok()) return std::nullopt;
  return p;
}

int carga_legacy(Game& game, std::string_view logical) {
  platform::SaveArea& save = game.save;
  auto text = save.read(hashed_file_name(logical));
  if (!text) return 0;
  auto leida = leer_partida_legacy(*text, fil_exists(save, kMarcaTiempos), ahora_minutos(game.clock()));
  // Up to here the game has only been read; everything below assigns values already checked.
  if (!leida) return 0;
  const PartidaLegacy& p = *leida;
  Globals& g = game.g;
  FichaRescatador& f = g.ficha;
  f.rescatador = p.rescatador;
  f.ultima_sesion = p.ultima_sesion;
  g.refugio.mascotas = p.mascotas;
  // Slots past the count keep what the game had.
  for (int n = 0; n < p.mascotas; ++n) g.refugio.slot[static_cast<std::size_t>(n)] = p.slot[static_cast<std::size_t>(n)];
  f.monedero = p.monedero;
  g.tema.tema = p.tema;
  g.mochila.n_objetos = p.n_objetos;
  for (int i = 0; i < p.n_objetos; ++i) {
    auto k = static_cast<std::size_t>(i);
    g.mochila.ranura[k] = {p.objeto[k], p.cobjeto[k]};
  }
  f.muertes = p.muertes;
  f.rescates = p.rescates;
  g.refugio.maxMascotas = static_cast<int>(p.maxMascotas);
  f.maxVistos = p.maxVistos;
  for (int k = 0; k < p.kinds; ++k) {
    f.visto[static_cast<std::size_t>(k)] = p.visto[static_cast<std::size_t>(k)];
    f.maxiEvo[static_cast<std::size_t>(k)] = p.maxiEvo[static_cast<std::size_t>(k)];
  }
  ProgresoAventura& pr = g.progreso;
  pr.maxRecord = p.maxRecord;
  pr.misiones_c = p.misiones_c;
  for (int i = 0; i < p.misiones; ++i) pr.segunda[static_cast<std::size_t>(i)] = p.segunda[static_cast<std::size_t>(i)];
  for (int i = 0; i < p.legendarios; ++i) pr.legend[static_cast<std::size_t>(i)] = p.legend[static_cast<std::size_t>(i)];
  g.equipo.repartir = p.repartir;
  g.equipo.capa = p.capa;
  g.equipo.aura = p.aura;
  g.equipo.trimo = p.trimo;
  // A value the file lacked leaves the game's own in place.
  if (p.avisos) f.avisos = *p.avisos;
  if (p.piso_torre) pr.piso_torre = *p.piso_torre;
  // The markers go with the old saves, once the converted game is safely written.
  g.tutorial.tutorial_hinicial = fil_exists(save, kMarcaHuevoInicial) ? 1 : 0;
  g.tutorial.tutorial_dungeon = fil_exists(save, kMarcaDungeon) ? 1 : 0;
  g.tutorial.tutorial_misiones = fil_exists(save, kMarcaMisiones) ? 1 : 0;
  return 1;
}

// Must come after carga_legacy, which reads the tutorial markers: with them gone, its flags would
// be 0.
void borrar_partida_legacy(platform::SaveArea& save) {
  for (const char* f : {kDatosLegacy, kDatosLegacyBk, kMarcaCongelado, kMarcaHuevoInicial, kMarcaDungeon,
                        kMarcaMisiones})
    fil_delete(save, f);
}

}  // namespace qm
