/*
 * Runs a loopback WebSocket server whose answers are scripted by command code. The server's
 * callbacks record each frame and text in Impl and wake waiting tests; OnFrame then takes a
 * matching rule, runs its check and plays its steps onto the link. Calls made from the test are
 * posted to the server thread, the one place where the current link is touched. Impl::mutex guards
 * the records and the rule queue, and each Script has a mutex of its own; where both are held,
 * Impl's is taken first.
 */
#include "tests/support/ScriptedServer.h"

#include "tests/support/TestCertificates.h"

#include "tools/loopback/LoopbackServer.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

namespace testsupport {

using loopback::Action;
using loopback::Link;

// Shared by the Rule handle the test chains on and the queue the server thread searches, hence its
// own mutex.
struct ScriptedServer::Rule::Script {
    std::mutex mutex;
    uint16_t code = 0;
    bool once = true;
    // Set by TakeRule when a once rule is taken and never cleared; the rule stays in the queue but
    // is skipped from then on.
    bool used = false;
    std::function<void(FrameReader&)> check;
    // A step is an action made when it runs (a reply's fields are built then), or a delay.
    struct Step {
        std::chrono::milliseconds delay{0};
        // Empty for a delay. RunSteps tests this and not the delay's length, so even a delay of
        // zero goes through the timer.
        std::function<Action()> make;
    };
    std::vector<Step> steps;

    Rule::Script& Add(std::function<Action()> make) {
        std::lock_guard lock(mutex);
        steps.push_back({std::chrono::milliseconds(0), std::move(make)});
        return *this;
    }
};

struct ScriptedServer::Impl {
    explicit Impl(ScriptedServerOptions options);

    void OnUpgraded(const std::shared_ptr<Link>& link, const loopback::Upgrade& upgrade);
    void OnEnded();
    void OnSent();
    void OnFrame(const std::shared_ptr<Link>& link, Bytes frame);
    void OnText(std::string text);
    std::shared_ptr<Rule::Script> TakeRule(uint16_t code);
    void RunSteps(std::shared_ptr<Link> link, std::shared_ptr<std::vector<Rule::Script::Step>> steps, size_t from);
    void ActOnCurrent(std::function<Action()> make);

    // The condition runs with the mutex held, so it must read the records directly: a getter such
    // as Received() would lock the same non-recursive mutex again.
    template <class Condition> bool WaitFor(std::chrono::milliseconds timeout, Condition condition) const {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, timeout, condition);
    }

    ScriptedServerOptions options;

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::vector<Bytes> frames;
    std::vector<std::string> texts;
    std::string userAgent;
    int connections = 0;
    // Links open now, while connections only grows; WaitForDisconnected needs both.
    int live = 0;
    size_t sent = 0;
    std::deque<std::shared_ptr<Rule::Script>> rules;
    // A deque, because AddRule hands out references to its elements and push_back on a deque
    // leaves those valid.
    std::deque<Rule> handles;

    std::weak_ptr<Link> current;                    // server thread only
    std::optional<loopback::LoopbackServer> server; // last: its thread stops before the records above go
};

namespace {

loopback::ServerOptions LoopbackOptions(const ScriptedServerOptions& options) {
    loopback::ServerOptions loopbackOptions;
    if (options.tls) {
        TestCertificate files = ServerCertificateFiles(options.certificate);
        loopbackOptions.tls = loopback::TlsFiles{files.certificate, files.privateKey};
    }
    return loopbackOptions;
}

} // namespace

// The handlers capture a plain this, which holds because Impl stays at one address behind its
// unique_ptr and server, declared last, is destroyed first.
ScriptedServer::Impl::Impl(ScriptedServerOptions opts) : options(opts) {
    loopback::ServerEvents events;
    events.upgraded = [this](const std::shared_ptr<Link>& link, const loopback::Upgrade& upgrade) {
        OnUpgraded(link, upgrade);
    };
    events.binary = [this](const std::shared_ptr<Link>& link, Bytes frame) { OnFrame(link, std::move(frame)); };
    events.text = [this](const std::shared_ptr<Link>&, std::string text) { OnText(std::move(text)); };
    events.ended = [this](const std::shared_ptr<Link>&) { OnEnded(); };
    events.sent = [this](const std::shared_ptr<Link>&) { OnSent(); };
    server.emplace(LoopbackOptions(options), std::move(events));
}

