// The game import's screen.
#include "online/data_transfer.hpp"

#include "data/data_transfer_texts.hpp"
#include "engine/engine.hpp"
#include "shell/first_run.hpp"
#include "shell/sound.hpp"

namespace qm {

void DataTransferCTRL::on_create() {
  compute_anchors();
  paso = 0;
  depth = -100;
  pantalla().importante = 1;
  set_timer(1, 1);
}

void DataTransferCTRL::on_timer(int n) {
  if (n == 1) pantalla().ok = 1;
}

void DataTransferCTRL::on_global_press() {
  if (!gate_open() || paso != 0) return;
  if (len == 0 && k().left_button().hit(*this)) cancelar();
}

void DataTransferCTRL::on_key(const engine::KeyEvent& key) {
  if (key.key == engine::Key::Back && gate_open() && paso == 0) cancelar();
}

void DataTransferCTRL::cancelar() {
  play_FX(game(), sfx::kClose);
  if (auto* primera = engine().first<Config_In>()) primera->paso = Config_In::kEleccion;
  pantalla().importante = 0;
  pantalla().ok = 1;
  destroy();
}

void DataTransferCTRL::on_draw_screen(engine::Canvas& canvas) {
  const auto& t = data::data_transfer_texts();
  auto keep = canvas.halign();
  canvas.set_font(engine::Font::font2);
  canvas.set_halign(engine::HAlign::Center);
  drawText(canvas, 144, hv - 165, tr(t.introduce_id), 200);
  for (int i = 0; i < 8; ++i) drawText(canvas, 88 + 16 * i, hv - 100, std::string(1, c[static_cast<std::size_t>(i)]), -1);
  canvas.set_halign(keep);
  if (len == 0) draw_button(canvas, *this, 48, hv + 12, tr(t.cancelar));
}

}  // namespace qm
