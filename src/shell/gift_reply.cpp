// Turning the gift check's reply into messages. The reply is outside input: every field is checked, every text
// bounded; it is decoded and read a slice a frame, and its gifts land with the game data in one group.
#include "shell/gift_reply.hpp"

#include <cmath>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/game.hpp"
#include "creature/care.hpp"
#include "creature/species.hpp"
#include "data/room_names.hpp"
#include "platform/http.hpp"
#include "platform/save_area.hpp"
#include "save/base64.hpp"
#include "save/gamedata_file.hpp"
#include "save/message_store.hpp"
#include "save/secure_hash.hpp"
#include "save/text_bounds.hpp"
#include "shell/service_protocol.hpp"
#include "shell/signals.hpp"

namespace qm {

struct RecepcionRegalos::Trabajo {
  enum class Paso { decodificar, leer, tomar, hecho } paso = Paso::decodificar;
  std::int64_t id = -1;
  std::string cuerpo;  // the reply's base64, blanks trimmed
  std::size_t decodificado = 0;
  std::string bytes;  // the JSON text
  std::unique_ptr<LectorMapa> lector;
  std::unordered_map<std::string, ValorMapa> campos;  // the later of a key given twice wins
  double gifts_n = 0;
  long long siguiente = 0;  // the next gift to look at
  std::vector<FichaMensaje> mensajes;
  std::vector<std::string> ids;
  int tomados = 0;
};

namespace {

using Trabajo = RecepcionRegalos::Trabajo;

bool blanco(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

const ValorMapa* campo(const Trabajo& t, const std::string& key) {
  auto it = t.campos.find(key);
  return it == t.campos.end() ? nullptr : &it->second;
}

// A number of the reply: a JSON number or its decimal text, whole.
std::optional<double> whole(const Trabajo& t, const std::string& key) {
  const ValorMapa* v = campo(t, key);
  if (!v) return std::nullopt;
  std::optional<double> n;
  if (v->tipo == ValorMapa::Tipo::numero) n = v->numero;
  else if (v->tipo == ValorMapa::Tipo::texto) n = qx_numero(v->texto);
  if (!n || !std::isfinite(*n) || *n != std::floor(*n)) return std::nullopt;
  return n;
}

// A title or body: a text, cut to the bound.
std::optional<std::string> text(const Trabajo& t, const std::string& key) {
  const ValorMapa* v = campo(t, key);
  if (!v || v->tipo != ValorMapa::Tipo::texto) return std::nullopt;
  return acotar_texto(v->texto);
}

std::string texto_entero(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.0f", v);
  return buf;
}

// Gift i as a message, when it is whole, valid and new.
std::optional<FichaMensaje> regalo(Game& game, const Trabajo& t, long long i, std::string& key) {
  const std::string n = std::to_string(i);
  auto id = whole(t, "gift_id_" + n), type = whole(t, "gift_type_" + n), element = whole(t, "gift_element_" + n),
       level = whole(t, "gift_level_" + n), stage = whole(t, "gift_stage_" + n);
  auto des = text(t, "gift_desc_es_" + n), den = text(t, "gift_desc_en_" + n), bes = text(t, "gift_body_es_" + n),
       ben = text(t, "gift_body_en_" + n);
  if (!id || !type || !element || !level || !stage || !des || !den || !bes || !ben) return std::nullopt;
  key = texto_entero(*id);
  if (game.g.regalos.gift_map.contains(key)) return std::nullopt;
  for (const std::string& k : t.ids)
    if (k == key) return std::nullopt;  // twice in one reply: the first is taken
  const bool item = *type == 1 && *element >= 0 && *element < game.g.objetos.maxObjetosE;
  const bool egg = *type == 0 && *element >= 0 && *element < monstruos;
  const bool note = *type == -1;
  if (!item && !egg && !note) return std::nullopt;
  FichaMensaje m;
  m.type = note ? 2 : 1;
  m.es = std::move(*des);
  m.en = std::move(*den);
  if (!note) {
    auto entero = [](double v) { return static_cast<long long>(v); };  // checked whole above
    nlohmann::json adjunto{{"type", entero(*type)},
                           {"element", entero(*element)},
                           {"level", entero(*level)},
                           {"stage", entero(*stage)}};
    m.attached = base64_encode(adjunto.dump());
  }
  m.got = 0;
  m.read = 0;
  m.expires = 0;
  m.body_es = std::move(*bes);
  m.body_en = std::move(*ben);
  return m;
}

bool fuera_de_juego(Game& game) {
  // A game given up by an export, or locked after one, takes nothing more.
  return game.g.control.SavingEnabledBK_ == 0 || game.engine().room_is(sala::kCandado);
}

// The gifts land together with the record of them: a kill between the two never brings them twice or loses
// them.
int guardar(Game& game, Trabajo& t) {
  if (t.mensajes.empty() || fuera_de_juego(game)) return 0;
  Globals& g = game.g;
  {
    platform::SaveArea::Transaction tx(game.save);
    Archivos a = archivos(game);
    ContextoBuzon buzon{a, g.buzon, g.ficha.IDR, game.clock(), avisos_buzon(game)};
    qx_messages_add(buzon, t.mensajes);
    for (const std::string& k : t.ids) g.regalos.gift_map[k] = 1;
    actualizar(game, 0);
    guardar_datos(game);
  }
  return static_cast<int>(t.mensajes.size());
}

// One slice of the work; the bytes of the reply it may decode or read.
int paso(Game& game, Trabajo& t, std::size_t presupuesto) {
  switch (t.paso) {
    case Trabajo::Paso::decodificar: {
      if (t.cuerpo.empty() || t.cuerpo.size() % 4 != 0) {
        t.paso = Trabajo::Paso::hecho;
        return 0;
      }
      const std::size_t trozo = std::min(t.cuerpo.size() - t.decodificado, presupuesto / 4 * 4 + 4);
      const std::string_view parte = std::string_view(t.cuerpo).substr(t.decodificado, trozo);
      const bool ultima = t.decodificado + trozo == t.cuerpo.size();
      auto bytes = ultima || parte.back() != '=' ? base64_decode(parte) : std::nullopt;  // padding ends the text
      if (!bytes) {
        t.paso = Trabajo::Paso::hecho;
        return 0;
      }
      t.bytes += *bytes;
      t.decodificado += trozo;
      if (t.decodificado == t.cuerpo.size()) {
        t.cuerpo = std::string();
        t.lector = std::make_unique<LectorMapa>(t.bytes);
        t.paso = t.bytes.empty() ? Trabajo::Paso::hecho : Trabajo::Paso::leer;
      }
      return 0;
    }
    case Trabajo::Paso::leer: {
      const std::size_t hasta = t.lector->posicion() + presupuesto;
      std::string_view key;
      ValorMapa v;
      while (t.lector->posicion() < hasta && t.lector->siguiente(key, v)) t.campos[std::string(key)] = v;
      if (t.lector->error()) {
        t.paso = Trabajo::Paso::hecho;
        return 0;
      }
      if (!t.lector->fin()) return 0;
      // A valid reply: "gid" "QX", a "status" and a "gifts_n"; only "OK" brings gifts.
      const ValorMapa* gid = campo(t, "gid");
      const ValorMapa* status = campo(t, "status");
      auto n = whole(t, "gifts_n");
      const bool valida = gid && gid->tipo == ValorMapa::Tipo::texto && gid->texto == "QX" && status &&
                          campo(t, "gifts_n") && status->tipo == ValorMapa::Tipo::texto && status->texto == "OK";
      if (!valida || !n || *n < 0) {
        t.paso = Trabajo::Paso::hecho;
        return 0;
      }
      // Every gift has keys of its own, so the count of keys bounds the gifts there are.
      t.gifts_n = std::min(*n, static_cast<double>(t.campos.size()));
      t.paso = Trabajo::Paso::tomar;
      return 0;
    }
    case Trabajo::Paso::tomar: {
      // Gifts already taken (and invalid ones) do not count toward the cap, so later checks reach the rest.
      std::size_t mirados = 0;
      while (t.siguiente < static_cast<long long>(t.gifts_n) && t.tomados < kMaxRegalos &&
             mirados++ < presupuesto / 256) {
        std::string key;
        if (auto m = regalo(game, t, t.siguiente, key)) {
          t.mensajes.push_back(std::move(*m));
          t.ids.push_back(std::move(key));
          ++t.tomados;
        }
        ++t.siguiente;
      }
      if (t.siguiente < static_cast<long long>(t.gifts_n) && t.tomados < kMaxRegalos) return 0;
      t.paso = Trabajo::Paso::hecho;
      return guardar(game, t);
    }
    case Trabajo::Paso::hecho:
      return 0;
  }
  return 0;
}

std::shared_ptr<Trabajo> nuevo_trabajo(Game& game, const platform::HttpEvent& e) {
  Globals& g = game.g;
  if (e.status != platform::HttpEvent::Status::Finished || e.id != g.ordenes.MKU_gif) return nullptr;
  if (fuera_de_juego(game)) return nullptr;
  auto t = std::make_shared<Trabajo>();
  t->id = e.id;
  std::string_view cuerpo = e.body;
  while (!cuerpo.empty() && blanco(cuerpo.front())) cuerpo.remove_prefix(1);
  while (!cuerpo.empty() && blanco(cuerpo.back())) cuerpo.remove_suffix(1);
  t->cuerpo = std::string(cuerpo);
  return t;
}

}  // namespace

int recibir_regalos(Game& game, const platform::HttpEvent& e) {
  auto t = nuevo_trabajo(game, e);
  if (!t) return 0;
  int tomados = 0;
  while (t->paso != Trabajo::Paso::hecho) tomados += paso(game, *t, kRegalosPorFrame);
  return tomados;
}

void empezar_regalos(Game& game, const platform::HttpEvent& e) {
  auto t = nuevo_trabajo(game, e);
  if (!t) return;
  game.g.recepcion_regalos.en_curso = std::move(t);
  avanzar_regalos(game);
}

int avanzar_regalos(Game& game) {
  std::shared_ptr<Trabajo> t = game.g.recepcion_regalos.en_curso;
  if (!t) return 0;
  // A small reply ends within its first frame; a large one takes one slice of each stage a frame.
  int tomados = 0;
  std::size_t presupuesto = kRegalosPorFrame;
  for (int etapas = 0; etapas < 4 && t->paso != Trabajo::Paso::hecho; ++etapas) {
    const bool pequena = t->cuerpo.size() + t->bytes.size() < kRegalosPorFrame / 4;
    tomados += paso(game, *t, presupuesto);
    if (!pequena) break;
  }
  if (t->paso == Trabajo::Paso::hecho && game.g.recepcion_regalos.en_curso == t)
    game.g.recepcion_regalos.en_curso.reset();
  return tomados;
}

}  // namespace qm
