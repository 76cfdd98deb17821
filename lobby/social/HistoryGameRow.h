#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <string>

namespace ui {
class Text;
}

namespace lobby {

// One play in the match history: its transaction code, time, game, description and amount, as the server wrote
// them.
class HistoryGameRow : public engine::Component {
public:
    engine::Ref<ui::Text> transactionCode;
    engine::Ref<ui::Text> time;
    engine::Ref<ui::Text> gameName;
    engine::Ref<ui::Text> problem;
    engine::Ref<ui::Text> amount;

    void LoadData(std::string code, std::string when, std::string game, std::string description, std::string money);
};

} // namespace lobby
