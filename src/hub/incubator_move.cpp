// The incubator's move into the refuge.
#include "hub/incubator_move.hpp"

#include <algorithm>

#include "core/globals.hpp"
#include "data/incubator_texts.hpp"
#include "save/secure_hash.hpp"

namespace qm::hub {

// Eggs are stored oldest first and listed newest first: with 5 stored, index 0 is slot 4, index 4
// is slot 0, and index 5 gives -1.
int slot_de_lista(int huevera_n, int s) {
  const int n = std::clamp(huevera_n, 0, kMaxHuevos);
  return s >= 0 && s < n ? n - 1 - s : -1;
}

bool mover_huevo(Globals& g, int sel4, double ahora) {
  Huevera& h = g.huevera;
  Refugio& r = g.refugio;
  const int e = slot_de_lista(h.huevera_n, sel4);
  const int n = r.mascotas;
  // All checks come before the first write, so a refusal changes nothing. The refuge's own limit
  // and the array's size are both tested.
  if (e < 0 || n >= r.maxMascotas || n >= Refugio::max_slots || n < 0) return false;
  // This is a reference into the array that the closing loop shifts, so everything must be copied
  // out of it before that loop runs.
  const FichaHuevo& o = h.huevos[static_cast<std::size_t>(e)];
  FichaMascota m;
  m.felicidad = o.mfelicidad;
  m.hambre = o.mhambre;
  m.sucio = o.msucio;
  m.cansancio = o.mcansancio;
  m.salud = o.msalud;
  // Marks the slot as an egg, which bloqueo_entrada reports as Huevo.
  m.nivel = -1;
  m.tipo = o.mtipo;
  m.hora_evo = ahora;
  m.comida_hora = 0;
  m.frot = o.mfrot;
  // The rub bar starts empty.
  m.maxFrot = o.mfrot;
  m.muerto = 0;
  m.hora_conseguido = o.mhora_conseguido;
  m.mas_idr = o.mmas_idr;
  m.mas_idrn = o.mmas_idrn;
  m.comida = -1;
  m.maxHP = o.mmaxHP;
  m.HP = o.mHP;
  m.nv = 1;
  m.mas_nombre.assign(1, ' ');  // not = " ": GCC 12 at -O3 warns falsely of an overlap there
  m.expe = o.mexpe;
  m.ataque = o.mataque;
  m.defensa = o.mdefensa;
  m.velocidad = o.mvelocidad;
  m.pastis = 0;
  m.mas_star = 0;
  r.slot[static_cast<std::size_t>(n)] = m;
  r.mascotas = n + 1;
  g.pantalla.avista = n;
  const int total = std::clamp(h.huevera_n, 0, kMaxHuevos);
  // With 5 eggs and e = 2, slots 3 and 4 move down to 2 and 3, keeping the order, and the count
  // becomes 4. Slot 4 keeps its old contents beyond the count.
  for (int i = e; i + 1 < total; ++i) h.huevos[static_cast<std::size_t>(i)] = h.huevos[static_cast<std::size_t>(i + 1)];
  h.huevera_n = total - 1;
  return true;
}

std::string origen_huevo(const FichaHuevo& h, int qlang) {
  const data::TextosIncubadora& t = data::textos_incubadora();
  // Eggs from missions have no floor to tell, so they return early.
  if (h.maz_el == "MIS") return t.en_mision.in(qlang);
  std::string palabra = t.enigma.in(qlang);
  // The word set before the loop remains when no code in the table matches.
  for (const auto& p : t.palabras)
    if (h.maz_el == p.codigo) palabra = p.palabra.in(qlang);
  const std::string piso = qx_texto(h.maz_piso);
  std::string s = t.piso_antes.in(qlang);
  // Word order depends on the language: 0 puts the floor before the dungeon word, the others after
  // it.
  if (qlang == 0) s += piso + t.piso_medio.in(qlang) + palabra;
  else s += palabra + t.piso_medio.in(qlang) + piso;
  return s + t.piso_despues.in(qlang);
}

}  // namespace qm::hub
