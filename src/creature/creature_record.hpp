// FichaMascota, one refuge slot's creature, and Refugio, the slots with their count and capacity.
#pragma once
#include <array>
#include <string>
#include "core/creature_record.hpp"

namespace qm {

struct Globals;

/// Removes the acting slot (g.pantalla.avista), shifting the slots above it down. An acting slot that is not a live
/// creature (-1 when none is acting) changes nothing. Saves nothing and leaves vista alone.
void eliminar_mascota(Globals& g);

}  // namespace qm
