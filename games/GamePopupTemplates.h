#pragma once

namespace games {

// Registers the popup templates of the games' windows with the popup manager's lists: the floating windows of
// Tài Xỉu, Bầu Cua, Mini Poker, the 3x3 slot and the supernova slot, and the popups they open. They hold a
// game's state and handlers, so they are all made anew after a lost connection.
void RegisterPopups();

} // namespace games
