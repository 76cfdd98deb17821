/*
 * Runs a state machine over named animations: setters store parameters, and each Update picks
 * transitions from them, moves the normalized time and hands it to the state's sample function.
 * Transitions and direct Play calls both go through Enter, which resets time, direction and the
 * finished mark together. The sign of Rate decides which end of the animation is the start and
 * which is the finish, so code that compares times must take it into account. States are addressed
 * by index once found, and names are resolved again for transitions.
 */
#include "platform/anim/Animator.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace anim {
namespace {

// Frame deltas are floats; an animation of 0.5 s must end on the 30th frame at 60 frames a second.
constexpr float kEndTolerance = 1e-4f;

const char* TypeName(ParameterType type) {
    switch (type) {
    case ParameterType::Bool:
        return "bool";
    case ParameterType::Int:
        return "int";
    case ParameterType::Float:
        return "float";
    case ParameterType::Trigger:
        return "trigger";
    }
    return "?";
}

} // namespace

AnimatorState& Animator::AddState(std::string name, float duration, bool loop, float speed) {
    // The name must be copied before the move below empties it. A default set earlier with
    // SetDefaultState is kept.
    if (default_.empty()) {
        default_ = name;
    }
    states_.push_back({std::move(name), std::max(0.0f, duration), loop, speed, {}});
    return states_.back();
}

void Animator::AddParameter(std::string name, ParameterType type, float defaultValue) {
    Parameter parameter{std::move(name), type};
    // Only a bool takes its flag from the default value; a trigger starts unset whatever is
    // passed.
    parameter.flag = type == ParameterType::Bool && defaultValue != 0;
    parameter.integer = static_cast<int>(defaultValue);
    parameter.number = defaultValue;
    parameters_.push_back(std::move(parameter));
}

void Animator::AddTransition(Transition transition) {
    transitions_.push_back(std::move(transition));
}

// With duplicate names the first state added wins.
std::optional<size_t> Animator::StateIndex(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) {
            return i;
        }
    }
    return std::nullopt;
}

const AnimatorState* Animator::FindState(std::string_view name) const {
    std::optional<size_t> index = StateIndex(name);
    return index ? &states_[*index] : nullptr;
}

const Animator::Parameter* Animator::Find(std::string_view name) const {
    for (const Parameter& parameter : parameters_) {
        if (parameter.name == name) {
            return &parameter;
        }
    }
    return nullptr;
}

// Lookup for the setters: a missing name or a wrong type is logged and gives null, and the setter
// then does nothing. The getters use the untyped lookup and return false or 0 without logging.
Animator::Parameter* Animator::Find(std::string_view name, ParameterType type, const char* action) {
    auto* parameter = const_cast<Parameter*>(std::as_const(*this).Find(name));
    if (!parameter) {
        engine::Log::Warning("Animator " + Path() + ": no parameter '" + std::string(name) + "' to " + action);
        return nullptr;
    }
    if (parameter->type != type) {
        engine::Log::Warning("Animator " + Path() + ": parameter '" + parameter->name + "' is a " +
                             TypeName(parameter->type) + ", not a " + TypeName(type));
        return nullptr;
    }
    return parameter;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Parameter* parameter = Find(name, ParameterType::Bool, "set")) {
        parameter->flag = value;
    }
}

bool Animator::GetBool(std::string_view name) const {
    const Parameter* parameter = Find(name);
    return parameter && parameter->type == ParameterType::Bool && parameter->flag;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (Parameter* parameter = Find(name, ParameterType::Int, "set")) {
        parameter->integer = value;
    }
}

int Animator::GetInteger(std::string_view name) const {
    const Parameter* parameter = Find(name);
    return parameter && parameter->type == ParameterType::Int ? parameter->integer : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Parameter* parameter = Find(name, ParameterType::Float, "set")) {
        parameter->number = value;
    }
}

float Animator::GetFloat(std::string_view name) const {
    const Parameter* parameter = Find(name);
    return parameter && parameter->type == ParameterType::Float ? parameter->number : 0;
}

void Animator::SetTrigger(std::string_view name) {
    if (Parameter* parameter = Find(name, ParameterType::Trigger, "trigger")) {
        parameter->flag = true;
    }
}

void Animator::ResetTrigger(std::string_view name) {
    if (Parameter* parameter = Find(name, ParameterType::Trigger, "reset")) {
        parameter->flag = false;
    }
}

bool Animator::HasParameter(std::string_view name) const {
    return Find(name) != nullptr;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    if (std::optional<size_t> index = StateIndex(state)) {
        // Entering the state that is already playing restarts it.
        Enter(*index, std::clamp(normalizedTime, 0.0f, 1.0f), 1);
        return;
    }
    engine::Log::Warning("Animator " + Path() + ": no state '" + std::string(state) + "' to play");
}

void Animator::PlayBackwards(std::string_view state) {
    if (std::optional<size_t> index = StateIndex(state)) {
        Enter(*index, 0, -1);
        return;
    }
    engine::Log::Warning("Animator " + Path() + ": no state '" + std::string(state) + "' to play backwards");
}

const std::string& Animator::CurrentState() const {
    static const std::string none;
    if (current_) {
        return states_[*current_].name;
    }
    // Before the first frame the default is reported, though it has not been entered yet; if no
    // such state exists the result is an empty name.
    return FindState(default_) ? default_ : none;
}

