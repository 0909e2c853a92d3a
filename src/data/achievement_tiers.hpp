// The achievement groups: each group's counter, its iOS group number and its tiers (index and threshold).
#pragma once
#include <span>

namespace qm::data {

struct EscalonLogro {
  int indice;     // achievement 0-63
  double umbral;  // the counter value that earns it
};

struct GrupoLogros {
  const char* contador;  // the figure counted
  int grupo_ios;         // the group number of the iOS report, -1 none
  /// The counter value the first tier's progress starts from.
  double base;
  std::span<const EscalonLogro> escalones;  // lowest first
};

enum GrupoLogro {
  kGrupoVistas,
  kGrupoRescates,
  kGrupoPiso,
  kGrupoFormas,
  kGrupoMisiones,
  kGrupoCapacidad,
  kGrupoRango,
  kGrupoSecreto,
  kGrupoDiamantes,
  kGrupoTorre,
  kGrupos
};

/// The groups' numbers in the iOS report (GrupoLogros::grupo_ios).
enum GrupoIos : int {
  kGrupoIosRescates = 0,
  kGrupoIosEspecies = 2,
  kGrupoIosPiso = 3,
  kGrupoIosFormas = 4,
  kGrupoIosMisiones = 5,
  kGrupoIosCapacidad = 6,
  kGrupoIosDiamantes = 7,
  kGrupoIosTorre = 8,
};

/// By GrupoLogro.
std::span<const GrupoLogros> achievement_groups();

}  // namespace qm::data
