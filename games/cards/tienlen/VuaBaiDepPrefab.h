#pragma once

namespace engine {
class Node;
}

namespace cards::tienlen {

// The beautiful-hand button of the Tiến Lên and Phỏm tables, "VuaBaiDep", at the left edge of the table's canvas,
// and its rules board "BaiDepRule": a click asks for the event's rules and shows them beside the claim of the
// table's game (SessionState::BeautifulHandCommand).
void BuildVuaBaiDep(engine::Node& canvas);

} // namespace cards::tienlen
