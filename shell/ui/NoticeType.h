#pragma once

#include <cstdint>

namespace shell {

// The buttons of the notification box.
enum class NoticeType : int32_t {
    Normal = 0, // one OK button
    YesNo = 1,  // a Yes and a No button
};

} // namespace shell
