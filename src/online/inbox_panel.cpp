// The inbox panel.
#include "online/inbox_panel.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/achievements.hpp"
#include "creature/care.hpp"
#include "creature/species.hpp"
#include "data/inbox_texts.hpp"
#include "data/room_names.hpp"
#include "engine/engine.hpp"
#include "items/inventory.hpp"
#include "items/refuge_links.hpp"
#include "platform/checked_number.hpp"
#include "platform/save_area.hpp"
#include "platform/settings.hpp"
#include "save/base64.hpp"
#include "save/gamedata_file.hpp"
#include "save/secure_hash.hpp"
#include "save/settings_file.hpp"
#include "shell/achievements.hpp"
#include "shell/header_clock.hpp"
#include "shell/item_table.hpp"
#include "shell/new_egg.hpp"
#include "shell/paged_grid.hpp"
#include "shell/panel_frame.hpp"
#include "shell/run_room.hpp"
#include "shell/service_protocol.hpp"
#include "shell/signals.hpp"
#include "shell/sound.hpp"

namespace qm {

namespace {

const data::TextosBuzon& T() { return data::inbox_texts(); }

// Over the refuge and the bar.
constexpr int kProfundidad = -40;
// A sign-in or sign-out the service never answers ends after this long, with the entries as they then stand.
constexpr int kEsperaMaxima = 10;
// A gift egg of a kind the game does not have.
constexpr int kTipoSustituto = 10;
// Ceiling on the units held of one item, whatever its own limit: a cantm of 120 counts as 99, a
// cantm of 20 stays 20.
constexpr int kMaxUnidades = 99;

// A missing key reads as "", and a value that is not a string is turned into its text, so callers
// need no check of their own.
std::string cadena(const nlohmann::json& map, const std::string& key) {
  auto it = map.find(key);
  if (it == map.end()) return "";
  if (it->is_string()) return it->get<std::string>();
  return qx_texto(*it);
}

// Numbers may arrive as JSON numbers or as text. A missing key, a text that is no number and any
// other JSON type all read as 0, which is why the flags below are simply compared with 0.
double numero(const nlohmann::json& map, const std::string& key) {
  auto it = map.find(key);
  if (it == map.end()) return 0;
  if (it->is_number()) return it->get<double>();
  if (it->is_string()) return qx_numero(it->get_ref<const std::string&>()).value_or(0);
  return 0;
}

// Day, month and year of an engine date value, joined by "/" without leading zeros.
std::string fecha_de(double valor) {
  // Infinity and NaN have no calendar day and must be stopped before the conversion to an integer.
  if (!std::isfinite(valor)) return "";
  // The floor drops the time of day, and the subtraction moves the count from the engine's origin
  // to 1970-01-01.
  const std::int64_t dias = platform::to_int64(std::floor(valor)) -
                            platform::Clock::days_since_origin(1970, 1, 1);
  // Civil date from days since 1970-01-01.
  const std::int64_t z = dias + 719468;
  // An era is 400 years, 146097 days. Integer division truncates towards zero, so a negative z is
  // shifted first to round down: z = -1 gives era -1 and doe 146096, its last day.
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Months are counted from March, which puts the leap day at the end of the year; January and
  // February then belong to the next civil year. For dias = 0: era 4, yoe 369, doy 306, mp 10,
  // which gives "1/1/1970".
  const std::int64_t mp = (5 * doy + 2) / 153;
  const std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
  const std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
  const std::int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
  return std::to_string(d) + "/" + std::to_string(m) + "/" + std::to_string(y);
}

// Only a whole number from 0 to monstruos - 1 is kept; -1, 3.5 and NaN all give the substitute.
// The card and the taking both come through here, so the kind named is the kind received.
int kind_huevo(double elemento) {
  return elemento >= 0 && elemento < monstruos && elemento == std::floor(elemento) ? static_cast<int>(elemento)
                                                                                  : kTipoSustituto;
}

void etiqueta(engine::Canvas& c, double x, double y, std::string_view texto) {
  // The alignment is put back for the caller; the font is not, and stays font1.
  auto keep = c.halign();
  c.set_font(engine::Font::font1);
  c.set_halign(engine::HAlign::Center);
  drawText(c, x, y, texto, -1);
  c.set_halign(keep);
}

// The first characters of a text that fit the width (at least one, so a line always moves on).
std::size_t cabe_en(engine::Canvas& c, std::string_view texto, double ancho) {
  // Steps to the start of the next UTF-8 character by skipping continuation bytes (10xxxxxx), so a
  // two-byte letter at 0 leads to 2 and is never cut in half.
  auto siguiente = [&](std::size_t i) {
    do ++i;
    while (i < texto.size() && (static_cast<unsigned char>(texto[i]) & 0xC0) == 0x80);
    return i;
  };
  std::size_t bien = siguiente(0);
  for (std::size_t i = bien; i < texto.size();) {
    const std::size_t j = siguiente(i);
    // The whole prefix is measured each time, not the sum of its characters.
    if (c.string_width(texto.substr(0, j)) > ancho) break;
    bien = i = j;
  }
  // For an empty text siguiente(0) already returns 1, so the result is held to the size.
  return std::min(bien, texto.size());
}

// A text laid out to fit its place on the card: lines break at spaces and at the canvas's own line mark, a word
// wider than the card breaks where it must, and a text longer than its lines ends in "...".
std::string encajar(engine::Canvas& c, std::string_view texto, double ancho, int lineas) {
  constexpr std::string_view kMas = "...";
  std::vector<std::string> out;
  bool sobra = false;
  // Every finished line goes through here. Once the allowed number is reached the line is refused
  // and sobra is set, which ends both loops and later asks for the "...".
  auto poner = [&](std::string linea) {
    if (static_cast<int>(out.size()) == lineas) {
      sobra = true;
      return false;
    }
    out.push_back(std::move(linea));
    return true;
  };
  // Lines break at spaces and at the canvas's own line mark; a word wider than the card breaks where it must.
  std::size_t inicio = 0;
  while (!sobra) {
    // Without a further mark find returns npos, which the min turns into the end of the text: the
    // last paragraph.
    const std::size_t fin = std::min(texto.find('#', inicio), texto.size());
    std::string_view parrafo = texto.substr(inicio, fin - inicio);
    std::string linea;
    // Remembered to tell below whether this paragraph has produced a line.
    const std::size_t antes = out.size();
    while (!parrafo.empty() && !sobra) {
      const std::size_t sp = std::min(parrafo.find(' '), parrafo.size());
      std::string_view palabra = parrafo.substr(0, sp);
      const std::string con = linea.empty() ? std::string(palabra) : linea + " " + std::string(palabra);
      if (c.string_width(con) <= ancho) {
        linea = con;
        // The word goes together with the space after it; the last word has none, hence the min.
        parrafo.remove_prefix(std::min(sp + 1, parrafo.size()));
        continue;
      }
      // The word does not fit behind what the line holds. The line is closed and the word left in
      // parrafo, so the next turn tries it again on an empty line.
      if (!linea.empty()) {
        if (!poner(std::move(linea))) break;
        // A moved-from string has no guaranteed content, so it is emptied before it is used again.
        linea.clear();
        continue;
      }
      // Even alone the word is too wide: as much as fits becomes a line, and the rest stays at the
      // front as the next word. cabe_en returns at least one character here, so the loop always
      // advances.
      const std::size_t n = cabe_en(c, palabra, ancho);
      if (!poner(std::string(palabra.substr(0, n)))) break;
      parrafo.remove_prefix(n);
    }
    // Closes the paragraph's last line. A paragraph that gave none still adds an empty one, so
    // "a##b" keeps its blank line in the middle.
    if (!sobra && (!linea.empty() || out.size() == antes)) poner(std::move(linea));
    if (fin >= texto.size()) break;
    inicio = fin + 1;
  }
  // Whole characters are taken off the last line until the dots fit too. With room for ten
  // characters of equal width, "abcdefghij" becomes "abcdefg...".
  if (sobra && !out.empty()) {
    std::string& ultima = out.back();
    while (!ultima.empty() && c.string_width(ultima + std::string(kMas)) > ancho) {
      std::size_t i = ultima.size() - 1;
      while (i > 0 && (static_cast<unsigned char>(ultima[i]) & 0xC0) == 0x80) --i;
      ultima.erase(i);
    }
    ultima += kMas;
  }
  std::string unido;
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (i > 0) unido += '#';
    unido += out[i];
  }
  return unido;
}

}  // namespace

