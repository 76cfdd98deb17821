#pragma once

#include <string>

namespace testsupport {

// Paths of a TEST-ONLY server certificate and its key under tests/support/data (see make-test-certs.sh).
struct TestCertificate {
    std::string certificate;
    std::string privateKey;
};

// Which test-only certificate a server shows: one for localhost / 127.0.0.1, one for another host, or one that
// names localhost only in its subject (no subjectAltName), which no client may accept.
enum class ServerCertificate { Localhost, OtherHost, LocalhostInSubjectOnly };

TestCertificate ServerCertificateFiles(ServerCertificate certificate);

// The PEM text of the test-only certificate authority that signed them all; tests trust it through net::TlsTrust.
std::string TestCaPem();

} // namespace testsupport
