#pragma once

#include <string>

namespace testsupport {

// Paths of a TEST-ONLY server certificate and its key under tests/support/data (see make-test-certs.sh).
struct TestCertificate {
    std::string certificate;
    std::string privateKey;
};

// The certificate for localhost / 127.0.0.1, or (false) the one for another host name.
TestCertificate ServerCertificateFiles(bool localhost);

// The PEM text of the test-only certificate authority that signed both; tests trust it through net::TlsTrust.
std::string TestCaPem();

} // namespace testsupport
