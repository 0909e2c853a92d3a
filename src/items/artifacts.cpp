// The artifact switches: on sets the field to the artifact's value, replacing a rival finder or cape; off clears
// it (a finder only when it is its own value).
#include "items/artifacts.hpp"

#include "core/game.hpp"
#include "data/artifact_texts.hpp"

namespace qm {

namespace {

using data::Artefacto;

void textos(Game& game, UsoObjeto& uso, Artefacto a, bool on) {
  const int q = game.g.config.qlang == 0 ? 0 : 1;
  const data::TextosArtefacto& t = data::textos_artefacto(a);
  uso.usa_cab = (on ? data::artefacto_activado : data::artefacto_desactivado).in(q);
  uso.usa_txt = (on ? t.encendido : t.apagado).in(q);
}

void interruptor(Game& game, int on, UsoObjeto& uso, Artefacto a, double& campo, double valor) {
  if (on == 1) campo = valor;
  else campo = 0;
  textos(game, uso, a, on == 1);
}

void buscador(Game& game, int on, UsoObjeto& uso, Artefacto a, double valor) {
  double& trimo = game.g.equipo.trimo;
  if (on == 1) trimo = valor;
  // Switching off a finder that is not on leaves the other one on.
  else if (trimo == valor) trimo = 0;
  textos(game, uso, a, on == 1);
}

}  // namespace

void ob_rexp(Game& game, int on, UsoObjeto& uso) {
  interruptor(game, on, uso, Artefacto::rexp, game.g.equipo.repartir, 1);
}
void ob_detectorM(Game& game, int on, UsoObjeto& uso) { buscador(game, on, uso, Artefacto::detectorM, 1); }
void ob_amuletoS(Game& game, int on, UsoObjeto& uso) { buscador(game, on, uso, Artefacto::amuletoS, 2); }
void ob_visorT(Game& game, int on, UsoObjeto& uso) { buscador(game, on, uso, Artefacto::visorT, 3); }
void ob_auraF(Game& game, int on, UsoObjeto& uso) { interruptor(game, on, uso, Artefacto::auraF, game.g.equipo.aura, 1); }
// Taking off either cape takes off whichever cape is worn.
void ob_capaRey(Game& game, int on, UsoObjeto& uso) {
  interruptor(game, on, uso, Artefacto::capaRey, game.g.equipo.capa, 1);
}
void ob_capaRefuerzo(Game& game, int on, UsoObjeto& uso) {
  interruptor(game, on, uso, Artefacto::capaRefuerzo, game.g.equipo.capa, 2);
}

}  // namespace qm
