// The run controllers' common base, as the shell's dialogs, bar and header address it.
#pragma once
#include "core/obj.hpp"

namespace qm {

/// The daily dungeon, tower and mission controllers derive from this, so dialogs hide its direction pad and
/// its timer 11 hands control back after a dialog or menu closes.
class RunController : public Obj {
 public:
  /// 0 while the floor is being built or loaded, 1 once the avatar is placed.
  int listo = 0;
  /// 1 while the on-screen direction pad is drawn and handled.
  int mostfl = 1;
  /// 1 while the side display of the acting creature is drawn.
  int img_show = 1;

  /// Derived controllers call this for timer 11.
  void on_timer(int n) override {
    if (n == 11) {
      pantalla().ok = 1;
      mostfl = 1;
    }
  }
};

}  // namespace qm
