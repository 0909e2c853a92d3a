// PreguntasAdaptacion: the one-time questions about feeding notifications and rescue-centre gifts.
#pragma once

namespace qm {

struct PreguntasAdaptacion {
  double avisoNotifAdapt = 0;
  double avisoVirnakAdapt = 0;

  bool operator==(const PreguntasAdaptacion&) const = default;
};

}  // namespace qm
