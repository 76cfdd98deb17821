#include "lobby/lobby/TableBalanceHooks.h"

#include "platform/engine/Object.h"

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace lobby {
namespace {

struct Entry {
    std::weak_ptr<engine::LifeBlock> life;
    // Shared, so a hook that replaces itself while it runs is not destroyed under its own call.
    std::shared_ptr<const TableBalanceHooks::Hook> hook;
};

std::map<std::string, Entry, std::less<>>& Hooks() {
    static std::map<std::string, Entry, std::less<>> hooks;
    return hooks;
}

// The live hook of the code, or null; an entry whose controller is gone is dropped on the way.
std::shared_ptr<const TableBalanceHooks::Hook> LiveHook(std::string_view gameCode) {
    auto& hooks = Hooks();
    auto found = hooks.find(gameCode);
    if (found == hooks.end()) {
        return nullptr;
    }
    std::shared_ptr<engine::LifeBlock> life = found->second.life.lock();
    if (!life || !life->alive) {
        hooks.erase(found);
        return nullptr;
    }
    return found->second.hook;
}

} // namespace

void TableBalanceHooks::Register(std::string_view gameCode, const engine::Object& controller, Hook hook) {
    if (std::find(kGameCodes.begin(), kGameCodes.end(), gameCode) == kGameCodes.end()) {
        throw std::invalid_argument("No card table takes balance changes for the game code \"" + std::string(gameCode) +
                                    "\"");
    }
    if (!controller.IsAlive() || !hook) {
        return;
    }
    Hooks()[std::string(gameCode)] = Entry{controller.Life(), std::make_shared<const Hook>(std::move(hook))};
}

bool TableBalanceHooks::HasTable(std::string_view gameCode) {
    return LiveHook(gameCode) != nullptr;
}

bool TableBalanceHooks::Call(std::string_view gameCode, std::int32_t seatSlot, std::int64_t chips,
                             std::int64_t secondBalance) {
    std::shared_ptr<const Hook> hook = LiveHook(gameCode);
    if (!hook) {
        return false;
    }
    (*hook)(seatSlot, chips, secondBalance);
    return true;
}

} // namespace lobby
