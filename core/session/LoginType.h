#pragma once

namespace core {

// The road of the current sign-in.
enum class LoginType { None = 0, QuickPlay = 1, FaceBook = 2, Apple = 3, Account = 4 };

} // namespace core
