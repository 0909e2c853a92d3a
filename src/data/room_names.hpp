// The names of the game's rooms, as the room list adds them and the screens move between them and ask where they
// are.
#pragma once

namespace qm::sala {

inline constexpr char kInicio[] = "PWIN";           // the first initialisation
inline constexpr char kEstudio[] = "VIRNAKLO";      // the maker's splash
inline constexpr char kCargador[] = "R_Loader";     // the loader
inline constexpr char kCandado[] = "R_KeyReminder";  // after an export: the recovery credentials, at every start
inline constexpr char kPrimeraVez[] = "CONFIGR";    // the first run (passed through once the player has a name)
inline constexpr char kArranque[] = "room1";        // the starter: statistics, or the frozen game's warning
inline constexpr char kRefugio[] = "room0";         // the refuge, the main loop of play
inline constexpr char kMazmorra[] = "Dungeon";      // the daily dungeon
inline constexpr char kTorre[] = "Torre";           // the Tower of Time
inline constexpr char kFinTiempo[] = "FinTiempo";   // the tower's time-out
inline constexpr char kCongelada[] = "room31";      // where a pause of a frozen game leads
inline constexpr char kTitulo[] = "title";          // outside the chain: the quiet room the tests start in
// Two of the mission rooms (their table lists them all): the Final Rescue's and mission 19's, whose eggs are
// remembered.
inline constexpr char kRescateFinal[] = "Rescate3";
inline constexpr char kMision19[] = "Mision19";

}  // namespace qm::sala
