#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace shell {

// The lobby's scrolling ticker: its child items move steadily across a mask; an item that has left the mask on
// the left gets a random line and goes behind the last item. Idle until the lines arrive.
class LoopText : public engine::Component {
public:
    using Lines = std::vector<std::string>;

    engine::Vec2 speed{0, 100};    // canvas units per second
    engine::Vec2 direction{0, -1}; // recycling works on x: a ticker needs a leftward direction
    engine::Vec2 offset{0, 0};     // x: an extra gap between items
    engine::Ref<engine::Node> maskPanel;

    // Starts the ticker with the lobby's own list; lines added to it later are drawn from too.
    void OnLoginSuccess(std::shared_ptr<const Lines> lines);

    bool IsRunning() const { return isRunning_; }
    // The items from left to right as the ticker orders them.
    const std::vector<engine::Ref<engine::Node>>& Items() const { return items_; }

protected:
    void Start() override;
    void Update(float deltaTime) override;

private:
    void Move(engine::Vec2 step);
    bool IsOutOfSight(const engine::Node& item) const;
    void Recycle();
    std::string RandomLine() const;

    std::vector<engine::Ref<engine::Node>> items_;
    std::shared_ptr<const Lines> lines_;
    // False until the lines arrive, also when they arrive before the first frame.
    bool isRunning_ = false;
};

} // namespace shell
