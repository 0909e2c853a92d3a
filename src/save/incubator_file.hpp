// The incubator (FichaHuevo eggs, oldest first) and its pair of files "user/incubator" and "user/incubator_bk".
#pragma once
#include <array>
#include <optional>
#include <string_view>
#include <string>

#include "core/incubator_record.hpp"
#include "save/save_state.hpp"

namespace qm {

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
