#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <string>

namespace ui {
class Text;
}

namespace games::dice {

// One row of the Tài Xỉu history: the server's texts of one bet, shown as they come.
class TaiXiuRowHistoryEle : public engine::Component {
public:
    engine::Ref<ui::Text> phien;    // match number
    engine::Ref<ui::Text> thoiGian; // time
    engine::Ref<ui::Text> cuaDat;   // gate bet on
    engine::Ref<ui::Text> ketQua;   // result
    engine::Ref<ui::Text> datCuoc;  // amount bet
    engine::Ref<ui::Text> traLai;   // amount refunded
    engine::Ref<ui::Text> nhanTien; // amount received

    void LoadData(std::string matchNumber, std::string time, std::string gate, std::string result,
                  std::string amountBet, std::string refunded, std::string received);
};

} // namespace games::dice
