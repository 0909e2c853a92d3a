// Turning the gift check's reply into messages. The reply is outside input: every field is checked.
#include "shell/gift_reply.hpp"

#include <cmath>
#include <optional>
#include <string>

#include "core/game.hpp"
#include "creature/care.hpp"
#include "creature/species.hpp"
#include "online/service_protocol.hpp"
#include "platform/http.hpp"
#include "save/base64.hpp"
#include "save/gamedata_file.hpp"
#include "save/message_store.hpp"
#include "shell/signals.hpp"

namespace qm {

namespace {

std::optional<double> whole(const nlohmann::json& map, const std::string& key) {
  auto v = numero_respuesta(map, key);
  if (!v || !std::isfinite(*v) || *v != std::floor(*v)) return std::nullopt;
  return v;
}

std::optional<std::string> text(const nlohmann::json& map, const std::string& key) {
  auto it = map.find(key);
  if (it == map.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

struct Regalo {
  double id, type, element, level, stage;
  std::string desc_es, desc_en, body_es, body_en;
};

std::optional<Regalo> leer_regalo(const nlohmann::json& map, int i) {
  const std::string n = std::to_string(i);
  auto id = whole(map, "gift_id_" + n), type = whole(map, "gift_type_" + n),
       element = whole(map, "gift_element_" + n), level = whole(map, "gift_level_" + n),
       stage = whole(map, "gift_stage_" + n);
  auto des = text(map, "gift_desc_es_" + n), den = text(map, "gift_desc_en_" + n),
       bes = text(map, "gift_body_es_" + n), ben = text(map, "gift_body_en_" + n);
  if (!id || !type || !element || !level || !stage || !des || !den || !bes || !ben) return std::nullopt;
  return Regalo{*id, *type, *element, *level, *stage, *des, *den, *bes, *ben};
}

std::string texto_entero(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.0f", v);
  return buf;
}

}  // namespace

int recibir_regalos(Game& game, const platform::HttpEvent& e) {
  Globals& g = game.g;
  if (e.status == platform::HttpEvent::Status::Running || e.id != g.ordenes.MKU_gif) return 0;
  // A game given up by an export, or locked after one, takes nothing more.
  if (g.control.SavingEnabledBK_ == 0 || game.engine().room_is("R_KeyReminder")) return 0;
  auto reply = leer_respuesta(e, {"gifts_n"});
  if (!reply || estado_respuesta(*reply) != "OK") return 0;
  auto count = whole(*reply, "gifts_n");
  if (!count || *count < 0) return 0;
  const int n = static_cast<int>(std::min<double>(*count, kMaxRegalos));

  Archivos a = archivos(game);
  ContextoBuzon buzon{a, g.buzon, g.ficha.IDR, game.clock(), avisos_buzon(game)};
  int taken = 0;
  for (int i = 0; i < n; ++i) {
    auto r = leer_regalo(*reply, i);
    if (!r) continue;
    const std::string key = texto_entero(r->id);
    if (g.regalos.gift_map.contains(key)) continue;
    const bool item = r->type == 1 && r->element >= 0 && r->element < g.objetos.maxObjetosE;
    const bool egg = r->type == 0 && r->element >= 0 && r->element < monstruos;
    const bool note = r->type == -1;
    if (!item && !egg && !note) continue;
    FichaMensaje m;
    m.type = note ? 2 : 1;
    m.es = r->desc_es;
    m.en = r->desc_en;
    if (!note) {
      auto entero = [](double v) { return static_cast<long long>(v); };  // checked whole above
      nlohmann::json adjunto{{"type", entero(r->type)},
                             {"element", entero(r->element)},
                             {"level", entero(r->level)},
                             {"stage", entero(r->stage)}};
      m.attached = base64_encode(adjunto.dump());
    }
    m.got = 0;
    m.read = 0;
    m.expires = 0;
    m.body_es = r->body_es;
    m.body_en = r->body_en;
    qx_message_add(buzon, m);
    g.regalos.gift_map[key] = 1;
    ++taken;
  }
  if (taken > 0) {
    actualizar(game, 0);
    guardar_datos(game);
  }
  return taken;
}

}  // namespace qm
