// The inbox of Veilport (BuzonMensajes), its file "veilport/messages" and the pending-notice batch.
#pragma once
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/message_store_record.hpp"
#include "save/save_state.hpp"

namespace platform {
class Clock;
}

namespace qm {

/// One message as qx_message_add takes it (its arguments, in their order).
struct FichaMensaje {
  /// 1 a gift with an attachment, 2 a text from the rescue centre, -1 a local notice.
  double type = -1;
  std::string es, en;
  /// A gift's attachment (base64 of a JSON map), else "".
  std::string attached;
  double got = 0;
  double read = 0;
  double expires = 0;
  std::string sender;
  /// A local notice's row 0-20 in the rescue-centre notice table.
  double localid = -1;
  std::string body_es, body_en;
};

/// The pending-notice batch a screen holds while it posts local notices.
struct Tareas {
  int tareas = 0;
  std::vector<double> tarea;  // notice number 0-20
  std::vector<double> leido;  // read flag
  void anadir(double numero, double leido_flag);
};

/// What a change of the store tells the screens: the header clock recounts the unread messages, and an open
/// inbox panel follows a new message. Either may be empty (no such screen).
struct AvisosBuzon {
  std::function<void()> reloj;
  std::function<void()> bandeja;
  /// The same for several messages added at once (their count); without it the panel is told once per message.
  std::function<void(int)> bandeja_varios;
};

/// What the message routines reach.
struct ContextoBuzon {
  Archivos& archivos;
  BuzonMensajes& buzon;
  double IDR;
  const platform::Clock& reloj;
  AvisosBuzon avisos;
};

inline constexpr const char* kMensajesFile = "veilport/messages";
/// The earlier release's notice file's logical name.
inline constexpr const char* kTareasLegacy = "savedtaks";

/// Adds a message at the top of the list, writes the file and tells the screens.
void qx_message_add(ContextoBuzon& c, const FichaMensaje& m);
/// Adds messages in their order (the last ends newest), tells the screens, then writes the file once.
void qx_messages_add(ContextoBuzon& c, const std::vector<FichaMensaje>& mensajes);
/// Writes the file from the store and refreshes the clock.
void qx_messages_sync(ContextoBuzon& c);
/// The file's one line built from the store, with its hash, written straight in the file's order.
std::string qx_messages_map_create(Archivos& a, const BuzonMensajes& b, double IDR);
/// Loads the file into the store; true only when it is accepted (on refusal nothing of it stays in the store).
/// Texts are kept to their bound.
bool qx_messages_map_load(Archivos& a, BuzonMensajes& b, double IDR, std::string_view path);
/// The same from a file's text.
bool qx_messages_map_load_text(Archivos& a, BuzonMensajes& b, double IDR, std::string_view text);

/// Begins an empty batch.
void cargar_tareas(Tareas& t);
/// Posts the batch as local notices (its last entry ends newest) and empties it.
void guardar_tareas(ContextoBuzon& c, Tareas& t);
/// The first refuge entry of a run: loads the store, converting a file of the older notice form; a file that
/// fails otherwise is kept aside as "veilport/messages.rejected" and the inbox starts empty.
void cargar_tareas_init(ContextoBuzon& c, Tareas& t);
/// Reads the earlier release's notice file into the batch.
void cargar_tareas_legacy(Archivos& a, Tareas& t);
/// The start-up conversion of the earlier release's notice file: loads the current store first so its messages
/// stay, posts the old notices (none while the game is frozen) and deletes the old file.
void convertir_tareas_legacy(ContextoBuzon& c, Tareas& t, bool congelado);

}  // namespace qm
