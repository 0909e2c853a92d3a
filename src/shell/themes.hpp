// Refuge themes and run backgrounds: the theme layers the shell draws, the 47 theme routines, the theme lookup
// info_temas and the run-background loader carga_fondos_maz.
#pragma once
#include <string_view>

#include "core/theme_record.hpp"
#include "engine/sprite.hpp"

namespace qm {

/// A theme routine: replaces the pictures of the three theme layers.
using RutinaTema = void (*)(CapasTema&);

/// The number of the routine of theme `id` (53 to 99); an id outside 0-46 sets tema to 0 and gives theme 0's.
int info_temas(double& tema, double id);
/// The routine of a routine number, or nothing for a number that is not a theme routine's.
RutinaTema rutina_tema(int numero);
/// Looks the theme up with info_temas and runs its routine.
void aplicar_tema(CapasTema& capas, double& tema, double id);

/// Replaces both run backgrounds from the pair of the argument (an element code, a mission number as text or
/// "TOR"); any other argument leaves them as they are.
void carga_fondos_maz(CapasTema& capas, std::string_view argumento);

void ob_fondo_burbujas(CapasTema& c);
void ob_fondo_corazones(CapasTema& c);
void ob_fondo_atardecer(CapasTema& c);
void ob_fondo_rojo(CapasTema& c);
void ob_fondo_verde(CapasTema& c);
void ob_fondo_nubes(CapasTema& c);
void ob_fondo_morado(CapasTema& c);
void ob_fondo_gris(CapasTema& c);
void ob_fondo_lunar(CapasTema& c);
void ob_fondo_luz(CapasTema& c);
void ob_fondo_naranja(CapasTema& c);
void ob_fondo_terraza(CapasTema& c);
void ob_fondo_playa(CapasTema& c);
void ob_fondo_habitacion(CapasTema& c);
void ob_fondo_japones(CapasTema& c);
void ob_fon_h_rojo(CapasTema& c);
void ob_fon_h_morado(CapasTema& c);
void ob_fon_h_azul(CapasTema& c);
void ob_fon_h_verde(CapasTema& c);
void ob_fondo_invierno(CapasTema& c);
void ob_fondo_otono(CapasTema& c);
void ob_fondo_halvorn(CapasTema& c);
void ob_fondo_gragreen(CapasTema& c);
void ob_fondo_feliz(CapasTema& c);
void ob_fondo_ola_tarde(CapasTema& c);
void ob_fondo_ola_roja(CapasTema& c);
void ob_fondo_puzzle(CapasTema& c);
void ob_fondo_rojazul(CapasTema& c);
void ob_fondo_moraverde(CapasTema& c);
void ob_fondo_verdarillo(CapasTema& c);
void ob_fondo_morazul(CapasTema& c);
void ob_fondo_blanrojo(CapasTema& c);
void ob_fondo_amamora(CapasTema& c);
void ob_fondo_glacister(CapasTema& c);
void ob_fondo_caterre(CapasTema& c);
void ob_fondo_musignis(CapasTema& c);
void ob_fondo_noctaer(CapasTema& c);
void ob_fondo_tenebape(CapasTema& c);
void ob_fondo_aquicem(CapasTema& c);
void ob_fondo_zezorav(CapasTema& c);
void ob_fondo_fresco(CapasTema& c);
void ob_fondo_nieve(CapasTema& c);
void ob_fondo_especial(CapasTema& c);
void ob_fondo_melon(CapasTema& c);
void ob_fondo_cielo(CapasTema& c);
void ob_fondo_halloween(CapasTema& c);
void ob_fondo_circular(CapasTema& c);

}  // namespace qm
