// The creatures boarded with the keepers (FichaCria, held by the screen that shows them) and their pair of files
// "user/keepers" and "user/keepers_bk".
#pragma once
#include <array>
#include <optional>
#include <string_view>
#include <string>

#include "save/album_file.hpp"
#include "save/save_state.hpp"

namespace qm {

struct FichaCria {
  double cfelicidad = 0;
  double chambre = 0;
  double csucio = 0;
  double ccansancio = 0;
  double csalud = 0;
  double cnivel = 0;
  double ctipo = 0;
  double cmaxHP = 0;
  double cHP = 0;
  double cnv = 0;
  std::string cmas_nombre;
  double cexpe = 0;
  double cataque = 0;
  double cdefensa = 0;
  double cvelocidad = 0;
  double chora_evo = 0;
  double ccomida = 0;
  double ccomida_hora = 0;
  double cfrot = 0;
  double cmuerto = 0;
  double chora_conseguido = 0;
  std::string cmas_idr;
  double cmas_idrn = 0;
  double cpastis = 0;
  double cstar = 0;
  /// When it was boarded, whole minutes since the date origin.
  double ctime = 0;

  /// Calls f(file key prefix, field) for every field in stored order.
  template <class Ficha, class F>
  static void visitar(Ficha& c, F&& f) {
    f("saved_morvel_happiness_", c.cfelicidad);
    f("saved_morvel_hunger_", c.chambre);
    f("saved_morvel_param1_", c.csucio);
    f("saved_morvel_energy_", c.ccansancio);
    f("saved_morvel_health_", c.csalud);
    f("saved_morvel_stage_", c.cnivel);
    f("saved_morvel_kind_", c.ctipo);
    f("saved_morvel_maxHP_", c.cmaxHP);
    f("saved_morvel_HP_", c.cHP);
    f("saved_morvel_level_", c.cnv);
    f("saved_morvel_name_", c.cmas_nombre);
    f("saved_morvel_exp_", c.cexpe);
    f("saved_morvel_atk_", c.cataque);
    f("saved_morvel_def_", c.cdefensa);
    f("saved_morvel_agi_", c.cvelocidad);
    f("saved_morvel_grwoingtime_", c.chora_evo);
    f("saved_morvel_feed_", c.ccomida);
    f("saved_morvel_feedingtime_", c.ccomida_hora);
    f("saved_morvel_rubbing_", c.cfrot);
    f("saved_morvel_status_", c.cmuerto);
    f("saved_morvel_gottime_", c.chora_conseguido);
    f("saved_morvel_rescuername_", c.cmas_idr);
    f("saved_morvel_rescuer_", c.cmas_idrn);
    f("saved_morvel_pills_", c.cpastis);
    f("saved_morvel_star_", c.cstar);
    f("saved_morvel_timekept_", c.ctime);
  }

  bool operator==(const FichaCria&) const = default;
};

constexpr int kMaxCrias = 70;

struct ListaCrias {
  int crias = 0;
  std::array<FichaCria, kMaxCrias> cria{};
};

/// Writes both keepers files, bound to the rescuer number.
void guardar_crias(Archivos& a, const ListaCrias& c, double IDR);
/// One copy's text read and checked (its hash, its rescuer number), leaving every album alone; nothing when it
/// fails.
std::optional<ListaCrias> leer_crias(Archivos& a, std::string_view text, double IDR);
/// The main file, else the second copy, else an empty list. Rebuilds the caller's album on the way; a keeper
/// stored at the obsolete stage 0 comes back at stage 1 with its fullness doubled and its first form seen.
void cargar_crias(Archivos& a, ListaCrias& c, Album& album, double IDR);
/// Reads the earlier release's keepers file into c (the caller writes the current pair and deletes it).
void cargar_crias_legacy(Archivos& a, ListaCrias& c);
/// At start-up: converts the earlier release's keepers file when there is one (read, written as the current
/// pair, deleted once the pair reads back); the current pair is not loaded here.
void convertir_crias_legacy(Archivos& a, double IDR);
/// The earlier release's keepers file's logical name.
inline constexpr const char* kCriasLegacy = "criabre68";

}  // namespace qm