// Keeps the last fitted text, so the measuring is done again only when the text changes. The
// width, font and line count are not compared: one Ajuste must always be used with the same three.
// The reference returned holds the new text after the next call.
const std::string& SocialMenu::Ajuste::de(engine::Canvas& c, const std::string& texto, engine::Font f, double ancho,
                                          int lineas) {
  // hecho tells an empty text already fitted from a cache never filled. On this path the canvas
  // font is not touched, so a caller cannot rely on this call to select it.
  if (hecho && texto == fuente) return ajustado;
  // The widths depend on the font selected, so it is set before encajar measures anything.
  c.set_font(f);
  fuente = texto;
  ajustado = encajar(c, texto, ancho, lineas);
  hecho = true;
  return ajustado;
}

// ---- Opening and closing

void SocialMenu::build() {
  depth = kProfundidad;
  if (auto* run = engine().first<RunController>()) run->mostfl = 0;
  if (auto* r = engine().first<Reloj>()) r->enabledMenu = 1;
  // Loaded before lista(), whose selection step reads the titles of built-in notices from it.
  avisos = carga_avisos(qlang());
  sel10 = 0;
  pagina10 = 0;
  lista();
  // Runs the end of a sign-in by hand: it clears any wait, works out the entries and saves the
  // settings. paso and importante are set after it for the opening page.
  on_user(kSenalSesion);
  paso = kPrincipal;
  pantalla().importante = 0;
  pagina3 = 0;
  // Entry 1 is the inbox: with unread messages the panel opens on it. avisando_ comes from the
  // lista() above.
  sel2 = avisando_ ? 1 : 0;
}

