// Time base and care over elapsed time.
#include "creature/care.hpp"

#include <algorithm>
#include <cmath>

#include "core/achievements.hpp"
#include "core/game.hpp"
#include "data/leaderboards.hpp"
#include "data/room_names.hpp"

namespace qm {

double time_format(const platform::LocalTime& t) {
  double dias = static_cast<double>(platform::Clock::days_since_origin(t.year, t.month, t.day));
  return dias * 1440 + t.hour * 60 + t.minute + (t.second >= 30 ? 1 : 0);
}

double ahora_minutos(const platform::Clock& clock) { return time_format(clock.local()); }

namespace {

// Illness, for a creature without the star. r is the share of its capacity left after this update's drop;
// each chance is drawn once, whatever the size of d beyond its threshold.
void enfermar(FichaMascota& m, double d, double r, platform::Random& rnd) {
  if (r < 0.6 && d >= 120) {
    if (r > 0.4) {
      if (rnd.unit() < 0.02) m.salud = 25;
    } else if (r > 0.15) {
      if (rnd.unit() < 0.09) m.salud = 12;
    } else if (r > 0) {
      m.salud = 10;
    } else {
      m.salud = 0;
    }
  } else if (m.salud < 60) {
    m.salud -= d / 1440 * 50;
  } else if (d > 60) {
    if (rnd.unit() < d * (1 - r) / 5000) m.salud = 48;
  }
  if (m.salud < 0) {
    m.salud = 0;
  } else if (d > 30 && m.salud > 50) {
    double p = m.felicidad < 10 ? 0.005 : 0.003;
    if (rnd.unit() < p) {
      // -1 leaves health as it is.
      static constexpr double kRecaida[] = {35, -1, 45, 35, -1, 45, -1, 15};
      double v = kRecaida[rnd.whole(7)];
      if (v >= 0) m.salud = v;
    }
  }
}

}  // namespace

ResultadoCuidado actualizar(Game& game, int modo) {
  Globals& g = game.g;
  FichaRescatador& f = g.ficha;
  ResultadoCuidado out;
  g.tiempo.hora_actual = ahora_minutos(game.clock());
  if (!is_cong(game)) {
    // A clock set back counts as time elapsed too.
    const double d = std::abs(g.tiempo.hora_actual - f.ultima_sesion);
    if (d != 0) {
      const double k = g.equipo.aura == 1 ? 1.5 : 1;
      const bool en_refugio = game.engine().room_is(sala::kRefugio);
      const int n = std::clamp(g.refugio.mascotas, 0, Refugio::max_slots);
      for (int i = 0; i < n; ++i) {
        FichaMascota& m = g.refugio.slot[static_cast<std::size_t>(i)];
        if (m.nivel < 0 || m.muerto != 0) continue;
        const bool estrella = m.mas_star == 1;
        const double C = 100 * (m.nivel + 1);

        m.hambre = std::max(0.0, m.hambre - d / 6480 * C);
        const double r = m.hambre / C;

        if (!estrella) enfermar(m, d, r, game.random());

        m.cansancio = std::max(0.0, m.cansancio - d / 240 * 100);

        // The acting creature away from the refuge gets no HP while it plays on or fights.
        const bool sin_hp = i == g.pantalla.avista && !en_refugio && (modo == 0 || g.encuentro.batalla == 1);
        if (!sin_hp) m.HP = std::min(m.maxHP, m.HP + std::round(m.maxHP * d / 60));

        if (modo == 1) {
          if (!estrella) m.felicidad = std::max(0.0, m.felicidad - std::max(0.0, d - 960) / 50000 * 100 * k);
        } else if (modo == 0) {
          double mas = d / 5000 * 100 * k;
          if (g.pantalla.vista == -1 && i == g.pantalla.avista) mas += d / 1500 * 100 * k;
          m.felicidad = std::min(100.0, m.felicidad + mas);
        }

        if (m.salud <= 0) {
          if (estrella) {
            m.salud = 100;
            if (m.hambre < 20) m.hambre = 20;
          } else if (f.insurances >= 1) {
            out.fin_seguro = 1;
            m.salud = 60;
            if (m.hambre == 0) m.hambre = 75;
          } else {
            m.muerto = 1;
            f.muertes += 1;
            hvn_social_post_score(game, data::kMarcadorMuertes, f.muertes);
            out.a_muerto = 1;
          }
        }
      }
      // One insurance per update, however many creatures it saved.
      if (out.fin_seguro == 1) {
        f.insurances -= 1;
        f.aviso_seguro = 1;
      }
    }
  }
  f.ultima_sesion = g.tiempo.hora_actual;
  return out;
}

void modo_cong(Game& game) { game.g.pantalla.bloqueo_t = 1; }

int is_cong(const Game& game) { return game.g.pantalla.bloqueo_t; }

}  // namespace qm
