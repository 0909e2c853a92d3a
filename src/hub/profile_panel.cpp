// The profile panel.
#include "hub/profile_panel.hpp"

#include <algorithm>
#include <cmath>

#include "creature/care.hpp"
#include "data/achievement_ids.hpp"
#include "data/freeze_texts.hpp"
#include "data/profile_panel_texts.hpp"
#include "data/rescuer_ranks.hpp"
#include "data/settings_page_texts.hpp"
#include "data/zone_table.hpp"
#include "engine/engine.hpp"
#include "items/refuge_links.hpp"
#include "platform/checked_number.hpp"
#include "save/backups.hpp"
#include "save/gamedata_file.hpp"
#include "save/secure_hash.hpp"
#include "save/settings_file.hpp"
#include "shell/achievements.hpp"
#include "shell/bottom_bar.hpp"
#include "shell/item_table.hpp"
#include "shell/panel_frame.hpp"
#include "shell/refuge_controller.hpp"
#include "shell/resizer.hpp"
#include "shell/service_protocol.hpp"
#include "shell/signals.hpp"
#include "shell/sound.hpp"

namespace qm {

namespace {

// Runs the profile panel as a set of pages chosen by paso. Opening gathers the figures and builds
// the texts once; after that, handle_press sends a press to the current page's method and on_draw
// draws the same page from the stored texts. Each setting has a question page numbered kPregunta
// plus its index, and responder stores the answer, applies it and saves it. Page changes close the
// press gate and set kTimerPuerta, so a new path between pages needs the same pair. Freezing and
// the language change end the panel's normal round instead of returning to the menu.
const data::TextosPerfil& TP() { return data::profile_panel_texts(); }
const data::TextosAjustes& TA() { return data::settings_page_texts(); }
const data::TextosCongelar& TC() { return data::freeze_texts(); }

// The rank achievements start at grade 2 with achievement 51.
// Happiness left to an unprotected creature when the game is frozen.
constexpr double kFelicidadCongelada = 15;
// Opacity of a setting's icon while its stored value differs from the row's valor_activo.
constexpr double kFaint = 0.35;

// Rounds down before formatting, so 12.9 is shown as 12 and a fraction never reaches the cards.
std::string entero(double v) { return qx_texto(std::floor(v)); }

}  // namespace

// ---- Opening

void Perfil::build() {
  depth = -100;
  Globals& g = G();
  Archivos a = archivos(game());
  // The album is first set up from the saved game and then loaded from the files; the order
  // matters because both calls work on the same object.
  construir_bbdd(album, g.guardado);
  cargar_bbdd(a, album);
  _bkinfo = con_ios() ? 0 : 1;
  const RangoRescatador r = rango_rescatador(g);
  rango = r.rango;
  myrankg = r.myrankg;
  vistos = static_cast<int>(std::count_if(g.ficha.visto.begin(), g.ficha.visto.begin() + monstruos,
                                          [](double v) { return v != 0; }));
  // Must follow the rank and the seen count, because the cards write myrankg and vistos into their
  // texts.
  construir_textos();
  paso = kPrincipal;
  sel2 = 0;
  // Each opening goes through the reached grades again: grade 3 reports base + 2 and base + 3,
  // while grade 1 reports nothing.
  for (int grado = 2; grado <= myrankg; ++grado) hvn_social_achieve(game(), data::kLogroRangoBase + grado);
}

bool Perfil::con_ios() const { return game().device.os == platform::Os::iOS; }

void Perfil::construir_textos() {
  const Globals& g = G();
  const int ql = qlang();
  const auto& t = TP();
  const FichaRescatador& f = g.ficha;
  auto entrada = [&](const data::EntradaPerfil& e) {
    return Entrada{engine::sprite(e.icono), e.titulo.in(ql), e.texto.in(ql)};
  };
  // These assignments replace the old texts, which the appends below rely on: without them a
  // second call would add the rescuer's name twice.
  for (std::size_t i = 0; i < 4; ++i) {
    principal[i] = entrada(t.principal[i]);
    tarjetas[i] = entrada(t.tarjetas[i]);
    sobre[i] = entrada(t.sobre[i]);
  }
  engine::Canvas& c = game().canvas();
  // The name is prepared for font1, the font dibujar_texto uses for this page.
  principal[0].texto += " " + nombre_en_texto(c, f.rescatador, engine::Font::font1) + ".";

  const auto zonas = data::zone_table();
  // The zone is saved as a double, so it goes through to_index with the table's size before it
  // serves as an index.
  const auto zona = platform::to_index(f.qzone, zonas.size());
  auto linea = [&](const Texto& etiqueta, const std::string& valor) { return std::string(etiqueta.in(ql)) + " " + valor; };
  tarjetas[0].titulo += " " + nombre_en_texto(c, f.rescatador, engine::Font::font2);
  tarjetas[0].texto = linea(t.rango, std::string(data::rescuer_rank_name(myrankg).in(ql)) + " (" +
                                         std::to_string(myrankg) + ")") +
                      "#" + linea(t.monedas, entero(f.total_obtained_coins)) + "#" +
                      linea(t.equipo, zonas[zona].nombre.in(ql));
  // The last figure counts the places beyond the first three: a maxMascotas of 5 is shown as 2.
  tarjetas[1].texto = linea(t.rescates, entero(f.rescates)) + "#" + linea(t.muertes, entero(f.muertes)) + "#" +
                      linea(t.vistos, std::to_string(vistos)) + "#" +
                      linea(t.ampliaciones, std::to_string(g.refugio.maxMascotas - 3));
  tarjetas[2].texto = std::string(t.record.in(ql)) + entero(g.progreso.maxRecord) + "#" + t.record_hoy.in(ql) +
                      entero(g.jornada.record_hoy) + "#" + t.record_combo.in(ql) + entero(f.recordCombo);

  // The version is one number with two digits each for the second and third parts: 10203 gives 1,
  // 2 and 3, shown as 1.2.3 without padding.
  const int v = version_servicio(game().device.os);
  sobre[0].texto = std::string(t.version.in(ql)) + std::to_string(v / 10000) + "." + std::to_string(v / 100 % 100) +
                   "." + std::to_string(v % 100) + "##" + t.creador.in(ql) + "#" + t.estudio.in(ql);

  const auto& ta = TA();
  // The setting's number is the index in all of these arrays and in the table's rows, so the order
  // of the rows must match the Ajuste enum.
  for (std::size_t i = 0; i < ajustes.size(); ++i) {
    const data::FilaAjuste& fila = ta.filas[i];
    ajustes[i] = Entrada{engine::sprite(fila.icono), fila.nombre.in(ql), fila.descripcion.in(ql)};
    preguntas[i] = fila.pregunta.in(ql);
    respuesta_izquierda[i] = fila.izquierda.in(ql);
    respuesta_derecha[i] = fila.derecha.in(ql);
  }

  const auto& tc = TC();
  txtc = (con_ios() ? tc.confirmacion_ios : tc.confirmacion).in(ql);
  strcpaso2 = (con_ios() ? tc.despedida_ios : tc.despedida).in(ql);
}

engine::InstanceId Perfil::own_button() const {
  const auto* b = engine().first<Bot_Perfil>();
  return b ? b->id() : engine::noone;
}

// ---- Settings' values

namespace {

// Six settings live in the settings file; the backup switch lives in the game data.
template <class G>
auto& valor_de(G& g, int ajuste) {
  // A template so that valor_ref gets a writable reference and valor a const one from the same
  // switch. Any number not listed falls to the backup switch, so a new setting needs its own case.
  switch (ajuste) {
    case Perfil::kMusica: return g.config.musica;
    case Perfil::kFX: return g.config.FX;
    case Perfil::kControl: return g.config.qcontrol;
    case Perfil::kIdioma: return g.config.qlang;
    case Perfil::kAvisos: return g.config.avisosEnabled;
    case Perfil::kRegalos: return g.config.VirnakEnabled;
    default: return g.control.deactivated_BK;
  }
}

}  // namespace

double& Perfil::valor_ref(int ajuste) { return valor_de(G(), ajuste); }

// The cast picks the const version of valor_de, so reading cannot change the globals.
double Perfil::valor(int ajuste) const { return valor_de(static_cast<const Globals&>(G()), ajuste); }

// Page 0 maps cells 0 to 3 to settings 0 to 3. On page 1, cells 0 and 1 are settings 4 and 5, cell
// 2 is 6 only where backups are offered, and cell 3 is empty.
int Perfil::ajuste_en(int celda) const {
  if (celda < 0 || celda > 3) return -1;
  if (pagina8 == 0) return celda;
  if (celda < 2) return kAvisos + celda;
  if (celda == 2 && _bkinfo == 1) return kCopia;
  return -1;
}

// ---- Input

void Perfil::ir(int nuevo, int efecto) {
  // Leaving a page drops the help request, so an old browser failure does not show up when the
  // card is opened again.
  ayuda_pedida = false;
  close_gate();
  play_FX(game(), efecto);
  paso = nuevo;
  set_timer(kTimerPuerta, 1);
}

// Writes i only on a hit; on a miss it returns false and the caller's value stays as it was.
bool Perfil::celda(int& i) const {
  const Controles kk = k();
  for (int c = 0; c < 4; ++c)
    if (kk.cell(c).hit(*this)) {
      i = c;
      return true;
    }
  return false;
}

void Perfil::handle_press() {
  switch (paso) {
    case kPrincipal: pulsar_principal(); break;
    case kDatos: pulsar_datos(); break;
    case kAjustes: pulsar_ajustes(); break;
    case kCongelar: pulsar_congelar(); break;
    case kDespedida: pulsar_despedida(); break;
    case kSobre: pulsar_sobre(); break;
    default:
      // Question pages run from 81 to 87, one for each of the seven settings, and any other step
      // ignores the press.
      if (paso >= kPregunta && paso < kPregunta + kAjustesTotal) pulsar_pregunta();
      break;
  }
}

void Perfil::pulsar_principal() {
  const Controles kk = k();
  int i = 0;
  if (kk.panel_left_button().hit(*this)) {
    exit_panel();
  } else if (kk.panel_right_button().hit(*this)) {
    switch (sel2) {
      case kOpcionDatos:
        sel5 = 0;
        ir(kDatos, sfx::kOpen);
        break;
      case kOpcionAjustes:
        pagina8 = 0;
        sel8 = 0;
        ir(kAjustes, sfx::kOpen);
        break;
      case kOpcionCongelar:
        // A pending storage permission is settled before a freeze can make its backup.
        tomar_permiso(game());
        ir(kCongelar, sfx::kOpen);
        break;
      default:  // kOpcionSobre
        sel100 = 0;
        ir(kSobre, sfx::kOpen);
        break;
    }
  } else if (celda(i)) {
    sel2 = i;
    play_FX(game(), sfx::kSelect);
  }
}

void Perfil::pulsar_datos() {
  const Controles kk = k();
  int i = 0;
  if (kk.panel_left_button().hit(*this)) {
    ir(kPrincipal, sfx::kClose);
  } else if (sel5 == kTarjetaAyuda && kk.panel_right_button().hit(*this)) {
    // It saves: a second press of the same frame must not save and open the page again.
    hold_gate_one_frame();
    abrir_ayuda();
  } else if (celda(i)) {
    sel5 = i;
    // Choosing a card, even the same one again, clears the failure message until help is asked for
    // once more.
    ayuda_pedida = false;
    play_FX(game(), sfx::kSelect);
  }
}

void Perfil::abrir_ayuda() {
  // The game is brought up to date and saved before the browser opens, so progress is stored if
  // the player does not come back.
  actualizar(game(), 0);
  guardar_datos(game());
  notificar(game());
  game().browser.open(game().settings.get("help.url"));
  ayuda_pedida = true;
}

void Perfil::pulsar_sobre() {
  int i = 0;
  if (k().panel_left_button().hit(*this)) {
    ir(kPrincipal, sfx::kClose);
  } else if (celda(i)) {
    sel100 = i;
    play_FX(game(), sfx::kSelect);
  }
}

void Perfil::pulsar_ajustes() {
  const Controles kk = k();
  int i = 0;
  if (pagina8 == 0 && kk.next_arrow().hit(*this)) {
    pagina8 = 1;
    // The selection moves with the page, to the first setting of page 1 or, going back, to the
    // last of page 0. Otherwise the accept button would ask about a setting that is not on screen.
    sel8 = kAvisos;
    play_FX(game(), sfx::kPage);
  } else if (pagina8 == 1 && kk.previous_arrow().hit(*this)) {
    pagina8 = 0;
    sel8 = kIdioma;
    play_FX(game(), sfx::kPage);
  } else if (kk.panel_left_button().hit(*this)) {
    ir(kPrincipal, sfx::kClose);
  } else if (kk.panel_right_button().hit(*this)) {
    ir(kPregunta + sel8, sfx::kOpen);
  } else if (celda(i) && ajuste_en(i) >= 0) {
    sel8 = ajuste_en(i);
    play_FX(game(), sfx::kSelect);
  }
}

void Perfil::pulsar_pregunta() {
  // Step 84 gives setting 3. handle_press has already checked the range, so the row exists.
  const int ajuste = paso - kPregunta;
  const data::FilaAjuste& fila = TA().filas[static_cast<std::size_t>(ajuste)];
  if (k().left_button().hit(*this)) responder(ajuste, fila.valor_izquierda);
  else if (k().right_button().hit(*this)) responder(ajuste, fila.valor_derecha);
}

void Perfil::responder(int ajuste, double v) {
  Game& gm = game();
  close_gate();
  valor_ref(ajuste) = v;
  if (ajuste == kMusica) {
    // Stopping all audio comes before the confirming sound further down, which would otherwise be
    // cut off too.
    if (v == 0) gm.audio().stop_all();
    else play_music(gm, music::kRefuge);
  }
  // After the value: switching effects off is silent, switching them on is heard.
  play_FX(gm, sfx::kOpen);
  Archivos a = archivos(gm);
  // Besides the settings file, the language also reaches the creature controller, if there is one,
  // and the object table, which is built again.
  if (ajuste == kIdioma) {
    if (auto* ctrl = engine().first<CTRL_Mascotas>()) ctrl->nqlang_ = platform::to_int(v);
    ob_start(G().objetos, v, G().ficha.muertes);
    guardar_config(a, G().config);
    pedir_carrusel(gm);
    // The panel's texts are in the old language: it closes rather than going back to the list.
    set_timer(kTimerCierre, 2);
    // Returns without setting kTimerPuerta, so the gate is left to the panel's closing.
    return;
  }
  if (ajuste == kCopia) {
    // The stored value is a deactivation flag: 1 turns backups off and is saved at once with the
    // game data, while the other answer asks for the storage permission.
    if (v == 1) {
      actualizar(gm, 0);
      guardar_datos(gm);
    } else {
      request_permission(gm);
    }
  } else {
    guardar_config(a, G().config);
  }
  // Back to the list with pagina8 and sel8 untouched, so the setting just answered is still
  // selected.
  paso = kAjustes;
  set_timer(kTimerPuerta, 1);
}

void Perfil::pulsar_congelar() {
  if (k().left_button().hit(*this)) ir(kPrincipal, sfx::kClose);
  else if (k().right_button().hit(*this)) congelar();
}

void Perfil::congelar() {
  Game& gm = game();
  close_gate();
  // The creatures are brought up to date before their happiness is lowered, so the time already
  // passed is counted on the old values.
  actualizar(gm, 0);
  Refugio& r = G().refugio;
  for (int i = 0; i < std::min(r.mascotas, Refugio::max_slots); ++i) {
    FichaMascota& m = r.slot[static_cast<std::size_t>(i)];
    // Happiness only goes down: 80 becomes 15, while 10 stays 10. A creature with mas_star set
    // keeps what it has.
    if (m.felicidad > kFelicidadCongelada && m.mas_star == 0) m.felicidad = kFelicidadCongelada;
  }
  modo_cong(gm);
  // Save and backup come after the happiness change and modo_cong, so both are written from the
  // frozen state.
  guardar_datos(gm);
  guardar_bk(gm);
  paso = kDespedida;
  play_FX(gm, sfx::kOpen);
  set_timer(kTimerPuerta, 1);
}

void Perfil::pulsar_despedida() {
  // On iOS the player leaves the game from the system.
  if (con_ios() || !k().right_button().hit(*this)) return;
  close_gate();
  play_FX(game(), sfx::kOpen);
  // The rest of the exit is left to the Resizer's timer; the gate is not opened again here.
  if (auto* r = engine().first<Resizer>()) r->set_timer(Resizer::kTimerCubrir, 1);
}

// ---- Drawing

void Perfil::dibujar_texto(engine::Canvas& c, const std::string& texto, bool pequeno) {
  // The alignment is put back for the caller, but the font is not, so later drawing must set its
  // own.
  const auto keep = c.halign();
  c.set_halign(engine::HAlign::Left);
  if (pequeno) {
    c.set_font(engine::Font::small);
    drawTextc(c, 44, hv - 145, texto, 200);
  } else {
    c.set_font(engine::Font::font1);
    drawText(c, 44, hv - 145, texto, 200);
  }
  c.set_halign(keep);
}

void Perfil::dibujar_celdas(engine::Canvas& c, const std::array<Entrada, 4>& lista, int elegida) {
  for (int i = 0; i < 4; ++i) draw(c, *this, lista[static_cast<std::size_t>(i)].icono, 0, 56 + 48.0 * i, hv + 8);
  // The cursor sits 8 to the left of and 8 above the icon's point: for cell 2 the icon is at x 152
  // and the cursor at 144.
  draw(c, *this, engine::sprite("cursor"), -1, 48 + 48.0 * elegida, hv);
}

void Perfil::dibujar_ajustes(engine::Canvas& c) {
  const data::TextosAjustes& ta = TA();
  const Entrada& e = ajustes[static_cast<std::size_t>(sel8)];
  dibujar_marco_panel(c, *this, e.titulo, "");
  dibujar_texto(c, e.texto);
  for (int i = 0; i < 4; ++i) {
    const int s = ajuste_en(i);
    // Skips before the cast to size_t, where -1 would become a huge index.
    if (s < 0) continue;
    const data::FilaAjuste& fila = ta.filas[static_cast<std::size_t>(s)];
    // A negative valor_activo marks a setting with no off state, such as a choice between two
    // values, and its icon is always drawn at full strength.
    const bool fuerte = fila.valor_activo < 0 || valor(s) == fila.valor_activo;
    const double keep = c.alpha();
    c.set_alpha(fuerte ? 1 : kFaint);
    draw(c, *this, ajustes[static_cast<std::size_t>(s)].icono, 0, 56 + 48.0 * i, hv + 8);
    c.set_alpha(keep);
    // Compares setting numbers, not cells, so the cursor appears only on the page that holds sel8.
    if (s == sel8) draw(c, *this, engine::sprite("cursor"), -1, 48 + 48.0 * i, hv);
  }
  PagedList paginas;
  // Without the backup setting the list has six entries instead of seven, matching the empty cell
  // in ajuste_en.
  paginas.count = _bkinfo == 1 ? kAjustesTotal : kAjustesTotal - 1;
  paginas.pagina = pagina8;
  draw_pages(c, *this, paginas, k());
  draw_button(c, *this, 48, hv - 48, tr(ta.atras));
  draw_button(c, *this, 150, hv - 48, tr(ta.aceptar));
}

void Perfil::on_draw(engine::Canvas& c) {
  const auto& t = TP();
  switch (paso) {
    case kPrincipal: {
      const Entrada& e = principal[static_cast<std::size_t>(sel2)];
      dibujar_marco_panel(c, *this, e.titulo, tr(t.salir));
      dibujar_texto(c, e.texto);
      dibujar_celdas(c, principal, sel2);
      draw_button(c, *this, 150, hv - 48, tr(t.aceptar));
      break;
    }
    case kDatos: {
      const Entrada& e = tarjetas[static_cast<std::size_t>(sel5)];
      dibujar_marco_panel(c, *this, e.titulo, tr(t.menu));
      dibujar_texto(c, e.texto);
      if (sel5 == 0) {
        const auto zonas = data::zone_table();
        // The zone is limited to the table's first and last rows before its emblem is looked up.
        const int z = platform::to_int(G().ficha.qzone, 0, static_cast<int>(zonas.size()) - 1);
        draw(c, *this, engine::sprite(zonas[static_cast<std::size_t>(z)].emblema), 0, 216, hv - 96);
      }
      dibujar_celdas(c, tarjetas, sel5);
      if (sel5 == kTarjetaAyuda) draw_button(c, *this, 150, hv - 48, tr(t.abrir));
      // The message needs the help card, a request made from it and a failed browser call, so a
      // failure from elsewhere in the game does not appear here.
      if (sel5 == kTarjetaAyuda && ayuda_pedida && game().browser.failed()) {
        const auto keep = c.halign();
        c.set_font(engine::Font::font1);
        c.set_halign(engine::HAlign::Center);
        drawText(c, 144, hv - 80, tr(t.sin_navegador), -1);
        c.set_halign(keep);
      }
      break;
    }
    case kAjustes:
      dibujar_ajustes(c);
      break;
    case kCongelar: {
      const auto& tc = TC();
      dibujar_marco_panel(c, *this, principal[2].titulo, "");
      dibujar_texto(c, txtc);
      draw_button(c, *this, 48, hv + 12, tr(tc.atras));
      draw_button(c, *this, 150, hv + 12, tr(tc.congelar));
      break;
    }
    case kDespedida:
      dibujar_marco_panel(c, *this, principal[2].titulo, "");
      dibujar_texto(c, strcpaso2);
      // iOS gets no button, in step with pulsar_despedida, which ignores presses there.
      if (!con_ios()) draw_button(c, *this, 150, hv + 12, tr(TC().aceptar));
      break;
    case kSobre: {
      const Entrada& e = sobre[static_cast<std::size_t>(sel100)];
      dibujar_marco_panel(c, *this, e.titulo, tr(t.atras));
      dibujar_texto(c, e.texto, true);
      dibujar_celdas(c, sobre, sel100);
      break;
    }
    default:
      if (paso >= kPregunta && paso < kPregunta + kAjustesTotal) {
        // The same subtraction as in pulsar_pregunta, so the texts shown belong to the setting the
        // answer will change.
        const auto s = static_cast<std::size_t>(paso - kPregunta);
        dibujar_marco_panel(c, *this, "", "");
        const auto keep = c.halign();
        c.set_font(engine::Font::font1);
        c.set_halign(engine::HAlign::Center);
        drawText(c, 144, hv - 165, preguntas[s], 205);
        c.set_halign(keep);
        draw_button(c, *this, 48, hv + 12, respuesta_izquierda[s]);
        draw_button(c, *this, 150, hv + 12, respuesta_derecha[s]);
      }
      break;
  }
}

}  // namespace qm
