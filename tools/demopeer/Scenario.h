#pragma once

#include "tools/demopeer/FieldList.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace demopeer {

// How a command moves the client through the server's place tree. Child, Sibling and Path take the request's
// first field, an ASCII place name (or, for Path, the whole dotted path).
struct PlaceChange {
    enum class Kind { None, Child, Sibling, Parent, Path, FixedChild, FixedPath };
    Kind kind = Kind::None;
    std::string name; // FixedChild: the child's name; FixedPath: the dotted path
};

// Something the peer does after its answer, once `after` more milliseconds have passed. A loop, always the last
// step, runs the steps again from the first, for as long as the connection lasts.
struct Step {
    enum class Kind { Push, Close, Loop };
    Kind kind = Kind::Push;
    std::chrono::milliseconds after{0};
    uint16_t code = 0; // the pushed command
    FieldList fields;
    uint16_t closeCode = 1000;
    std::string reason;
};

// What the peer does when a command arrives: answer it (a reply with fields, a refusal, or nothing), move the
// client's place, then run its steps in order.
struct Rule {
    enum class Answer { None, Reply, Refuse };
    uint16_t code = 0;
    std::string command; // as the scenario names it
    int line = 0;
    // Answers this many times, then leaves the command to the next rule; a rule with `inPlace` counts for each
    // stay at a place (a move of the client's place starts it afresh).
    std::optional<int> times;
    // Answers only while a level of the client's place is this name (the tables of one game); empty: anywhere.
    std::string inPlace;
    // With a level, only the level at that position counts ("Lobby" is level 0, a game's code level 1), so that
    // games whose codes are also zone or table names ("0", "1") are told apart.
    std::optional<size_t> inPlaceLevel;
    // Takes only requests whose fields begin with these, byte for byte (a list's type, a tab's number).
    std::optional<FieldList> when;
    Answer answer = Answer::None;
    FieldList reply;
    std::string refusal;
    int status = 1;
    PlaceChange place;
    std::vector<Step> then;
};

// A readable script of the server's side of a session. Rules of one command are tried in file order.
struct Scenario {
    std::string name;
    std::vector<Rule> rules;

    // Both throw ScenarioError: a file that cannot be read, bad JSON, or a field that does not fit.
    static Scenario Load(const std::string& path);
    static Scenario Parse(std::string_view text, const std::string& source);
};

} // namespace demopeer
