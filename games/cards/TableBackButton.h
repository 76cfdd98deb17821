#pragma once

namespace engine {
class Node;
}

namespace ui {
class Button;
}

namespace cards {

// The back button of a card table, "BackButton" at the top left of `canvas`: its first child is its normal look,
// its second its look while a leave is registered. The caller connects its click.
ui::Button& BuildTableBackButton(engine::Node& canvas);

// Shows the button's look: normal, or registered to leave.
void ShowBackLook(ui::Button* back, bool registered);

} // namespace cards
