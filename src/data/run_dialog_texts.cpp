// The run dialogs' texts.
#include "data/run_dialog_texts.hpp"

namespace qm::data {

// Supplies the wording of the dialogs shown during a run: button labels, going up a floor, eggs
// and items found, the way opening, the help pages, and the ends of missions, floors and the
// tower. The object is built on the first call and then shared, so the reference can be kept. The
// texts are fixed; names and coin amounts are put between the stored pieces by the caller, which
// also picks the variant that fits the outcome, such as where a new egg has gone.
const TextosDialogosRun& run_dialog_texts() {
  // Values go in by position, so a new text needs its row at the same place as its member. "You
  // found " is shared by two endings, kept or left on the floor, and both supply the "!" after the
  // item's name. The text about being unable to continue starts with a blank because the name goes
  // in front of it. The three egg texts run from refuge to incubator to Rescue Center, so their
  // order carries meaning. The help pages spell out rules, such as losing half of the money and
  // returning to floor 1, and need editing whenever those rules change.
  static const TextosDialogosRun t{
      {"Aceptar", "OK"},
      {"Aceptar", "OK"},
      {"Cancelar", "Cancel"},
      {"Aceptar", "Yes"},
      {"Ver", "View"},
      {"¿Subir?", "Go up?"},
      {"¿Quieres subir al siguiente piso?#Los monstruos serán un poco más fuertes, pero encontrarás mejores cosas.",
       "Do you want to go upstairs to the next floor?#Monsters will be stronger, but you'll find better stuff."},
      {"Ha terminado el día, vas a salir de la mazmorra de hoy, ¿estás seguro?",
       "The day is over. You'll go out of this dungeon, are you sure?"},
      {"Nuevo huevo", "New egg!"},
      {{{"¡Has obtenido un huevo!#Pásate por el refugio para abrirlo.", "You got an egg!#Go to the refuge to hatch it."},
        {"¡Has obtenido un huevo!#El refugio está lleno por lo que se ha enviado a la incubadora.",
         "You got an egg!#The refuge is full so it was sent to the incubator."},
        {"¡Has obtenido un huevo!#La incubadora está llena por lo que será enviado al CR.",
         "You got an egg!#The incubator is full so it was sent to the Rescue Center."}}},
      {"IMPORTANTE", "INCUBATOR!"},
      {"La incubadora se ha llenado.#Vuelve al refugio y abre algunos o no podrás coger más.",
       "Go back to the refuge and hatch some eggs or you won't be able to catch more."},
      {"¡Has encontrado ", "You found "},
      {"!#Se ha guardado en el inventario.", "!#It has been kept in inventory."},
      {"!#No cabe en el inventario... Ahí se queda.", "!#There is no space in inventory... It stays on the floor."},
      {"Al refugio", "To the refuge"},
      {" no está en condiciones de seguir. Atiéndelo y vuelve después.",
       " is unable to continue. Take care of it and return later."},
      {"Camino libre", "Path clear!"},
      {"El camino al jefe de la misión se ha abierto. ¡Dale caña!",
       "The path to the boss of this mission is free. Let's go!"},
      {"Camino libre", "Path cleared!"},
      {"El camino al siguiente piso se ha abierto. ¡Vamos!", "The path to the next floor is free. Come on!"},
      {"¡Misión finalizada!", "Mission completed!"},
      {"¡Enhorabuena! Has completado la misión.##Vamos a ver la recompensa...",
       "Congratulations! You completed the mission.##Let's see your reward..."},
      {"Mazmorras", "Dungeons"},
      {{{"Cada día hay una nueva mazmorra sin fin que explorar: sube de nivel, gana premios y encuentra los huevos de "
         "nuevos Zezorav.",
         "Every day there is a new endless dungeon to explore: level up, win rewards and find the eggs of new "
         "Zezorav."},
        {"Si un enemigo te alcanza empieza un combate. Para ganarlo, para la barra de combo entre sus dos marcas "
         "varias veces.",
         "An enemy that reaches you starts a battle. Win it by stopping the combo bar between its two marks several "
         "times."},
        {"Vigila la salud de tu Zezorav: si pierdes, perderás la mitad del dinero ganado y volverás al piso 1.",
         "Watch your Zezorav's health: a defeat costs half of the money earned and sends you back to floor 1."}}},
      {"Misiones", "Missions"},
      {{{"En una misión debes derrotar a todos los enemigos para abrir la puerta que bloquea el camino al jefe.",
         "In a mission you must defeat every enemy to open the gate that blocks the way to the boss."},
        {"Arriba de la pantalla verás cuántos enemigos te quedan por derrotar.",
         "The number of enemies still to defeat is shown at the top of the screen."},
        {"A diferencia del modo explorador, una misión debe terminarse sin volver al refugio.",
         "Unlike the explorer mode, a mission must be finished without going back to the refuge."}}},
      {"¡Piso superado!", "Floor completed!"},
      {"¡Enhorabuena! Has ganado ", "Congratulations! You got "},
      {" monedas por superar este piso.##Sigamos adelante.", " coins for overcoming this floor.##Let's continue!"},
      {"¡Enhorabuena!##¡Has completado la Torre del Tiempo! Recibes un huevo misterioso.",
       "Congratulations!##You have finished the Tower of Time! You got a mysterious egg."},
      {"¡Enhorabuena!#No tienes espacio en la incubadora, haz hueco y reinténtalo para obtener un regalo.",
       "Congratulations!#The incubator is full! Hatch some eggs and retry to get an awesome gift. "},
      {"Fin del tiempo", "Mission failed"},
      {"Se te ha acabado el tiempo.#¡Intenta ser más rápido la próxima vez!",
       "The time ran out!#You must be faster next time."},
  };
  // Initialisation of a local static is thread-safe in C++, so even simultaneous first calls build
  // the texts once and receive the same object.
  return t;
}

}  // namespace qm::data
