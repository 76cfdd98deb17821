/*
 * Tests two ways to reach a single service component through a static accessor. Both look for one
 * already in the scenes first; failing that, one copies a registered template and the other builds
 * an object from nothing. What they make persists across scene loads. Destroying the service sets
 * a latch that makes the accessor return an empty handle from then on, until a reset or a new
 * engine. The tests therefore care about order: what is placed, asked for and destroyed first
 * decides the answers that follow.
 */
#include "core/services/SingletonMono.h"
#include "core/services/SingletonMonoDontDestroy.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/testing/TestDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

namespace {

using engine::Node;

class SoundDesk : public core::SingletonMonoDontDestroy<SoundDesk> {
public:
    // The name gives both the template path, "Managers/SoundDesk", and the made object's name,
    // "(singleton) SoundDesk".
    static constexpr std::string_view kSingletonName = "SoundDesk";
};

// Reads its own accessor while it is being made, as services that wire themselves up at creation do.
class SelfWiringDesk : public core::SingletonMonoDontDestroy<SelfWiringDesk> {
public:
    static constexpr std::string_view kSingletonName = "SelfWiringDesk";
    SelfWiringDesk* seenAtAwake = nullptr;

protected:
    // Runs while the outer Instance call is still making this object. The inner call must return
    // this same component, without blocking on the outer one or making another.
    void Awake() override { seenAtAwake = Instance().Get(); }
};

// Overrides OnDestroy and forgets the base's: the latch must hold all the same.
class ForgetfulDesk : public core::SingletonMonoDontDestroy<ForgetfulDesk> {
public:
    static constexpr std::string_view kSingletonName = "ForgetfulDesk";

protected:
    void OnDestroy() override {}
};

class Hub : public core::SingletonMono<Hub> {
public:
    static constexpr std::string_view kSingletonName = "Hub";
};

template <class T> void RegisterTemplate() {
    const std::string name = core::SingletonName<T>();
    // The factory runs later, when a copy is first needed, so it holds the name by value and not
    // by reference to this function's local.
    engine::Resources::Register("Managers/" + name, [name] {
        auto root = Node::Create(name + "Template");
        root->template AddComponent<T>();
        return root;
    });
}

class SingletonTests : public testing::Test {
protected:
    void SetUp() override {
        RegisterTemplate<SoundDesk>();
        RegisterTemplate<SelfWiringDesk>();
        RegisterTemplate<ForgetfulDesk>();
        engine::SceneManager::Register("SingletonNext", [](engine::SceneBuilder& scene) { scene.CreateRoot("Next"); });
    }
    // The registered templates are not tied to the test's engine, so they are taken out by hand.
    void TearDown() override {
        engine::Resources::Unregister("Managers/SoundDesk");
        engine::Resources::Unregister("Managers/SelfWiringDesk");
        engine::Resources::Unregister("Managers/ForgetfulDesk");
    }

    engine::LogCapture log;
    engine::TestDriver driver;
    engine::Engine& world = driver.GetEngine();
};

TEST_F(SingletonTests, TwoInTheScenesGiveTheFirstAndNothingIsMade) {
    SoundDesk& first = world.CreateRoot("A").AddComponent<SoundDesk>();
    world.CreateRoot("B").AddComponent<SoundDesk>();
    EXPECT_EQ(SoundDesk::Instance().Get(), &first);
    EXPECT_EQ(SoundDesk::Instance().Get(), &first);
    // Two roots are the two placed by hand: no third was made, and the one not chosen is left in
    // place.
    EXPECT_EQ(world.Roots().size(), 2u);
    EXPECT_FALSE(first.GetNode().Persistent()); // only a copy of the template is kept across scenes
}

TEST_F(SingletonTests, WithoutOneInTheScenesACopyOfTheTemplateIsMadeOnceAndOutlivesSceneLoads) {
    SoundDesk* made = SoundDesk::Instance().Get();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetNode().Name(), "(singleton) SoundDesk");
    EXPECT_EQ(SoundDesk::Instance().Get(), made);
    EXPECT_EQ(world.FindObjectsOfType<SoundDesk>().size(), 1u);

    engine::Scenes::Load("SingletonNext");
    // The load is carried out with the frame, so the persistence check means something only after
    // it.
    driver.Frames(1);
    EXPECT_EQ(SoundDesk::Instance().Get(), made);
    EXPECT_TRUE(driver.Find("(singleton) SoundDesk"));
}