void SocialMenu::on_destroy() {
  // Undone here and not in the closing timer, so it also happens when the panel is destroyed some
  // other way.
  if (auto* r = engine().first<Reloj>()) r->enabledMenu = 0;
}

void SocialMenu::on_timer(int n) {
  if (n == kTimerEsperaSesion) {
    // The service did not answer in time: the wait is ended through the same path as a real
    // answer. After an answer waiting_response is already 0 and nothing happens.
    if (waiting_response == 1) on_user(kSenalSesion);
    return;
  }
  if (n != kTimerCierre) {
    PlantillaPanel::on_timer(n);
    return;
  }
  auto& p = pantalla();
  p.ok = 1;
  // Over the refuge the earlier view comes back from avista. In any other room the run's display
  // flags and the map are switched on again, among them mostfl, which build() had cleared.
  if (engine().room_is(sala::kRefugio)) {
    p.vista = p.avista;
  } else {
    if (auto* run = engine().first<RunController>()) {
      run->mostfl = 1;
      run->img_show = 1;
    }
    G().vista_mapa.dun_visu = 1;
  }
  p.sel = engine::noone;
  p.importante = 0;
  destroy();
}

void SocialMenu::on_key(const engine::KeyEvent& key) {
  if (key.key == engine::Key::Back) {
    // Back does not close the panel itself; it passes the request to the clock, and does nothing
    // when there is no clock.
    if (auto* r = engine().first<Reloj>()) engine().user_event(r->id(), kSenalBuzonAbierto);
  }
}

void SocialMenu::on_user(int n) {
  if (n == kEventoListar) {
    lista();
  } else if (n == kEventoAbrirMensaje) {
    abrir_mensaje();
  } else if (n == kSenalSesion) {
    // Read before the flag is cleared, because the choice of page below depends on it.
    const bool espera = waiting_response == 1;
    waiting_response = 0;
    set_timer(kTimerEsperaSesion, 0);
    entradas();
    // The sign-in changed: the setting it switched is kept.
    Archivos a = archivos(game());
    guardar_config(a, G().config);
    // Only a panel that was waiting goes back to the main page. A sign-in signal that comes while
    // a message is being read leaves that page as it is.
    if (espera || paso == kEsperando) {
      paso = kPrincipal;
      pantalla().importante = 0;
    }
  }
}

// Listed twice on purpose: the first pass counts the new messages, the second rebuilds the card
// for the selection moved in between. Opening comes last, as it works on that selection.
void SocialMenu::mensaje_nuevo(int nuevos) {
  on_user(kEventoListar);
  if (paso == kLista || paso == kLectura || paso == kCogido) {
    // New messages enter at the front, so the selection moves on by as many to stay on the same
    // message: position 2 with two new ones becomes 4, on page 1. Past the end it starts again at
    // 0.
    for (int i = 0; i < nuevos; ++i) {
      sel10 += 1;
      if (sel10 >= n_mensajes) sel10 = 0;
    }
    pagina10 = sel10 / 4;
  } else {
    sel10 = 0;
  }
  on_user(kEventoListar);
  on_user(kEventoAbrirMensaje);
}

// ---- The main page's entries

bool SocialMenu::servicio_android() const { return game().device.os == platform::Os::Android; }

void SocialMenu::entradas() {
  const platform::GameService& s = game().social;
  const bool ios = game().device.os == platform::Os::iOS;
  nogoogle = s.available() ? 0 : 1;
  conectado = s.available() && s.signed_in() ? 1 : 0;
  // Leaderboards and achievements are listed when signed in, and on iOS whenever the service is
  // available. Android has the service entry besides, which makes five and so a second page of
  // four.
  if (s.available() && (conectado == 1 || ios)) {
    n_elementos2 = servicio_android() ? 5 : 4;
    maxP3 = servicio_android() ? 2 : 1;
  } else {
    n_elementos2 = servicio_android() ? 3 : 2;
    maxP3 = 1;
  }
  // The count can shrink, as after a sign-out, so the selection and page are brought back in
  // range: entry 4 of five becomes entry 2 of three.
  sel2 = std::clamp(sel2, 0, n_elementos2 - 1);
  pagina3 = std::clamp(pagina3, 0, maxP3 - 1);
}