void ScriptedServer::Impl::OnUpgraded(const std::shared_ptr<Link>& link, const loopback::Upgrade& upgrade) {
    // Set outside the lock since the mutex does not guard it. A newer client replaces the older
    // one here, though both still count in live.
    current = link;
    std::lock_guard lock(mutex);
    userAgent = upgrade.userAgent;
    ++connections;
    ++live;
    changed.notify_all();
}

// Leaves current alone; ActOnCurrent finds out for itself whether the link is still usable.
void ScriptedServer::Impl::OnEnded() {
    std::lock_guard lock(mutex);
    --live;
    changed.notify_all();
}

// Wakes nobody, as no wait condition reads sent. A new wait on it would need a notify here.
void ScriptedServer::Impl::OnSent() {
    std::lock_guard lock(mutex);
    ++sent;
}

void ScriptedServer::Impl::OnText(std::string text) {
    std::lock_guard lock(mutex);
    texts.push_back(std::move(text));
    changed.notify_all();
}

// Records the frame before looking for a rule, so frames without a rule, or too short to hold a
// code, still show up in Received().
void ScriptedServer::Impl::OnFrame(const std::shared_ptr<Link>& link, Bytes frame) {
    {
        std::lock_guard lock(mutex);
        frames.push_back(frame);
        changed.notify_all();
    }
    if (frame.size() < 2)
        return;
    // The code is big-endian: 0x01 0x2E gives 1 * 256 + 46 = 302.
    auto rule = TakeRule(static_cast<uint16_t>(frame[0] << 8 | frame[1]));
    if (!rule)
        return;
    std::function<void(FrameReader&)> check;
    std::shared_ptr<std::vector<Rule::Script::Step>> steps;
    {
        std::lock_guard lock(rule->mutex);
        check = rule->check;
        // A copy, so steps chained later do not change a run under way. It is shared so that it
        // outlives this call while a delay is pending.
        steps = std::make_shared<std::vector<Rule::Script::Step>>(rule->steps);
    }
    // Runs with no lock held, so a check may call the server's getters or add rules without
    // deadlock.
    if (check) {
        try {
            FrameReader reader(frame);
            check(reader);
        } catch (const std::exception& e) {
            // The steps still run after a failed check, so the client gets its answer and the test
            // need not sit out a timeout.
            ADD_FAILURE() << "check of command " << rule->code << " failed: " << e.what();
        }
    }
    RunSteps(link, std::move(steps), 0);
}

// Searches from the oldest rule. The first unused once rule wins even if an Always rule was added
// before it; of several Always rules for one code, the first is used. With Always(302) and then
// Expect(302), the first 302 frame takes the Expect rule and the second the Always rule.
std::shared_ptr<ScriptedServer::Rule::Script> ScriptedServer::Impl::TakeRule(uint16_t code) {
    std::lock_guard lock(mutex);
    std::shared_ptr<Rule::Script> always;
    for (const auto& rule : rules) {
        std::lock_guard ruleLock(rule->mutex);
        if (rule->code != code || rule->used)
            continue;
        if (rule->once) {
            rule->used = true;
            return rule;
        }
        if (!always)
            always = rule;
    }
    return always;
}

void ScriptedServer::Impl::RunSteps(std::shared_ptr<Link> link, std::shared_ptr<std::vector<Rule::Script::Step>> steps,
                                    size_t from) {
    for (size_t i = from; i < steps->size(); ++i) {
        const Rule::Script::Step& step = (*steps)[i];
        if (!step.make) {
            // Resumes after the delay from a timer and frees the thread meanwhile. For reply,
            // delay, push: the reply is queued, step 1 schedules a run from index 2, and the push
            // goes out then. The lambda keeps the link and the steps alive until that time.
            server->After(step.delay, [this, link, steps, i] { RunSteps(link, steps, i + 1); });
            return;
        }
        try {
            link->Enqueue(step.make());
        } catch (const std::exception& e) {
            // Only the failing step is lost; the loop goes on with the next one.
            ADD_FAILURE() << "a scripted step failed: " << e.what();
        }
    }
}

