#pragma once

namespace shell {

// Connects the network hub to the shell: its alerts show the popup manager's dialogs and the overlay's
// disconnect dialog, and its built-in avatars are the overlay's (none while there is no overlay). Installed for
// the whole run, since a refused sign-in shows its alert before any overlay exists. Main thread.
void InstallOverlayAlertsAndAvatars();

} // namespace shell
