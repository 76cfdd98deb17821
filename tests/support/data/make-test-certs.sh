#!/usr/bin/env bash
# Makes the TEST-ONLY certificate authority and server certificates that the loopback test server uses.
# Nothing here is trusted outside the tests: the client trusts this CA only when a test adds it.
# The CA's private key is thrown away once the server certificates are signed, so nobody can sign more.
# Run once from any folder; it rewrites the PEM files beside this script.
set -euo pipefail
cd "$(dirname "$0")"

days=36500
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

openssl req -x509 -newkey rsa:2048 -nodes -sha256 -days "$days" \
    -subj "/O=Casino client tests/CN=TEST ONLY certificate authority" \
    -addext "basicConstraints=critical,CA:TRUE" \
    -addext "keyUsage=critical,keyCertSign,cRLSign" \
    -keyout "$work/ca.key" -out test-only-ca.crt.pem

# make_server <file stem> <common name> [subjectAltName]: without a subjectAltName the host is named only in the
# subject, which a client must not accept.
make_server() {
    local stem="$1" cn="$2" san="${3:-}"
    openssl req -newkey rsa:2048 -nodes -sha256 -subj "/O=Casino client tests/CN=$cn" \
        -keyout "$stem.key.pem" -out "$work/$stem.csr"
    printf 'basicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature,keyEncipherment\nextendedKeyUsage=serverAuth\n' \
        >"$work/$stem.ext"
    [ -z "$san" ] || printf 'subjectAltName=%s\n' "$san" >>"$work/$stem.ext"
    openssl x509 -req -sha256 -days "$days" -in "$work/$stem.csr" -CA test-only-ca.crt.pem -CAkey "$work/ca.key" \
        -CAcreateserial -CAserial "$work/ca.srl" -extfile "$work/$stem.ext" -out "$stem.crt.pem"
}

make_server test-only-localhost localhost "DNS:localhost,IP:127.0.0.1"
make_server test-only-otherhost other.invalid "DNS:other.invalid"
make_server test-only-subject-only localhost
