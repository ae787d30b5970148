/*
 * Accepts or refuses signed JSON documents and returns the claims of an accepted one.
 * verify_manifest hands the block to _open_signed, which checks its shape, loads the library,
 * tries the signatures against the key table and parses the payload once one of them has matched.
 * Version, issue time and kind are then tested on the parsed claims. A refusal leaves by
 * exception, so a returned value has passed those tests. Function-local statics hold the default
 * key table and the libsodium adapter that calls share.
 */
#include "adverts/signed_documents.h"

#include "base/reply_json.h"

#include <QCryptographicHash>
#include <sodium.h>

namespace signed_documents {

namespace {

class SodiumLibrary : public SignatureLibrary {
public:
    bool load() override {
        // sodium_init answers 1 when the library was already initialised, so 0 and 1 both count as
        // ready. The static keeps the first outcome, a failure included.
        static const bool ready = sodium_init() >= 0;
        return ready;
    }
    Verdict verify(QByteArrayView signature, QByteArrayView message,
                   QByteArrayView public_key) override {
        // libsodium reads a fixed 64 and 32 bytes through bare pointers, so a shorter view would
        // be read past its end.
        if (signature.size() != crypto_sign_BYTES ||
            public_key.size() != crypto_sign_PUBLICKEYBYTES)
            return Verdict::Failed;
        const int rc =
            crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature.data()),
                                        reinterpret_cast<const unsigned char*>(message.data()),
                                        static_cast<unsigned long long>(message.size()),
                                        reinterpret_cast<const unsigned char*>(public_key.data()));
        // libsodium answers -1 for every signature it does not accept.
        return rc == 0 ? Verdict::Valid : Verdict::Rejected;
    }
};

int b64_value(char c) {
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

const std::string* string_member(const Json& object, const char* name) {
    const auto it = object.find(name);
    if (it == object.end() || !it->is_string())
        return nullptr;
    return &it->get_ref<const std::string&>();
}

// Gives the first entry when an id occurs twice; the pointer leads into `keys`.
const std::string* table_text(const KeyTable& keys, const std::string& key_id) {
    for (const auto& [id, text] : keys)
        if (id == key_id)
            return &text;
    return nullptr;
}

// The decoded key of a table entry; throws when the entry is not a valid key.
QByteArray table_key(const std::string& key_id, const std::string& text) {
    const auto key = strict_b64decode(text);
    // Recomputing the id from the decoded bytes refuses a key filed under another key's id.
    if (!key || key->size() != crypto_sign_PUBLICKEYBYTES || _key_id_for(*key) != key_id)
        throw VerifierUnavailableError();
    return *key;
}

// An integer written without fraction or exponent.
bool is_integer(const Json& value) {
    return value.is_number_integer();
}

} // namespace

const KeyTable& SIGNING_PUBLIC_KEYS() {
    // No key is built in: the deployment's release keys come from the "signingPublicKeys"
    // setting, and without one no document verifies.
    static const KeyTable table;
    return table;
}

KeyTable signing_keys_from_config(const Json& value) {
    if (!value.is_object())
        return SIGNING_PUBLIC_KEYS();
    KeyTable table;
    // "!" lies outside the base64 alphabet, so table_key throws for such an entry; leaving it out
    // would make its id look merely unknown.
    for (const auto& [id, text] : value.items())
        table.emplace_back(id, text.is_string() ? text.get<std::string>() : std::string("!"));
    return table;
}

SignatureLibrary& sodium_library() {
    static SodiumLibrary library;
    return library;
}

std::optional<QByteArray> strict_b64decode(std::string_view text) {
    std::size_t n = 0;
    while (n < text.size() && b64_value(text[n]) >= 0)
        ++n;
    const std::size_t pads = text.size() - n;
    if (pads > 2 || text.find_first_not_of('=', n) != std::string_view::npos)
        return std::nullopt;
    // The data characters left over after full groups of four decide the padding: one carries 6
    // bits, too few for a byte; two carry one byte and need "=="; three carry two bytes and need
    // at least one "=".
    switch (n % 4) {
    case 1:
        return std::nullopt;
    case 2:
        if (pads != 2)
            return std::nullopt;
        break;
    case 3:
        if (pads == 0)
            return std::nullopt;
        break;
    default:
        break;
    }
    QByteArray out;
    out.reserve(static_cast<qsizetype>(n * 3 / 4));
    unsigned int bits = 0;
    int held = 0;
    for (std::size_t i = 0; i < n; ++i) {
        bits = (bits << 6) | static_cast<unsigned int>(b64_value(text[i]));
        held += 6;
        // For "QUI=" the values 16, 20 and 8 give 65 with 4 bits held, then 66 with 2 bits held,
        // which are dropped: "AB". Old bits pile up above the held ones, and the mask cuts them
        // off.
        if (held >= 8) {
            held -= 8;
            out.append(static_cast<char>((bits >> held) & 0xFF));
        }
    }
    return out;
}

