// The profile panel's texts.
#include "data/profile_panel_texts.hpp"

namespace qm::data {

// Holds the wording and icon names of the profile panel: its main entries, the user-data cards,
// the about page and the buttons. They are built once, on the first call, and later calls return
// the same object. The three arrays are read by selection index, so their row order is part of the
// contract with the screen, while names, figures and the version number are joined on by the
// caller.
const TextosPerfil& profile_panel_texts() {
  // Punctuation at the ends of the texts depends on what gets joined to them. "Card of" and the
  // first entry's text end without a blank or full stop, because those are added along with the
  // name. The record labels run straight into their number: 12 gives "Record: F12" in English and
  // "Récord: P12" in Spanish, and a combo of 8 gives "Bonus record: x8". "Version " carries its
  // own blank, so parts 1, 2 and 3 read "Version 1.2.3". The about title is stored twice, in the
  // main entries and on the about page, so a change to one must be repeated in the other.
  static const TextosPerfil t{
      {{
          {"icon_user",
           {"Datos usuario", "User info"},
           {"Toda la informaci\u00f3n de juego sobre el Rescatador", "All information about the Zezorav Rescuer"}},
          {"icon_settings",
           {"Configuraci\u00f3n", "Settings"},
           {"M\u00fasica, FX, notificaciones, control, regalos e idioma.",
            "Configure music, FX, handle, notifications, gifts and language."}},
          {"icon_frozen",
           {"Congelar partida", "Freeze game"},
           {"Salva a tus Zezorav si vas a dejar de jugar una temporada.",
            "If you'll not play for a long time, use this to save your Zezorav."}},
          {"icon_info",
           {"Sobre Quillmora", "About Quillmora"},
           {"Toda la informaci\u00f3n sobre Quillmora; versi\u00f3n y cr\u00e9ditos.",
            "All information about Quillmora, version and credits."}},
      }},
      {{
          {"icon_rescuer", {"Ficha de", "Card of"}, {"", ""}},
          {"icon_egg", {"Datos Zezorav", "Zezorav data"}, {"", ""}},
          {"icon_dungeon", {"Datos mazmorra", "Dungeon data"}, {"", ""}},
          {"icon_help",
           {"Ayuda del juego", "Game help"},
           {"Echa un vistazo a la gu\u00eda de rescatador online.",
            "Take a look at the online rescuer guide on our website."}},
      }},
      {"Rango:", "Rank:"},
      {"Monedas:", "Coins:"},
      {"Equipo:", "Team:"},
      {"Rescates:", "Rescues:"},
      {"Muertes:", "Deaths:"},
      {"Vistos:", "Found:"},
      {"Ampliaciones:", "Extensions:"},
      {"R\u00e9cord: P", "Record: F"},
      {"R\u00e9cord hoy: P", "Today record: F"},
      {"R\u00e9cord combo: x", "Bonus record: x"},
      {{
          {"icon_info", {"Sobre Quillmora", "About Quillmora"}, {"", ""}},
          {"icon_star",
           {"Beta testers", "Beta-testers"},
           {"Aitana Rold\u00e1n#Bruno Meseguer#Carla Teixid\u00f3#Dar\u00edo Velasco#Elena Prats",
            "Aitana Rold\u00e1n#Bruno Meseguer#Carla Teixid\u00f3#Dar\u00edo Velasco#Elena Prats"}},
          {"icon_sound",
           {"Efectos de sonido", "Sound SFX"},
           {"Todos los efectos de sonido se sintetizan en el propio juego.#Halvorn Development.",
            "Every sound effect is synthesised by the game itself.#Halvorn Development."}},
          {"icon_music",
           {"M\u00fasica", "Music"},
           {"Refugio, Mazmorra, Batalla, Victoria, Misiones y Torre.#M\u00fasica sintetizada por Halvorn "
            "Development.#Licencia: solo para Quillmora.",
            "Refuge, Dungeon, Battle, Victory, Missions and Tower.#Music synthesised by Halvorn "
            "Development.#Licence: for Quillmora only."}},
      }},
      {"Versi\u00f3n ", "Version "},
      {"Un juego creado por el equipo de Halvorn Development.", "A game created by the Halvorn Development team."},
      {"Halvorn Development, 2014-2024.", "Halvorn Development, 2014-2024."},
      {"Salir", "Exit"},
      {"Aceptar", "Select"},
      {"Men\u00fa", "Menu"},
      {"Abrir", "Open"},
      {"Atr\u00e1s", "Return"},
      {"No se pudo abrir el navegador.", "The browser could not be opened."},
  };
  // Callers share this one object; it is const, so none of them can alter the wording for the
  // others.
  return t;
}

}  // namespace qm::data
