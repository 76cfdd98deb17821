/*
 * Exercises an event hub that keeps listeners per event id, each tied to an owning component, and
 * calls them in registration order with a sender and an untyped parameter. The tests post through
 * the hub or through the static shortcuts, which reach the same hub, and compare the tags the
 * listeners leave behind. Much of the weight lies on lists that change while a post walks them:
 * listeners that throw, add, remove or clear. An id whose last listener goes counts as having
 * none, and a post nobody hears is not kept.
 */
#include "core/services/EventBusShortcuts.h"
#include "core/services/EventDispatcher.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/testing/TestDriver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using core::EventBusShortcuts;
using core::EventDispatcher;
using core::UiEventId;
using testing::ElementsAre;

class Screen : public engine::Component {};

class EventDispatcherTests : public testing::Test {
protected:
    // The listener writes into the fixture through the captured pointer, so it is only valid while
    // the test object lives; the tag is copied into it.
    EventDispatcher::Listener Note(std::string tag) {
        return [this, tag](engine::Component*, const std::any&) { calls.push_back(tag); };
    }
    static EventDispatcher::Listener Throwing() {
        return [](engine::Component*, const std::any&) { throw std::runtime_error("listener broke"); };
    }

    engine::LogCapture log;
    engine::TestDriver driver;
    // Member order matters from here up: the driver must exist before the screen and the hub are
    // made in its engine, and the log stands first so that it captures from the start and is
    // destroyed last.
    Screen& screen = driver.GetEngine().CreateRoot("Lobby").AddComponent<Screen>();
    EventDispatcher& hub = *EventDispatcher::Instance();
    std::vector<std::string> calls;
};

TEST_F(EventDispatcherTests, IsMadeOnFirstUseAsOnePersistentObject) {
    engine::Node* object = driver.Find("EventDispatcher");
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->Persistent());
    EXPECT_EQ(EventDispatcher::Instance().Get(), &hub);
}

TEST_F(EventDispatcherTests, AThrowingListenerIsLoggedAndDroppedAndTheNextStillRunsInThatPost) {
    hub.RegisterListener(screen, UiEventId::OpenChatPopup, Throwing());
    hub.RegisterListener(screen, UiEventId::OpenChatPopup, Note("B"));
    hub.PostEvent(UiEventId::OpenChatPopup, &screen);
    EXPECT_THAT(calls, ElementsAre("B"));
    EXPECT_EQ(log.Count("listener broke"), 1u);
    EXPECT_TRUE(log.Contains("OpenChatPopup"));

    // The second post proves the drop: B runs again while the count of the error stays at 1.
    hub.PostEvent(UiEventId::OpenChatPopup, &screen);
    EXPECT_THAT(calls, ElementsAre("B", "B"));
    EXPECT_EQ(log.Count("listener broke"), 1u);
}

TEST_F(EventDispatcherTests, ConsecutiveThrowingListenersAreAllDroppedAndTheLastOneLeavesTheIdAbsent) {
    hub.RegisterListener(screen, UiEventId::FillEmoji, Throwing());
    // Two throwing listeners in a row catch a walk that steps over the entry after a removed one.
    // If dropping the first moved the second into its place and the walk still advanced, C would
    // run as expected but two listeners would remain instead of one.
    hub.RegisterListener(screen, UiEventId::FillEmoji, Throwing());
    hub.RegisterListener(screen, UiEventId::FillEmoji, Note("C"));
    hub.PostEvent(UiEventId::FillEmoji, &screen);
    EXPECT_THAT(calls, ElementsAre("C"));
    EXPECT_EQ(hub.ListenerCount(UiEventId::FillEmoji), 1u);

    hub.RegisterListener(screen, UiEventId::UpdateSafeArea, Throwing());
    hub.PostEvent(UiEventId::UpdateSafeArea, &screen);
    EXPECT_FALSE(hub.HasListeners(UiEventId::UpdateSafeArea));
}