SocialMenu::Entrada SocialMenu::entrada(int i) const {
  // Position 2 has two meanings: leaderboards in the long list, the service in the short one.
  // n_elementos2 must therefore be up to date from entradas() before this is asked.
  switch (i) {
    case 0:
      return Entrada::cuenta;
    case 1:
      return Entrada::buzon;
    case 2:
      return n_elementos2 >= 4 ? Entrada::marcadores : Entrada::servicio;
    case 3:
      return Entrada::logros;
    default:
      return Entrada::servicio;
  }
}

// ---- The list and the selected message

double SocialMenu::id_de(int pos) const {
  const auto& ids = G().buzon.vpt_messages;
  // -1 stands for no message.
  if (pos < 0 || pos >= static_cast<int>(ids.size())) return -1;
  return ids[static_cast<std::size_t>(pos)];
}

void SocialMenu::lista() {
  const BuzonMensajes& b = G().buzon;
  const nlohmann::json& m = b.messages_map;
  // The per-message arrays are filled by position, so no more than kListados messages are listed,
  // however many the inbox holds.
  n_mensajes = static_cast<int>(std::min<std::size_t>(kListados, b.vpt_messages.size()));
  av_pending = 0;
  for (int i = 0; i < n_mensajes; ++i) {
    const double id = id_de(i);
    const auto s = static_cast<std::size_t>(i);
    sms_leido[s] = numero(m, qx_key("message_read_", id)) != 0 ? 1 : 0;
    if (sms_leido[s] == 0) ++av_pending;
    // The gift icon needs all three: a type above 0, an attachment, and no mark that it was taken.
    sms_regalo[s] = numero(m, qx_key("message_type_", id)) > 0 &&
                            !cadena(m, qx_key("message_attached_", id)).empty() &&
                            numero(m, qx_key("message_got_", id)) == 0
                        ? 1
                        : 0;
  }
  avisando_ = av_pending > 0 ? 1 : 0;
  // Rounded up to pages of four: five messages make two pages. An empty list still counts as one
  // page, which keeps the clamp below valid.
  maxP10 = std::max(1, (n_mensajes + 3) / 4);
  sel10 = n_mensajes > 0 ? std::clamp(sel10, 0, n_mensajes - 1) : 0;
  pagina10 = std::clamp(pagina10, 0, maxP10 - 1);
  // Last, since it builds the card from the selection just clamped.
  seleccion();
}

void SocialMenu::seleccion() {
  const auto& t = T();
  Globals& g = G();
  const nlohmann::json& m = g.buzon.messages_map;
  // Everything about the card is cleared first, so each early return below leaves a card without
  // an attachment instead of the previous message's.
  adj_valido = 0;
  sms_posible = 0;
  etiqueta_coger.clear();
  adj_nombre.clear();
  adj_icono = engine::no_sprite;
  cabecera.clear();
  descripcion.clear();
  fecha.clear();
  if (n_mensajes == 0) return;
  const double id = id_de(sel10);
  sms_tipo = numero(m, qx_key("message_type_", id));
  sms_cogido = numero(m, qx_key("message_got_", id)) != 0 ? 1 : 0;
  fecha = fecha_de(numero(m, qx_key("message_date_", id)));
  const bool en = qlang() != 0;
  const std::string titulo_sms = cadena(m, qx_key(en ? "message_en_" : "message_es_", id));
  auto frase = [&](const data::Frase& f, const std::string& medio) {
    return std::string(tr(f.antes)) + medio + tr(f.despues);
  };
  // Type 1 is a gift and any other positive type a plain message, both titled by the message
  // itself. Type 0 or less is a built-in notice, whose title is looked up in avisos by its local
  // id.
  if (sms_tipo == 1) {
    cabecera = tr(t.regalo);
    descripcion = frase(t.regalo_desc, titulo_sms);
  } else if (sms_tipo > 0) {
    cabecera = tr(t.mensaje);
    descripcion = frase(t.mensaje_desc, titulo_sms);
  } else {
    const int n = indice_aviso(numero(m, qx_key("message_localid_", id)));
    cabecera = tr(t.aviso);
    descripcion = frase(t.aviso_desc, avisos.av_n[static_cast<std::size_t>(n)]);
  }

  // The attachment: a JSON object with the four keys, of a gift not taken yet.
  if (sms_tipo != 1 || sms_cogido != 0) return;
  // An attachment that does not decode, does not parse or lacks a key leaves adj_valido at 0: the
  // message can still be read, but offers nothing to take.
  auto texto = base64_decode(cadena(m, qx_key("message_attached_", id)));
  if (!texto) return;
  auto adj = nlohmann::json::parse(*texto, nullptr, false);
  if (adj.is_discarded() || !adj.is_object()) return;
  // All four keys must be present, though only type and element are read here.
  for (const char* k : {"type", "element", "level", "stage"})
    if (!adj.contains(k)) return;
  auto tipo = numero_respuesta(adj, "type");
  auto elemento = numero_respuesta(adj, "element");
  if (!tipo || !elemento) return;
  adj_valido = 1;
  adj_tipo = *tipo;
  adj_elemento = *elemento;
  const Refugio& r = g.refugio;
  if (adj_tipo == 0) {
    adj_nombre = datos_especie(kind_huevo(adj_elemento)).nombre_r;
    adj_icono = engine::sprite("icon_egg");
    // An egg needs a free place in the refuge, counted up to the smaller of the player's limit and
    // the slots that exist. When full, the label gives the reason instead of the offer.
    const int capacidad = std::min(r.maxMascotas, Refugio::max_slots);
    sms_posible = r.mascotas < capacidad ? 1 : 0;
    etiqueta_coger = tr(sms_posible ? t.coger : t.refugio);
  } else {
    const FichaObjeto o = ob_info(g.objetos, adj_elemento);
    adj_nombre = o.nombre;
    adj_icono = o.ico;
    const int tiene = ob_cantidad(g.mochila, adj_elemento);
    // With a cantm of 20, holding 19 still allows one more and holding 20 does not.
    const bool tope = tiene >= std::min(kMaxUnidades, o.cantm);
    // A free slot matters only for the first unit; an item already held needs no new one.
    const bool sin_sitio = tiene == 0 && g.mochila.n_objetos >= Mochila::max_ranuras;
    sms_posible = tope || sin_sitio ? 0 : 1;
    etiqueta_coger = tr(sms_posible ? t.coger : t.maximo);
  }
}

