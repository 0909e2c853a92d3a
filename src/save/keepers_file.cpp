// Writing, loading and converting the keepers files.
#include "save/keepers_file.hpp"

#include <cmath>
#include <optional>
#include <vector>

#include "save/hashed_names.hpp"
#include "save/legacy_names.hpp"
#include "save/list_file.hpp"
#include "save/text_bounds.hpp"

namespace qm {

namespace {

// Stores the boarded creatures as a pair of hashed files, with FichaCria::visitar as the one field
// list for writing and reading. Loading also rebuilds the caller's album and repairs keepers at
// stage 0, while leer_crias checks a text without an album. Conversion from the old line file
// writes the pair and reads it back, leaving the list to be loaded later by cargar_crias.
constexpr FormatoLista kFormato{"saved_zezorav", "salt.keepers", {"user/keepers", "user/keepers_bk"}};

// The repaired kinds travel with their copy, so those of a rejected copy are dropped with it.
struct CopiaCrias : CopiaLista<FichaCria, kMaxCrias> {
  std::vector<int> reparadas;  // kinds of keepers brought up from stage 0
};

// Wraps the template in an object that can be passed on; it takes const and mutable records alike.
auto campos_cria = [](auto& c, auto&& f) { FichaCria::visitar(c, f); };

// A null album leaves the album alone (a check of the text only).
std::optional<CopiaCrias> leer_copia(Archivos& a, std::string_view text, Album* album, double IDR) {
  std::vector<int> reparadas;
  // The album reader keeps its own hash input, so the list's is left alone.
  auto antes = [&] {
    // The hook runs after the rescuer number matches but before the hash is checked, so a copy
    // that fails later has still rebuilt the album.
    if (!album) return;
    construir_bbdd(*album, a.estado);
    cargar_bbdd(a, *album);
  };
  // Runs once the record's stored values are in the hash input, so the repair cannot upset the
  // check. A keeper at stage 0 with chambre 30 becomes stage 1 with 60.
  auto leida = [&](FichaCria& c) {
    if (c.cnivel != 0) return;
    c.cnivel = 1;
    c.chambre *= 2;
    // A kind outside the table is still repaired but not listed, as it has no form to mark.
    if (c.ctipo >= 0 && c.ctipo < monstruos) reparadas.push_back(static_cast<int>(c.ctipo));
  };
  auto lista = leer_lista<FichaCria, kMaxCrias>(a, kFormato, campos_cria, text, IDR, antes, leida);
  if (!lista) return std::nullopt;
  CopiaCrias out;
  // Fills only the base part; leer_lista knows nothing of the repaired kinds.
  static_cast<CopiaLista<FichaCria, kMaxCrias>&>(out) = std::move(*lista);
  out.reparadas = std::move(reparadas);
  return out;
}

ListaCrias lista_de(const CopiaLista<FichaCria, kMaxCrias>& c) {
  ListaCrias l;
  l.crias = c.n;
  l.cria = c.fichas;
  return l;
}

}  // namespace

std::optional<ListaCrias> leer_crias(Archivos& a, std::string_view text, double IDR) {
  auto copia = leer_copia(a, text, nullptr, IDR);
  if (!copia) return std::nullopt;
  return lista_de(*copia);
}

void guardar_crias(Archivos& a, const ListaCrias& l, double IDR) {
  guardar_par(a, kFormato, escribir_lista(a, kFormato, campos_cria, l.cria, l.crias, IDR));
}

void cargar_crias(Archivos& a, ListaCrias& l, Album& album, double IDR) {
  auto copia =
      cargar_par<CopiaCrias>(a, kFormato, [&](std::string_view text) { return leer_copia(a, text, &album, IDR); });
  if (!copia) {
    l.crias = 0;
    return;
  }
  l = lista_de(*copia);
  // Only the accepted copy marks forms seen.
  for (int kind : copia->reparadas) marcar_forma(album, a.estado, kind, 0);
  // Only the album is written. The keepers files still hold stage 0 until the next save, and a
  // reload repeats the repair from the stored values, so nothing doubles twice.
  if (!copia->reparadas.empty() && l.crias > 0) guardar_bbdd(a, album);
}

void cargar_crias_legacy(Archivos& a, ListaCrias& l) {
  auto in = file_open_r(a.save, kCriasLegacy);
  if (!in) return;
  double first = in->numero();
  bool con_pastillas = first == -1;
  // The first line is either the count or the mark -1 with the count after it: "5" is five keepers
  // without pills, "-1" then "5" is five with them.
  l.crias = acotar_cuenta(con_pastillas ? in->numero() : first, kMaxCrias);
  for (int n = 0; n < l.crias; ++n) {
    FichaCria& c = l.cria[n];
    c.cfelicidad = in->numero();
    c.chambre = in->numero();
    c.csucio = in->numero();
    c.ccansancio = in->numero();
    c.csalud = in->numero();
    c.cnivel = in->numero();
    c.ctipo = in->numero();
    c.cmaxHP = in->numero();
    c.cHP = in->numero();
    c.cnv = in->numero();
    c.cmas_nombre = nombre_legacy(in->texto());
    c.cexpe = in->numero();
    c.cataque = in->numero();
    c.cdefensa = in->numero();
    c.cvelocidad = in->numero();
    c.chora_evo = in->numero();
    c.ccomida = in->numero();
    c.ccomida_hora = in->numero();
    c.cfrot = in->numero();
    c.cmuerto = in->numero();
    c.chora_conseguido = in->numero();
    c.cmas_idr = acotar_texto(in->texto());
    c.cmas_idrn = in->numero();
    c.ctime = in->numero();
    // Read only when the variant has it: a record takes 25 lines with pills and 24 without, and
    // one line too many would shift every later record.
    c.cpastis = con_pastillas ? in->numero() : 0;
    c.cstar = 0;
  }
}

void convertir_crias_legacy(Archivos& a, double IDR) {
  if (!fil_exists(a.save, kCriasLegacy)) return;
  ListaCrias l;
  cargar_crias_legacy(a, l);
  // A stage 0 is written as it stands; cargar_crias brings it up, since marking the form needs an
  // album.
  guardar_crias(a, l, IDR);
  // The old file goes only once the new pair reads back as written.
  auto text = a.save.read(kFormato.archivos[0]);
  // Compares the count from the main file after its hash and rescuer number have passed.
  auto leido = text ? leer_crias(a, *text, IDR) : std::nullopt;
  if (leido && leido->crias == l.crias) fil_delete(a.save, kCriasLegacy);
}

}  // namespace qm
