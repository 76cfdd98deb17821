#pragma once

#include "tools/demopeer/LocatedJson.h"
#include "tools/demopeer/PeerSession.h"
#include "tools/loopback/Frame.h"

#include <functional>
#include <string>
#include <vector>

namespace demopeer {

// The fields of one scripted frame, in order, read from a JSON list such as
//
//     [{"long": 1001}, {"ascii": "khach"}, {"unicode": "Khách"}, {"bets": [100, 500]}]
//
// Plain fields are byte, short, int, long, unicode, ascii, bytes (a byte list) and strings (a string list).
// Generators write a whole layout that a flat list would spell out badly: bets, tables, pots and currentPath.
class FieldList {
public:
    // Throws ScenarioError naming the field and its line when a field is unknown or its value does not fit.
    static FieldList Read(const LocatedJson& json, const Json& list, const std::string& field);

    void WriteTo(loopback::Frame& frame, PeerSession& session) const;

private:
    using Writer = std::function<void(loopback::Frame&, PeerSession&)>;
    std::vector<Writer> writers_;
};

} // namespace demopeer
