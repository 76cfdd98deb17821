/*
 * Reads a scenario into rules and refuses it at load when something in it does not fit. Load
 * fetches the text and hands it to Parse, which works down from the root to the rules and their
 * steps. Each reader passes the path of its field along, so that an error can say where it is.
 * Once the rules are read, their frames are built as a trial before the scenario is returned.
 */
#include "tools/demopeer/Scenario.h"

#include "core/net/CommandCodes.h"
#include "tools/demopeer/ScenarioError.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace demopeer {
namespace {

using Field = std::string;

// A number is taken as it stands, even one the client has no name for. For a name, 0 from the
// lookup means unknown, so command 0 can only be given as a number.
uint16_t CommandCode(const LocatedJson& json, const Json& value, const Field& field) {
    if (value.is_number())
        return static_cast<uint16_t>(json.Integer(value, field, 0, 65535));
    const std::string& name = json.Text(value, field);
    uint16_t code = core::CommandCodes::Instance().CodeNumberOf(name);
    if (code == 0)
        json.Fail(field, "\"" + name + "\" is not a command name the client knows (names are case-sensitive)");
    return code;
}

// The plain words leave the name empty: child, sibling and path get it from the request when the
// command arrives, and parent needs none. The object forms fix it now, so {"child": "A"} becomes
// FixedChild with the name "A".
PlaceChange ReadPlace(const LocatedJson& json, const Json& value, const Field& field) {
    using Kind = PlaceChange::Kind;
    if (value.is_string()) {
        const std::string& move = value.get_ref<const std::string&>();
        for (auto [name, kind] : {std::pair{"child", Kind::Child}, std::pair{"sibling", Kind::Sibling},
                                  std::pair{"parent", Kind::Parent}, std::pair{"path", Kind::Path}}) {
            if (move == name)
                return PlaceChange{kind, {}};
        }
        json.Fail(field, "takes \"child\", \"sibling\", \"parent\", \"path\", {\"child\": NAME} or {\"to\": PATH}");
    }
    const Json& fixed = json.Object(value, field, {"child", "to"});
    // The object check above allows both keys and requires neither, so an empty object and one
    // with both are refused here. The code below reads the first entry and needs it to exist.
    if (fixed.size() != 1)
        json.Fail(field, "takes one of {\"child\": NAME} or {\"to\": PATH}");
    auto entry = fixed.begin();
    const std::string& name = json.Text(entry.value(), LocatedJson::Member(field, entry.key()));
    return PlaceChange{entry.key() == "child" ? Kind::FixedChild : Kind::FixedPath, name};
}

// A place name, matched at any level, or {"level": N, "name": NAME}, matched at level N only.
void ReadInPlace(const LocatedJson& json, const Json& value, const Field& field, Rule& rule) {
    if (value.is_string()) {
        rule.inPlace = json.Text(value, field);
        return;
    }
    const Json& object = json.Object(value, field, {"level", "name"}, {"level", "name"});
    rule.inPlaceLevel = static_cast<size_t>(json.Integer(object["level"], LocatedJson::Member(field, "level"), 0, 15));
    rule.inPlace = json.Text(object["name"], LocatedJson::Member(field, "name"));
}

// A "note" is accepted for the scenario's author and not kept. Keys that belong to another kind of
// step are refused rather than ignored, so a misplaced "reason" or "fields" shows up at load.
Step ReadStep(const LocatedJson& json, const Json& value, const Field& field) {
    const Json& object = json.Object(value, field, {"after", "push", "fields", "close", "reason", "loop", "note"});
    Step step;
    // The longest wait is one day, 86,400,000 milliseconds. Without "after" the step keeps its
    // default of 0.
    if (object.contains("after"))
        step.after = std::chrono::milliseconds(
            json.Integer(object["after"], LocatedJson::Member(field, "after"), 0, 24 * 60 * 60 * 1000));
    bool push = object.contains("push");
    bool close = object.contains("close");
    bool loop = object.contains("loop");
    // Adding the three flags counts the kinds given: a step with "push" and "close" makes 2, one
    // with only "after" makes 0, and both are refused.
    if (int(push) + int(close) + int(loop) != 1)
        json.Fail(field, "needs exactly one of \"push\", \"close\" and \"loop\"");
    if (loop) {
        if (!object["loop"].is_boolean() || !object["loop"].get<bool>())
            json.Fail(LocatedJson::Member(field, "loop"), "takes true");
        // "after" is not refused here: a loop step may carry the wait that its round needs.
        for (const char* key : {"fields", "reason"}) {
            if (object.contains(key))
                json.Fail(LocatedJson::Member(field, key), "does not belong to a \"loop\" step");
        }
        step.kind = Step::Kind::Loop;
    } else if (push) {
        step.kind = Step::Kind::Push;
        step.code = CommandCode(json, object["push"], LocatedJson::Member(field, "push"));
        if (object.contains("fields"))
            step.fields = FieldList::Read(json, object["fields"], LocatedJson::Member(field, "fields"));
        if (object.contains("reason"))
            json.Fail(LocatedJson::Member(field, "reason"), "belongs to a \"close\" step");
    } else {
        step.kind = Step::Kind::Close;
        step.closeCode =
            static_cast<uint16_t>(json.Integer(object["close"], LocatedJson::Member(field, "close"), 1000, 4999));
        if (object.contains("reason"))
            step.reason = json.Text(object["reason"], LocatedJson::Member(field, "reason"));
        if (object.contains("fields"))
            json.Fail(LocatedJson::Member(field, "fields"), "belongs to a \"push\" step");
    }
    return step;
}

// A loop goes last, and its round takes time, so that the peer never sends an endless burst.
void CheckLoop(const LocatedJson& json, const Rule& rule, const Field& field) {
    for (size_t i = 0; i < rule.then.size(); ++i) {
        if (rule.then[i].kind != Step::Kind::Loop)
            continue;
        // This also rules out two loops in one rule, since the first of them would not be the last
        // step.
        if (i + 1 != rule.then.size())
            json.Fail(LocatedJson::Element(field, i), "a \"loop\" step must be the last one");
        // One wait anywhere in the round is enough, the loop's own included. A push at 0 followed
        // by a loop after 500 passes; with both at 0 the rule is refused.
        bool waits = std::any_of(rule.then.begin(), rule.then.end(), [](const Step& s) { return s.after.count() > 0; });
        if (!waits)
            json.Fail(LocatedJson::Element(field, i), "a loop needs a step with \"after\" above 0");
    }
}

Rule ReadRule(const LocatedJson& json, const Json& value, const Field& field) {
    const Json& object = json.Object(
        value, field, {"on", "note", "times", "when", "inPlace", "reply", "refuse", "status", "place", "then"}, {"on"});
    auto member = [&](const char* key) { return LocatedJson::Member(field, key); };
    Rule rule;
    rule.line = json.LineOf(field);
    rule.code = CommandCode(json, object["on"], member("on"));
    // Keeps the scenario's own spelling of the command; a rule given by number is named by its
    // digits.
    rule.command = object["on"].is_string() ? object["on"].get<std::string>() : std::to_string(rule.code);
    if (object.contains("times"))
        rule.times = static_cast<int>(json.Integer(object["times"], member("times"), 1, 1'000'000));
    if (object.contains("inPlace"))
        ReadInPlace(json, object["inPlace"], member("inPlace"), rule);
    if (object.contains("when"))
        rule.when = FieldList::Read(json, object["when"], member("when"));
    // Each key is allowed by itself, so the clash has to be tested here. With neither, the answer
    // stays None and the rule can still move the place or run steps.
    if (object.contains("reply") && object.contains("refuse"))
        json.Fail(field, "takes \"reply\" or \"refuse\", not both");
    if (object.contains("reply")) {
        rule.answer = Rule::Answer::Reply;
        rule.reply = FieldList::Read(json, object["reply"], member("reply"));
    }
    if (object.contains("refuse")) {
        rule.answer = Rule::Answer::Refuse;
        rule.refusal = json.Text(object["refuse"], member("refuse"));
        // Without "status" a refusal keeps the rule's default of 1. The upper limit of 255 lets
        // the value fit the single byte it is cast to when the error frame is built.
        if (object.contains("status"))
            rule.status = static_cast<int>(json.Integer(object["status"], member("status"), 1, 255));
    } else if (object.contains("status")) {
        json.Fail(member("status"), "belongs to a \"refuse\" answer");
    }
    if (object.contains("place"))
        rule.place = ReadPlace(json, object["place"], member("place"));
    if (object.contains("then")) {
        const Json& steps = json.List(object["then"], member("then"), 1000);
        for (size_t i = 0; i < steps.size(); ++i)
            rule.then.push_back(ReadStep(json, steps[i], LocatedJson::Element(member("then"), i)));
        // Runs after the last step is read, because it needs to know which step is last and
        // whether any of them waits.
        CheckLoop(json, rule, member("then"));
    }
    return rule;
}

// Builds every frame once, so that nothing the scenario says fails later while a client waits for it.
void TryFrames(const LocatedJson& json, const Scenario& scenario) {
    // The trial session has a place but an empty request, so a writer that reads the request must
    // cope with finding nothing there, as the one for "betEcho" does. The session is shared by all
    // rules, and what a writer leaves in it is seen by the next one.
    PeerSession session;
    session.place = {"Lobby"};
    for (size_t r = 0; r < scenario.rules.size(); ++r) {
        const Rule& rule = scenario.rules[r];
        Field field = LocatedJson::Element("rules", r);
        // Whatever a writer throws is reported against the rule it came from, so the message leads
        // back to the scenario instead of naming only the frame's problem.
        try {
            loopback::Frame reply = loopback::Frame::Reply(rule.code);
            rule.reply.WriteTo(reply, session);
            if (rule.when) {
                // The fields of "when" are written as the start of a request, the form in which
                // they are compared byte for byte.
                loopback::Frame request(rule.code);
                rule.when->WriteTo(request, session);
            }
            // The frame is dropped at once; building it is the test.
            if (rule.answer == Rule::Answer::Refuse)
                loopback::Frame::Error(rule.code, rule.refusal, static_cast<uint8_t>(rule.status));
            for (const Step& step : rule.then) {
                if (step.kind != Step::Kind::Push)
                    continue;
                loopback::Frame push(step.code);
                step.fields.WriteTo(push, session);
            }
        } catch (const std::exception& e) {
            json.Fail(field, std::string("a frame of this rule cannot be built: ") + e.what());
        }
    }
}

} // namespace

