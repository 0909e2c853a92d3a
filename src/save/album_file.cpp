// Building, loading, converting and writing the album.
#include "save/album_file.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/save_area.hpp"
#include "platform/settings.hpp"
#include "save/hashed_names.hpp"
#include "save/secure_hash.hpp"

namespace qm {

namespace {

// Takes the counts of a file as a source of numbers, one after another. The loops stop where the file ends,
// and only what fits the grid (the kinds, and each kind's own forms) is stored.
// `recortado` tells whether the file held kinds or forms beyond the grid.
template <class Siguiente>
bool leer_album(Album& al, EstadoGuardado& e, Siguiente&& siguiente, std::size_t lineas, bool& recortado) {
  recortado = false;
  std::optional<double> k = siguiente();
  if (!k) return false;
  double kinds = std::min(std::max(*k, 0.0), static_cast<double>(lineas));
  for (int g = 0; g < kinds; ++g) {
    std::optional<double> s = siguiente();
    if (!s) return false;
    double formas = std::min(std::max(*s, 0.0), static_cast<double>(lineas));
    for (int f = 0; f < formas; ++f) {
      std::optional<double> flag = siguiente();
      if (!flag) return false;
      if (g < monstruos && f < al.bd_max[g] && f < kMaxFormas) al.bd_[g][f] = *flag == 1 ? 1 : 0;
      else recortado = true;
    }
  }
  e.totalFormas = 0;
  al.totalVistas = 0;
  for (int g = 0; g < monstruos; ++g) {
    al.alguna[g] = 0;
    for (int f = 0; f < al.bd_max[g] && f < kMaxFormas; ++f) {
      if (al.bd_[g][f] == 1) {
        al.alguna[g] = 1;
        e.totalFormas += 1;
      }
    }
    al.totalVistas += al.alguna[g];
  }
  return true;
}

void vaciar(Album& al, EstadoGuardado& e) {
  construir_bbdd(al, e);
  al.alguna.fill(0);
  al.totalVistas = 0;
  e.totalFormas = 0;
}

}  // namespace

void construir_bbdd(Album& al, EstadoGuardado& e) {
  int total = 0;
  for (int g = 0; g < monstruos; ++g) {
    int formas = std::clamp(datos_especie(g).stages_r - 1, 0, kMaxFormas);
    al.bd_max[g] = formas;
    al.bd_[g].fill(0);
    total += formas;
  }
  e.maxFormasE = total;
}

bool cargar_bbdd_legacy(Archivos& a, Album& al) {
  auto in = file_open_r(a.save, kAlbumLegacy);
  if (!in) return false;
  Album copia = al;
  std::size_t lineas = in->lineas();
  bool recortado = false;
  // The earlier release's album has no check: what it holds is taken as it is.
  if (leer_album(copia, a.estado, [&] { return std::optional<double>(in->numero()); }, lineas, recortado))
    al = copia;
  return true;
}

void cargar_bbdd(Archivos& a, Album& al) {
  EstadoGuardado& e = a.estado;
  e.totalFormas = 0;
  al.totalVistas = 0;
  al.alguna.fill(0);
  if (cargar_bbdd_legacy(a, al)) {
    guardar_bbdd(a, al);
    fil_delete(a.save, kAlbumLegacy);
    return;
  }
  auto text = a.save.read(kAlbumFile);
  if (!text) return;
  LectorLineas in(*text);
  Album copia = al;
  std::size_t lineas = in.quedan();
  bool recortado = false;
  if (leer_album(copia, e, [&] { return in.siguiente(); }, lineas, recortado) &&
      in.comprobar(a.settings.get("salt.album"))) {
    // Forms beyond the grid are gone with the next write: the file as it was is kept aside first.
    if (recortado) apartar_rechazado(a.save, kAlbumFile);
    al = copia;
    return;
  }
  // Kept aside before the start-up rewrite replaces it with the empty album.
  apartar_rechazado(a.save, kAlbumFile);
  vaciar(al, e);
}

bool comprobar_bbdd(Archivos& a, std::string_view text) {
  LectorLineas in(text);
  Album copia;
  EstadoGuardado e;
  construir_bbdd(copia, e);
  std::size_t lineas = in.quedan();
  bool recortado = false;
  return leer_album(copia, e, [&] { return in.siguiente(); }, lineas, recortado) &&
         in.comprobar(a.settings.get("salt.album"));
}

void guardar_bbdd(Archivos& a, const Album& al) {
  EscritorLineas out;
  out.add(monstruos);
  for (int g = 0; g < monstruos; ++g) {
    int formas = std::clamp(al.bd_max[g], 0, kMaxFormas);
    out.add(formas);
    for (int f = 0; f < formas; ++f) out.add(al.bd_[g][f]);
  }
  qx_save(a.save, kAlbumFile, out.cerrar(a.settings.get("salt.album")));
}

bool marcar_forma(Album& al, EstadoGuardado& e, int kind, int form) {
  if (kind < 0 || kind >= monstruos || form < 0 || form >= kMaxFormas || al.bd_[kind][form] == 1) return false;
  al.bd_[kind][form] = 1;
  e.totalFormas += 1;
  if (!al.alguna[kind]) {
    al.alguna[kind] = 1;
    al.totalVistas += 1;
  }
  return true;
}

}  // namespace qm