TEST_F(EventDispatcherTests, ListenersRunInOrderOncePerRegistrationWithTheSenderAndParameter) {
    std::vector<std::string> seen;
    auto record = [&](engine::Component* sender, const std::any& parameter) {
        // The cast needs exactly a std::string in the parameter, which is why the post below wraps
        // its literal; a plain character pointer would make the cast throw.
        seen.push_back((sender == &screen ? "screen:" : "other:") + std::any_cast<std::string>(parameter));
    };
    hub.RegisterListener(screen, UiEventId::PlayerNameSearched, record);
    // The same callable registered again is a second registration, not a duplicate to ignore, so
    // one post records it twice.
    hub.RegisterListener(screen, UiEventId::PlayerNameSearched, record);
    EventBusShortcuts::PostEvent(screen, UiEventId::PlayerNameSearched, std::string("an"));
    EXPECT_THAT(seen, ElementsAre("screen:an", "screen:an"));
}

TEST_F(EventDispatcherTests, AListenerAddedDuringAPostWaitsForTheNextPost) {
    hub.RegisterListener(screen, UiEventId::ChangeLanguage, [&](engine::Component*, const std::any&) {
        calls.push_back("first");
        hub.RegisterListener(screen, UiEventId::ChangeLanguage, Note("added"));
    });
    hub.PostEvent(UiEventId::ChangeLanguage, nullptr);
    EXPECT_THAT(calls, ElementsAre("first"));
    // The first listener adds another one on each call. Post 1 runs only "first"; post 2 runs
    // "first" and the one added in post 1, while the one added in post 2 is left waiting, hence a
    // single "added".
    hub.PostEvent(UiEventId::ChangeLanguage, nullptr);
    EXPECT_THAT(calls, ElementsAre("first", "first", "added"));
}

TEST_F(EventDispatcherTests, AListenerThatClearsTheListsDuringAPostEndsItSafely) {
    hub.RegisterListener(screen, UiEventId::CloseChatPopup, [&](engine::Component*, const std::any&) {
        calls.push_back("clear");
        // This empties the lists while the post is still walking them, with a further listener
        // registered behind this one. The walk has to notice and stop there.
        hub.ClearAllListener();
    });
    hub.RegisterListener(screen, UiEventId::CloseChatPopup, Note("never"));
    hub.PostEvent(UiEventId::CloseChatPopup, nullptr);
    EXPECT_THAT(calls, ElementsAre("clear"));
}

TEST_F(EventDispatcherTests, ListenersRemovedDuringAPostAreSkippedAndNoOtherIs) {
    // Both connections are declared ahead of the listener because it captures them by reference.
    // They are read only when the post runs, after both registrations have filled them in.
    engine::Connection second;
    engine::Connection first =
        hub.RegisterListener(screen, UiEventId::ChangeLanguage, [&](engine::Component*, const std::any&) {
            calls.push_back("first");
            hub.RemoveListener(UiEventId::ChangeLanguage, first);  // itself
            hub.RemoveListener(UiEventId::ChangeLanguage, second); // the one after it
        });
    second = hub.RegisterListener(screen, UiEventId::ChangeLanguage, Note("second"));
    hub.RegisterListener(screen, UiEventId::ChangeLanguage, Note("third"));
    // The running listener takes out itself and its successor, two entries at or next to the
    // walk's position, and the third must still run exactly once. In the next post only the third
    // is left.
    hub.PostEvent(UiEventId::ChangeLanguage, nullptr);
    EXPECT_THAT(calls, ElementsAre("first", "third"));
    hub.PostEvent(UiEventId::ChangeLanguage, nullptr);
    EXPECT_THAT(calls, ElementsAre("first", "third", "third"));
}

