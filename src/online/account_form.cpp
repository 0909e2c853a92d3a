// The rescuer-account form and its widgets.
#include "online/account_form.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include "data/account_form_texts.hpp"
#include "engine/engine.hpp"
#include "platform/http.hpp"
#include "platform/settings.hpp"
#include "platform/text_dialog.hpp"
#include "save/secure_hash.hpp"
#include "shell/first_run.hpp"
#include "shell/letter_pad.hpp"
#include "shell/service_protocol.hpp"
#include "shell/ui.hpp"

namespace qm {

namespace {

// Runs the rescuer-account form as a set of pages on one turning panel. MKU_Form moves through its
// phases step by step, creates a page's widgets once its content has faded in and sends them away
// before the page changes. A press stores the widget's id in the shared mouse_select; the form's
// release handler looks it up and calls actuar, which opens a text dialog for a field or hands a
// value string back to the form for a button or link. Sign-up goes out through enviar and its
// answer comes back in on_http, while IcoLoading covers the screen and blocks presses.
const data::TextosFormulario& T() { return data::account_form_texts(); }

// Depths on the screen layer: the form, its widgets over it, the overlay over everything.
constexpr int kProfundidadForm = -20000;
constexpr int kProfundidadWidget = -20001;
constexpr int kProfundidadCarga = -20002;

constexpr engine::Color kVelo{40, 40, 44};
constexpr engine::Color kPanel{244, 242, 236};
constexpr engine::Color kBorde{60, 52, 44};
constexpr engine::Color kTexto{40, 40, 40};
constexpr engine::Color kAzul{40, 100, 220};

// The panel's half width and height.
constexpr double kMedioAncho = 124, kMedioAlto = 190;

// Changes A to Z only. The bytes of accented letters lie outside that range, so UTF-8 text stays
// whole.
std::string minusculas(std::string s) {
  for (char& ch : s)
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  return s;
}

// Takes one character as a string; an accented letter is longer than one byte and fails the size
// test.
bool letra_o_cifra(const std::string& ch) {
  return ch.size() == 1 && ((ch[0] >= 'a' && ch[0] <= 'z') || (ch[0] >= '0' && ch[0] <= '9'));
}

void texto(engine::Canvas& c, double x, double y, std::string_view t, engine::Color col, double a,
           engine::HAlign al = engine::HAlign::Left, double ancho = -1, engine::Font f = font_mku) {
  c.set_font(f);
  c.set_colour(col);
  c.set_alpha(a);
  c.set_halign(al);
  c.text(x, y, t, -1, ancho);
  c.set_alpha(1);
}

// Rounds up, so a delay is never shorter than asked: 0.9 seconds at 25 steps a second is 22.5 and
// becomes 23.
int frames(double segundos, int fps) { return static_cast<int>(std::ceil(segundos * fps)); }

}  // namespace

// Lengths count characters, not bytes, and capitals are lowered first, so they pass wherever small
// letters do. Types without a case of their own accept any text, even an empty one.
bool regla_campo(int type, const std::string& text) {
  const auto cs = caracteres(minusculas(text));
  const std::size_t n = cs.size();
  switch (type) {
    case kCampoClave:
      return n >= 6;
    case kCampoId:
      // Ana_01 passes with six characters; a__b has a valid length but fails on the double
      // underscore.
      if (n < 4 || n > 16 || text.find("__") != std::string::npos) return false;
      return std::all_of(cs.begin(), cs.end(), [](const std::string& ch) { return letra_o_cifra(ch) || ch == "_"; });
    case kCampoCorreo:
      if (n < 3 || text.find('@') == std::string::npos || text.find('.') == std::string::npos) return false;
      // These pairs rule out an empty part next to the at sign or between two dots; the last entry
      // refuses any space.
      for (const char* mal : {"@@", "..", "@.", ".@", " "})
        if (text.find(mal) != std::string::npos) return false;
      return true;
    case kCampoNombre: {
      if (n < 4 || n > 16) return false;
      // Split once and kept between calls. Accented capitals need their own entries because
      // minusculas leaves them as they are.
      static const auto acentos = caracteres("ñÑçÇáéíóúÁÉÍÓÚüïöäë");
      return std::all_of(cs.begin(), cs.end(), [](const std::string& ch) {
        return letra_o_cifra(ch) || ch == " " || std::find(acentos.begin(), acentos.end(), ch) != acentos.end();
      });
    }
    default:
      return true;
  }
}

// ---- MKU_Field

void MKU_Field::on_create() {
  alpha = 0;
  depth = kProfundidadWidget;
}

void MKU_Field::on_step() {
  // Leaving comes before the fade-in, so a widget sent away while still appearing fades from where
  // it stands and never becomes usable.
  if (saliendo_) {
    alpha -= 0.1;
    if (alpha <= 0) destroy();
    return;
  }
  if (alpha < 1) {
    alpha = std::min(1.0, alpha + 0.1);
    // Whole tenths, so the fade lands on 1 exactly.
    alpha = std::round(alpha * 10) / 10;
    if (alpha >= 1) ok = 1;
  }
}

void MKU_Field::on_user(int n) {
  if (n == kEventoQuitar) {
    // Only starts the fade; on_step destroys the widget at the end. Clearing ok at once keeps a
    // widget on its way out from being chosen.
    saliendo_ = true;
    ok = 0;
    pulsado = false;
  } else if (n == kEventoEscribir) {
    // A password is typed afresh, hidden as it is typed.
    msg = game().dialog.open(str_default, type == kCampoClave ? std::string() : str_saved, type == kCampoClave);
  }
}

// The edges themselves do not count. The form's release handler uses the same test as the press.
bool MKU_Field::bajo_puntero() const {
  const double px = engine().pointer_x(), py = engine().pointer_y();
  return px > x && px < x + ancho && py > y && py < y + alto;
}

void MKU_Field::on_global_press() {
  // The overlay does not take presses itself, so each widget has to look for it here.
  if (ok != 1 || saliendo_ || engine().exists<IcoLoading>() || !bajo_puntero()) return;
  pulsado = true;
  G().online.mouse_select = id();
}

void MKU_Field::on_global_held() {
  // Sliding off the widget lifts its pressed look and sliding back restores it; mouse_select keeps
  // the id until the release.
  if (G().online.mouse_select == id()) pulsado = bajo_puntero();
}

void MKU_Field::actuar() { on_user(kEventoEscribir); }

void MKU_Field::on_dialog(const platform::DialogEvent& e) {
  // Several fields may hear the same dialog event, so only the one waiting for this id takes it; a
  // negative msg means none is open. A cancelled dialog leaves the old text in place.
  if (e.id != msg || msg < 0) return;
  msg = -1;
  if (e.ok) poner_texto(e.text);
}

void MKU_Field::poner_texto(const std::string& t) {
  str_saved = t;
  // The colour is more than looks: enviar reads kAviso as the mark of a field that breaks its
  // rule, so it must be set afresh with every new text.
  cdraw = kGris;
  if (!regla_campo(type, t)) cdraw = kAviso;
  if (type == kCampoClave) {
    // One asterisk per character, so an accented letter does not show as two.
    str_show.assign(caracteres(t).size(), '*');
  } else {
    str_show = t;
  }
}

void MKU_Field::on_draw_screen(engine::Canvas& c) {
  const auto keep = c.halign();
  const auto keep_c = c.colour();
  // Buttons and links replace dibujar only, and so share this saving and restoring of colour and
  // alignment.
  dibujar(c, alpha);
  c.set_colour(keep_c);
  c.set_halign(keep);
}

void MKU_Field::dibujar(engine::Canvas& c, double a) {
  c.set_alpha(a);
  c.set_colour(pulsado ? engine::Color{220, 226, 236} : engine::white);
  c.rect(x, y, x + ancho, y + alto);
  c.set_colour(kBorde);
  c.rect(x, y, x + ancho, y + alto, true);
  c.set_alpha(1);
  const bool vacio = str_saved.empty();
  texto(c, x + 6, y + 4, vacio ? str_default : str_show, cdraw, a);
}

// ---- MKU_Button and MKU_Clickable

void MKU_Button::on_create() {
  // The base call sets the depth and starts the fade from zero; only the size differs.
  MKU_Field::on_create();
  ancho = 92;
  alto = 32;
}

void MKU_Button::actuar() {
  if (auto* f = engine().find_as<MKU_Form>(myCTRL)) {
    // The value must be stored before the event is sent, because the form reads it while handling
    // that event. If the form is already gone, nothing happens.
    f->returnValue = value;
    engine().user_event(myCTRL, MKU_Form::kEventoValor);
  }
}

void MKU_Button::dibujar(engine::Canvas& c, double a) {
  c.sprite(engine::sprite("button"), pulsado ? 1 : 0, x, y, 1, 1, pulsado ? engine::Color{200, 200, 200} : engine::white,
           a);
  texto(c, x + ancho / 2, y + 8, str_show, kTexto, a, engine::HAlign::Center);
}

void MKU_Clickable::on_create() {
  MKU_Field::on_create();
  ancho = 216;
  alto = 20;
}

void MKU_Clickable::actuar() {
  // The same handover as a button's: first the value, then the event.
  if (auto* f = engine().find_as<MKU_Form>(myCTRL)) {
    f->returnValue = value;
    engine().user_event(myCTRL, MKU_Form::kEventoValor);
  }
}

void MKU_Clickable::dibujar(engine::Canvas& c, double a) {
  texto(c, x + ancho / 2, y + 2, str_show, pulsado ? MKU_Field::kGris : kAzul, a, engine::HAlign::Center);
}

// ---- IcoLoading

void IcoLoading::on_create() {
  alpha = 0.1;
  escala = 0.1;
  depth = kProfundidadCarga;
}

void IcoLoading::on_step() {
  if (activo) {
    // The ring's 12 dots stand 30 degrees apart, so each step puts the bright dot exactly on the
    // next one and a full turn takes 12 steps.
    angulo = std::fmod(angulo + 30, 360);
    if (alpha < 1) {
      alpha = std::min(1.0, alpha + 0.2);
      // Opacity goes from 0.1 to 1 in five steps while the scale grows to 1.1; once dismissed, the
      // ring keeps growing as it fades.
      escala += 0.2;
    }
    return;
  }
  alpha -= 0.2;
  escala += 0.2;
  if (alpha <= 0) destroy();
}

void IcoLoading::on_user(int n) {
  // The overlay still exists while it fades out, so presses stay blocked until on_step destroys
  // it.
  if (n == kEventoQuitar) activo = false;
}

void IcoLoading::on_draw_screen(engine::Canvas& c) {
  const auto keep = c.colour();
  c.set_colour(kVelo);
  c.set_alpha(0.7 * alpha);
  c.rect(0, 0, c.width(), c.height());
  // Two layers: a still ring of dots, and the dot that turns round it.
  const double cx = 144, cy = c.height() / 2.0, r = 18 * escala, d = 2.5 * escala;
  for (int i = 0; i < 12; ++i) {
    const double t = i * 30 * std::numbers::pi / 180;
    c.set_colour({200, 200, 200});
    c.set_alpha(alpha);
    c.rect(cx + r * std::sin(t) - d, cy - r * std::cos(t) - d, cx + r * std::sin(t) + d, cy - r * std::cos(t) + d);
  }
  const double t = angulo * std::numbers::pi / 180;
  c.set_colour(engine::white);
  c.rect(cx + r * std::sin(t) - d * 1.6, cy - r * std::cos(t) - d * 1.6, cx + r * std::sin(t) + d * 1.6,
         cy - r * std::cos(t) + d * 1.6);
  c.set_alpha(1);
  c.set_colour(keep);
}

// ---- MKU_Form

double MKU_Form::cima() const { return std::round(engine().view_h() / 2.0) - kMedioAlto; }

void MKU_Form::on_create() {
  depth = kProfundidadForm;
  G().online.mouse_select = engine::noone;
  paso = p_paso = kVincular;
  str_header = T().cabecera_vincular;
  // The overlay comes first and the panel starts to enter a second later, when kTimerAbre runs
  // out.
  cargando();
  set_timer(kTimerAbre, engine().room_speed());
}

void MKU_Form::cargando() { engine().create<IcoLoading>(0, 0); }

void MKU_Form::on_timer(int n) {
  switch (n) {
    case kTimerAbre:
      fase_ = Fase::panel_entra;
      break;
    case kTimerCierra:
      fase_ = Fase::cierre_contenido;
      break;
    case kTimerQuitaCarga:
      engine().user_event_all<IcoLoading>(IcoLoading::kEventoQuitar);
      break;
    case kTimerCambio:
      fase_ = Fase::contenido_sale;
      break;
    case kTimerEntraPagina:
      fase_ = Fase::panel_entra;
      break;
    case kTimerErrorRegistro: {
      // The error page comes at once, under the header of the sign-up.
      paso = kErrorRegistro;
      // The old widgets are sent away before the new button is made; the other way round, the
      // removal would reach the button too.
      quitar_widgets();
      boton(98, cima() + 310, T().ok, "error-11");
      break;
    }
    default:
      break;
  }
}

// A page change runs contenido_sale, panel_sale, a one-step timer, panel_entra and
// contenido_entra, then rests in quieta. Closing takes the two cierre phases instead and ends with
// the form destroyed.
void MKU_Form::on_step() {
  const int fps = engine().room_speed();
  switch (fase_) {
    case Fase::quieta:
      break;
    case Fase::panel_entra:
      a_form = std::min(1.0, a_form + 0.2);
      a_panel = std::min(1.0, a_panel + 0.2);
      angulo = std::max(0.0, angulo - 18);
      if (angulo <= 0 && a_panel >= 1) {
        fase_ = Fase::contenido_entra;
        // The overlay of the opening goes a second after the panel is in.
        if (ok == 0) set_timer(kTimerQuitaCarga, fps);
      }
      break;
    case Fase::contenido_entra:
      a_contenido = std::min(1.0, a_contenido + 0.2);
      if (a_contenido >= 1) {
        fase_ = Fase::quieta;
        // Widgets are made only now, since they do not turn or fade with the panel. The form's ok
        // is set after them, and kEventoValor is ignored until then.
        on_user(kEventoWidgets);
        ok = 1;
      }
      break;
    case Fase::contenido_sale:
      a_contenido = std::max(0.0, a_contenido - 0.2);
      if (a_contenido <= 0) {
        fase_ = Fase::panel_sale;
        angulo = 360;
      }
      break;
    case Fase::panel_sale:
      angulo -= 18;
      a_panel = std::max(0.0, a_panel - 0.2);
      // From 360 the panel reaches 270 in five steps of 18 and is then edge-on, with no width. The
      // page is swapped at that moment, unseen, and the angle jumps to 90, also edge-on, from
      // where panel_entra turns it back to 0.
      if (angulo <= 270) {
        on_user(kEventoPagina);
        angulo = 90;
        fase_ = Fase::quieta;
        set_timer(kTimerEntraPagina, 1);
      }
      break;
    case Fase::cierre_contenido:
      a_contenido = std::max(0.0, a_contenido - 0.2);
      if (a_contenido <= 0) {
        fase_ = Fase::cierre;
        angulo = 360;
      }
      break;
    case Fase::cierre:
      angulo -= 18;
      a_form = std::max(0.0, a_form - 0.2);
      a_panel = std::max(0.0, a_panel - 0.2);
      if (a_form <= 0) {
        // Control goes back to the screen, and to the first-run setup if one is open, before the
        // form destroys itself.
        pantalla().ok = 1;
        if (auto* primera = engine().first<Config_In>()) primera->paso = Config_In::kCuenta;
        destroy();
      }
      break;
  }
}

void MKU_Form::quitar_widgets() { engine().user_event_all<MKU_Field>(MKU_Field::kEventoQuitar); }

void MKU_Form::cambiar_a(int destino, int retraso) {
  // The widgets lose their ok at once, so no second choice can be made while the change is under
  // way.
  quitar_widgets();
  // Only the target is noted; paso keeps its value so that the old page is still drawn while it
  // fades. A delay of zero or less becomes one step.
  p_paso = destino;
  set_timer(kTimerCambio, std::max(1, retraso));
}

MKU_Field& MKU_Form::campo(double x0, double y0, int type, const std::string& caption, const std::string& texto_ini) {
  auto& f = engine().create<MKU_Field>(x0, y0);
  f.myCTRL = id();
  f.type = type;
  f.str_default = caption;
  if (!texto_ini.empty()) {
    f.str_saved = texto_ini;
    // Prefilled text is set without poner_texto, so the password mask has to be made here as well.
    f.str_show = type == kCampoClave ? std::string(caracteres(texto_ini).size(), '*') : texto_ini;
  }
  return f;
}

MKU_Button& MKU_Form::boton(double x0, double y0, const std::string& caption, const std::string& valor) {
  auto& b = engine().create<MKU_Button>(x0, y0);
  b.myCTRL = id();
  b.str_show = caption;
  b.value = valor;
  return b;
}

MKU_Clickable& MKU_Form::enlace(double y0, const std::string& caption, const std::string& valor) {
  // Starts at 36 and is 216 wide, ending at 252, which centres the link on 144 like the panel.
  auto& l = engine().create<MKU_Clickable>(144 - 108, y0);
  l.myCTRL = id();
  l.str_show = caption;
  l.value = valor;
  return l;
}

std::string MKU_Form::texto_de(engine::InstanceId c) const {
  const auto* f = engine().find_as<MKU_Field>(c);
  // Gives an empty string when the field no longer exists, which on_http relies on for its
  // fallback.
  return f ? f->str_saved : std::string();
}

void MKU_Form::on_user(int n) {
  const auto& t = T();
  const double top = cima();
  if (n == kEventoWidgets) {
    // Cleared before each page, so enviar and texto_de cannot pick up a field of an earlier page.
    _f_username = _f_email = _f_pwd = _f_displayname = engine::noone;
    switch (paso) {
      case kVincular:
      case kEstrella:
        boton(98, top + 310, t.siguiente, paso == kVincular ? "next1" : "next2");
        break;
      case kEntrar:
        _f_username = campo(40, top + 72, kCampoTexto, t.usuario, "").id();
        _f_pwd = campo(40, top + 132, kCampoClave, t.clave, "").id();
        boton(48, top + 178, t.mejor_no, "exit");
        boton(150, top + 178, t.entrar, "iniciar");
        enlace(top + 240, t.olvido, "pwd_reset");
        enlace(top + 280, t.crear, "new_account");
        break;
      case kTerminos:
        enlace(top + 190, t.enlace_terminos, "service_terms");
        enlace(top + 220, t.enlace_privacidad, "privacy_policy");
        boton(48, top + 310, t.cancelar, "next2");
        boton(150, top + 310, t.acepto, "signup");
        break;
      case kRegistro:
        // The id and mail last sent are filled in again, so coming back from the error page costs
        // only the password, which always starts empty.
        _f_username = campo(40, top + 66, kCampoId, t.id, pref_username).id();
        _f_email = campo(40, top + 126, kCampoCorreo, t.campo_correo, pref_email).id();
        _f_pwd = campo(40, top + 186, kCampoClave, t.clave, "").id();
        boton(48, top + 310, t.cancelar, "next2");
        boton(150, top + 310, t.siguiente, "sign_step2");
        break;
      case kNombre:
        _f_displayname = campo(40, top + 186, kCampoNombre, t.campo_nombre, pref_nick).id();
        boton(98, top + 310, t.terminar, "sign_step3");
        break;
      default:
        break;
    }
  } else if (n == kEventoPagina) {
    // The target becomes the current page here, while the panel is edge-on.
    paso = p_paso;
    switch (paso) {
      case kEntrar:
        str_header = t.cabecera_entrar;
        // Passing through the sign-in page forgets the earlier entries, so a cancelled sign-up
        // starts blank.
        pref_username.clear();
        pref_email.clear();
        pref_nick.clear();
        break;
      case kVincular: str_header = t.cabecera_vincular; break;
      case kEstrella: str_header = t.cabecera_estrella; break;
      case kTerminos: str_header = t.cabecera_terminos; break;
      case kRegistro: str_header = t.cabecera_registro; break;
      default: break;  // the display name keeps the sign-up's header
    }
  } else if (n == kEventoValor) {
    if (ok != 1) return;
    const std::string v = returnValue;
    if (v == "next1") cambiar_a(kEstrella);
    else if (v == "next2") cambiar_a(kEntrar);
    else if (v == "new_account") cambiar_a(kTerminos);
    else if (v == "signup" || v == "error-11") cambiar_a(kRegistro);
    else if (v == "sign_step2") enviar();
    else if (v == "exit") {
      // Leaving has no target page: the timer starts the closing phases instead of a page change.
      quitar_widgets();
      set_timer(kTimerCierra, 1);
    }
    // Signing in, the password reset, the two links and "Finish" lead nowhere.
  }
}

void MKU_Form::on_global_release() {
  auto& sel = G().online.mouse_select;
  if (sel == engine::noone) return;
  auto* w = engine().find_as<MKU_Field>(sel);
  // Cleared before anything else is decided, so every release ends the press, even if its widget
  // has gone.
  sel = engine::noone;
  if (!w) return;
  // The pointer must still be on the widget; sliding off before letting go cancels the press.
  const bool sobre = w->pulsado && w->bajo_puntero();
  w->pulsado = false;
  if (sobre && w->ok == 1 && !engine().exists<IcoLoading>()) w->actuar();
}

void MKU_Form::enviar() {
  auto* id_f = engine().find_as<MKU_Field>(_f_username);
  auto* mail_f = engine().find_as<MKU_Field>(_f_email);
  auto* pwd_f = engine().find_as<MKU_Field>(_f_pwd);
  // The three fields exist together only on the sign-up page.
  if (!id_f || !mail_f || !pwd_f) return;
  // A first pass marks every empty field, so all the gaps show at once; the second then stops the
  // sending for an empty field or one that broke its rule.
  for (MKU_Field* f : {id_f, mail_f, pwd_f})
    if (f->str_saved.empty()) f->cdraw = MKU_Field::kAviso;
  for (MKU_Field* f : {id_f, mail_f, pwd_f})
    if (f->str_saved.empty() || f->cdraw == MKU_Field::kAviso) return;
  cargando();
  // The id also becomes the suggested display name on the later name page.
  pref_username = pref_nick = id_f->str_saved;
  pref_email = mail_f->str_saved;
  Game& gm = game();
  // Drawn once and kept, because the same value goes both into the fields and into the list passed
  // after them.
  const std::string nonce = nonce_orden(gm.random());
  // The password itself never leaves the device: only its SHA-1 does.
  const nlohmann::ordered_json campos = {{"user_id", id_f->str_saved},
                                         {"user_email", mail_f->str_saved},
                                         {"user_pwd", sha1_hex(pwd_f->str_saved)},
                                         {"os_type", G().arranque.sys_myOS},
                                         {"test", nonce}};
  _sy_new_account = enviar_orden(gm, Orden::create_account, campos,
                                 {id_f->str_saved, nonce, gm.settings.get("salt.new_rescuer")});
}

void MKU_Form::on_http(const platform::HttpEvent& e) {
  // Answers to other requests arrive here too; a negative id means no sign-up has been sent.
  if (_sy_new_account < 0 || e.id != _sy_new_account) return;
  const int fps = engine().room_speed();
  // Set before the answer is read, so the overlay goes after a second even when the answer is
  // unreadable and the page stays as it was.
  set_timer(kTimerQuitaCarga, fps);
  auto r = leer_respuesta(e);
  if (!r) return;
  const auto& t = T();
  const std::string estado = estado_respuesta(*r);
  auto clave = r->find("hash_key");
  // An OK without a text hash_key does not count as success and ends below as the unknown error.
  if (estado == "OK" && clave != r->end() && clave->is_string()) {
    CuentaRescatador& cuenta = G().cuenta;
    cuenta.rca_seccode = clave->get<std::string>();
    // Read while the field still exists; if it is gone or empty, the id that was sent is used.
    const std::string id_texto = texto_de(_f_username);
    cuenta.rca_userid = id_texto.empty() ? pref_username : id_texto;
    quitar_widgets();
    error.clear();
    // At 60 steps a second this waits 54 steps, so the change begins just before the overlay is
    // told to leave at 60.
    cambiar_a(kNombre, frames(0.9, fps));
    return;
  }
  if (estado == "EX") error = t.error_existe;
  else if (estado == "WR") error = t.error_valores;
  else if (estado == "MA") error = t.error_mantenimiento;
  else error = t.error_desconocido;
  // The error page is in place at 0.7 seconds, still under the overlay, which starts to fade at
  // one second.
  set_timer(kTimerErrorRegistro, frames(0.7, fps));
}

void MKU_Form::on_draw_screen(engine::Canvas& c) {
  const auto& t = T();
  const auto keep = c.halign();
  const auto keep_c = c.colour();
  c.set_colour(kVelo);
  c.set_alpha(0.75 * a_form);
  c.rect(0, 0, c.width(), c.height());

  // The panel turns about its upright axis: its width follows the cosine of its angle.
  const double s = std::abs(std::cos(angulo * std::numbers::pi / 180));
  const double top = cima(), bottom = top + 2 * kMedioAlto;
  c.set_alpha(a_panel);
  c.set_colour(kPanel);
  c.rect(144 - kMedioAncho * s, top, 144 + kMedioAncho * s, bottom);
  c.set_colour(kBorde);
  c.rect(144 - kMedioAncho * s, top, 144 + kMedioAncho * s, bottom, true);
  c.set_alpha(1);

  // The texts are not narrowed with the panel. They need not be, since the content fades out
  // before the panel turns and returns only after it has stopped.
  const double a = a_contenido * a_panel;
  if (a > 0) {
    texto(c, 144, top + 14, str_header, kTexto, a, engine::HAlign::Center, 230, engine::Font::font2);
    switch (paso) {
      case kVincular:
        c.sprite(engine::sprite("icon_egg"), 0, 128, top + 46, 1, 1, engine::white, a);
        texto(c, 36, top + 90, t.invitacion, kTexto, a, engine::HAlign::Left, 216);
        texto(c, 36, top + 150, t.ventajas, kTexto, a, engine::HAlign::Left, 216, engine::Font::small);
        break;
      case kEstrella:
        c.sprite(engine::sprite("icon_star"), 0, 128, top + 50, 1, 1, engine::white, a);
        texto(c, 36, top + 100, t.estrella, kTexto, a, engine::HAlign::Left, 216);
        break;
      case kEntrar:
        texto(c, 40, top + 52, t.usuario, kTexto, a);
        texto(c, 40, top + 112, t.clave, kTexto, a);
        break;
      case kTerminos:
        texto(c, 36, top + 62, t.terminos, kTexto, a, engine::HAlign::Left, 216);
        break;
      case kRegistro:
        // Each hint stands under its field, where it has the field's whole width.
        texto(c, 40, top + 46, t.id, kTexto, a);
        texto(c, 248, top + 93, t.pista_id, MKU_Field::kGris, a, engine::HAlign::Right, -1, engine::Font::small);
        texto(c, 40, top + 106, t.correo, kTexto, a);
        texto(c, 40, top + 166, t.clave, kTexto, a);
        texto(c, 248, top + 213, t.pista_clave, MKU_Field::kGris, a, engine::HAlign::Right, -1, engine::Font::small);
        break;
      case kErrorRegistro:
        texto(c, 36, top + 60, error, kTexto, a, engine::HAlign::Left, 216);
        break;
      case kNombre:
        texto(c, 40, top + 46, t.nombre_visible, kTexto, a);
        texto(c, 248, top + 213, t.pista_nombre, MKU_Field::kGris, a, engine::HAlign::Right, -1, engine::Font::small);
        texto(c, 36, top + 72, t.nombre_texto, kTexto, a, engine::HAlign::Left, 216);
        break;
      default:
        break;
    }
  }
  // Alpha is already back at 1, as texto resets it after each text; colour and alignment are the
  // caller's and must be put back.
  c.set_colour(keep_c);
  c.set_halign(keep);
}

}  // namespace qm