void SocialMenu::abrir_mensaje() {
  Globals& g = G();
  nlohmann::json& m = g.buzon.messages_map;
  // Writing by key into JSON that is not an object could throw or change its type, so such a map
  // is left alone.
  if (n_mensajes == 0 || !m.is_object()) return;
  const double id = id_de(sel10);
  const auto s = static_cast<std::size_t>(std::clamp(sel10, 0, kListados - 1));
  // The unread count and the blink are corrected on the spot, so no relisting is needed, and
  // opening the same message again does not count it down twice.
  if (sms_leido[s] == 0) {
    m[qx_key("message_read_", id)] = 1.0;
    sms_leido[s] = 1;
    av_pending = std::max(0, av_pending - 1);
    avisando_ = av_pending > 0 ? 1 : 0;
  }
  const bool en = qlang() != 0;
  const double tipo = numero(m, qx_key("message_type_", id));
  if (tipo > 0) {
    titulo = cadena(m, qx_key(en ? "message_en_" : "message_es_", id));
    cuerpo = cadena(m, qx_key(en ? "message_body_en_" : "message_body_es_", id));
  } else {
    const auto n = static_cast<std::size_t>(indice_aviso(numero(m, qx_key("message_localid_", id))));
    titulo = avisos.av_n[n];
    cuerpo = avisos.av_d[n];
  }
  Archivos a = archivos(game());
  ContextoBuzon cb{a, g.buzon, g.ficha.IDR, game().clock(), avisos_buzon(game())};
  // Called on every opening, even when the message was already read.
  qx_messages_sync(cb);
}

// ---- Input

void SocialMenu::pasar_pagina(int p) {
  paso = p;
  // The pages use the same button places, so the gate is held for a frame to keep one press from
  // acting on two of them.
  hold_gate_one_frame();
}

void SocialMenu::handle_press() {
  // While the service is being waited for no press counts; the answer or the time-out ends the
  // wait.
  if (waiting_response == 1) return;
  switch (paso) {
    case kPrincipal:
      pulsar_principal();
      break;
    case kLista:
      pulsar_lista();
      break;
    case kLectura:
      pulsar_lectura();
      break;
    case kCogido:
      if (k().right_button().hit(*this)) {
        play_FX(game(), sfx::kOpen);
        pasar_pagina(kLectura);
        // Relisting after a taken gift reads the new mark, so the reading page comes back without
        // the attachment and it cannot be taken again.
        on_user(kEventoListar);
        on_user(kEventoAbrirMensaje);
      }
      break;
    default:
      break;
  }
}

void SocialMenu::pulsar_principal() {
  const Controles kk = k();
  if (kk.panel_left_button().hit(*this)) {
    exit_panel();
    return;
  }
  if (kk.panel_right_button().hit(*this)) {
    accion_principal();
    return;
  }
  // No refresh follows, because the main page works out its texts from sel2 on every draw.
  Rejilla{pagina3, sel2, n_elementos2, maxP3}.pulsar(*this, kk);
}

