#include "tools/demopeer/DemoPeer.h"

#include "core/net/CommandCodes.h"
#include "tools/loopback/FrameReader.h"

#include <algorithm>
#include <sstream>

namespace demopeer {
namespace {

using loopback::Action;
using loopback::Frame;

// Deep enough for lobby, game, zone and table; a client that keeps going down is not followed further.
constexpr size_t kDeepestPlace = 16;

std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> levels;
    std::istringstream parts(path);
    for (std::string level; std::getline(parts, level, '.');)
        levels.push_back(level);
    return levels;
}

std::string JoinPath(const std::vector<std::string>& levels) {
    std::string path;
    for (const std::string& level : levels)
        path += (path.empty() ? "" : ".") + level;
    return path;
}

// A place level as the tree names them: printable ASCII without the dot that joins levels.
bool IsLevelName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return c >= 0x20 && c < 0x7F; }) &&
           name.find('.') == std::string::npos;
}

// Whether the request's fields begin with those the rule is for.
bool Matches(const Rule& rule, const loopback::Bytes& request, PeerSession& session) {
    if (!rule.when)
        return true;
    loopback::Frame expected(rule.code);
    rule.when->WriteTo(expected, session);
    const loopback::Bytes& prefix = expected.Bytes();
    return request.size() >= prefix.size() && std::equal(prefix.begin() + 2, prefix.end(), request.begin() + 2);
}

// Whether the client's place is where the rule answers: a level of its name anywhere, or at its level.
bool InPlace(const Rule& rule, const std::vector<std::string>& place) {
    if (rule.inPlace.empty())
        return true;
    if (rule.inPlaceLevel)
        return *rule.inPlaceLevel < place.size() && place[*rule.inPlaceLevel] == rule.inPlace;
    return std::find(place.begin(), place.end(), rule.inPlace) != place.end();
}

} // namespace

DemoPeer::DemoPeer(Scenario scenario, const loopback::ServerOptions& options, LogLine log)
    : scenario_(std::move(scenario)), log_(std::move(log)) {
    loopback::ServerEvents events;
    events.upgraded = [this](const std::shared_ptr<Link>& link, const loopback::Upgrade& upgrade) {
        OnUpgraded(link, upgrade);
    };
    events.binary = [this](const std::shared_ptr<Link>& link, loopback::Bytes frame) {
        OnFrame(link, std::move(frame));
    };
    events.text = [this](const std::shared_ptr<Link>& link, const std::string& text) {
        Log("#" + std::to_string(sessions_[link.get()]->connection) + " sent a text message (" +
            std::to_string(text.size()) + " bytes): ignored");
    };
    events.ended = [this](const std::shared_ptr<Link>& link) { OnEnded(link); };
    server_.emplace(options, std::move(events));
}

DemoPeer::~DemoPeer() {
    server_.reset();
}

void DemoPeer::OnUpgraded(const std::shared_ptr<Link>& link, const loopback::Upgrade& upgrade) {
    auto session = std::make_shared<PeerSession>();
    session->connection = ++connections_;
    session->uses.assign(scenario_.rules.size(), 0);
    sessions_[link.get()] = session;
    Log("#" + std::to_string(session->connection) + " connected at " + upgrade.target +
        (upgrade.userAgent.empty() ? "" : " (" + upgrade.userAgent + ")"));
}

void DemoPeer::OnEnded(const std::shared_ptr<Link>& link) {
    auto found = sessions_.find(link.get());
    if (found == sessions_.end())
        return;
    Log("#" + std::to_string(found->second->connection) + " disconnected");
    sessions_.erase(found);
}

void DemoPeer::OnFrame(const std::shared_ptr<Link>& link, loopback::Bytes frame) {
    std::shared_ptr<PeerSession> session = sessions_[link.get()];
    std::string who = "#" + std::to_string(session->connection) + " ";
    if (frame.size() < 2) {
        Log(who + "sent a frame of " + std::to_string(frame.size()) + " bytes, without a command code: ignored");
        return;
    }
    auto code = static_cast<uint16_t>(frame[0] << 8 | frame[1]);
    const Rule* rule = TakeRule(frame, *session);
    if (!rule) {
        Log(who + "<- " + NameOf(code) + ": the scenario has no answer for it (left)");
        return;
    }
    Log(who + "<- " + NameOf(code) + " (" + std::to_string(frame.size()) + " bytes): rule of line " +
        std::to_string(rule->line));
    MovePlace(*rule, frame, *session);
    session->request = frame;
    Answer(*rule, link, *session);
    RunSteps(*rule, 0, false, link, session, std::make_shared<const loopback::Bytes>(std::move(frame)), session->stay);
}

const Rule* DemoPeer::TakeRule(const loopback::Bytes& request, PeerSession& session) const {
    const auto code = static_cast<uint16_t>(request[0] << 8 | request[1]);
    for (size_t i = 0; i < scenario_.rules.size(); ++i) {
        const Rule& rule = scenario_.rules[i];
        if (rule.code != code || (rule.times && session.uses[i] >= *rule.times) || !Matches(rule, request, session))
            continue;
        if (!InPlace(rule, session.place))
            continue;
        ++session.uses[i];
        return &rule;
    }
    return nullptr;
}

