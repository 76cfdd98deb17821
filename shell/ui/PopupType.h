#pragma once

#include <cstdint>

namespace shell {

// The key of the popup manager's registry and the value each popup template carries. The values are stored in
// templates and passed by every screen that opens a popup, so they never change.
enum class PopupType : int32_t {
    None = 0, // no popup is in front
    Notification = 1,
    Info = 2,
    ShopPopup = 3,
    ChangePassword = 4,
    SelectLanguage = 5,
    ScreenShot = 6,
    PlayerProfile = 7,
    PowerUpVideo = 8,
    SearchPlayer = 9,
    QualitySettings = 10,
    ChildNotification = 11,
    Setting = 12,
    MiniPoker = 13,
    DaoMo = 14,
    TaiXiu = 15,
    BauCua = 16,
    HaiTac = 17,
    Help_MiniPoker = 18,
    History_MiniPoker = 19,
    Tracking_TaiXiu = 20,
    GameHistory = 21,
    Attendance = 22,
    MailBox = 23,
    FeedBack = 24,
    Event = 25,
    NewbieReward = 26,
    AuthenPhone = 27,
    SpecialEvent = 28,
    AnotherPlayerInfo = 29,
    ChatPopup = 30,
};

} // namespace shell
