// Adding, writing and loading the inbox's messages, and the pending-notice batch.
#include "save/message_store.hpp"

#include <algorithm>
#include <cmath>

#include "platform/clock.hpp"
#include "platform/save_area.hpp"
#include "platform/settings.hpp"
#include "save/hashed_names.hpp"
#include "save/secure_hash.hpp"

namespace qm {

using nlohmann::json;

namespace {
constexpr double kMaxId = 9007199254740992.0;  // 2^53: beyond it id + 1 is id again
constexpr int kAvisos = 21;                     // rows of the rescue-centre notice table

// The fields of a gift or a text between its type and its read flag, in file order.
constexpr const char* kCamposMensaje[] = {"message_es_",     "message_en_",      "message_attached_",
                                          "message_got_",    "message_sender_",  "message_body_es_",
                                          "message_body_en_"};
bool es_numero(std::string_view prefix) { return prefix == "message_got_"; }

double numero_de(const json& v) {
  if (v.is_number()) return v.get<double>();
  if (v.is_string()) return qx_numero(v.get_ref<const std::string&>()).value_or(0);
  return 0;
}

bool id_valido(double id) { return id >= 0 && id < kMaxId && id == std::floor(id); }

// An id that cannot serve as the next one (a tampered file) restarts after the highest listed id.
void sanear_siguiente(BuzonMensajes& b) {
  if (id_valido(b.vpt_lastID)) return;
  double next = 0;
  for (double id : b.vpt_messages)
    if (id_valido(id) && id + 1 > next) next = id + 1;
  b.vpt_lastID = next;
}

void escribir(ContextoBuzon& c) {
  json map = qx_messages_map_create(c.archivos, c.buzon, c.IDR);
  qx_save(c.archivos.save, kMensajesFile, qx_map_encode(map));
}

// The older notice list: a count, then a notice number and a read flag per notice.
void leer_lista_avisos(LectorBase64& in, Tareas& t) {
  double n = in.numero();
  double cabe = static_cast<double>(in.quedan() / 2);
  int count = n > 0 ? static_cast<int>(std::min(std::floor(n), cabe)) : 0;
  for (int i = 0; i < count; ++i) {
    double numero = in.numero();
    double leido = in.numero();
    // A notice outside the table could not be shown.
    if (numero >= 0 && numero < kAvisos && numero == std::floor(numero)) t.anadir(numero, leido);
  }
}
}  // namespace

void Tareas::anadir(double numero, double leido_flag) {
  std::size_t keep = std::min({tarea.size(), leido.size(), static_cast<std::size_t>(std::max(tareas, 0))});
  tarea.resize(keep);
  leido.resize(keep);
  tarea.push_back(numero);
  leido.push_back(leido_flag);
  tareas = static_cast<int>(tarea.size());
}

json qx_messages_map_create(Archivos& a, const BuzonMensajes& b, double IDR) {
  std::string& code = a.estado.secureSaveCode;
  code.clear();
  json map = json::object();
  const json& m = b.messages_map;
  auto valor = [&](const std::string& key) -> const json* {
    if (!m.is_object()) return nullptr;
    auto it = m.find(key);
    return it == m.end() ? nullptr : &*it;
  };
  auto campo = [&](std::string_view prefix, double id) {
    std::string key = qx_key(prefix, id);
    if (const json* v = valor(key)) qx_map_add_value(map, code, key, *v);
  };
  qx_map_add(map, code, "rescuer_id", IDR);
  qx_map_add(map, code, "last_id", b.vpt_lastID);
  qx_map_add(map, code, "messages_n", static_cast<double>(b.vpt_messages.size()));
  for (std::size_t n = 0; n < b.vpt_messages.size(); ++n) {
    double id = b.vpt_messages[n];
    qx_map_add(map, code, qx_key("message_", static_cast<double>(n)), id);
    const json* t = valor(qx_key("message_type_", id));
    double type = t ? numero_de(*t) : 0;
    campo("message_type_", id);
    if (type > 0) {
      for (const char* p : kCamposMensaje) campo(p, id);
    } else {
      campo("message_localid_", id);
    }
    campo("message_read_", id);
    campo("message_expires_", id);
    campo("message_date_", id);
  }
  qx_map_seal(map, code, a.settings.get("salt.messages"));
  return map;
}

bool qx_messages_map_load(Archivos& a, BuzonMensajes& b, double IDR, std::string_view path) {
  auto text = a.save.read(path);
  if (!text) return false;
  return qx_messages_map_load_text(a, b, IDR, *text);
}

bool qx_messages_map_load_text(Archivos& a, BuzonMensajes& b, double IDR, std::string_view text) {
  auto map = qx_map_decode(text);
  if (!map) return false;
  std::string& code = a.estado.secureSaveCode;
  code.clear();
  b.vpt_messages.clear();
  b.messages_map = json::object();
  auto rechazar = [&] {
    b.vpt_messages.clear();
    b.messages_map = json::object();
    sanear_siguiente(b);
    return false;
  };
  if (qx_map_load_real(*map, code, "rescuer_id") != IDR) return rechazar();
  b.vpt_lastID = qx_map_load_real(*map, code, "last_id");
  double n = qx_map_load_real(*map, code, "messages_n");
  // Every listed message has a key of its own, so the map's size bounds the count.
  int count = n > 0 ? static_cast<int>(std::min(std::floor(n), static_cast<double>(map->size()))) : 0;
  json& m = b.messages_map;
  for (int i = 0; i < count; ++i) {
    double id = qx_map_load_real(*map, code, qx_key("message_", i));
    b.vpt_messages.push_back(id);
    auto real = [&](std::string_view prefix) {
      std::string key = qx_key(prefix, id);
      double v = qx_map_load_real(*map, code, key);
      m[key] = v;
      return v;
    };
    auto texto = [&](std::string_view prefix) {
      std::string key = qx_key(prefix, id);
      m[key] = qx_map_load_string(*map, code, key);
    };
    if (real("message_type_") > 0) {
      for (const char* p : kCamposMensaje) {
        if (es_numero(p)) real(p);
        else texto(p);
      }
    } else {
      real("message_localid_");
    }
    real("message_read_");
    real("message_expires_");
    real("message_date_");
  }
  if (!qx_map_check(*map, code, a.settings.get("salt.messages"))) return rechazar();
  sanear_siguiente(b);
  return true;
}

void qx_message_add(ContextoBuzon& c, const FichaMensaje& msg) {
  BuzonMensajes& b = c.buzon;
  sanear_siguiente(b);
  double id = b.vpt_lastID;
  b.vpt_messages.insert(b.vpt_messages.begin(), id);
  json& m = b.messages_map;
  if (!m.is_object()) m = json::object();
  auto put = [&](std::string_view prefix, json v) { m[qx_key(prefix, id)] = std::move(v); };
  put("message_type_", msg.type);
  if (msg.type > 0) {
    put("message_es_", msg.es);
    put("message_en_", msg.en);
    put("message_attached_", msg.attached);
    put("message_got_", msg.got);
    put("message_sender_", msg.sender);
    put("message_body_es_", msg.body_es);
    put("message_body_en_", msg.body_en);
  } else {
    put("message_localid_", msg.localid);
  }
  put("message_read_", msg.read);
  put("message_expires_", msg.expires);
  put("message_date_", c.reloj.date_value());
  b.vpt_lastID = id + 1;
  escribir(c);
  if (c.avisos.reloj) c.avisos.reloj();
  if (c.avisos.bandeja) c.avisos.bandeja();
}

void qx_messages_sync(ContextoBuzon& c) {
  escribir(c);
  if (c.avisos.reloj) c.avisos.reloj();
}

void cargar_tareas(Tareas& t) {
  t.tareas = 0;
  t.tarea.clear();
  t.leido.clear();
}

void guardar_tareas(ContextoBuzon& c, Tareas& t) {
  std::size_t n = std::min({t.tarea.size(), t.leido.size(), static_cast<std::size_t>(std::max(t.tareas, 0))});
  for (std::size_t i = 0; i < n; ++i) {
    FichaMensaje m;
    m.type = -1;
    m.read = t.leido[i];
    m.expires = -1;
    m.localid = t.tarea[i];
    qx_message_add(c, m);
  }
  cargar_tareas(t);
}

void cargar_tareas_init(ContextoBuzon& c, Tareas& t) {
  cargar_tareas(t);
  Archivos& a = c.archivos;
  auto text = a.save.read(kMensajesFile);
  if (!text) return;
  if (qx_messages_map_load(a, c.buzon, c.IDR, kMensajesFile)) return;
  c.buzon.vpt_messages.clear();
  c.buzon.messages_map = json::object();
  LectorBase64 in(*text);
  LectorBase64 probe(*text);
  // A current file that failed its check stays beside the fresh one for the player's sake.
  if (!probe.numero_opt()) apartar_rechazado(a.save, kMensajesFile);
  leer_lista_avisos(in, t);
  guardar_tareas(c, t);
}

void cargar_tareas_legacy(Archivos& a, Tareas& t) {
  auto in = file_open_r(a.save, kTareasLegacy);
  if (!in) return;
  leer_lista_avisos(*in, t);
}

void convertir_tareas_legacy(ContextoBuzon& c, Tareas& t, bool congelado) {
  if (!fil_exists(c.archivos.save, kTareasLegacy)) return;
  cargar_tareas(t);
  if (!congelado) {
    cargar_tareas_init(c, t);
    cargar_tareas_legacy(c.archivos, t);
  }
  guardar_tareas(c, t);
  fil_delete(c.archivos.save, kTareasLegacy);
}

}  // namespace qm
