/*
 * Puts the seven texts of one history row on their labels and passes over a label that is not set.
 */
#include "games/dice/taixiu/TaiXiuRowHistoryEle.h"

#include "platform/ui/Text.h"

#include <utility>

namespace games::dice {

void TaiXiuRowHistoryEle::LoadData(std::string matchNumber, std::string time, std::string gate, std::string result,
                                   std::string amountBet, std::string refunded, std::string received) {
    // The pairs hold references, so each text is moved out of its own parameter without a copy.
    std::pair<engine::Ref<ui::Text>&, std::string&> fields[] = {
        {phien, matchNumber}, {thoiGian, time},   {cuaDat, gate},       {ketQua, result},
        {datCuoc, amountBet}, {traLai, refunded}, {nhanTien, received},
    };
    for (auto& [text, value] : fields) {
        if (text) {
            text->SetText(std::move(value));
        }
    }
}

} // namespace games::dice
