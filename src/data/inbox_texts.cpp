// The inbox panel's texts.
#include "data/inbox_texts.hpp"

namespace qm::data {

// Supplies the inbox panel's wording as one read-only set, built on the first call and shared by
// later ones. Plain texts are Spanish and English pairs, single strings serve both languages, and
// a Frase holds the pieces that go before and after an inserted name or title. Splitting them lets
// the name fall in a different place by language: "Huevo de " comes before it, " Egg" after it.
const TextosBuzon& inbox_texts() {
  // Filled by position, so the order must follow TextosBuzon. Most neighbours are of type Texto,
  // and swapping two of them would compile unnoticed. The two back buttons both read "Return" in
  // English and differ only in Spanish, so the English screen won't reveal a mix-up.
  static const TextosBuzon t{
      "Zezorav ID",
      {{"Tu cuenta de rescatador: amigos y ajustes en ", "Your rescuer account: friends and settings at "},
       {".", "."}},
      {"(Pronto)", "(Soon)"},
      {"Notificaciones", "Notifications"},
      {"Mensajes y regalos del Centro de Rescate y otros jugadores.",
       "Messages from the Rescue Center and other players."},
      {"Sin leer: ", "Unopened: "},
      {"Abrir", "Open"},
      {"(Vac\u00edo)", "(Empty)"},
      {"Marcadores", "Leaderboards"},
      {"Hazte el rey de los marcadores. \u00a1El mejor rescatador!",
       "Become the king of the leaderboards. The best rescuer!"},
      {"Logros", "Achievements"},
      {"Consigue todos los logros que contiene Quillmora.", "Get all the achievements of Quillmora."},
      {"Ver", "Show"},
      "Google Play Games",
      "Game Center",
      {"Inicia sesi\u00f3n con tu cuenta de Google para acceder a logros y marcadores.",
       "Log in with your Google account to enable achievements and leaderboards."},
      {"Hay un error con Google Play Services. Int\u00e9ntalo m\u00e1s tarde.",
       "There is an issue with Google Play Services. Try later."},
      {{"La sesi\u00f3n de ", ""}, {" est\u00e1 iniciada.", " is currently logged in."}},
      {"Iniciar", "Log in"},
      {"Salir", "Log out"},
      "(Error)",
      {"Trabajando...", "Working..."},
      {"Por favor, espera un momento...", "Please, wait a moment..."},
      {"Atr\u00e1s", "Return"},
      {"Volver", "Return"},
      {"\u00a1Nuevo regalo!", "New CR gift!"},
      {{"Evento ", "Event "}, {" del Centro de Rescate.", " by the Rescue Center."}},
      {"Mensaje del USM", "MKU message"},
      {{"Informaci\u00f3n sobre ", "Info about "}, {" del Centro de Rescate.", " from the Rescue Center."}},
      {"Servicio Rescate", "Rescuer Service"},
      {{"Mensaje sobre ", "Message about "}, {" desde el Centro de Rescate.", " from the Rescue Center."}},
      {"Coger", "Take"},
      {"(Refugio)", "(Refuge)"},
      {"(M\u00e1x.)", "(Max)"},
      {{"\u00a1Has obtenido ", "You got "}, {"!", "!"}},
      {{"Huevo de ", ""}, {"", " Egg"}},
      {"Aceptar", "OK"},
  };
  return t;
}

}  // namespace qm::data
