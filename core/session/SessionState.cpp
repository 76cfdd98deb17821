#include "core/session/SessionState.h"

#include <utility>

namespace core {
namespace {

struct Events {
    SessionEvent<const std::string&> currencyChanged;
    SessionEvent<const std::string&, std::int32_t> gameExit;
    SessionEvent<> slotPotChanged;
    SessionEvent<> topPotChanged;
    SessionEvent<> miniPokerPotChanged;
    SessionEvent<> supernovaPotChanged;
    SessionEvent<> slot3x3PotChanged;
    SessionEvent<> broadcast1;
    SessionEvent<> broadcast2;
    SessionEvent<> tableChat;
    SessionEvent<> chatMessage1;
    SessionEvent<> chatMessage2;
    SessionEvent<> caoThapPotChanged;
    SessionEvent<> luckyWheelPotChanged;
    SessionEvent<> eggPotChanged;
    SessionEvent<> oneLinePotChanged;
};

Events& All() {
    static Events events;
    return events;
}

void RaiseStoring(const SessionEvent<>& event, SessionState::Message& last, IncomingMessage message) {
    if (!event.HasHandlers()) {
        return;
    }
    last = std::make_shared<IncomingMessage>(std::move(message));
    event.Raise();
}

} // namespace

Subscription SessionState::SubscribeCurrencyChanged(CurrencyHandler handler) {
    return All().currencyChanged.Subscribe(std::move(handler));
}
void SessionState::UnsubscribeCurrencyChanged(Subscription subscription) {
    All().currencyChanged.Unsubscribe(subscription);
}
Subscription SessionState::SubscribeGameExit(GameExitHandler handler) {
    return All().gameExit.Subscribe(std::move(handler));
}
void SessionState::UnsubscribeGameExit(Subscription subscription) {
    All().gameExit.Unsubscribe(subscription);
}
Subscription SessionState::SubscribeSlotPotChanged(Handler handler) {
    return All().slotPotChanged.Subscribe(std::move(handler));
}
void SessionState::UnsubscribeSlotPotChanged(Subscription subscription) {
    All().slotPotChanged.Unsubscribe(subscription);
}
Subscription SessionState::SubscribeTopPotChanged(Handler handler) {
    return All().topPotChanged.Subscribe(std::move(handler));
}
void SessionState::UnsubscribeTopPotChanged(Subscription subscription) {
    All().topPotChanged.Unsubscribe(subscription);
}
Subscription SessionState::SubscribeMiniPokerPotChanged(Handler handler) {
    return All().miniPokerPotChanged.Subscribe(std::move(handler));
}
void SessionState::UnsubscribeMiniPokerPotChanged(Subscription subscription) {
    All().miniPokerPotChanged.Unsubscribe(subscription);
}
Subscription SessionState::SubscribeSupernovaPotChanged(Handler handler) {
    return All().supernovaPotChanged.Subscribe(std::move(handler));
}
void SessionState::UnsubscribeSupernovaPotChanged(Subscription subscription) {
    All().supernovaPotChanged.Unsubscribe(subscription);
}
Subscription SessionState::SubscribeSlot3x3PotChanged(Handler handler) {
    return All().slot3x3PotChanged.Subscribe(std::move(handler));
}
void SessionState::UnsubscribeSlot3x3PotChanged(Subscription subscription) {
    All().slot3x3PotChanged.Unsubscribe(subscription);
}
Subscription SessionState::SubscribeBroadcast1(Handler handler) {
    return All().broadcast1.Subscribe(std::move(handler));
}
void SessionState::UnsubscribeBroadcast1(Subscription subscription) {
    All().broadcast1.Unsubscribe(subscription);
}
Subscription SessionState::SubscribeBroadcast2(Handler handler) {
    return All().broadcast2.Subscribe(std::move(handler));
}
void SessionState::UnsubscribeBroadcast2(Subscription subscription) {
    All().broadcast2.Unsubscribe(subscription);
}
Subscription SessionState::SubscribeTableChat(Handler handler) {
    return All().tableChat.Subscribe(std::move(handler));
}
void SessionState::UnsubscribeTableChat(Subscription subscription) {
    All().tableChat.Unsubscribe(subscription);
}
Subscription SessionState::SubscribeChatMessage1(Handler handler) {
    return All().chatMessage1.Subscribe(std::move(handler));
}
void SessionState::UnsubscribeChatMessage1(Subscription subscription) {
    All().chatMessage1.Unsubscribe(subscription);
}
Subscription SessionState::SubscribeChatMessage2(Handler handler) {
    return All().chatMessage2.Subscribe(std::move(handler));
}
void SessionState::UnsubscribeChatMessage2(Subscription subscription) {
    All().chatMessage2.Unsubscribe(subscription);
}
Subscription SessionState::SubscribeCaoThapPotChanged(Handler handler) {
    return All().caoThapPotChanged.Subscribe(std::move(handler));
}
void SessionState::UnsubscribeCaoThapPotChanged(Subscription subscription) {
    All().caoThapPotChanged.Unsubscribe(subscription);
}
Subscription SessionState::SubscribeLuckyWheelPotChanged(Handler handler) {
    return All().luckyWheelPotChanged.Subscribe(std::move(handler));
}
void SessionState::UnsubscribeLuckyWheelPotChanged(Subscription subscription) {
    All().luckyWheelPotChanged.Unsubscribe(subscription);
}
Subscription SessionState::SubscribeEggPotChanged(Handler handler) {
    return All().eggPotChanged.Subscribe(std::move(handler));
}
void SessionState::UnsubscribeEggPotChanged(Subscription subscription) {
    All().eggPotChanged.Unsubscribe(subscription);
}
Subscription SessionState::SubscribeOneLinePotChanged(Handler handler) {
    return All().oneLinePotChanged.Subscribe(std::move(handler));
}
void SessionState::UnsubscribeOneLinePotChanged(Subscription subscription) {
    All().oneLinePotChanged.Unsubscribe(subscription);
}

void SessionState::RaiseSlotPotChanged(IncomingMessage message) {
    RaiseStoring(All().slotPotChanged, LastSlotPotMessage, std::move(message));
}
void SessionState::RaiseTopPotChanged(IncomingMessage message) {
    RaiseStoring(All().topPotChanged, LastTopPotMessage, std::move(message));
}
void SessionState::RaiseMiniPokerPotChanged(IncomingMessage message) {
    RaiseStoring(All().miniPokerPotChanged, LastMiniPokerPotMessage, std::move(message));
}
void SessionState::RaiseSupernovaPotChanged(IncomingMessage message) {
    RaiseStoring(All().supernovaPotChanged, LastSupernovaPotMessage, std::move(message));
}
void SessionState::RaiseSlot3x3PotChanged(IncomingMessage message) {
    RaiseStoring(All().slot3x3PotChanged, LastSlot3x3PotMessage, std::move(message));
}
void SessionState::RaiseBroadcast1(IncomingMessage message) {
    RaiseStoring(All().broadcast1, LastBroadcast1Message, std::move(message));
}
void SessionState::RaiseBroadcast2(IncomingMessage message) {
    RaiseStoring(All().broadcast2, LastBroadcast2Message, std::move(message));
}
void SessionState::RaiseTableChat(IncomingMessage message) {
    RaiseStoring(All().tableChat, LastTableChatMessage, std::move(message));
}
void SessionState::RaiseChatMessage1(IncomingMessage message) {
    RaiseStoring(All().chatMessage1, LastChatMessage1, std::move(message));
}
void SessionState::RaiseChatMessage2(IncomingMessage message) {
    RaiseStoring(All().chatMessage2, LastChatMessage2, std::move(message));
}

void SessionState::RaiseGameExit(const std::string& text, std::int32_t value) {
    All().gameExit.Raise(text, value);
}

void SessionState::SetCurrency(const std::string& currencyName, std::int64_t value) {
    if (currencyName == "chip") {
        PreviousChip = Chip;
        Chip = value;
    } else if (currencyName == "man") {
        Man = value;
    }
    All().currencyChanged.Raise(currencyName);
}

void SessionState::Clear() {
    UserName.clear();
    PhoneNumber.clear();
    AwaitedCommandKey.clear();
    LoginType = core::LoginType::None;
    AvatarSprite.clear();
    LoggedIn = false;
    NewbieGiftAvailable = false;
    InCardGame = false;
    InvitePending = false;
    VipPoints = 0;
    UserId = 0;
    Chip = 0;
    PreviousChip = 0;
    Man = 0;

    Events& events = All();
    events.currencyChanged.Clear();
    events.gameExit.Clear();
    events.slotPotChanged.Clear();
    events.topPotChanged.Clear();
    events.miniPokerPotChanged.Clear();
    events.supernovaPotChanged.Clear();
    events.slot3x3PotChanged.Clear();
    events.broadcast1.Clear();
    events.broadcast2.Clear();
    events.tableChat.Clear();
    events.chatMessage1.Clear();
    events.chatMessage2.Clear();
    events.caoThapPotChanged.Clear();
    events.luckyWheelPotChanged.Clear();
    events.eggPotChanged.Clear();
    events.oneLinePotChanged.Clear();
    LastSlotPotMessage.reset();
    LastTopPotMessage.reset();
    LastMiniPokerPotMessage.reset();
    LastSupernovaPotMessage.reset();
    LastSlot3x3PotMessage.reset();
    LastBroadcast1Message.reset();
    LastBroadcast2Message.reset();
    LastTableChatMessage.reset();
    LastChatMessage1.reset();
    LastChatMessage2.reset();
    LastCaoThapPotMessage.reset();
    LastLuckyWheelPotMessage.reset();
    LastEggPotMessage.reset();
    LastOneLinePotMessage.reset();
}

} // namespace core
