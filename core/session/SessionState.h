#pragma once

#include "core/net/IncomingMessage.h"
#include "core/session/LoginType.h"
#include "core/session/SessionEvent.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace core {

// The store of one signed-in session and the events through which session-wide pushes reach the open screens.
// Static: everything belongs to the class. Every read, write and raise happens on the main thread.
//
// An event without payload stores the push in its last-message field first; its handlers read that one shared
// reader, so each such event has one reading handler at a time. A raise with no handler stores nothing.
// Everything here belongs to the main thread, the events' listeners included.
class SessionState {
public:
    SessionState() = delete;

    using Message = SessionMessage; // absent when null

    // Identity.
    static inline core::LoginType LoginType = core::LoginType::None;
    static inline bool LoggedIn = false;
    static inline std::int64_t UserId = 0;
    static inline std::string UserName;
    static inline std::string PhoneNumber; // empty when none is registered
    static inline std::int32_t VipPoints = 0;
    static inline bool NewbieGiftAvailable = false;
    static inline std::string AvatarSprite; // the sprite's name; empty when absent

    // Balances, in whole units of each currency.
    static inline std::int64_t Chip = 0;
    static inline std::int64_t PreviousChip = 0; // Chip before the last SetCurrency("chip", ...)
    static inline std::int64_t Man = 0;

    // The current game and table.
    static inline std::string CurrentGameCode;
    static inline std::string CurrentGameTitle;
    static inline bool InCardGame = false;
    static inline bool InvitePending = false;
    static inline std::int32_t CurrentZone = 0;
    static inline std::string CurrentPlace;
    static inline std::string CurrentBet; // decimal text
    static inline std::string CurrentTableId;
    static inline std::int32_t MaxBet = 0;
    static inline std::int32_t ClientMode = 0;
    static inline std::int32_t RequestedClientMode = 0;
    static inline std::int32_t QuickPlayBetIndex = 0;
    static inline std::string KickMessage;
    // The claim command of the beautiful-hand event on the open table ("TLMN.BAIDEP"), set by the table.
    static inline std::string BeautifulHandCommand;
    // Whether a beautiful-hand claim may be sent; no server signal sets it, so it stays false.
    static inline bool BeautifulHandOpen = false;

    // The key of the last command sent with the loading flag.
    static inline std::string AwaitedCommandKey;

    // Status lines of the player-information panel, chosen by player id modulo 10.
    static constexpr std::array<std::string_view, 10> CannedChatLines = {
        "Nó đang đến, cái lạnh của mùa đông...",  "Vừa đổi thưởng 50k rồi ae...",
        "Cao thủ Mậu Binh đây, solo đê",          "Solo TLMN 10K pm nhé",
        "Đang rảnh quẩy Xóc đĩa đi ae ơi",        "Mình là girl, nhường mình Phỏm nha :v",
        "Vừa chơi được iQuay được 50k nè. Ahhii", "Đập trúng cái hũ 20k. Hên v~ lúa",
        "Thắng lớn slot rồi ae ơi =))",           "Kết bạn với mình nha!!!",
    };

    // The last messages of the events without payload.
    static inline Message LastSlotPotMessage;
    static inline Message LastTopPotMessage;
    static inline Message LastMiniPokerPotMessage;
    static inline Message LastSupernovaPotMessage;
    static inline Message LastSlot3x3PotMessage;
    static inline Message LastBroadcast1Message;
    static inline Message LastBroadcast2Message;
    static inline Message LastTableChatMessage;
    static inline Message LastChatMessage1;
    static inline Message LastChatMessage2;
    static inline Message LastCaoThapPotMessage;
    static inline Message LastLuckyWheelPotMessage;
    static inline Message LastEggPotMessage;
    static inline Message LastOneLinePotMessage;

    // The events of the session. Connect with the screen as the owner; the listener ends with it:
    //
    //     SessionState::CurrencyChanged.Connect(*this, [this](auto& name) { ShowBalance(name); });
    //     SessionState::TableChat.Connect(*this, [this] { ShowLine(*SessionState::LastTableChatMessage); });
    //
    // Raised by SetCurrency with the currency's name.
    static inline SessionEvent<const std::string&> CurrencyChanged;
    // The text and value of a "GAME.EXIT" push.
    static inline SessionEvent<const std::string&, std::int32_t> GameExitReceived;
    // Without payload: each raise stores its push in the event's last-message field above, for its handlers.
    static inline MessageEvent SlotPotChanged{LastSlotPotMessage};
    static inline MessageEvent TopPotChanged{LastTopPotMessage};
    static inline MessageEvent MiniPokerPotChanged{LastMiniPokerPotMessage};
    static inline MessageEvent SupernovaPotChanged{LastSupernovaPotMessage};
    static inline MessageEvent Slot3x3PotChanged{LastSlot3x3PotMessage};
    static inline MessageEvent Broadcast1{LastBroadcast1Message};
    static inline MessageEvent Broadcast2{LastBroadcast2Message};
    static inline MessageEvent TableChat{LastTableChatMessage};
    static inline MessageEvent ChatMessage1{LastChatMessage1};
    static inline MessageEvent ChatMessage2{LastChatMessage2};
    // The server raises no push for these four; their screens listen all the same.
    static inline MessageEvent CaoThapPotChanged{LastCaoThapPotMessage};
    static inline MessageEvent LuckyWheelPotChanged{LastLuckyWheelPotMessage};
    static inline MessageEvent EggPotChanged{LastEggPotMessage};
    static inline MessageEvent OneLinePotChanged{LastOneLinePotMessage};

    // Stores the balance ("chip" moves the old value into PreviousChip; "man"; any other name changes none),
    // then raises CurrencyChanged with the name. The balance is stored also while nothing listens,
    // so a later money check never reads a stale value.
    static void SetCurrency(const std::string& currencyName, std::int64_t value);

    // Back to signed-out values at the end of a session: identity, balances and the awaited key, the two table
    // flags, every handler and every last message. The other game and table fields, BeautifulHandCommand and
    // the canned lines keep their values.
    static void Clear();
};

} // namespace core