void ScriptedServer::Impl::ActOnCurrent(std::function<Action()> make) {
    server->Post([this, make = std::move(make)] {
        auto link = current.lock();
        // A pending delayed step also owns the link, so lock() can succeed after the connection
        // has ended; Live() covers that case.
        if (!link || !link->Live()) {
            ADD_FAILURE() << "the scripted server has no client connected";
            return;
        }
        try {
            link->Enqueue(make());
        } catch (const std::exception& e) {
            ADD_FAILURE() << "a server action failed: " << e.what();
        }
    });
}

// A rule has one check: a second call replaces the first. It runs before the steps wherever it
// stands in the chain.
ScriptedServer::Rule& ScriptedServer::Rule::Check(std::function<void(FrameReader&)> check) {
    std::lock_guard lock(script_->mutex);
    script_->check = std::move(check);
    return *this;
}

// The fields callback runs on the server thread, once for each frame the rule answers, so whatever
// it captures by reference must live that long. The code is read without the lock because it is
// set before the rule is queued and does not change.
ScriptedServer::Rule& ScriptedServer::Rule::Reply(std::function<void(Frame&)> fields) {
    script_->Add([code = script_->code, fields = std::move(fields)] {
        Frame frame = Frame::Reply(code);
        if (fields)
            fields(frame);
        return Action::Binary(frame.Bytes());
    });
    return *this;
}

ScriptedServer::Rule& ScriptedServer::Rule::ReplyError(std::string text, uint8_t status) {
    // Encoded now, unlike Reply, so an exception from building the frame reaches the test at this
    // call.
    Bytes bytes = Frame::Error(script_->code, text, status).Bytes();
    script_->Add([bytes] { return Action::Binary(bytes); });
    return *this;
}

ScriptedServer::Rule& ScriptedServer::Rule::Push(Frame frame) {
    return SendBytes(frame.Bytes());
}

ScriptedServer::Rule& ScriptedServer::Rule::SendBytes(Bytes bytes) {
    script_->Add([bytes = std::move(bytes)] { return Action::Binary(bytes); });
    return *this;
}

ScriptedServer::Rule& ScriptedServer::Rule::SendText(std::string text) {
    script_->Add([text = std::move(text)] { return Action::Text(text); });
    return *this;
}

ScriptedServer::Rule& ScriptedServer::Rule::Delay(std::chrono::milliseconds delay) {
    std::lock_guard lock(script_->mutex);
    // Not through Add, which makes actions with no delay.
    script_->steps.push_back({delay, nullptr});
    return *this;
}

ScriptedServer::Rule& ScriptedServer::Rule::Close(uint16_t code, std::string reason) {
    script_->Add([code, reason = std::move(reason)] { return Action::CloseWith(code, reason); });
    return *this;
}

ScriptedServer::Rule& ScriptedServer::Rule::GoSilent() {
    script_->Add([] { return Action::GoSilent(); });
    return *this;
}

ScriptedServer::Rule& ScriptedServer::Rule::Drop() {
    script_->Add([] { return Action::Reset(); });
    return *this;
}

ScriptedServer::ScriptedServer(ScriptedServerOptions options) : impl_(std::make_unique<Impl>(options)) {}

// Defaulted here because unique_ptr needs the complete Impl to delete it.
ScriptedServer::~ScriptedServer() = default;

uint16_t ScriptedServer::Port() const {
    return impl_->server->Port();
}

std::string ScriptedServer::Url(std::string_view path, std::string_view host) const {
    return impl_->server->Url(path, host);
}