void SocialMenu::accion_principal() {
  Game& gm = game();
  platform::GameService& s = gm.social;
  const bool ios = gm.device.os == platform::Os::iOS;
  switch (entrada(sel2)) {
    case Entrada::cuenta:
      break;
    case Entrada::buzon:
      // An empty inbox cannot be opened; the page shows a label there in place of the button.
      if (n_mensajes < 1) break;
      sel10 = 0;
      pagina10 = 0;
      play_FX(gm, sfx::kOpen);
      pasar_pagina(kLista);
      on_user(kEventoListar);
      break;
    case Entrada::servicio:
      if (!s.available() || ios) break;
      // Set before the service is called, so that an answer arriving at once finds a wait to end.
      waiting_response = 1;
      paso = kEsperando;
      // The limit in seconds times the room speed gives steps: at 60 steps a second, 600.
      set_timer(kTimerEsperaSesion, kEsperaMaxima * engine().room_speed());
      if (conectado == 1) {
        G().sesion.social_login_ready = 0;
        s.sign_out();
        pantalla().importante = 1;
        // After the sign-out the list shrinks from five entries to three and the service moves
        // from position 4 to 2, so the selection follows it.
        sel2 = 2;
        pagina3 = 0;
      } else {
        // Only changed in memory here; it is saved when the session signal or the time-out reaches
        // on_user.
        G().config.config_social_account_enabled = 1;
        pantalla().importante = 1;
        hvn_social_account_login(gm);
      }
      break;
    case Entrada::marcadores:
      // The service is asked again at the press, not through conectado, which dates from the last
      // entradas().
      if (s.available() && (s.signed_in() || ios)) s.show_leaderboards();
      break;
    case Entrada::logros:
      if (s.available() && (s.signed_in() || ios)) s.show_achievements();
      break;
  }
}

void SocialMenu::pulsar_lista() {
  const Controles kk = k();
  if (kk.panel_left_button().hit(*this)) {
    play_FX(game(), sfx::kClose);
    pasar_pagina(kPrincipal);
    return;
  }
  if (kk.panel_right_button().hit(*this)) {
    play_FX(game(), sfx::kOpen);
    // Fills titulo and cuerpo and marks the message read before the reading page is drawn for the
    // first time.
    on_user(kEventoAbrirMensaje);
    pasar_pagina(kLectura);
    return;
  }
  // The card's texts are stored, not worked out while drawing, so any touch on the grid has to
  // rebuild them.
  if (Rejilla{pagina10, sel10, n_mensajes, maxP10}.pulsar(*this, kk) != Rejilla::Toque::Nada) seleccion();
}

void SocialMenu::pulsar_lectura() {
  const Controles kk = k();
  if (kk.panel_left_button().hit(*this)) {
    play_FX(game(), sfx::kClose);
    pasar_pagina(kLista);
    return;
  }
  // The same conditions under which the take button is drawn; with only a label in its place, a
  // press there takes nothing.
  if (adj_valido == 1 && sms_posible == 1 && kk.panel_right_button().hit(*this)) {
    coger();
    return;
  }
  int paso_sel = 0;
  if (kk.next_arrow().hit(*this)) paso_sel = 1;
  else if (kk.previous_arrow().hit(*this)) paso_sel = -1;
  if (paso_sel == 0 || n_mensajes == 0) return;
  // Older to the right, newer to the left, wrapping round the listed messages.
  sel10 = (sel10 + paso_sel + n_mensajes) % n_mensajes;
  pagina10 = sel10 / 4;
  play_FX(game(), sfx::kPage);
  // Listing rebuilds the attachment for the new selection, then opening loads the text and marks
  // it read.
  on_user(kEventoListar);
  on_user(kEventoAbrirMensaje);
}

void SocialMenu::coger() {
  Game& gm = game();
  Globals& g = G();
  const auto& t = T();
  play_FX(gm, sfx::kOpen);
  play_FX(gm, sfx::kNotice);
  pasar_pagina(kCogido);
  // What is taken and the mark that it was land together: a kill in between never gives it twice or loses it.
  platform::SaveArea::Transaction tx(gm.save);
  // The mark goes into the map first but reaches the inbox's own sync only at the end, after the
  // gift has been added and the game saved.
  g.buzon.messages_map[qx_key("message_got_", id_de(sel10))] = 1.0;
  if (adj_tipo == 0) {
    const int kind = kind_huevo(adj_elemento);
    ParametrosHuevo p;
    p.tipo = kind;
    anadir_huevo(gm, p);
    actualizar(gm, 0);
    guardar_datos(gm);
    pedir_carrusel(gm);
    // The page after the taking names the gift from obtenido, so it is kept here apart from the
    // card.
    obtenido = std::string(tr(t.huevo_de.antes)) + datos_especie(kind).nombre_r + tr(t.huevo_de.despues);
  } else {
    ob_anadirM(gm, adj_elemento, 1);
    actualizar(gm, 0);
    guardar_datos(gm);
    obtenido = adj_nombre;
  }
  Archivos a = archivos(gm);
  ContextoBuzon cb{a, g.buzon, g.ficha.IDR, gm.clock(), avisos_buzon(gm)};
  qx_messages_sync(cb);
  // Must stay after both the game's save and the inbox sync; committed any earlier, one of the two
  // would fall outside the group.
  tx.commit();
}

