// Perfil, the profile panel the bar's profile button opens: the rescuer's card and figures with the rank, the
// settings, freezing the game, the online help and the about page.
#pragma once
#include <array>
#include <string>

#include "engine/sprite.hpp"
#include "save/album_file.hpp"
#include "shell/templates.hpp"

namespace qm {

class Perfil final : public PlantillaPanel {
 public:
  /// The pages, by their step (paso).
  enum Paso : int { kPrincipal = -1, kDatos = 50, kAjustes = 80, kCongelar = 30, kDespedida = 31, kSobre = 1000 };
  /// Setting s asks its question on the page kPregunta + s.
  static constexpr int kPregunta = 81;
  /// The main page's entries (sel2).
  enum Opcion : int { kOpcionDatos = 0, kOpcionAjustes = 1, kOpcionCongelar = 2, kOpcionSobre = 3 };
  /// The user-data card whose top right button opens the help page (sel5).
  static constexpr int kTarjetaAyuda = 3;
  static constexpr int kAjustesTotal = 7;
  /// The settings by sel8.
  enum Ajuste { kMusica, kFX, kControl, kIdioma, kAvisos, kRegalos, kCopia };

  /// The selected main entry, user-data card and about entry.
  int sel2 = 0, sel5 = 0, sel100 = 0;
  /// The settings list page (0 or 1) and the selected setting 0-6.
  int pagina8 = 0, sel8 = 0;
  /// The rank fraction and grade when the panel opened.
  double rango = 0;
  int myrankg = 1;
  /// 1 when the backup setting is offered (every system but iOS).
  int _bkinfo = 1;
  /// Kinds whose seen flag is set.
  int vistos = 0;
  /// The album, read back on opening so the forms found are counted afresh.
  Album album;
  /// Open asked the browser for the help page since the help card was chosen: a failure shows on the card.
  bool ayuda_pedida = false;

  /// An entry, card or setting as its page shows it, in the language of the opening.
  struct Entrada {
    engine::SpriteId icono = engine::no_sprite;
    std::string titulo;
    std::string texto;
  };
  std::array<Entrada, 4> principal, tarjetas, sobre;
  std::array<Entrada, kAjustesTotal> ajustes;
  /// Each setting's question and its two answers.
  std::array<std::string, kAjustesTotal> preguntas, respuesta_izquierda, respuesta_derecha;
  /// The freeze confirmation and the farewell.
  std::string txtc, strcpaso2;

  /// The setting in cell 0-3 of the current list page, -1 for an empty cell.
  int ajuste_en(int celda) const;
  /// A setting's stored value.
  double valor(int ajuste) const;

  void on_draw(engine::Canvas& c) override;

 protected:
  void build() override;
  void handle_press() override;
  engine::InstanceId own_button() const override;

 private:
  void construir_textos();
  void ir(int nuevo, int efecto);
  bool celda(int& i) const;
  void pulsar_principal();
  void pulsar_datos();
  void pulsar_ajustes();
  void pulsar_pregunta();
  void pulsar_congelar();
  void pulsar_despedida();
  void pulsar_sobre();
  void abrir_ayuda();
  void responder(int ajuste, double v);
  void congelar();
  double& valor_ref(int ajuste);
  void dibujar_celdas(engine::Canvas& c, const std::array<Entrada, 4>& lista, int elegida);
  void dibujar_ajustes(engine::Canvas& c);
  void dibujar_texto(engine::Canvas& c, const std::string& texto, bool pequeno = false);
  bool con_ios() const;
};

}  // namespace qm
