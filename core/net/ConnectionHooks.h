#pragma once

#include <functional>
#include <string>

namespace core {

// What the connection asks of the layers above it, without knowing them: NetworkHub::CreateClient connects both
// to its alerts and to the session state. Both are called on the main thread; left empty, the connection shows
// nothing and records no awaited key.
struct ConnectionHooks {
    // A text for the notification box, or with `disconnect` the disconnect alert (the text is then not shown).
    using Alert = std::function<void(const std::string& text, bool disconnect)>;
    // The key of a command sent with Loading::Shown: the one the busy overlay waits for.
    using AwaitedReply = std::function<void(const std::string& key)>;

    Alert showAlert;
    AwaitedReply awaitReply;
};

} // namespace core
