/*
 * Keeps a process-wide list of added certificate authorities as PEM text behind one mutex. Text is
 * checked before the lock is taken, and readers get a copy, so later changes do not reach a list
 * already handed out.
 */
#include "platform/net/TlsTrust.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <mutex>
#include <stdexcept>
#include <utility>

namespace net {
namespace {

struct Trust {
    std::mutex mutex;
    std::vector<std::string> pems;
};

Trust& Global() {
    static Trust trust;
    return trust;
}

int CountCertificates(const std::string& pem) {
    BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    if (!bio)
        return 0;
    int count = 0;
    // Blocks of other kinds are skipped: a text with a private key and two certificates counts 2.
    // Each certificate read is owned here and freed at once.
    while (X509* cert = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr)) {
        X509_free(cert);
        ++count;
    }
    BIO_free(bio);
    // The read that ends the loop leaves "no start line" on this thread's error queue; later TLS calls read it.
    ERR_clear_error();
    return count;
}

} // namespace

void TlsTrust::AddCertificateAuthorityPem(std::string pem) {
    if (CountCertificates(pem) == 0)
        throw std::invalid_argument("TlsTrust: the text holds no PEM certificate");
    std::lock_guard lock(Global().mutex);
    Global().pems.push_back(std::move(pem));
}

void TlsTrust::ClearAdded() {
    std::lock_guard lock(Global().mutex);
    Global().pems.clear();
}

std::vector<std::string> TlsTrust::AddedPems() {
    std::lock_guard lock(Global().mutex);
    return Global().pems;
}

} // namespace net