// The name falls back to the source when the scenario gives none. "about" is only checked to be
// text and then dropped. The trial comes last because it needs the finished rules.
Scenario Scenario::Parse(std::string_view text, const std::string& source) {
    LocatedJson json = LocatedJson::Parse(text, source);
    const Json& root = json.Object(json.Root(), "", {"name", "about", "rules"}, {"rules"});
    Scenario scenario;
    scenario.name = root.contains("name") ? json.Text(root["name"], "name") : source;
    if (root.contains("about"))
        json.Text(root["about"], "about");
    const Json& rules = json.List(root["rules"], "rules", 100'000);
    for (size_t i = 0; i < rules.size(); ++i)
        scenario.rules.push_back(ReadRule(json, rules[i], LocatedJson::Element("rules", i)));
    TryFrames(json, scenario);
    return scenario;
}

Scenario Scenario::Load(const std::string& path) {
    std::error_code ignored;
    // Opening a folder as a file can succeed on some systems and fail only on reading, so folders
    // are refused first. The error code keeps a failed query from throwing here; a path that does
    // not exist goes on to the open below, which reports it.
    if (std::filesystem::is_directory(path, ignored))
        throw ScenarioError(path, 0, "", "is a folder, not a scenario file");
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw ScenarioError(path, 0, "", std::string("cannot be read: ") + std::strerror(errno));
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad())
        throw ScenarioError(path, 0, "", "cannot be read to its end");
    return Parse(text.str(), path);
}

} // namespace demopeer
