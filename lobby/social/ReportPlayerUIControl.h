#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Node;
}
namespace tween {
class TweenAnimation;
}
namespace ui {
class InputField;
}

namespace lobby {

// The report form in another player's profile: a typed reason sent with "REPORT_ABUSE" for the player it was
// shown for. Main thread.
//
//     auto& report = lobby::BuildReportPlayerPanel(board); // hidden until shown
//     report.Show(playerId, playerName);
class ReportPlayerUIControl : public engine::Component {
public:
    static constexpr std::string_view kMissingReason = "Chưa nhập lý do tố cáo!";
    static constexpr std::string_view kReportSent = "Tố cáo của bạn đã được gửi đến Admin. Cảm ơn bạn rất nhiều. "
                                                    "Chúc bạn chơi game vui vẻ";
    static constexpr float kToastSeconds = 2.5f;

    engine::Ref<tween::TweenAnimation> boardAnim;
    engine::Ref<ui::InputField> reportIPField;
    std::int64_t PlayerId = 0;
    std::string PlayerName;

    void Show(std::int64_t playerId, const std::string& name);
    void OnClickConfirm();
    void Close();

private:
    void OnReportSent();
    void FinishClose();
};

// The form as a hidden child "ReportPlayerPanel" of `parent`: a reason input, a confirm and a cancel button.
ReportPlayerUIControl& BuildReportPlayerPanel(engine::Node& parent);

} // namespace lobby
