#pragma once

namespace lobby {

// Registers the account popups with the popup manager's templates, before the manager is first reached: phone
// activation ("Popups/AuthenPhone"), password change ("Popups/ChangePassword") and settings ("Popups/Setting").
void RegisterAccountPopups();

} // namespace lobby
