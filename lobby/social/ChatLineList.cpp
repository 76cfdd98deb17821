/*
 * Keeps a list of references in the same order as the pooled line nodes under their parent, front
 * at the top and back at the bottom. AddOldest and AddNewest take a node from Spawn, move it to
 * one end of its siblings, switch it on and record it at the same end of the list. CreatePool
 * comes before them, since Spawn draws on that pool.
 */
#include "lobby/social/ChatLineList.h"

#include "lobby/social/ChatLine.h"
#include "lobby/social/ChatMessages.h"
#include "platform/engine/Node.h"
#include "platform/engine/Pools.h"
#include "platform/ui/Text.h"

#include <optional>
#include <vector>

namespace lobby::chat {

void ChatLineList::CreatePool() const {
    if (!engine::Pools::Exists(pool_)) {
        engine::Pools::Create(pool_, true);
    }
}

engine::Node* ChatLineList::Spawn(engine::Node& parent, const std::string& markup) {
    engine::Node* line = engine::Pools::Spawn(pool_, lineTemplate, &parent);
    if (!line) {
        return nullptr;
    }
    if (auto* text = line->GetComponentInChildren<ui::Text>(true)) {
        text->SetText(markup);
    }
    // A reused node may still carry the scale and position of its last use.
    line->Rect().SetLocalScale({1, 1, 1}).SetLocalPosition({0, 0, 0});
    return line;
}

void ChatLineList::AddOldest(engine::Node& parent, const std::string& markup) {
    if (engine::Node* line = Spawn(parent, markup)) {
        line->SetAsFirstSibling();
        line->SetActive(true);
        lines_.emplace_front(line);
    }
}

bool ChatLineList::AddHistory(core::IncomingMessage& reply, engine::Node& parent, bool skipEmptyTexts) {
    std::optional<std::vector<HistoryRow>> rows = ReadHistory(reply);
    if (!rows || rows->empty()) {
        return false;
    }
    // Rows A, B, C end up as C, B, A from the top, because each one goes above those before it.
    for (const HistoryRow& row : *rows) {
        if (!skipEmptyTexts || !row.text.empty()) {
            AddOldest(parent, LineMarkup(row.sender, row.text));
        }
    }
    // True even when every row was skipped as empty: it says the reply had rows, not that lines
    // were added.
    return true;
}

void ChatLineList::AddNewest(engine::Node& parent, const std::string& markup, std::size_t limit) {
    engine::Node* line = Spawn(parent, markup);
    if (!line) {
        return;
    }
    line->SetAsLastSibling();
    line->SetActive(true);
    lines_.emplace_back(line);
    // One line goes out for each that comes in, so a list already at 85 with a limit of 80 stays
    // at 85.
    if (lines_.size() > limit) {
        Despawn(lines_.front().Get());
        lines_.pop_front();
    }
}

void ChatLineList::Despawn(engine::Node* line) {
    // A line destroyed meanwhile reads null, and one already given back is no longer spawned;
    // neither may go to the pool again.
    if (line && engine::Pools::IsSpawned(pool_, *line)) {
        engine::Pools::Despawn(pool_, *line);
    }
}

void ChatLineList::DespawnAll() {
    for (const engine::Ref<engine::Node>& line : lines_) {
        Despawn(line.Get());
    }
    lines_.clear();
}

} // namespace lobby::chat