float Animator::Rate() const {
    // Three factors make up the rate, so two negatives cancel: a state of speed -1 played
    // backwards runs forward at rate 1.
    return current_ ? states_[*current_].speed * static_cast<float>(direction_) * speed_ : 0;
}

float Animator::CurrentDuration() const {
    // A 2 s state at speed 0.5 takes 4 s. A held state has rate 0, and 0 is returned instead of
    // dividing by it.
    float rate = std::fabs(Rate());
    return current_ && rate > 0 ? states_[*current_].duration / rate : 0;
}

float Animator::Progress() const {
    // Exit times count in the direction of play: at time 0.25 and a negative rate, 0.75 of the
    // pass is done.
    return Rate() < 0 ? 1 - time_ : time_;
}

void Animator::Enter(size_t state, float normalizedTime, int direction) {
    // State and direction must be set before `time_`, because Rate reads both.
    current_ = state;
    direction_ = direction;
    finished_ = false;
    // Backwards, the start of the pass is the animation's end.
    time_ = Rate() < 0 ? 1 - normalizedTime : normalizedTime;
    // Sampling at once shows the new state's first pose without waiting for the next Advance.
    if (const auto& sample = states_[state].sample) {
        engine::Engine::Guard(this, "animation sample", [&] { sample(time_); });
    }
}

void Animator::EnterDefault() {
    if (std::optional<size_t> index = StateIndex(default_)) {
        Enter(*index, 0, 1);
    }
}

bool Animator::Holds(const Condition& condition) const {
    const Parameter* parameter = Find(condition.parameter);
    // A condition on an unknown parameter fails in every mode, IfNot included.
    if (!parameter) {
        return false;
    }
    float value = parameter->type == ParameterType::Int ? static_cast<float>(parameter->integer) : parameter->number;
    switch (condition.mode) {
    case ConditionMode::If:
        return parameter->flag;
    case ConditionMode::IfNot:
        return !parameter->flag;
    case ConditionMode::Greater:
        return value > condition.threshold;
    case ConditionMode::Less:
        return value < condition.threshold;
    case ConditionMode::Equals:
        return value == condition.threshold;
    case ConditionMode::NotEqual:
        return value != condition.threshold;
    }
    return false;
}

bool Animator::Applies(const Transition& transition, bool exitTimeOnes) const {
    // Each pass looks at one kind of transition, with or without an exit time, and skips those
    // whose target state does not exist.
    if (transition.exitTime.has_value() != exitTimeOnes || !FindState(transition.to)) {
        return false;
    }
    const std::string& current = CurrentState();
    // A named `from` equal to `to` is allowed and restarts the state; only an empty `from`
    // excludes the target itself.
    if (transition.from.empty() ? transition.to == current : transition.from != current) {
        return false;
    }
    if (exitTimeOnes && Progress() + kEndTolerance < *transition.exitTime) {
        return false;
    }
    // With no conditions this is true, so a bare exit-time transition fires on time alone.
    return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                       [this](const Condition& condition) { return Holds(condition); });
}

bool Animator::TakeTransition(bool exitTimeOnes) {
    // The order of AddTransition is the priority: the first match is taken and the rest wait for a
    // later pass.
    for (const Transition& transition : transitions_) {
        if (!Applies(transition, exitTimeOnes)) {
            continue;
        }
        for (const Condition& condition : transition.conditions) {
            // The pointer needs no check, as Applies has just found every parameter of these
            // conditions. Triggers are cleared before Play, so one set by the new state's sample
            // function stays set.
            if (const Parameter* parameter = Find(condition.parameter); parameter->type == ParameterType::Trigger) {
                const_cast<Parameter*>(parameter)->flag = false;
            }
        }
        Play(transition.to);
        return true;
    }
    return false;
}

void Animator::Advance(float deltaTime) {
    if (!current_) {
        return;
    }
    const AnimatorState& state = states_[*current_];
    float rate = Rate();
    bool justFinished = false;
    if (state.loop) {
        if (state.duration > 0) {
            time_ += deltaTime * rate / state.duration;
            // Taking off the floor wraps both ways: 1.2 becomes 0.2, and -0.2 becomes 0.8 when
            // running backwards.
            time_ -= std::floor(time_);
        }
    } else if (!finished_ && rate != 0) {
        // A state of no length is over at its first frame.
        float step = state.duration > 0 ? deltaTime * rate / state.duration : rate;
        float end = rate < 0 ? 0.0f : 1.0f;
        time_ = std::clamp(time_ + step, 0.0f, 1.0f);
        // Thirty float steps of 1/30 may stop just short of 1, so a near miss counts as the end
        // and is snapped to it.
        if (std::fabs(time_ - end) <= kEndTolerance) {
            time_ = end;
            finished_ = justFinished = true;
        }
    }
    // Runs for a finished state too, which keeps its last pose on the node.
    if (state.sample) {
        engine::Engine::Guard(this, "animation sample", [&] { state.sample(time_); });
    }
    // Raised after the sample, so listeners find the final pose applied.
    if (justFinished) {
        std::string name = state.name; // a listener may play another state
        stateFinished.Raise(name);
    }
}

void Animator::Update(float deltaTime) {
    if (!current_) {
        EnterDefault();
    }
    // A state entered here also advances in this frame. Exit-time transitions come after Advance,
    // so a state that ends now can be left in the same frame, and its successor starts advancing
    // in the next.
    TakeTransition(false);
    Advance(deltaTime);
    TakeTransition(true);
}

} // namespace anim