// The rule can be taken as soon as it is queued, so chain its check and steps before the client
// sends the command.
ScriptedServer::Rule& ScriptedServer::AddRule(uint16_t code, bool once) {
    auto script = std::make_shared<Rule::Script>();
    script->code = code;
    script->once = once;
    std::lock_guard lock(impl_->mutex);
    impl_->rules.push_back(script);
    // Rule's constructor is private to its friend ScriptedServer, so the object is made here;
    // emplace_back could not call it.
    impl_->handles.push_back(Rule(script));
    return impl_->handles.back();
}

ScriptedServer::Rule& ScriptedServer::Expect(uint16_t code) {
    return AddRule(code, true);
}
ScriptedServer::Rule& ScriptedServer::Always(uint16_t code) {
    return AddRule(code, false);
}

void ScriptedServer::Push(const Frame& frame) {
    // The frame is encoded before posting, so the caller may change or drop it afterwards.
    impl_->ActOnCurrent([bytes = frame.Bytes()] { return Action::Binary(bytes); });
}

void ScriptedServer::SendBytes(Bytes bytes) {
    impl_->ActOnCurrent([bytes = std::move(bytes)] { return Action::Binary(bytes); });
}

void ScriptedServer::SendText(std::string text) {
    impl_->ActOnCurrent([text = std::move(text)] { return Action::Text(text); });
}

void ScriptedServer::Close(uint16_t code, std::string reason) {
    impl_->ActOnCurrent([code, reason = std::move(reason)] { return Action::CloseWith(code, reason); });
}

void ScriptedServer::GoSilent() {
    impl_->ActOnCurrent([] { return Action::GoSilent(); });
}

void ScriptedServer::Drop() {
    impl_->ActOnCurrent([] { return Action::Reset(); });
}

void ScriptedServer::SendRaw(Bytes bytes) {
    impl_->ActOnCurrent([bytes = std::move(bytes)] { return Action::Raw(bytes); });
}

void ScriptedServer::CloseKeepingTcp(uint16_t code, std::string reason) {
    impl_->ActOnCurrent([code, reason = std::move(reason)] { return Action::CloseKeepingTcp(code, reason); });
}

std::vector<ScriptedServer::Bytes> ScriptedServer::Received() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->frames;
}

std::vector<ScriptedServer::Bytes> ScriptedServer::ReceivedWithCode(uint16_t code) const {
    std::vector<Bytes> matching;
    // Received() returns a copy, so its frames can be moved out without touching the record.
    // Frames under two bytes have no code and are passed over.
    for (Bytes& frame : Received())
        if (frame.size() >= 2 && (frame[0] << 8 | frame[1]) == code)
            matching.push_back(std::move(frame));
    return matching;
}

std::vector<std::string> ScriptedServer::ReceivedTexts() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->texts;
}

std::string ScriptedServer::UserAgent() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->userAgent;
}

size_t ScriptedServer::MessagesSent() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->sent;
}

int ScriptedServer::Connections() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->connections;
}

bool ScriptedServer::IsClientConnected() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->live > 0;
}

// Counts frames since the server started, over every connection, because the record is never
// cleared.
bool ScriptedServer::WaitForFrames(size_t count, std::chrono::milliseconds timeout) const {
    return impl_->WaitFor(timeout, [&] { return impl_->frames.size() >= count; });
}

bool ScriptedServer::WaitForTexts(size_t count, std::chrono::milliseconds timeout) const {
    return impl_->WaitFor(timeout, [&] { return impl_->texts.size() >= count; });
}

bool ScriptedServer::WaitForConnected(std::chrono::milliseconds timeout) const {
    return impl_->WaitFor(timeout, [&] { return impl_->live > 0; });
}

bool ScriptedServer::WaitForDisconnected(std::chrono::milliseconds timeout) const {
    // Without the connections test, a wait begun before the first client arrived would succeed at
    // once.
    return impl_->WaitFor(timeout, [&] { return impl_->connections > 0 && impl_->live == 0; });
}

} // namespace testsupport
