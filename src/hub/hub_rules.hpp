// The hub's rules that need no screen: the adventure fitness test, the main page's enabling rules and the sizes of
// the mission and dragon lists.
#pragma once

namespace qm {
struct FichaMascota;
struct Globals;
struct Refugio;
}  // namespace qm

namespace qm::hub {

/// The main page's entries, two pages of four.
enum Entrada { kEntAventura, kEntCompeticion, kEntMorvelary, kEntIncubadora, kEntDarUSM, kEntCuidadores, kEntTransfer, kEntCodigos };
constexpr int kEntradas = 8;

/// Hatched, alive, health above 30 and tiredness below 80.
bool apto_aventura(const FichaMascota& m);
/// The acting creature (the slot avista), or nullptr when that slot holds none.
const FichaMascota* criatura_activa(const Globals& g);
/// The acting creature passes the fitness test (false without one).
bool activa_apta(const Globals& g);

/// Why an entry's accept does nothing; Ninguno when it is enabled.
enum class Bloqueo { Ninguno, Huevo, Fallecido, NoPuede, Unico, Pronto, Conexion };
/// The enabling rule of a main-page entry for the acting slot, the refuge and the network.
Bloqueo bloqueo_entrada(int entrada, const Refugio& r, int avista, bool red);

/// The missions the list holds (1 to 10), the dragons (0 to 9), and the pages of each list (1 to 3).
int misiones_listadas(double misiones_c);
int dragones_listados(double misiones_c);
int paginas_misiones(double misiones_c, int misiones_t);
int paginas_dragones(double misiones_c, int misiones_t);

}  // namespace qm::hub
