#pragma once

namespace cards::phom {

// Registers the Phỏm table scene, "Phom": the root "Phom" carries the controller and the table's widgets
// (PhomUIControl); the seats, hands, card rows, texts and buttons stand below it.
void RegisterPhomScene();

} // namespace cards::phom