TEST_F(SingletonTests, ACreationHookThatReadsTheAccessorGetsItselfWithoutDeadlock) {
    SelfWiringDesk* made = SelfWiringDesk::Instance().Get();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->seenAtAwake, made);
    EXPECT_EQ(world.FindObjectsOfType<SelfWiringDesk>().size(), 1u);
}

TEST_F(SingletonTests, OnceDestroyedItIsNeverHandedOutOrMadeAgainInThisRun) {
    SoundDesk* made = SoundDesk::Instance().Get();
    engine::Destroy(made->GetNode());
    driver.Frames(1);
    // A usable desk stands in the scene, and the accessor still gives nothing: the latch is
    // checked ahead of the search.
    world.CreateRoot("Late").AddComponent<SoundDesk>();
    EXPECT_FALSE(SoundDesk::Instance());
    EXPECT_THROW(SoundDesk::Instance()->Name(), engine::MissingReference);

    // With the latch lifted, the search finds the desk placed above. Its name "Late", without the
    // singleton prefix, shows that no template was copied.
    SoundDesk::ResetForTests();
    EXPECT_EQ(SoundDesk::Instance()->GetNode().Name(), "Late");
}

TEST_F(SingletonTests, TheLatchHoldsWhenASubclassOverridesOnDestroy) {
    engine::DestroyImmediate(ForgetfulDesk::Instance()->GetNode());
    EXPECT_FALSE(ForgetfulDesk::Instance());
    // Zero shows that the refused call did not make a replacement on the side.
    EXPECT_EQ(world.FindObjectsOfType<ForgetfulDesk>().size(), 0u);
}

TEST_F(SingletonTests, EachEngineStartsWithFreshServices) {
    // Sets the latch under the fixture's engine. The engine made below must get a new service all
    // the same, so the latch may not carry over from one engine to the next.
    engine::DestroyImmediate(SoundDesk::Instance()->GetNode());
    ASSERT_FALSE(SoundDesk::Instance());
    {
        engine::TestDriver next; // a later test's engine
        SoundDesk* fresh = SoundDesk::Instance().Get();
        ASSERT_NE(fresh, nullptr);
        EXPECT_EQ(&fresh->GetNode(), next.Find("(singleton) SoundDesk"));
    }
}

TEST_F(SingletonTests, NoSceneInstanceAndNoTemplateGiveNoneWithAnErrorLine) {
    engine::Resources::Unregister("Managers/SoundDesk");
    EXPECT_FALSE(SoundDesk::Instance());
    EXPECT_TRUE(log.Contains("no template at Managers/SoundDesk"));
    // The failed attempt leaves no empty object behind in the scene.
    EXPECT_TRUE(world.Roots().empty());
}

TEST_F(SingletonTests, MonoIsMadeOnFirstUseOnOnePersistentObjectNamedAfterTheClass) {
    // No template is registered for this class, which the accessor does not need: it makes the
    // object itself.
    Hub* hub = Hub::Instance().Get();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(Hub::Instance().Get(), hub);
    ASSERT_EQ(world.Roots().size(), 1u);
    EXPECT_EQ(world.Roots().front()->Name(), "Hub");
    EXPECT_TRUE(world.Roots().front()->Persistent());
}

TEST_F(SingletonTests, MonoPrefersOneAlreadyInTheScenes) {
    Hub& placed = world.CreateRoot("Placed").AddComponent<Hub>();
    EXPECT_EQ(Hub::Instance().Get(), &placed);
    EXPECT_EQ(world.Roots().size(), 1u);
}

TEST_F(SingletonTests, ASecondMonoDestroysItsWholeObjectAndTheFirstStays) {
    Hub* first = Hub::Instance().Get();
    Node& second = world.CreateRoot("Second");
    second.CreateChild("Part");
    second.AddComponent<Hub>();
    EXPECT_EQ(Hub::Instance().Get(), first);
    // The surplus object goes with its child once a frame has passed; the handle already pointed
    // at the first before that.
    driver.Frames(1);
    EXPECT_FALSE(driver.Find("Second"));
    EXPECT_EQ(Hub::Instance().Get(), first);

    // The rejected one set the latch: once the first goes, none is made again.
    engine::DestroyImmediate(first->GetNode());
    EXPECT_FALSE(Hub::Instance());
    EXPECT_TRUE(world.Roots().empty());
}

} // namespace
