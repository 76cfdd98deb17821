#pragma once

#include <cstdint>

namespace lobby {

// Which form the sign-in popup shows.
enum class AuthenType : int32_t { Login = 0, SignUp = 1, ForgotPassword = 2 };

} // namespace lobby
