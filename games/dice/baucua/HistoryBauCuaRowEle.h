#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {
class Text;
}

namespace games::dice {

namespace baucua {
struct HistoryRow;
}

// One row of the Bầu Cua personal history: the match, its time, the bet, the result and the winnings, as the
// server wrote them.
class HistoryBauCuaRowEle : public engine::Component {
public:
    engine::Ref<ui::Text> sessionTxt;
    engine::Ref<ui::Text> timeTxt;
    engine::Ref<ui::Text> betValueTxt;
    engine::Ref<ui::Text> resultTxt;
    engine::Ref<ui::Text> winValueTxt;

    void SetData(const baucua::HistoryRow& row);
};

} // namespace games::dice
