#pragma once

namespace shop {

// Registers the popup templates of the shop and the events with the popup manager's lists. They live for the
// whole run: after a lost connection the shop passes the re-registration on to its tabs instead.
void RegisterPopups();

} // namespace shop