std::string _key_id_for(QByteArrayView raw_public_key) {
    const QByteArray digest =
        QCryptographicHash::hash(raw_public_key, QCryptographicHash::Sha256).toHex();
    return digest.left(16).toStdString();
}

void _require_verifier(const KeyTable& keys, SignatureLibrary& library) {
    if (!library.load())
        throw VerifierUnavailableError();
    // Tests the whole table through table_key's throws, whereas _open_signed decodes just the
    // entries its signatures name.
    for (const auto& [id, text] : keys)
        table_key(id, text);
}

Json _open_signed(const Json& block, long long max_payload_chars, const KeyTable& keys,
                  SignatureLibrary& library) {
    // The shape is tested before any signature work, so a malformed document never reaches the
    // library or the key table.
    if (!block.is_object())
        throw SignatureError();
    const auto payload_it = block.find("payload");
    const auto signatures_it = block.find("signatures");
    if (payload_it == block.end() || !payload_it->is_string())
        throw SignatureError();
    const std::string& payload = payload_it->get_ref<const std::string&>();
    // The cast matters where char is signed, as bytes above 127 would compare as negative. Pure
    // ASCII also makes the byte count below equal the character count.
    for (const char c : payload)
        if (static_cast<unsigned char>(c) > 127)
            throw SignatureError();
    if (static_cast<long long>(payload.size()) > max_payload_chars)
        throw SignatureError();
    if (signatures_it == block.end() || !signatures_it->is_array() || signatures_it->empty())
        throw SignatureError();

    if (!library.load())
        throw VerifierUnavailableError();

    const QByteArrayView message(payload.data(), static_cast<qsizetype>(payload.size()));
    bool verified = false;
    int examined = 0;
    for (const Json& entry : *signatures_it) {
        // Skipped entries count too, so a valid signature in fifth place is not reached.
        if (examined++ >= MAX_SIGNATURES)
            break;
        if (!entry.is_object())
            continue;
        const std::string* key_id = string_member(entry, "key_id");
        const std::string* signature_text = string_member(entry, "signature");
        if (!key_id || !signature_text)
            continue;
        const std::string* key_text = table_text(keys, *key_id);
        if (!key_text)
            continue;
        // A bad table entry throws, since the fault is not the document's; a bad signature text
        // below just moves on to the next entry.
        const QByteArray key = table_key(*key_id, *key_text);
        const auto signature = strict_b64decode(*signature_text);
        if (!signature || signature->size() != crypto_sign_BYTES)
            continue;
        const auto verdict = library.verify(*signature, message, key);
        if (verdict == SignatureLibrary::Verdict::Failed)
            throw VerifierUnavailableError();
        if (verdict == SignatureLibrary::Verdict::Valid) {
            verified = true;
            break;
        }
    }
    if (!verified)
        throw SignatureError();

    Json claims;
    try {
        // Parsing waits until here so that unverified text never reaches the JSON reader.
        claims = read_reply_json(QByteArrayView(payload.data(), qsizetype(payload.size())));
    } catch (...) {
        throw SignatureError();
    }
    if (!claims.is_object())
        throw SignatureError();
    const auto v = claims.find("v");
    if (v == claims.end() || !is_integer(*v) || *v != 1)
        throw SignatureError();
    const auto issued_at = claims.find("issued_at");
    if (issued_at == claims.end() || !is_integer(*issued_at) || !(*issued_at > 0))
        throw SignatureError();
    return claims;
}

Json verify_manifest(const Json& block, const QString& kind, const KeyTable& keys,
                     SignatureLibrary& library) {
    Json claims = _open_signed(block, MAX_MANIFEST_CHARS, keys, library);
    // Keeps a validly signed document of one kind from being taken for another.
    const std::string* claimed = string_member(claims, "kind");
    if (!claimed || *claimed != kind.toStdString())
        throw SignatureError();
    return claims;
}

} // namespace signed_documents
