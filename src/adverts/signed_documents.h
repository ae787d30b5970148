#pragma once
// Signed JSON documents (the advert manifest, the update feed): a `payload` string holding the
// JSON text of the claims and up to four Ed25519 `signatures` over exactly that text. A document
// is used only after `verify_manifest` accepted it. Free functions without state; any thread.
//
//   const Json claims = signed_documents::verify_manifest(block, "appcast", keys);
//
// Every refusal is a SignatureError (the document is not acceptable) or a
// VerifierUnavailableError (the verifier cannot work), each with the text "Unreadable response".

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace signed_documents {

using Json = nlohmann::ordered_json;

class NetworkError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    // The kind's name, as callers write it into their debug lines.
    virtual const char* kind_name() const noexcept { return "NetworkError"; }
};

class SignatureError : public NetworkError {
public:
    SignatureError() : NetworkError("Unreadable response") {}
    const char* kind_name() const noexcept override { return "SignatureError"; }
};

class VerifierUnavailableError : public NetworkError {
public:
    VerifierUnavailableError() : NetworkError("Unreadable response") {}
    const char* kind_name() const noexcept override { return "VerifierUnavailableError"; }
};

inline constexpr long long MAX_MANIFEST_CHARS = 16384;
inline constexpr long long MAX_PAYLOAD_CHARS = 2048;
inline constexpr int MAX_SIGNATURES = 4;

// Verifying keys in table order: key id (16 lower-case hex digits) -> strict base64 of the
// 32-byte Ed25519 public key. An entry's id must be `_key_id_for` of its key.
using KeyTable = std::vector<std::pair<std::string, std::string>>;

// The deployment's built-in verifying keys.
const KeyTable& SIGNING_PUBLIC_KEYS();

// The configuration key whose object replaces the built-in table.
inline constexpr const char* SIGNING_KEYS_CONFIG_KEY = "signingPublicKeys";
// The table a configuration value gives: an object's members in order (a value that is not
// text becomes an entry no key can be made of); anything else gives the built-in table.
KeyTable signing_keys_from_config(const Json& value);

// The Ed25519 check of the signature library; a test hands in its own.
class SignatureLibrary {
public:
    enum class Verdict { Valid, Rejected, Failed };
    virtual ~SignatureLibrary() = default;
    // False when the library cannot be loaded or initialised.
    virtual bool load() = 0;
    // Rejected: forged or corrupt; Failed: anything else went wrong.
    virtual Verdict verify(QByteArrayView signature, QByteArrayView message,
                           QByteArrayView public_key) = 0;
};
// libsodium, initialised once.
SignatureLibrary& sodium_library();

// Standard-alphabet base64 followed by at most two "=", nothing else; spare bits after the
// last whole byte are ignored. nullopt when the text breaks a rule.
std::optional<QByteArray> strict_b64decode(std::string_view text);

// The first 16 lower-case hex digits of the SHA-256 of the bytes (any length).
std::string _key_id_for(QByteArrayView raw_public_key);

// Throws VerifierUnavailableError unless the library loads and every entry is a valid key.
void _require_verifier(const KeyTable& keys = SIGNING_PUBLIC_KEYS(),
                       SignatureLibrary& library = sodium_library());

// The claims of a document signed by a key of `keys`, with `v` 1 and `issued_at` above 0.
Json _open_signed(const Json& block, long long max_payload_chars = MAX_PAYLOAD_CHARS,
                  const KeyTable& keys = SIGNING_PUBLIC_KEYS(),
                  SignatureLibrary& library = sodium_library());

// As _open_signed with the manifest limit, and the claims' `kind` must equal `kind` exactly.
Json verify_manifest(const Json& block, const QString& kind,
                     const KeyTable& keys = SIGNING_PUBLIC_KEYS(),
                     SignatureLibrary& library = sodium_library());

} // namespace signed_documents
