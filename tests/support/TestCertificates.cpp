/*
 * Builds the paths of the server certificates and keys, and reads the authority's PEM text.
 */
#include "tests/support/TestCertificates.h"

#include "tests/support/TestPaths.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testsupport {

TestCertificate ServerCertificateFiles(ServerCertificate certificate) {
    // The last branch serves LocalhostInSubjectOnly, and would also take an enumerator added
    // without its own case.
    const char* name = certificate == ServerCertificate::Localhost   ? "/test-only-localhost"
                       : certificate == ServerCertificate::OtherHost ? "/test-only-otherhost"
                                                                     : "/test-only-subject-only";
    std::string stem = DataDir() + name;
    return {stem + ".crt.pem", stem + ".key.pem"};
}

std::string TestCaPem() {
    std::string path = DataDir() + "/test-only-ca.crt.pem";
    std::ifstream file(path);
    // ServerCertificateFiles does not check its files; here a missing one throws.
    if (!file)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace testsupport
