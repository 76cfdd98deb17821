#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Signal.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace anim {

enum class ParameterType { Bool, Int, Float, Trigger };

// How a transition reads a parameter: If / IfNot for bools and triggers, the comparisons for numbers.
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct Condition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

// A named animation: its length in seconds at speed 1, whether it loops, and its own speed (negative plays it
// from its end to its start, as a "hide" made of the "show" backwards). `sample`, when set, puts the state's look
// on the node for a normalized time from 0 (start of the animation) to 1 (its end).
struct AnimatorState {
    std::string name;
    float duration = 1;
    bool loop = false;
    float speed = 1;
    std::function<void(float normalizedTime)> sample;
};

// A move between states, set up with the prefab. `from` empty means from any state (never into the state it
// leads to, so it does not restart it). Without an exit time it is taken as soon as its conditions hold; with one
// it waits until the state has played that far (normalized) and is taken then if its conditions hold.
// A transition that fires consumes the triggers it read.
struct Transition {
    std::string from;
    std::string to;
    std::vector<Condition> conditions;
    std::optional<float> exitTime;
};

// A small state machine of named animations driven by parameters, ticking in game time. Each frame: a
// transition whose conditions hold is taken, the current state advances, and a state that ran to its end (a
// state that does not loop) raises `stateFinished` once and holds its last frame; exit-time transitions follow.
// The state and the parameters persist while the node is inactive; time does not pass then.
class Animator : public engine::Component {
public:
    // Set-up. The first state added is the default, entered at the first frame unless something is played before.
    AnimatorState& AddState(std::string name, float duration, bool loop = false, float speed = 1);
    void SetDefaultState(std::string name) { default_ = std::move(name); }
    void AddParameter(std::string name, ParameterType type, float defaultValue = 0);
    void AddTransition(Transition transition);
    const AnimatorState* FindState(std::string_view name) const;

    // Parameters; a name that is not set up, or of another type, is logged and ignored.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool HasParameter(std::string_view name) const;

    // Enters a state at once: forward from `normalizedTime`, or backwards from its end.
    void Play(std::string_view state, float normalizedTime = 0);
    void PlayBackwards(std::string_view state);

    // A multiplier of every state's speed (0 holds; negative runs states backwards).
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    // The state now playing (the default before the first frame).
    const std::string& CurrentState() const;
    bool IsInState(std::string_view name) const { return CurrentState() == name; }
    // Where the current state stands, from 0 (its start) to 1 (its end); a looped one wraps.
    float NormalizedTime() const { return time_; }
    // The current state, not looped, ran to its end (in the direction it plays).
    bool IsFinished() const { return finished_; }
    // Seconds the current state takes to play once at the speed it plays now.
    float CurrentDuration() const;

    engine::Signal<const std::string&> stateFinished;

protected:
    void Update(float deltaTime) override;

private:
    struct Parameter {
        std::string name;
        ParameterType type;
        bool flag = false;
        int integer = 0;
        float number = 0;
    };

    std::optional<size_t> StateIndex(std::string_view name) const;
    Parameter* Find(std::string_view name, ParameterType type, const char* action);
    const Parameter* Find(std::string_view name) const;
    bool Holds(const Condition& condition) const;
    bool Applies(const Transition& transition, bool exitTimeOnes) const;
    bool TakeTransition(bool exitTimeOnes);
    void Enter(size_t state, float normalizedTime, int direction);
    void EnterDefault();
    void Advance(float deltaTime);
    float Rate() const;
    float Progress() const; // how far it has played in its own direction, 0 to 1

    std::deque<AnimatorState> states_; // a deque, so the references AddState hands out stay valid
    std::vector<Parameter> parameters_;
    std::vector<Transition> transitions_;
    std::string default_;
    std::optional<size_t> current_;
    float time_ = 0;
    int direction_ = 1;
    float speed_ = 1;
    bool finished_ = false;
};

} // namespace anim