// ---- Drawing

void SocialMenu::on_draw(engine::Canvas& c) {
  const auto keep = c.halign();
  switch (paso) {
    case kEsperando: {
      const auto& t = T();
      dibujar_marco_panel(c, *this, tr(t.trabajando), "");
      etiqueta(c, 144, hv - 130, tr(t.espera));
      draw(c, *this, engine::sprite("icon_clock"), 0, 128, hv - 70);
      break;
    }
    case kPrincipal:
      dibujar_principal(c);
      break;
    case kLista:
      dibujar_lista(c);
      break;
    case kLectura:
      dibujar_lectura(c);
      break;
    case kCogido:
      dibujar_cogido(c);
      break;
    default:
      break;
  }
  c.set_halign(keep);
}

void SocialMenu::dibujar_principal(engine::Canvas& c) {
  const auto& t = T();
  const Controles kk = k();
  const Game& gm = game();
  const Globals& g = G();
  const bool android_o_windows = gm.device.os == platform::Os::Android || gm.device.os == platform::Os::Windows;
  const char* nombre_servicio = android_o_windows ? t.servicio_google : t.servicio_apple;

  std::string titulo_e, desc;
  const char* derecha = nullptr;  // a button
  const char* rotulo = nullptr;   // a label without a button
  switch (entrada(sel2)) {
    case Entrada::cuenta:
      titulo_e = t.cuenta;
      desc = std::string(tr(t.cuenta_desc.antes)) + gm.settings.get("site.name") + tr(t.cuenta_desc.despues);
      rotulo = tr(t.pronto);
      break;
    case Entrada::buzon:
      titulo_e = tr(t.notificaciones);
      desc = tr(t.notificaciones_desc);
      if (n_mensajes > 0) derecha = tr(t.abrir);
      else rotulo = tr(t.vacio);
      break;
    case Entrada::marcadores:
      titulo_e = tr(t.marcadores);
      desc = tr(t.marcadores_desc);
      derecha = tr(t.ver);
      break;
    case Entrada::logros:
      titulo_e = tr(t.logros);
      desc = tr(t.logros_desc);
      derecha = tr(t.ver);
      break;
    case Entrada::servicio:
      titulo_e = nombre_servicio;
      if (nogoogle == 1) {
        desc = tr(t.sesion_error);
        rotulo = t.error;
      } else if (conectado == 1) {
        // Signed in while the setting is off leaves the description empty; the sign-out button is
        // offered all the same.
        if (g.config.config_social_account_enabled == 1)
          desc = std::string(tr(t.sesion_abierta.antes)) + g.sesion.social_user_name + tr(t.sesion_abierta.despues);
        derecha = tr(t.cerrar);
      } else {
        desc = tr(t.sesion_cerrada);
        derecha = tr(t.iniciar);
      }
      break;
  }
  dibujar_marco_panel(c, *this, titulo_e, tr(t.atras));
  c.set_font(engine::Font::font1);
  c.set_halign(engine::HAlign::Left);
  drawText(c, 44, hv - 145, desc, 200);
  if (entrada(sel2) == Entrada::buzon) {
    c.set_halign(engine::HAlign::Right);
    drawText(c, 244, hv - 80, std::string(tr(t.sin_leer)) + std::to_string(av_pending), -1);
  }
  if (derecha) draw_button(c, *this, 150, hv - 48, derecha);
  else if (rotulo) etiqueta(c, 195, hv - 40, rotulo);

  // The cells of the page: the service's cell stands third even when it cannot be chosen.
  const int celdas = pagina3 == 0 ? std::max(3, std::min(4, n_elementos2)) : n_elementos2 - 4;
  // Five entries give four cells and then 5 - 4 = 1 on the second page. Two entries still give
  // three cells, the third showing the service without being selectable.
  for (int col = 0; col < celdas; ++col) {
    const int e = pagina3 * 4 + col;
    const Entrada en = e < n_elementos2 ? entrada(e) : Entrada::servicio;
    const double x = 48 + 48.0 * col + 8, y = hv + 8;
    engine::SpriteId icono = engine::no_sprite;
    switch (en) {
      case Entrada::cuenta: icono = engine::sprite("icon_account"); break;
      case Entrada::buzon: icono = engine::sprite("icon_inbox"); break;
      case Entrada::marcadores: icono = engine::sprite("icon_leaderboard"); break;
      case Entrada::logros: icono = engine::sprite("icon_star"); break;
      // The icon follows conectado alone, so a service that is unavailable shows the same lock as
      // one signed out.
      case Entrada::servicio: icono = engine::sprite(conectado == 1 ? "icon_online" : "icon_lock"); break;
    }
    // Unread messages make the inbox cell blink, tinted black.
    if (en == Entrada::buzon && avisando_ == 1)
      draw_ext(c, *this, icono, 0, x, y, g.cabecera.hqver == 1 ? 1.0 : 1.0 / 3.0);
    else
      draw(c, *this, icono, 0, x, y);
  }
  // The cursor is drawn only when the selected entry is on the page shown.
  const int col = sel2 - pagina3 * 4;
  if (col >= 0 && col < 4) draw(c, *this, engine::sprite("cursor"), -1, 48 + 48.0 * col, hv);
  PagedList paginas;
  paginas.count = n_elementos2;
  paginas.pagina = pagina3;
  if (maxP3 > 1) draw_pages(c, *this, paginas, kk);
}

