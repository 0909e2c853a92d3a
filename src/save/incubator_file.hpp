// The incubator (FichaHuevo eggs, oldest first) and its pair of files "user/incubator" and "user/incubator_bk".
#pragma once
#include <array>
#include <optional>
#include <string_view>
#include <string>

#include "save/save_state.hpp"

namespace qm {

struct FichaHuevo {
  double mfelicidad = 0;
  double mhambre = 0;
  double msucio = 0;
  double mcansancio = 0;
  double msalud = 0;
  double mtipo = 0;
  double mmaxHP = 0;
  double mHP = 0;
  double mexpe = 0;
  double mataque = 0;
  double mdefensa = 0;
  double mvelocidad = 0;
  double mfrot = 0;
  double mhora_conseguido = 0;
  std::string mmas_idr;
  double mmas_idrn = 0;
  double maz_piso = 0;
  /// The day's dungeon element where it was found, or "MIS" for a mission or tower reward.
  std::string maz_el;

  bool operator==(const FichaHuevo&) const = default;
};

constexpr int kMaxHuevos = 48;

struct Huevera {
  int huevera_n = 0;
  std::array<FichaHuevo, kMaxHuevos> huevos{};
};

/// The place number an origin code is stored as (anything but the five first codes is 5).
double lugar_huevo(const std::string& maz_el);
/// The origin code of a stored place number (anything but 0-4 reads as "VIE").
std::string lugar_huevo_codigo(double n);

/// Writes both incubator files, bound to the rescuer number.
void guardar_huevos(Archivos& a, const Huevera& h, double IDR);
/// One copy's text read and checked (its hash, its rescuer number); nothing when it fails.
std::optional<Huevera> leer_huevos(Archivos& a, std::string_view text, double IDR);
/// The main file, else the second copy, else an empty incubator.
void cargar_huevos(Archivos& a, Huevera& h, double IDR);
/// Reads the earlier release's incubator file into h (the caller writes the current pair and deletes it).
void cargar_huevos_legacy(Archivos& a, Huevera& h);
/// At start-up: converts the earlier release's incubator file when there is one (read, written as the current
/// pair, deleted once the pair reads back), else loads the current pair.
void convertir_huevos_legacy(Archivos& a, Huevera& h, double IDR);
/// The earlier release's incubator file's logical name.
inline constexpr const char* kHuevosLegacy = "peteggsi23";

}  // namespace qm
