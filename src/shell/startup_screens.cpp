// The first initialisation, the splash, the transfer lock and the starter.
#include "shell/startup_screens.hpp"

#include <cmath>

#include "creature/care.hpp"
#include "data/startup_texts.hpp"
#include "engine/engine.hpp"
#include "save/backups.hpp"
#include "save/base64.hpp"
#include "save/gamedata_file.hpp"
#include "save/secure_hash.hpp"
#include "save/settings_file.hpp"
#include "shell/achievements.hpp"
#include "shell/automatic_orders.hpp"
#include "shell/prewarm.hpp"
#include "shell/signals.hpp"
#include "shell/sound.hpp"
#include "shell/themes.hpp"

namespace qm {

namespace {

// An account id has at most this many digits; anything longer is not one the service gave.
constexpr std::size_t kMaxDigitosId = 16;
constexpr std::size_t kLetrasClave = 8;

// Steps of the splash's fades, kept to two decimals so the counters land on 0 and 1 exactly.
double paso_fundido(double v, double d) { return std::round((v + d) * 100) / 100; }

// Refuses an empty text, a sign, a space or a 17th digit, so what passes is 1 to 16 plain digits.
bool solo_digitos(std::string_view s) {
  if (s.empty() || s.size() > kMaxDigitosId) return false;
  for (char ch : s)
    if (ch < '0' || ch > '9') return false;
  return true;
}

bool clave_valida(std::string_view s) {
  if (s.size() != kLetrasClave) return false;
  for (char ch : s)
    if (ch < 'A' || ch > 'Z') return false;
  return true;
}

const data::TextosArranque& textos() { return data::startup_texts(); }

}  // namespace

int qlang_de(std::string_view codigo) {
  // The codes are compared whole and in lower case: "ca" gives 0, while a code with a region such
  // as "es-ES" gives 1.
  return codigo == "es" || codigo == "ca" || codigo == "gl" || codigo == "an" ? 0 : 1;
}

std::optional<RecordatorioClave> leer_recordatorio(std::string_view texto) {
  const auto ls = lineas(texto);
  if (ls.size() != 2) return std::nullopt;
  auto id = base64_decode(ls[0]);
  auto clave = base64_decode(ls[1]);
  // Both decodings are tested for a value before they are read, so the order of these tests
  // matters. One bad line rejects the whole reminder, and KeyChecker then wipes nothing.
  if (!id || !clave || !solo_digitos(*id) || !clave_valida(*clave)) return std::nullopt;
  return RecordatorioClave{*id, *clave};
}

std::string id_relleno(std::string_view id) {
  std::string s(id);
  // "1234" becomes "00001234"; an id of 8 or more digits is left as it is.
  if (s.size() < 8) s.insert(0, 8 - s.size(), '0');
  return s;
}

// ---- PWIN

void PWIN::on_create() {
  Globals& g = G();
  g.config.config_social_account_enabled = 1;
  g.sesion.social_login_ready = 0;
  g.cuenta.rca_seccode.clear();
  g.cuenta.rca_userid.clear();
  g.control.deactivated_BK = 0;
  g.control.perm_request = 0;
  g.buzon.vpt_messages.clear();
  // An empty JSON object, not a null value, so the map starts as a map with no entries.
  g.buzon.messages_map = nlohmann::json::object();
  g.arranque.sys_myOS = platform::Device::os_name(game().device.os);
  engine().next_room();
}

// ---- VIRNAKLO

void VIRNAKLO::on_create() {
  Globals& g = G();
  Archivos arch = archivos(game());
  // Runs before qlang is set from the device below, so the device's language holds on this screen
  // whatever the load left there.
  cargar_config(arch, g.config);
  ob_fondo_burbujas(g.capas);
  // Until the loader applies the saved settings.
  g.config.qlang = qlang_de(game().device.language);
  g.ficha.insurances = 0;
  g.sesion.social_user_name.clear();
  g.sesion.social_user_ID.assign(1, '0');  // not = "0": GCC 12 at -O3 warns falsely of an overlap there
  // Centres the view on room height 320: with a view 480 high, view_y is 80 and the middle falls
  // at 80 + 240 = 320.
  engine().view_y = 320 - engine().view_h() / 2.0;
  // The splash's timers count frames, so their waits of 60 and 120 are one and two seconds only at
  // this speed.
  engine().set_room_speed(60);
  preparar_inicio(game());
  g.refugio_estado.iniciado_sesion = 0;
  hvn_social_achievements_init(game());
  hvn_social_account_login(game());

  a = 1;
  hold = 0;
  set_timer(kTimerDescubre, 60);
}

// Each timer re-arms itself until its counter reaches its end, then arms the next one, so a single
// timer runs at a time. Counted from creation, the cover starts to lift at frame 60, the hold
// counter climbs from 71, falls from 198, the cover returns from 220, and the room changes at
// about 300.
void VIRNAKLO::on_timer(int n) {
  switch (n) {
    case kTimerDescubre:
      if (a > 0) {
        a = paso_fundido(a, -0.1);
        set_timer(kTimerDescubre, 1);
      } else {
        set_timer(kTimerSostiene, 1);
      }
      break;
    case kTimerSostiene:
      if (hold < 1) {
        // The counter passes 1 on the seventh step, at 1.05, so the way down takes 21 steps of
        // 0.05. It is not drawn; it only lengthens the time the logo stays in view.
        hold = paso_fundido(hold, 0.15);
        set_timer(kTimerSostiene, 1);
      } else {
        set_timer(kTimerSuelta, 120);
      }
      break;
    case kTimerSuelta:
      if (hold > 0) {
        hold = paso_fundido(hold, -0.05);
        set_timer(kTimerSuelta, 1);
      } else {
        set_timer(kTimerCubre, 1);
      }
      break;
    case kTimerCubre:
      if (a < 1) {
        a = paso_fundido(a, 0.05);
        set_timer(kTimerCubre, 1);
      } else {
        set_timer(kTimerSigue, 60);
      }
      break;
    case kTimerSigue:
      engine().next_room();
      break;
    default:
      break;
  }
}

void VIRNAKLO::on_draw_screen(engine::Canvas& c) {
  const double w = c.width(), h = c.height();
  const double mid = h / 2.0;
  auto keep_colour = c.colour();
  auto keep_align = c.halign();
  c.set_alpha(1);
  c.set_colour(engine::white);
  c.rect(0, 0, w, h);
  // The studio logo, at half size: its mark over its name.
  c.sprite(engine::sprite("icon_egg"), 0, 144 - 16, mid - 44, 1, 1);
  c.set_colour({48, 44, 60});
  c.set_halign(engine::HAlign::Center);
  c.set_font(engine::Font::font2);
  c.text(144, mid - 6, "Halvorn");
  c.set_font(engine::Font::small);
  c.text(144, mid + 16, "DEVELOPMENT");
  // The cover.
  c.set_colour({32, 32, 32});
  // Drawn after the logo so that it lies over it: at a = 1 the logo is hidden, at 0 it is fully
  // seen.
  c.set_alpha(a);
  c.rect(0, 0, w, h);
  c.set_alpha(1);
  c.set_colour(keep_colour);
  c.set_halign(keep_align);
}

// ---- KeyChecker

void KeyChecker::on_create() {
  compute_anchors();
  Game& gm = game();
  auto texto = gm.save.read(kKeyReminder);
  // A missing file and a malformed one both end as no reminder. Only a reminder that passed every
  // check reaches the wipe further down.
  auto recordatorio = texto ? leer_recordatorio(*texto) : std::nullopt;
  // No reminder (or one the export did not write): this device still holds its game.
  if (!recordatorio) {
    engine().next_room();
    return;
  }
  bloqueado = true;
  // The zeros are for display only; the number stored in id_code is read from the id as it was
  // written.
  id_mostrado = id_relleno(recordatorio->id);
  clave = recordatorio->clave;
  if (auto n = qx_numero(recordatorio->id)) G().cuenta.id_code = *n;
  G().arranque.export_key_ = clave;

  // The reminder was read from outside these folders, so this loop leaves it in place and the lock
  // can come up again at the next start.
  for (const char* carpeta : kCarpetasPartida) gm.save.remove_folder(carpeta);
  // The backup layer knows the folder the copies went to (nothing off Android).
  for (const char* f : archivos_copia()) file_bk_del(gm, f);
}

void KeyChecker::on_draw_screen(engine::Canvas& c) {
  // When on_create has moved on there are no credentials to show, and nothing is drawn.
  if (!bloqueado) return;
  const auto& t = textos();
  const std::string cuerpo = std::string(tr(t.credenciales)) + id_mostrado + tr(t.clave) + clave;
  draw_title_body(c, hv, tr(t.transferir), cuerpo);
}

// ---- Starter

bool Starter::con_salir() const { return game().device.os != platform::Os::iOS; }

void Starter::on_create() {
  compute_anchors();
  // No freeze is pending: aviso stays false, which keeps the press and draw handlers idle until
  // the room changes.
  if (pantalla().bloqueo_t == 0) {
    actualizar_stats(game());
    engine().next_room();
    return;
  }
  aviso = true;
  // The warning reads on a plain page.
  engine().background = {238, 234, 222};
  pantalla().ok = 1;
  // At 60 frames a second this is 240 frames.
  set_timer(kTimerAvisoAbre, 4 * engine().room_speed());
}

void Starter::on_timer(int n) {
  if (n == kTimerAvisoAbre) pantalla().ok = 1;
}

void Starter::on_global_press() {
  // The gate alone is not enough here: kTimerAvisoAbre opens it even after a choice was made.
  // elegido_ stays true from the first choice on, so a later press cannot save or leave twice.
  if (!aviso || elegido_ || !gate_open()) return;
  // The same test decides whether Exit is drawn, so on iOS a press at its place does nothing.
  if (con_salir() && k().left_button().hit(*this)) {
    elegido_ = true;
    close_gate();
    play_FX(game(), sfx::kOpen);
    engine().end_game();
  } else if (k().right_button().hit(*this)) {
    elegido_ = true;
    // The refuge opens it.
    close_gate();
    play_FX(game(), sfx::kOpen);
    Globals& g = G();
    pantalla().importante = 0;
    pantalla().bloqueo_t = 0;
    // The frozen days count for nothing.
    g.ficha.ultima_sesion = ahora_minutos(game().clock());
    actualizar(game(), 1);
    guardar_datos(game());
    actualizar_stats(game());
    engine().next_room();
  }
}

void Starter::on_draw_screen(engine::Canvas& c) {
  if (!aviso) return;
  const auto& t = textos();
  auto keep = c.halign();
  c.set_halign(engine::HAlign::Left);
  c.set_font(engine::Font::font2);
  drawText(c, 24, 14, tr(t.veilport), -1);
  c.set_font(engine::Font::font1);
  drawText(c, 44, hv - 165, tr(t.congelada), 200);
  if (con_salir()) draw_button(c, *this, 48, hv + 12, tr(t.salir));
  draw_button(c, *this, 150, hv + 12, tr(t.jugar));
  c.set_halign(keep);
}

}  // namespace qm
