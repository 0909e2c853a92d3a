// The online screen's texts by status word.
#include "data/online_status_texts.hpp"

#include <array>

namespace qm::data {

namespace {
// Turns a status word from the service into the message to show, by scanning a small constant
// table from top to bottom. The last row doubles as the fallback for unlisted words, so new rows
// go above it.
constexpr std::array<TextoEstado, 7> filas{{
    {"MA",
     {"El servicio est\u00e1 en mantenimiento, volveremos pronto.##Disculpa las molestias.",
      "The service is under maintenance, we'll be back soon.##Sorry for the inconvenience."}},
    {"UP", {"Debes actualizar Quillmora para usar el servicio.", "You must update Quillmora to use the service."}},
    {"UN", {"Servicio no disponible.", "Service not available."}},
    {"IM",
     {"Estamos mejorando este servicio. \u00a1Volveremos pronto!", "We are improving this service. We'll be back soon!"}},
    {"WC", {"C\u00f3digo no encontrado.", "Code not found."}},
    {"",
     {"Parece que hay un problema con este servicio y volveremos tan pronto como sea posible. Disculpa las "
      "molestias.",
      "Seems like there is a problem with this service and we'll be back as soon as possible. Sorry for the "
      "inconvenience."}},
    {"*", {"Ha ocurrido un error. Int\u00e9ntalo m\u00e1s tarde.", "An error has occurred. Try again later."}},
}};
}  // namespace

std::span<const TextoEstado> online_status_texts() { return filas; }

const Texto& texto_estado_online(std::string_view estado) {
  // Comparing a string_view with the row's C string compares characters, not addresses, and case
  // counts: "WC" stops at the fifth row, "wc" matches none.
  for (const auto& f : filas)
    if (estado == f.estado) return f.texto;
  // Reached by position, not by looking for "*", so an unlisted word such as "XX" gets whatever
  // row stands last.
  return filas.back().texto;
}

}  // namespace qm::data
