#pragma once

namespace games::dice::xocdia {

// Registers the Xóc Đĩa table scene, "XocDia": the root "XocDia" carries the controller; the seats, the gates,
// the bowl, the texts and the buttons stand below it under the names the controller's view arrays list.
void RegisterXocDiaScene();

} // namespace games::dice::xocdia
