// Stats: the refuge's side panel for the viewed creature (state icons, level, HP and the egg's rub gauge).
#pragma once
#include <string>
#include <vector>

#include "core/obj.hpp"

namespace qm {

struct FichaMascota;

/// What the side panel shows for a creature.
struct ContenidoStats {
  /// Right-hand column, top to bottom: icon picture names.
  std::vector<std::string> iconos;
  /// Hatched and alive: level, HP and the HP gauge (and the star) in the left-hand column.
  bool figuras = false;
  /// An egg: the rub gauge and the egg-care picture in the right-hand column.
  bool huevo = false;
  /// Height of the gauge's cover, 0 (nothing lost) to 54.
  int cubierta = 0;
  bool estrella = false;
  /// The hunger icon is shown (its tap sets the feeding hint).
  bool hambre = false;
};

ContenidoStats contenido_stats(const FichaMascota& m);

class Stats final : public Obj {
 public:
  void on_create() override;
  /// A tap on the hunger icon sets the feeding hint.
  void on_global_press() override;
  void on_draw(engine::Canvas& c) override;

 private:
  const FichaMascota* vista_ficha() const;
};

}  // namespace qm
