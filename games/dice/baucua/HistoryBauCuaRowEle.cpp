/*
 * Fills one history row by copying five text fields of a record into its labels as they stand, and
 * a label the layout left unset is skipped.
 */
#include "games/dice/baucua/HistoryBauCuaRowEle.h"

#include "games/dice/baucua/BauCuaMessages.h"
#include "platform/ui/Text.h"

namespace games::dice {
namespace {

void Write(const engine::Ref<ui::Text>& text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

} // namespace

void HistoryBauCuaRowEle::SetData(const baucua::HistoryRow& row) {
    Write(sessionTxt, row.match);
    Write(timeTxt, row.time);
    Write(betValueTxt, row.bet);
    Write(resultTxt, row.result);
    Write(winValueTxt, row.winnings);
}

} // namespace games::dice
