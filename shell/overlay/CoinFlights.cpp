/*
 * Runs the coin flights as routines on the host. A flight makes its coins in turn, files them in
 * flyingCoins and gives each a tween that ends in Vanish, which shrinks and destroys the coin.
 * Destroyed coins leave empty references in the table until the next clearing. After its last coin
 * a flight starts ClearCoinsLater, which empties the whole table, coins of flights begun meanwhile
 * included. MakeId and Keep use the table unchecked, so flyCoins creates it before it starts a
 * routine.
 */
#include "shell/overlay/CoinFlights.h"

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Random.h"
#include "platform/tween/GenericTweens.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "shell/ui/PrefabBuilders.h"

#include <cmath>
#include <exception>
#include <utility>
#include <vector>

namespace shell {
namespace {

namespace prefab = shell::prefab;

constexpr float kCoinGap = 0.05f; // seconds between two coins of a flight
// Counted from the moment a flight has launched its last coin, not from its start.
constexpr float kClearAfter = 5.0f;

} // namespace

void CoinFlights::flyCoins(const std::string& kind, int count, engine::Vec2 start, engine::Vec2 end, float /*unused*/,
                           float delay, engine::Node* parent) {
    // Created once: delCoins empties the table but leaves it in place.
    if (!flyingCoins) {
        flyingCoins.emplace();
    }
    if (kind == "volcano") {
        host_.StartRoutine(Volcano(count, start));
    } else if (kind == "fireWorks") {
        host_.StartRoutine(FireWorks(count, start));
    } else if (kind == "line") {
        host_.StartRoutine(Line(count, start, end, delay, parent));
    }
}

engine::Routine CoinFlights::Volcano(int count, engine::Vec2 start) {
    co_await engine::Seconds{0.5f};
    for (int i = 0; i < count; ++i) {
        engine::Node& copy = CopyCoin();
        copy.Rect().SetAnchoredPosition(start);
        // Coins land up to 400 to either side and 100 to 400 below the start: from (500, 600) that
        // is x 100 to 900 and y 200 to 500.
        const engine::Vec2 target{engine::Random::Range(start.x - 400, start.x + 400),
                                  engine::Random::Range(start.y - 400, start.y - 100)};
        Keep(MakeId("vol", i), copy);
        // The tween id is the plain index even when the table key took a suffix.
        tween::DOJump(copy, {target.x, target.y, 0}, 400, 1, 1)
            .SetEase(tween::Ease::OutCubic)
            .SetId("vol" + std::to_string(i))
            .OnComplete([&copy] { Vanish(copy, 0.1f); });
        co_await engine::Seconds{kCoinGap};
    }
    host_.StartRoutine(ClearCoinsLater());
}

engine::Routine CoinFlights::FireWorks(int count, engine::Vec2 start) {
    constexpr float kRadius = 500;
    for (int j = 0; j < 2 * count; ++j) {
        engine::Node& copy = CopyCoin();
        copy.Rect().SetAnchoredPosition(start);
        // A whole number taken as radians, not degrees: the ring's spread as it always was.
        const auto k = static_cast<float>(engine::Random::Range(0, 360));
        const engine::Vec2 offset{kRadius * std::cos(k), kRadius * std::sin(k)};
        const std::string id = MakeId("fire", j);
        Keep(id, copy);
        // Later coins fly longer, so the ring opens coin by coin: 0.5 s for j = 0, 2.4 s for j =
        // 19.
        tween::DOAnchorPos(copy, start + offset, 0.5f + 0.1f * static_cast<float>(j))
            .SetEase(tween::Ease::OutCubic)
            .SetId("fire" + std::to_string(j))
            .OnComplete([&copy] { Vanish(copy, 0.25f); });
        // Splits the burst in two: with a count of 10, coins 0 to 10 start together and coins 11
        // to 19 follow half a second later.
        if (j == count) {
            co_await engine::Seconds{0.5f};
        }
    }
    host_.StartRoutine(ClearCoinsLater());
}

engine::Routine CoinFlights::Line(int count, engine::Vec2 start, engine::Vec2 end, float delay,
                                  engine::Ref<engine::Node> parent) {
    // Remembered before the first wait, because the reference may empty while the routine sleeps;
    // the end can then tell a parent that was lost from one that was never given.
    const bool hasParent = static_cast<bool>(parent);
    co_await engine::Seconds{delay}; // a delay of 0 still waits for the next frame
    if (parent) {
        parent->SetActive(true);
    }
    for (int k = 0; k < count; ++k) {
        engine::Node& copy = CopyCoin();
        // Checked again for every coin, as the parent may go during the pause between two; later
        // coins then stay in the coin layer.
        if (parent) {
            copy.SetParent(parent.Get(), true);
        }
        const engine::Vec2 offset{static_cast<float>(engine::Random::Range(-50, 50)),
                                  static_cast<float>(engine::Random::Range(-50, 50))};
        // Set after the move, so that the start counts in the parent's space.
        copy.Rect().SetAnchoredPosition(start);
        const std::string id = MakeId("line", k);
        Keep(id, copy);
        // The tween carries the table key as its id, which is how delCoins finds and kills it.
        tween::DOAnchorPos(copy, end + offset, 0.5f).SetEase(tween::Ease::OutCubic).SetId(id).OnComplete([&copy] {
            Vanish(copy, 0.1f);
        });
        co_await engine::Seconds{kCoinGap};
    }
    // Coins still flying under the parent disappear with it; their tweens run on and end them.
    if (parent) {
        parent->SetActive(false);
    } else if (hasParent) {
        engine::Log::Warning("Coin flight: its parent went while the coins flew");
    }
    host_.StartRoutine(ClearCoinsLater());
}

engine::Routine CoinFlights::ClearCoinsLater() {
    co_await engine::Seconds{kClearAfter};
    delCoins(nullptr);
}

void CoinFlights::delCoins(engine::Node* parent) {
    if (!flyingCoins || flyingCoins->empty()) {
        return;
    }
    // The loop works on a copy, so the table is already empty and its ids are free again before
    // the first coin is touched.
    std::vector<std::pair<std::string, engine::Ref<engine::Node>>> snapshot(flyingCoins->begin(), flyingCoins->end());
    flyingCoins->clear();
    engine::Ref<engine::Node> newParent = parent;
    for (auto& [id, copy] : snapshot) {
        // Caught per coin, so one failure is logged and the rest are still cleared.
        try {
            tween::Tweens::Kill(id); // without completing: the scale-down does not run
            if (!copy) {
                continue; // gone already: its flight ended or its parent went
            }
            if (newParent) {
                copy->SetParent(newParent.Get(), true);
            }
            // The callback holds its own reference, since the snapshot is gone when it runs.
            tween::DelayedCall(
                *copy, 0.01f, [coin = copy] { engine::Destroy(*coin); }, false);
        } catch (const std::exception& e) {
            engine::Log::Error("Coin " + id + " could not be cleared: " + e.what());
        }
    }
}

std::unique_ptr<engine::Node> CoinFlights::BuildCoin() {
    constexpr float kSize = 64;
    constexpr float kRim = 6;
    std::unique_ptr<engine::Node> copy = engine::Node::Create("coin");
    // Anchored at the layer's lower-left corner, so its anchored position is its place on the canvas.
    copy->Rect().SetAnchors({0, 0}, {0, 0}).SetPivot({0.5f, 0.5f}).SetSizeDelta({kSize, kSize});
    auto& rim = copy->AddComponent<ui::Image>();
    rim.SetColor(engine::Color::Rgba8(168, 112, 24));
    rim.SetCornerRadius(kSize / 2);
    rim.SetRaycastTarget(false);
    auto& face = prefab::Image(*copy, "Face", engine::Color::Rgba8(246, 196, 64));
    // Inset by 6 on all sides the face is 52 wide, and its corner radius of 32 - 6 = 26 keeps it a
    // circle.
    prefab::Stretch(face).SetOffsetMin({kRim, kRim}).SetOffsetMax({-kRim, -kRim});
    face.SetCornerRadius(kSize / 2 - kRim);
    face.SetRaycastTarget(false);
    auto& shine = prefab::Image(*copy, "Shine", engine::Color::Rgba8(255, 236, 160));
    prefab::Place(shine, {-8, 8}, {18, 18});
    shine.SetCornerRadius(9);
    shine.SetRaycastTarget(false);
    return copy;
}

// Builds a fresh coin and takes only the parent from the template, so changes made to the template
// node do not reach the copies. The template must be alive and have a parent.
engine::Node& CoinFlights::CopyCoin() {
    engine::Node& parent = *coin->Parent();
    engine::Node& copy = parent.AddChild(BuildCoin());
    copy.SetActive(true);
    return copy;
}

std::string CoinFlights::MakeId(const std::string& prefix, int index) const {
    std::string id = prefix + std::to_string(index);
    // Draws until a key is free: if "vol3" is taken, the next tries lie between "vol503" and
    // "vol1002". Coins that have finished still occupy their keys until the table is cleared.
    while (flyingCoins->contains(id)) {
        id = prefix + std::to_string(index + engine::Random::Range(500, 1000));
    }
    return id;
}

// Overwrites an entry with the same key, and that coin would then be missed by delCoins; ids
// therefore come from MakeId.
void CoinFlights::Keep(const std::string& id, engine::Node& copy) {
    (*flyingCoins)[id] = copy;
}

void CoinFlights::Vanish(engine::Node& copy, float seconds) {
    tween::DOScale(copy, 0.25f, seconds).OnComplete([&copy] { engine::Destroy(copy); });
}

} // namespace shell
