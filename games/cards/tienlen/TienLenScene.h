#pragma once

namespace cards::tienlen {

// Registers the Tiến Lên table scene, "TLMN": the root "TLMN" carries the controller and the table's widgets
// (TienLenUIControl); the seats, hands, table, texts and buttons stand below it.
void RegisterTienLenScene();

} // namespace cards::tienlen
