// The hub's pages for giving the acting creature to the rescue centre: two questions, then the farewell.
#include <string>

#include "creature/care.hpp"
#include "creature/creature_record.hpp"
#include "data/rescue_gift_texts.hpp"
#include "engine/engine.hpp"
#include "hub/hub_drawing.hpp"
#include "hub/hub_panel.hpp"
#include "hub/hub_rules.hpp"
#include "items/refuge_links.hpp"
#include "save/gamedata_file.hpp"
#include "shell/panel_frame.hpp"
#include "shell/sound.hpp"

namespace qm::hub {

namespace {

// Leads the player through two questions and a farewell, with paso deciding both what a press does
// and what is drawn. Only the right button of the second question reaches dar_activa, which checks
// the refuge again, removes the creature and saves. The farewell can no longer ask the refuge for
// the name, so it uses the one kept in kien.
const data::TextosDarUSM& T() { return data::textos_dar_usm(); }

// The name goes between two translated halves, so each language can place it where its sentence
// needs it.
std::string envolver(const data::Envoltorio& e, int qlang, const std::string& v) {
  return std::string(e.antes.in(qlang)) + v + e.despues.in(qlang);
}

}  // namespace

// ---- The family's pages

bool PaginasDar::tiene(int paso) const {
  return paso == kDarPregunta || paso == kDarDefinitivo || paso == kDarDespedida;
}
void PaginasDar::pulsar(int) { pulsar_dar(); }
void PaginasDar::dibujar(engine::Canvas& c, int) { dibujar_dar(c); }

void PaginasDar::entrar_dar() {
  // The portrait belongs to the first question only: both of its buttons take it away again before
  // changing page.
  poner_retrato();
  ir(kDarPregunta);
  play_FX(game(), sfx::kOpen);
}

void PaginasDar::pulsar_dar() {
  const Controles kk = k();
  const bool izquierda = kk.left_button().hit(*this), derecha = kk.right_button().hit(*this);
  switch (paso) {
    case kDarPregunta:
      if (izquierda) {
        quitar_retrato();
        ir(kPrincipal);
        play_FX(game(), sfx::kClose);
      } else if (derecha) {
        quitar_retrato();
        ir(kDarDefinitivo);
        play_FX(game(), sfx::kOpen);
      }
      break;
    case kDarDefinitivo:
      if (izquierda) {
        ir(kPrincipal);
        play_FX(game(), sfx::kClose);
      } else if (derecha) {
        dar_activa();
        play_FX(game(), sfx::kOpen);
      }
      break;
    case kDarDespedida:
      if (derecha) {
        close_gate();
        set_timer(kTimerCierre, 1);
        play_FX(game(), sfx::kOpen);
      }
      break;
    default:
      break;
  }
}

void PaginasDar::dar_activa() {
  Globals& g = G();
  // The refuge may have changed under the questions (a death in the care tick).
  if (bloqueo_entrada(kEntDarUSM, g.refugio, g.pantalla.avista, true) != Bloqueo::Ninguno) {
    ir(kPrincipal);
    return;
  }
  close_gate();
  paso = kDarDespedida;
  // Taken before the removal, after which the active creature is another one or none.
  kien = criatura_activa(g)->mas_nombre;
  eliminar_mascota(g);
  // The update and save follow the removal, so the stored game no longer holds the creature.
  actualizar(game(), 0);
  guardar_datos(game());
  pedir_carrusel(game());
  set_timer(kTimerPuerta, 1);
}

void PaginasDar::dibujar_dar(engine::Canvas& c) {
  const int q = qlang();
  const FichaMascota* m = criatura_activa(G());
  // There may be no active creature, above all after the gift; the name is then empty instead of
  // read through a null pointer.
  const std::string nombre = m ? nombre_en_texto(c, m->mas_nombre, engine::Font::font1) : std::string();
  switch (paso) {
    case kDarPregunta:
      dibujar_marco_panel(c, *this, t(T().titulo), "");
      cuerpo(c, hv, envolver(T().pregunta, q, nombre));
      boton(c, *this, 48, hv + 12, t(T().atras), true);
      boton(c, *this, 150, hv + 12, t(T().enviar), true);
      break;
    case kDarDefinitivo:
      dibujar_marco_panel(c, *this, t(T().titulo), "");
      cuerpo(c, hv, envolver(T().definitivo, q, nombre));
      boton(c, *this, 48, hv + 12, t(T().cancelar), true);
      boton(c, *this, 150, hv + 12, t(T().enviar), true);
      break;
    case kDarDespedida:
      dibujar_marco_panel(c, *this, t(T().despedida), "");
      cuerpo(c, hv, envolver(T().despedida_texto, q, nombre_en_texto(c, kien, engine::Font::font1)));
      boton(c, *this, 150, hv + 12, t(T().aceptar), true);
      break;
    default:
      break;
  }
}

}  // namespace qm::hub