void SocialMenu::dibujar_lista(engine::Canvas& c) {
  const auto& t = T();
  const Controles kk = k();
  dibujar_marco_panel(c, *this, cabecera, tr(t.volver));
  // Above the date and the button, whatever the title it holds.
  const std::string& desc = descripcion_tarjeta.de(c, descripcion, engine::Font::font1, 200, 3);
  c.set_font(engine::Font::font1);
  c.set_halign(engine::HAlign::Left);
  // The text already carries its line marks from the fitting, so no wrap width is given.
  drawText(c, 44, hv - 145, desc, -1);
  c.set_font(engine::Font::small);
  c.set_halign(engine::HAlign::Right);
  drawText(c, 244, hv - 70, fecha, -1);
  draw_button(c, *this, 150, hv - 48, tr(t.abrir));
  for (int col = 0; col < 4; ++col) {
    const int pos = pagina10 * 4 + col;
    if (pos >= n_mensajes) break;
    const auto s = static_cast<std::size_t>(pos);
    const engine::SpriteId icono = engine::sprite(sms_regalo[s] ? "icon_gift" : "icon_message");
    // A read message is drawn faded.
    const double keep_alpha = c.alpha();
    // The alpha is set for this icon alone and put back at once, or the cursor and page marks
    // would fade with it.
    c.set_alpha(sms_leido[s] ? 0.45 : 1);
    draw(c, *this, icono, 0, 48 + 48.0 * col + 8, hv + 8);
    c.set_alpha(keep_alpha);
  }
  const int col = sel10 - pagina10 * 4;
  if (col >= 0 && col < 4) draw(c, *this, engine::sprite("cursor"), -1, 48 + 48.0 * col, hv);
  PagedList paginas;
  paginas.count = n_mensajes;
  paginas.pagina = pagina10;
  draw_pages(c, *this, paginas, kk);
}

void SocialMenu::dibujar_lectura(engine::Canvas& c) {
  const auto& t = T();
  // The title on its one line, the body above the take button: a long text never leaves the card.
  dibujar_marco_panel(c, *this, titulo_tarjeta.de(c, titulo, engine::Font::font2, 200, 1), tr(t.volver));
  const std::string& texto = cuerpo_tarjeta.de(c, cuerpo, engine::Font::font1, 200, 6);
  c.set_font(engine::Font::font1);
  c.set_halign(engine::HAlign::Left);
  drawTextc(c, 44, hv - 145, texto, -1);
  // Both arrows always: the messages wrap round.
  draw(c, *this, engine::sprite("arrow_right"), 0, 259, hv2 - 49);
  draw(c, *this, engine::sprite("arrow_left"), 0, 4, hv2 - 49);
  if (adj_valido == 1) {
    // This page shows a general icon for the kind of gift; the item's own icon appears once it is
    // taken.
    draw(c, *this, adj_tipo == 0 ? engine::sprite("icon_egg") : engine::sprite("icon_bag"), 0, 56, hv + 6);
    c.set_font(engine::Font::font1);
    c.set_halign(engine::HAlign::Left);
    drawText(c, 96, hv + 14, adj_nombre, 150);
    if (sms_posible == 1) draw_button(c, *this, 150, hv - 48, etiqueta_coger);
    else etiqueta(c, 195, hv - 40, etiqueta_coger);
  }
}

void SocialMenu::dibujar_cogido(engine::Canvas& c) {
  const auto& t = T();
  dibujar_marco_panel(c, *this, std::string(tr(t.obtenido.antes)) + obtenido + tr(t.obtenido.despues), "");
  // coger() does not relist, and that keeps adj_icono alive for this page: with the gift marked as
  // taken, seleccion() would clear it.
  draw(c, *this, adj_icono, 0, 128, hv - 90);
  // Drawn lower than the other pages' button, which is why handle_press tests right_button() here
  // and not panel_right_button().
  draw_button(c, *this, 150, hv + 12, tr(t.aceptar));
}

}  // namespace qm