void DemoPeer::MovePlace(const Rule& rule, const loopback::Bytes& request, PeerSession& session) const {
    using Kind = PlaceChange::Kind;
    Kind kind = rule.place.kind;
    if (kind == Kind::None)
        return;
    std::string name = rule.place.name;
    if (kind == Kind::Child || kind == Kind::Sibling || kind == Kind::Path) {
        try {
            name = loopback::FrameReader(request).Ascii();
        } catch (const loopback::FrameError&) {
            Log("   the request has no place name; the place stays " + JoinPath(session.place));
            return;
        }
    }
    std::vector<std::string> place = session.place;
    switch (kind) {
    case Kind::Child:
    case Kind::FixedChild:
        place.push_back(name);
        break;
    case Kind::Sibling:
        if (!place.empty())
            place.pop_back();
        place.push_back(name);
        break;
    case Kind::Parent:
        if (place.size() > 1)
            place.pop_back();
        break;
    case Kind::Path:
    case Kind::FixedPath:
        place = SplitPath(name);
        break;
    case Kind::None:
        break;
    }
    if (place.size() > kDeepestPlace || !std::all_of(place.begin(), place.end(), IsLevelName)) {
        Log("   \"" + name + "\" is no place this peer follows; the place stays " + JoinPath(session.place));
        return;
    }
    session.place = std::move(place);
    ++session.stay;
    // A rule of a place counts its uses for each stay: a table visited again plays its script again.
    for (size_t i = 0; i < scenario_.rules.size(); ++i) {
        if (!scenario_.rules[i].inPlace.empty())
            session.uses[i] = 0;
    }
    Log("   place: " + JoinPath(session.place));
}

void DemoPeer::Answer(const Rule& rule, const std::shared_ptr<Link>& link, PeerSession& session) const {
    if (rule.answer == Rule::Answer::None)
        return;
    try {
        Frame frame = rule.answer == Rule::Answer::Refuse
                          ? Frame::Error(rule.code, rule.refusal, static_cast<uint8_t>(rule.status))
                          : Frame::Reply(rule.code);
        if (rule.answer == Rule::Answer::Reply)
            rule.reply.WriteTo(frame, session);
        link->Enqueue(Action::Binary(frame.Bytes()));
        Log(std::string("   -> ") + (rule.answer == Rule::Answer::Refuse ? "refusal " : "reply ") + NameOf(rule.code) +
            " (" + std::to_string(frame.Bytes().size()) + " bytes)");
    } catch (const std::exception& e) {
        Log("   the answer to " + NameOf(rule.code) + " could not be built: " + e.what());
    }
}

void DemoPeer::RunSteps(const Rule& rule, size_t from, bool waited, std::shared_ptr<Link> link,
                        std::shared_ptr<PeerSession> session, std::shared_ptr<const loopback::Bytes> request,
                        int stay) {
    for (size_t i = from; i < rule.then.size(); ++i) {
        const Step& step = rule.then[i];
        if (step.after.count() > 0 && !(waited && i == from)) {
            server_->After(step.after, [this, &rule, i, link, session, request, stay] {
                RunSteps(rule, i, true, link, session, request, stay);
            });
            return;
        }
        if (!link->Live())
            return;
        std::string who = "#" + std::to_string(session->connection) + " ";
        // A table's script is for the visit it began in: a client that left (and maybe came back) hears no more of it.
        if (!rule.inPlace.empty() && session->stay != stay) {
            Log(who + "left the place of the rule of line " + std::to_string(rule.line) +
                ": its other steps are dropped");
            return;
        }
        if (step.kind == Step::Kind::Loop) {
            // The steps wait somewhere before the next push, so this returns at that wait.
            RunSteps(rule, 0, false, link, session, request, stay);
            return;
        }
        if (step.kind == Step::Kind::Close) {
            link->Enqueue(Action::CloseWith(step.closeCode, step.reason));
            Log(who + "-> close " + std::to_string(step.closeCode));
            continue;
        }
        try {
            Frame push(step.code);
            session->request = *request;
            step.fields.WriteTo(push, *session);
            link->Enqueue(Action::Binary(push.Bytes()));
            Log(who + "-> push " + NameOf(step.code) + " (" + std::to_string(push.Bytes().size()) + " bytes)");
        } catch (const std::exception& e) {
            Log(who + "the push " + NameOf(step.code) + " could not be built: " + e.what());
        }
    }
}

void DemoPeer::Log(const std::string& line) const {
    if (log_)
        log_(line);
}

std::string DemoPeer::NameOf(uint16_t code) {
    std::string name = core::CommandCodes::Instance().NameOf(code);
    return name.empty() ? "code " + std::to_string(code) : name;
}

} // namespace demopeer
