// The dialogs met during a run that keep the run's pause button still while they are up: the stairs (SubirPiso),
// an egg found (NuevoHuevo), an item found (NuevoItem), the return notice (AvisoVolver) and a mission's way
// opened (CaminoLibre). Each closes to the run controller. Also what a won battle opens in a mission room: the way
// on from a room with stairs (CaminoLibre2) and the mission's end (FinMision).
#pragma once
#include "shell/templates.hpp"

namespace qm {

class SubirPiso final : public PlantillaAviso {
 public:
  SubirPiso() : PlantillaAviso(Cierre::Run) {}
};

class NuevoHuevo final : public PlantillaAviso {
 public:
  NuevoHuevo() : PlantillaAviso(Cierre::Run) {}
};

class NuevoItem final : public PlantillaAviso {
 public:
  NuevoItem() : PlantillaAviso(Cierre::Run) {}
};

class AvisoVolver final : public PlantillaAviso {
 public:
  AvisoVolver() : PlantillaAviso(Cierre::Run) {}
};

class CaminoLibre final : public PlantillaAviso {
 public:
  CaminoLibre() : PlantillaAviso(Cierre::Run) {}
};

class CaminoLibre2 final : public PlantillaAviso {
 public:
  CaminoLibre2() : PlantillaAviso(Cierre::Run) {}
};

class FinMision final : public PlantillaAviso {
 public:
  FinMision() : PlantillaAviso(Cierre::Run) {}
};

}  // namespace qm
