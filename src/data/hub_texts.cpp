// The hub panel's main page texts.
#include "data/hub_texts.hpp"

namespace qm::data {

namespace {
// Holds all the wording of the hub's main page, Spanish first and English second in each pair, in
// a single constant that the accessor below hands out. The eight entries have no key of their own:
// an entry is known by its position, so Adventure must stay at 0 and the Glimmet codes at 7, and
// reordering them would put names and descriptions on the wrong entries. The named initialisers
// must follow the order in which TextosHub declares its fields, or the build fails. A field left
// out here still compiles and is merely value-initialised, so a new field needs its line added by
// hand.
const TextosHub textos{
    .entradas = {{
        {{"Aventura", "Adventure"},
         {"Rescata los huevos robados y vence a los monstruos.",
          "Rescue the stolen Zezorav eggs and defeat the monsters."}},
        {{"Competición", "Contest"},
         {"Compite en torneos, eventos y rankings. Próximamente.",
          "Compete in events, tournaments and rankings. Coming soon!"}},
        {{"Morvelary", "Morvelary"},
         {"Todos los datos de Zezorav vistos y cuidados hasta ahora.", "All data of Zezorav viewed and cared for."}},
        {{"Incubadora", "Incubator"},
         {"Lugar donde guardar los huevos de criaturas si no caben en el refugio.",
          "Place to store eggs if there is no space at the refuge."}},
        {{"Dar Morvel al USM", "Send Morvel to MKU"},
         {"Entrega un Morvel al Centro de Rescate de Zezorav.", "Give a Morvel to the Zezorav Rescue Center."}},
        {{"Guardianes", "Keepers"},
         {"Recoger o enviar Morvel a guardianes para que esté seguro.",
          "Pick up or send Morvel to keepers for its safety."}},
        {{"Transfer. Morvel", "Morvel Transfer"},
         {"Envía/recibe Zezorav a través de Internet. Transfiere la partida a otro dispositivo.",
          "Send/receive Zezorav via Internet. Transfer your game data to another device."}},
        {{"Códigos Glimmet", "Glimmet Codes"},
         {"Se consiguen jugando a Glimmet, nuestro otro juego. Más información en la web del juego.",
          "Won by playing Glimmet, our other game. More info on the game's web site."}},
    }},
    .salir = {"Salir", "Exit"},
    .aceptar = {"Aceptar", "Select"},
    .huevo = {"(Huevo)", "(Egg)"},
    .fallecido = {"(Fallec.)", "(Dead)"},
    .no_puede = {"(No puede)", "(Unable)"},
    .pronto = {"(Pronto)", "(Soon)"},
    .unico = {"(Único)", "(Alone)"},
    .conexion = {"(Conex.)", "(Conne.)"},
    .desc_no_apta = {"El Morvel actual no está en condiciones para la aventura. Cambia de criatura.",
                     "This Morvel is unable to go on an adventure. Change the creature."},
    .aviso_titulo = {"Aviso", "Warning"},
    .aviso_texto = {"Nunca uses la Transferencia Zezorav por red móvil si es lenta o tiene problemas. Podrías "
                    "perder tus datos o criaturas.",
                    "Never use the Morvel Transfer if your mobile network is slow or has problems. You could lose "
                    "your data or creatures."},
    .info_titulo = {"Info", "Info"},
    .info_texto = {"Los códigos Glimmet se ganan jugando a Glimmet, un juego gratuito.##Visita la web del juego "
                   "para saber más.",
                   "Glimmet codes are won by playing Glimmet, a free to play game.##Visit the game's web site to "
                   "learn more."},
    .lee = {"(Lee)", "(Read)"},
    .ok = {"Aceptar", "OK"},
    .espera_titulo = {"Iniciando servicio", "Starting service"},
    .espera_texto = {"Espera un momento, por favor...", "Wait a moment, please..."},
};
}  // namespace

// Returns a reference to the one shared constant, which lasts as long as the program, so callers
// can keep it without copying. As textos is set up with this file's other globals, it is best read
// once the program is running and not from another global's initialiser.
const TextosHub& textos_hub() { return textos; }

}  // namespace qm::data
