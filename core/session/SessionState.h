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
class SessionState {
public:
    SessionState() = delete;

    using Handler = SessionEvent<>::Handler;
    using CurrencyHandler = SessionEvent<const std::string&>::Handler;
    using GameExitHandler = SessionEvent<const std::string&, std::int32_t>::Handler;
    using Message = std::shared_ptr<IncomingMessage>; // absent when null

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
    static inline std::string BeautifulHandCommand;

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

    // Subscribe appends the handler; Unsubscribe removes that subscription.
    static Subscription SubscribeCurrencyChanged(CurrencyHandler handler);
    static void UnsubscribeCurrencyChanged(Subscription subscription);
    static Subscription SubscribeGameExit(GameExitHandler handler);
    static void UnsubscribeGameExit(Subscription subscription);
    static Subscription SubscribeSlotPotChanged(Handler handler);
    static void UnsubscribeSlotPotChanged(Subscription subscription);
    static Subscription SubscribeTopPotChanged(Handler handler);
    static void UnsubscribeTopPotChanged(Subscription subscription);
    static Subscription SubscribeMiniPokerPotChanged(Handler handler);
    static void UnsubscribeMiniPokerPotChanged(Subscription subscription);
    static Subscription SubscribeSupernovaPotChanged(Handler handler);
    static void UnsubscribeSupernovaPotChanged(Subscription subscription);
    static Subscription SubscribeSlot3x3PotChanged(Handler handler);
    static void UnsubscribeSlot3x3PotChanged(Subscription subscription);
    static Subscription SubscribeBroadcast1(Handler handler);
    static void UnsubscribeBroadcast1(Subscription subscription);
    static Subscription SubscribeBroadcast2(Handler handler);
    static void UnsubscribeBroadcast2(Subscription subscription);
    static Subscription SubscribeTableChat(Handler handler);
    static void UnsubscribeTableChat(Subscription subscription);
    static Subscription SubscribeChatMessage1(Handler handler);
    static void UnsubscribeChatMessage1(Subscription subscription);
    static Subscription SubscribeChatMessage2(Handler handler);
    static void UnsubscribeChatMessage2(Subscription subscription);
    // The server raises no push for these four; their screens subscribe all the same.
    static Subscription SubscribeCaoThapPotChanged(Handler handler);
    static void UnsubscribeCaoThapPotChanged(Subscription subscription);
    static Subscription SubscribeLuckyWheelPotChanged(Handler handler);
    static void UnsubscribeLuckyWheelPotChanged(Subscription subscription);
    static Subscription SubscribeEggPotChanged(Handler handler);
    static void UnsubscribeEggPotChanged(Subscription subscription);
    static Subscription SubscribeOneLinePotChanged(Handler handler);
    static void UnsubscribeOneLinePotChanged(Subscription subscription);

    // With a handler: store the message, then call the handlers. Without one: nothing, the message is dropped.
    static void RaiseSlotPotChanged(IncomingMessage message);
    static void RaiseTopPotChanged(IncomingMessage message);
    static void RaiseMiniPokerPotChanged(IncomingMessage message);
    static void RaiseSupernovaPotChanged(IncomingMessage message);
    static void RaiseSlot3x3PotChanged(IncomingMessage message);
    static void RaiseBroadcast1(IncomingMessage message);
    static void RaiseBroadcast2(IncomingMessage message);
    static void RaiseTableChat(IncomingMessage message);
    static void RaiseChatMessage1(IncomingMessage message);
    static void RaiseChatMessage2(IncomingMessage message);

    static void RaiseGameExit(const std::string& text, std::int32_t value);

    // Stores the balance ("chip" moves the old value into PreviousChip; "man"; any other name changes none),
    // then calls the CurrencyChanged handlers with the name. The balance is stored also while nothing listens,
    // so a later money check never reads a stale value.
    static void SetCurrency(const std::string& currencyName, std::int64_t value);

    // Back to signed-out values at the end of a session: identity, balances and the awaited key, the two table
    // flags, every handler and every last message. The other game and table fields, BeautifulHandCommand and
    // the canned lines keep their values.
    static void Clear();
};

} // namespace core