TEST_F(EventDispatcherTests, RemovingOneRegistrationOrAWholeIdAndClearing) {
    auto first = hub.RegisterListener(screen, UiEventId::ChangeLanguage, Note("first"));
    hub.RegisterListener(screen, UiEventId::ChangeLanguage, Note("second"));
    hub.RemoveListener(UiEventId::ChangeLanguage, first);
    hub.RemoveListener(UiEventId::ChangeLanguage, first); // not there any more: nothing happens
    hub.PostEvent(UiEventId::ChangeLanguage, nullptr);
    EXPECT_THAT(calls, ElementsAre("second"));

    auto only = hub.RegisterListener(screen, UiEventId::FillEmoji, Note("emoji"));
    hub.RemoveListener(UiEventId::FillEmoji, only);
    EXPECT_FALSE(hub.HasListeners(UiEventId::FillEmoji));

    EventBusShortcuts::RegisterListener(screen, UiEventId::AcceptInviteAtCardGame, Note("invite"));
    // This form takes no connection and drops the whole id; repeating it on an id that is already
    // absent does nothing.
    EventBusShortcuts::RemoveListener(screen, UiEventId::AcceptInviteAtCardGame);
    EventBusShortcuts::RemoveListener(screen, UiEventId::AcceptInviteAtCardGame);
    EXPECT_FALSE(hub.HasListeners(UiEventId::AcceptInviteAtCardGame));

    hub.RegisterListener(screen, UiEventId::OpenChatPopup, Note("chat"));
    // Two ids hold listeners at this point, "second" under ChangeLanguage and "chat" under
    // OpenChatPopup, so the checks show that the clear is not limited to one id.
    hub.ClearAllListener();
    EXPECT_FALSE(hub.HasListeners(UiEventId::ChangeLanguage));
    EXPECT_FALSE(hub.HasListeners(UiEventId::OpenChatPopup));
}

TEST_F(EventDispatcherTests, APostWithoutListenersReachesNobodyAndIsLost) {
    EventBusShortcuts::PostEvent(screen, UiEventId::FillEmoji);
    hub.RegisterListener(screen, UiEventId::FillEmoji, Note("late"));
    EXPECT_TRUE(calls.empty());
    EventBusShortcuts::PostEvent(screen, UiEventId::FillEmoji);
    EXPECT_THAT(calls, ElementsAre("late")) << "the first post was not kept for a later listener";
}

// A table list that closed: its invitation listener goes with it, and the id is absent again.
TEST_F(EventDispatcherTests, AListenerWhoseOwnerIsDestroyedIsNeverCalled) {
    Screen& tableList = driver.GetEngine().CreateRoot("TableList").AddComponent<Screen>();
    EventBusShortcuts::RegisterListener(tableList, UiEventId::AcceptInviteAtCardGame, Note("table list"));
    engine::Destroy(tableList.GetNode());
    // Destroy is carried out in the course of a frame, so one has to pass before the post; the hub
    // then forgets the listener without a RemoveListener call.
    driver.Frames(1);
    EventBusShortcuts::PostEvent(screen, UiEventId::AcceptInviteAtCardGame);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(hub.HasListeners(UiEventId::AcceptInviteAtCardGame));
}

TEST_F(EventDispatcherTests, ShortcutsDoNothingOnceTheDispatcherIsGone) {
    // From here the fixture's hub reference names a destroyed object, so the rest of the test goes
    // through Instance and the shortcuts only.
    engine::DestroyImmediate(hub.GetNode());
    // The accessor gives an empty handle rather than making a second hub. The shortcuts have to
    // cope with that: registering returns a connection that is not connected, and posting and
    // removing do nothing.
    EXPECT_FALSE(EventDispatcher::Instance());
    EXPECT_FALSE(EventBusShortcuts::RegisterListener(screen, UiEventId::FillEmoji, Note("x")).Connected());
    EventBusShortcuts::PostEvent(screen, UiEventId::FillEmoji);
    EventBusShortcuts::RemoveListener(screen, UiEventId::FillEmoji);
    EXPECT_TRUE(calls.empty());
}

} // namespace
