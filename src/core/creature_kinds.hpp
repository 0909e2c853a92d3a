// The number of creature kinds, which sizes every record that holds one entry a kind.
#pragma once

namespace qm {

constexpr int monstruos = 70;

}  // namespace qm
