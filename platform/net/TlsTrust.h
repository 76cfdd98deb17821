#pragma once

#include <string>
#include <vector>

namespace net {

// Trust anchors of every TLS connection: the system's store plus the certificate authorities added here (the
// tests add their own test CA). Process-wide and thread-safe; a connection reads them when it opens.
class TlsTrust {
public:
    // Takes one or more PEM certificates. Throws std::invalid_argument when the text holds no certificate, so a
    // broken file is noticed where it is added and not as a refused connection later.
    static void AddCertificateAuthorityPem(std::string pem);
    static void ClearAdded();

    static std::vector<std::string> AddedPems();
};

} // namespace net
