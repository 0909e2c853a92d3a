// The first run's texts.
#include "data/first_run_texts.hpp"

#include <array>

namespace qm::data {

namespace {
// Holds the wording of the first run in two parts: the story pages, found by their step number,
// and the loose pieces from which the greeting, zone and example sentences are put together. Both
// live for the whole program and are handed out read-only. Each pair gives Spanish first and
// English second. The steps have gaps, so a page must be looked up by paso and not by index: step
// 8 sits at index 5. The array's size is fixed at 11; a page more won't compile until it is
// raised, and a page fewer leaves a blank one with step 0.
constexpr std::array<PaginaPrimeraPartida, 11> paginas{{
    {2,
     {"", ""},
     {"Bienvenido al sistema Veilport. El centro de rescate te ha elegido como rescatador de Zezorav.",
      "Welcome to the Veilport system. The rescue centre has chosen you as a Zezorav rescuer."}},
    {3,
     {"Los Zezorav", "The Zezorav"},
     {"Los Zezorav son criaturas que solo pueden verse a trav\u00e9s del Veilport.",
      "Zezorav are creatures that can only be seen through the Veilport."}},
    {4,
     {"Nos necesitan", "They need us"},
     {"Tu misi\u00f3n es rescatar los huevos que se esconden en las mazmorras.",
      "Your mission is to rescue the eggs hidden in the dungeons."}},
    {5,
     {"Los monstruos", "Monsters"},
     {"Tambi\u00e9n tendr\u00e1s que derrotar a los malvados monstruos que roban los huevos.",
      "You will also have to defeat the evil monsters that steal the eggs."}},
    {6,
     {"Ay\u00fadalos a crecer", "Make them grow"},
     {"Los Zezorav se hacen m\u00e1s fuertes cuando son felices.", "Zezorav grow stronger when they are happy."}},
    {8,
     {"Tres \u00e1reas", "Three zones"},
     {"El centro de rescate ha confiado cada una de las tres \u00e1reas del mundo de los Zezorav a un equipo de "
      "rescate.",
      "The rescue centre has given each of the three zones of the Zezorav world to one rescue team."}},
    {9,
     {"Asignaci\u00f3n de \u00e1rea", "Zone assignment"},
     {"Un breve test te asignar\u00e1 una de ellas. \u00bfEst\u00e1s preparado?",
      "A short test will assign you one of them. Are you ready?"}},
    {14, {"\u00c1rea asignada", "Assigned zone"}, {"", ""}},
    {15,
     {"H\u00e1bitat", "Habitat"},
     {"Algunos Zezorav no viven en todas las \u00e1reas. Necesitar\u00e1s la ayuda de otros jugadores para "
      "encontrarlos a todos.",
      "Some Zezorav do not live in every zone. You will need other players' help to find them all."}},
    {16, {"Por ejemplo...", "For example..."}, {"", ""}},
    {18,
     {"\u00a1Ya est\u00e1!", "Done!"},
     {"El centro de rescate ha dejado un huevo Morvel en tu refugio. \u00a1Disfruta de la aventura!",
      "The rescue centre has left a Morvel egg in your refuge. Enjoy the adventure!"}},
}};
}  // namespace

const TextosPrimeraPartida& first_run_texts() {
  // Filled by position in the order of the struct's fields. Neighbouring texts share one type, so
  // two swapped lines would still compile and show the wrong words. The spaces at the edges of the
  // sentence pieces matter, as the name is inserted between them: "This is " + name + " and it
  // cannot be found in your zone."
  static const TextosPrimeraPartida t{
      {"Transferir partida", "Data transfer"},
      {"\u00bfQuieres transferir una partida existente o comenzar una nueva?",
       "Do you want to transfer an existing game or start a new one?"},
      {"Transfer.", "Transfer"},
      {"Nueva", "New"},
      {"Siguiente", "Next"},
      {"\u00a1Hola ", "Hello "},
      {"!", "!"},
      {"Tu Equipo de Rescate ser\u00e1 el de ", "Finally you will join the "},
      {".", " team."},
      {"Este es ", "This is "},
      {" y no habita en tu \u00e1rea.", " and it cannot be found in your zone."},
      ".....",
      {"Rescuer ID", "Rescuer ID"},
      {"Vincula tu partida a una cuenta de rescatador del Centro de Rescate.",
       "Link your game to a Rescuer Account of the Rescue Center."},
      {"\u00a1Vamos!", "Let's go!"},
  };
  return t;
}

std::span<const PaginaPrimeraPartida> first_run_pages() { return paginas; }

}  // namespace qm::data
