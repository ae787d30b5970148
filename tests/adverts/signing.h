#pragma once
// Ed25519 keys made at test time and the signed documents they make, for the verifier and the
// update check. No private key is ever stored.

#include "adverts/signed_documents.h"

#include <QByteArray>
#include <nlohmann/json.hpp>
#include <sodium.h>
#include <string>
#include <vector>

namespace signing {

using Json = nlohmann::ordered_json;

struct TestKey {
    QByteArray public_key;
    QByteArray secret_key;

    static TestKey make() {
        if (sodium_init() < 0)
            return {};
        TestKey k;
        k.public_key.resize(crypto_sign_PUBLICKEYBYTES);
        k.secret_key.resize(crypto_sign_SECRETKEYBYTES);
        crypto_sign_keypair(reinterpret_cast<unsigned char*>(k.public_key.data()),
                            reinterpret_cast<unsigned char*>(k.secret_key.data()));
        return k;
    }
    std::string id() const { return signed_documents::_key_id_for(public_key); }
    std::string public_b64() const { return public_key.toBase64().toStdString(); }
    // The table entry of this key.
    std::pair<std::string, std::string> entry() const { return {id(), public_b64()}; }

    QByteArray sign_raw(const std::string& payload) const {
        QByteArray sig(crypto_sign_BYTES, '\0');
        crypto_sign_detached(reinterpret_cast<unsigned char*>(sig.data()), nullptr,
                             reinterpret_cast<const unsigned char*>(payload.data()), payload.size(),
                             reinterpret_cast<const unsigned char*>(secret_key.data()));
        return sig;
    }
    // A signature entry naming `key_id` (this key's id when empty).
    Json signature(const std::string& payload, const std::string& key_id = {}) const {
        return Json{{"key_id", key_id.empty() ? id() : key_id},
                    {"signature", sign_raw(payload).toBase64().toStdString()}};
    }
};

inline Json block(const std::string& payload, Json signatures) {
    return Json{{"payload", payload}, {"signatures", std::move(signatures)}};
}

// A document with these signature entries, in order.
inline Json block_of(const std::string& payload, const std::vector<Json>& entries) {
    return block(payload, Json(entries));
}

// A document whose payload is `claims` written out, signed by `key`.
inline Json signed_block(const Json& claims, const TestKey& key) {
    const std::string payload = claims.dump();
    return block_of(payload, {key.signature(payload)});
}

} // namespace signing
