// Moving an incubator egg into the refuge, and the line that tells where an egg was found.
#pragma once
#include <string>

namespace qm {
struct FichaHuevo;
struct Globals;
}  // namespace qm

namespace qm::hub {

/// The incubator slot shown at list index s (0 the newest egg), or -1.
int slot_de_lista(int huevera_n, int s);
/// Moves the egg at list index `sel4` into the first free refuge slot as an unhatched egg that grew from `ahora`,
/// makes it the acting slot and closes the gap in the incubator. False (nothing changed) without such an egg or a
/// free slot.
bool mover_huevo(Globals& g, int sel4, double ahora);
/// "Found in a mission." or the dungeon and floor the egg was found on.
std::string origen_huevo(const FichaHuevo& h, int qlang);

}  // namespace qm::hub
