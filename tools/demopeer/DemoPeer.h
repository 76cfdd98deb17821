#pragma once

#include "tools/demopeer/Scenario.h"
#include "tools/loopback/LoopbackServer.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace demopeer {

// Serves a scenario to every client that connects: each command is answered as the first rule for it that is
// not used up says, and the client's place in the server's tree is followed for the current-path answer. It
// plays no game: what a round holds is all in the scenario.
class DemoPeer {
public:
    using LogLine = std::function<void(const std::string&)>;

    // Listens at once; throws loopback::ListenError when it cannot. `log` is called on the server's thread.
    DemoPeer(Scenario scenario, const loopback::ServerOptions& options, LogLine log = {});
    ~DemoPeer();
    DemoPeer(const DemoPeer&) = delete;
    DemoPeer& operator=(const DemoPeer&) = delete;

    uint16_t Port() const { return server_->Port(); }
    std::string Url(std::string_view path = "/") const { return server_->Url(path); }

private:
    using Link = loopback::Link;

    void OnUpgraded(const std::shared_ptr<Link>& link, const loopback::Upgrade& upgrade);
    void OnFrame(const std::shared_ptr<Link>& link, loopback::Bytes frame);
    void OnEnded(const std::shared_ptr<Link>& link);
    const Rule* TakeRule(const loopback::Bytes& request, PeerSession& session) const;
    void MovePlace(const Rule& rule, const loopback::Bytes& request, PeerSession& session) const;
    void Answer(const Rule& rule, const std::shared_ptr<Link>& link, PeerSession& session) const;
    // The steps write their fields with `request` as the session's request, whatever came in since. The steps of a
    // rule of a place belong to the stay `stay` and end with it.
    void RunSteps(const Rule& rule, size_t from, bool waited, std::shared_ptr<Link> link,
                  std::shared_ptr<PeerSession> session, std::shared_ptr<const loopback::Bytes> request, int stay);
    void Log(const std::string& line) const;
    static std::string NameOf(uint16_t code);

    Scenario scenario_;
    LogLine log_;
    std::map<const Link*, std::shared_ptr<PeerSession>> sessions_; // server thread only
    int connections_ = 0;                                          // server thread only
    std::optional<loopback::LoopbackServer> server_;               // last: its thread stops first
};

} // namespace demopeer
