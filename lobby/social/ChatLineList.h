#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"

#include <cstddef>
#include <list>
#include <string>
#include <utility>

namespace core {
class IncomingMessage;
}
namespace engine {
class Node;
}
namespace ui {
class Text;
}

namespace lobby::chat {

// The lines a chat screen shows, oldest first. Each line is a copy of `lineTemplate` taken from a named object
// pool and given back to it; the screen says when.
class ChatLineList {
public:
    explicit ChatLineList(std::string poolName) : pool_(std::move(poolName)) {}

    const std::string& PoolName() const { return pool_; }
    // Makes the pool, kept across scenes, unless it exists.
    void CreatePool() const;

    // A line of history: the first child of `parent` and the front of the list, so the last row of a reply ends
    // on top.
    void AddOldest(engine::Node& parent, const std::string& markup);
    // The rows of a "CHAT.LOAD" reply as history lines under `parent`, each in its sender's colours; rows with an
    // empty text are left out when `skipEmptyTexts`. False, adding nothing, for a reply without rows or one too
    // short for them.
    bool AddHistory(core::IncomingMessage& reply, engine::Node& parent, bool skipEmptyTexts);
    // A live line: the last child of `parent` and the back of the list. Past `limit` lines the oldest goes back
    // to the pool, one per line added.
    void AddNewest(engine::Node& parent, const std::string& markup, std::size_t limit);

    // Every line of the list back to the pool (those it still counts as spawned), and the list emptied.
    void DespawnAll();
    // Forgets the lines without touching them.
    void Clear() { lines_.clear(); }

    std::size_t Count() const { return lines_.size(); }
    // The lines on show, oldest first; a line destroyed meanwhile reads empty.
    const std::list<engine::Ref<engine::Node>>& Lines() const { return lines_; }

    // The template of every line: a wrapping rich text.
    engine::Prefab lineTemplate;

private:
    engine::Node* Spawn(engine::Node& parent, const std::string& markup);
    void Despawn(engine::Node* line);

    std::string pool_;
    std::list<engine::Ref<engine::Node>> lines_;
};

} // namespace lobby::chat
