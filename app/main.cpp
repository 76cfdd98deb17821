#include "platform/engine/Log.h"

int main() {
    engine::Log::Info("casino: the client is being built; nothing to show yet");
    return 0;
}
