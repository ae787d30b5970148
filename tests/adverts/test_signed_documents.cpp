// The signed-document verifier with keys made at test time: the check order and its two
// refusals, the limits, the key table and strict base64.
#include "adverts/signed_documents.h"
#include "adverts/signing.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace signed_documents;
using signing::block;
using signing::block_of;
using signing::Json;
using signing::TestKey;

// Signature means the document itself was refused. Unavailable means the check could not be
// carried out, because the library is missing or failing or a key table entry is broken. The tests
// keep the two apart because both exceptions carry the same text.
enum class Outcome { Accepted, Signature, Unavailable };

// Turns an outcome into text for failure messages.
const char* name(Outcome o) {
    switch (o) {
    case Outcome::Accepted:
        return "accepted";
    case Outcome::Signature:
        return "SignatureError";
    case Outcome::Unavailable:
        return "VerifierUnavailableError";
    }
    // Reached only by a value outside the enumeration, since the switch returns for the three
    // named ones.
    return "";
}

// Runs `open` and tells which way it ended; a refusal must carry the one message.
Outcome outcome_of(const std::function<Json()>& open, Json* claims = nullptr) {
    // Only the two refusal types are caught. Another exception leaves this helper and fails the
    // running test, so it cannot pass for a refusal.
    try {
        Json c = open();
        // Claims are handed out on acceptance only; after a refusal the caller's variable keeps
        // its old value.
        if (claims)
            *claims = std::move(c);
        return Outcome::Accepted;
    } catch (const SignatureError& e) {
        // Both refusals must read the same to a user, so only the type and kind_name() tell them
        // apart.
        EXPECT_STREQ(e.what(), "Unreadable response");
        EXPECT_STREQ(e.kind_name(), "SignatureError");
        return Outcome::Signature;
    } catch (const VerifierUnavailableError& e) {
        EXPECT_STREQ(e.what(), "Unreadable response");
        EXPECT_STREQ(e.kind_name(), "VerifierUnavailableError");
        return Outcome::Unavailable;
    }
}

// A signature library that is missing, or that fails in a way other than a rejection.
class BrokenLibrary : public SignatureLibrary {
public:
    // With false, load() fails and verify() should not be reached. With true, loading works and
    // verify() then reports Failed, which is not the same as a rejected signature.
    explicit BrokenLibrary(bool loads) : loads_(loads) {}
    bool load() override { return loads_; }
    Verdict verify(QByteArrayView, QByteArrayView, QByteArrayView) override {
        ++verify_calls;
        return Verdict::Failed;
    }
    // Lets a test prove that the outcome came from verify() and not from an earlier step.
    int verify_calls = 0;

private:
    bool loads_;
};

// Builds claims that pass the version and issue time checks, so a test states just what it
// changes. Members of `extra` are written last and win: {"kind", "watermarks"} replaces "appcast",
// while an empty `extra` leaves the three defaults.
Json claims_with(const Json& extra) {
    Json c = {{"v", 1}, {"issued_at", 1700000000}, {"kind", "appcast"}};
    for (const auto& [k, v] : extra.items())
        c[k] = v;
    return c;
}

// Makes two new key pairs for each test. `keys` knows only `key`, so `other` plays the unknown
// signer. The tables are built from the keys and must stay declared after them, because members
// are initialised in declaration order.
class SignedDocuments : public ::testing::Test {
protected:
    TestKey key = TestKey::make();
    TestKey other = TestKey::make();
    KeyTable keys{key.entry()};
    // A table entry whose stored key text is broken: 31 bytes under the id of `other`.
    KeyTable keys_with_broken_other{
        key.entry(), {other.id(), other.public_key.left(31).toBase64().toStdString()}};

    // Goes through the inner function: the shorter payload limit applies, the table is the
    // caller's choice and the kind is not looked at.
    Outcome open(const Json& b, const KeyTable& table) {
        return outcome_of([&] { return _open_signed(b, MAX_PAYLOAD_CHARS, table); });
    }
    // Goes through the outer function, which allows longer payloads and also compares the kind.
    // The table is always `keys`.
    Outcome verify(const Json& b, const QString& kind = QStringLiteral("appcast")) {
        return outcome_of([&] { return verify_manifest(b, kind, keys); });
    }
};

TEST_F(SignedDocuments, AGoodSignatureGivesTheClaimsWithEveryMember) {
    // The nested object with an empty array shows that members the verifier has no rule for come
    // back unchanged.
    const Json claims = claims_with({{"version", "1.31.2"}, {"extra", {{"a", Json::array()}}}});
    Json got;
    ASSERT_EQ(outcome_of(
                  [&] {
                      return verify_manifest(signing::signed_block(claims, key),
                                             QStringLiteral("appcast"), keys);
                  },
                  &got),
              Outcome::Accepted);
    EXPECT_EQ(got, claims);
}

TEST_F(SignedDocuments, SignatureEntriesDecideInOrderAndOnlyTheFirstFourCount) {
    // A payload whose signature text holds "+" or "/", so that its URL-safe form differs.
    std::string payload;
    // Tries n = 0, 1, 2 and so on until the signature text holds one of the two characters. The
    // empty() test comes first so that the first round builds a payload before anything is signed.
    for (int n = 0; payload.empty() ||
                    key.signature(payload)["signature"].get<std::string>().find_first_of("+/") ==
                        std::string::npos;
         ++n)
        payload = claims_with({{"n", n}}).dump();
    const Json good = key.signature(payload);
    // Labelled with the id of `key`, so the table lookup succeeds and the refusal has to come from
    // the signature check itself.
    const Json by_other_as_key = other.signature(payload, key.id()); // wrong key
    const Json unknown_id = other.signature(payload);                // id not in the table
    Json truncated = good;                                           // 63 bytes
    // 63 bytes encode to 84 characters with no padding, so the text is proper base64 and only the
    // decoded length is wrong.
    truncated["signature"] = key.sign_raw(payload).left(63).toBase64().toStdString();
    Json short_text = good; // 86 characters
    // A 64-byte signature takes 88 characters, the last two being "==". Cutting at 86 removes only
    // the padding, so a decoder that tolerates missing padding would still get the right bytes.
    short_text["signature"] = good["signature"].get<std::string>().substr(0, 86);
    Json line_break = good;
    std::string wrapped = good["signature"].get<std::string>();
    // A lenient decoder skips the line break and recovers the good signature; the strict one has
    // to refuse it.
    wrapped.insert(40, "\n");
    line_break["signature"] = wrapped;
    Json url_safe = good;
    // Qt keeps the padding here, so the text differs from the good one only by "-" and "_" in
    // place of "+" and "/". That is why the payload was searched for above.
    url_safe["signature"] =
        key.sign_raw(payload).toBase64(QByteArray::Base64UrlEncoding).toStdString();
    Json upper_id = good;
    upper_id["key_id"] = QString::fromStdString(key.id()).toUpper().toStdString();
    const Json no_signature = {{"key_id", key.id()}};
    const Json numeric_signature = {{"key_id", key.id()}, {"signature", 5}};
    // Same content as unknown_id. The table decides its meaning: absent from `keys` it is skipped,
    // but in keys_with_broken_other its id leads to a 31-byte key.
    const Json broken_key_entry = other.signature(payload); // names the broken table entry
    const Json not_object = "just text";

    struct Case {
        const char* what;
        std::vector<Json> signatures;
        Outcome expected;
        bool broken_table = false;
    };
    // An entry that does not verify is passed over and the first that does ends the search. A good
    // entry in fourth place is therefore accepted and one in fifth place is not. A broken table
    // key stops the search when it is reached: before the good entry it makes the verifier
    // unavailable, after it nobody looks.
    const std::vector<Case> cases = {
        {"good", {good}, Outcome::Accepted},
        {"wrong key", {by_other_as_key}, Outcome::Signature},
        {"unknown key id", {unknown_id}, Outcome::Signature},
        {"key id in capitals", {upper_id}, Outcome::Signature},
        {"truncated signature", {truncated}, Outcome::Signature},
        {"86 characters", {short_text}, Outcome::Signature},
        {"line break", {line_break}, Outcome::Signature},
        {"url-safe alphabet", {url_safe}, Outcome::Signature},
        {"members missing or not text", {no_signature, numeric_signature}, Outcome::Signature},
        {"skipped entries, then good",
         {not_object, unknown_id, truncated, good},
         Outcome::Accepted},
        {"good only as the fifth",
         {unknown_id, by_other_as_key, truncated, url_safe, good},
         Outcome::Signature},
        {"five, the first good",
         {good, unknown_id, unknown_id, unknown_id, unknown_id},
         Outcome::Accepted},
        {"broken table key before good", {broken_key_entry, good}, Outcome::Unavailable, true},
        {"broken table key after good", {good, broken_key_entry}, Outcome::Accepted, true},
    };
    for (const Case& c : cases) {
        const Json b = block_of(payload, c.signatures);
        // The second open() runs only when the comparison fails, to put the actual outcome into
        // the message.
        EXPECT_EQ(open(b, c.broken_table ? keys_with_broken_other : keys), c.expected)
            << c.what << ": got " << name(open(b, c.broken_table ? keys_with_broken_other : keys));
    }
}

TEST_F(SignedDocuments, AChangedPayloadNoLongerVerifies) {
    const std::string payload = claims_with({{"version", "1.31.2"}}).dump();
    std::string changed = payload;
    // Offset 5 is the last digit, so "1.31.2" becomes "1.31.9". The payload stays valid JSON of
    // the same length with a known key id, which leaves the signature as the only ground for
    // refusal.
    changed[changed.find("1.31.2") + 5] = '9';
    EXPECT_EQ(open(block_of(changed, {key.signature(payload)}), keys), Outcome::Signature);
}

TEST_F(SignedDocuments, ABrokenTableEntryIsTheVerifierUnavailable) {
    const std::string payload = claims_with({}).dump();
    // Not base64, 31 bytes, and a key stored under an id that is not its own.
    const std::vector<std::string> texts = {
        "not base64!", other.public_key.left(31).toBase64().toStdString(), key.public_b64()};
    // The third text is a sound key, but the id computed from it is not the id it is stored under,
    // and that alone makes the entry broken.
    for (const std::string& text : texts) {
        const KeyTable table{{other.id(), text}};
        // The signature is not even base64, yet the expected outcome is Unavailable: the table's
        // key is checked before the signature text is judged.
        Json garbage = {{"key_id", other.id()}, {"signature", "%%%"}};
        EXPECT_EQ(open(block_of(payload, {garbage}), table), Outcome::Unavailable) << text;
    }
}

TEST_F(SignedDocuments, ShapeRefusalsComeBeforeTheLibraryAndTheKeyTable) {
    const std::string payload = claims_with({}).dump();
    const Json sigs = Json::array({key.signature(payload)});
    // If the library were loaded before the shape is checked, the malformed documents below would
    // end as Unavailable instead of Signature.
    BrokenLibrary missing(false);
    const std::vector<std::pair<const char*, Json>> malformed = {
        {"array", Json::array({payload})},
        {"empty object", Json::object()},
        {"payload missing", {{"signatures", sigs}}},
        {"payload a number", {{"payload", 5}, {"signatures", sigs}}},
        {"signatures missing", {{"payload", payload}}},
        {"signatures empty", block(payload, Json::array())},
        {"signatures an object", block(payload, Json{{"0", key.signature(payload)}})},
    };
    for (const auto& [what, b] : malformed) {
        // `b` is captured by name because a structured binding cannot be captured by a plain [&]
        // before C++20.
        EXPECT_EQ(
            outcome_of([&, &b = b] { return _open_signed(b, MAX_PAYLOAD_CHARS, keys, missing); }),
            Outcome::Signature)
            << what;
        EXPECT_EQ(open(b, keys), Outcome::Signature) << what;
    }
    // A well-formed document needs the library.
    EXPECT_EQ(outcome_of([&] {
                  return _open_signed(block(payload, sigs), MAX_PAYLOAD_CHARS, keys, missing);
              }),
              Outcome::Unavailable);
    // A failure of the library other than a rejection.
    BrokenLibrary failing(true);
    EXPECT_EQ(outcome_of([&] {
                  return _open_signed(block(payload, sigs), MAX_PAYLOAD_CHARS, keys, failing);
              }),
              Outcome::Unavailable);
    // One entry, one call: the library was loaded and asked, so the outcome stems from its Failed
    // verdict.
    EXPECT_EQ(failing.verify_calls, 1);
}

TEST_F(SignedDocuments, PayloadLimitsAreCountedInCharacters) {
    // Claims padded with a filler member to an exact length.
    const auto payload_of = [](std::size_t length) {
        // The template has 47 characters and the filler goes between the last two quotes, so a
        // length of 2048 adds 2001 of them. A length under 47 would wrap around in the unsigned
        // subtraction.
        std::string p = R"({"v":1,"issued_at":5,"kind":"appcast","pad":""})";
        p.insert(p.size() - 2, std::string(length - p.size(), 'x'));
        return p;
    };
    // The larger limit belongs to verify_manifest and is inclusive: 16384 characters pass, one
    // more is refused despite a valid signature.
    for (const auto& [length, expected] : std::vector<std::pair<std::size_t, Outcome>>{
             {16384, Outcome::Accepted}, {16385, Outcome::Signature}}) {
        const std::string p = payload_of(length);
        ASSERT_EQ(p.size(), length);
        EXPECT_EQ(verify(block_of(p, {key.signature(p)})), expected) << length;
    }
    // Called directly with MAX_PAYLOAD_CHARS, _open_signed stops at 2048, far below what
    // verify_manifest allows.
    for (const auto& [length, expected] : std::vector<std::pair<std::size_t, Outcome>>{
             {2048, Outcome::Accepted}, {2049, Outcome::Signature}}) {
        const std::string p = payload_of(length);
        EXPECT_EQ(outcome_of([&] {
                      return _open_signed(block_of(p, {key.signature(p)}), MAX_PAYLOAD_CHARS, keys);
                  }),
                  expected)
            << length;
    }
    // Over the limit, the entries are never read: a broken table key named there is not seen.
    const std::string big = payload_of(16385);
    EXPECT_EQ(outcome_of([&] {
                  return verify_manifest(block_of(big, {other.signature(big)}),
                                         QStringLiteral("appcast"), keys_with_broken_other);
              }),
              Outcome::Signature);
}

TEST_F(SignedDocuments, OnlyAsciiPayloadsAndEscapesCarryOtherCharacters) {
    // The name holds the two UTF-8 bytes of an accented letter. The signature covers exactly these
    // bytes, so the refusal is due to the non-ASCII content.
    const std::string raw =
        "{\"v\":1,\"issued_at\":5,\"kind\":\"appcast\",\"name\":\"Caf\xc3\xa9\"}";
    EXPECT_EQ(verify(block_of(raw, {key.signature(raw)})), Outcome::Signature);
    // In a raw string the escape stays six ASCII characters, so the payload passes; JSON parsing
    // then yields the same two UTF-8 bytes.
    const std::string escaped = R"({"v":1,"issued_at":5,"kind":"appcast","name":"Caf\u00e9"})";
    Json claims;
    ASSERT_EQ(outcome_of(
                  [&] {
                      return verify_manifest(block_of(escaped, {key.signature(escaped)}),
                                             QStringLiteral("appcast"), keys);
                  },
                  &claims),
              Outcome::Accepted);
    EXPECT_EQ(claims["name"], "Caf\xc3\xa9");
}

TEST_F(SignedDocuments, ClaimsNeedTheIntegerVersionOneAndAPositiveIntegerIssueTime) {
    // 1.0 and 1e0 equal one in value but are not written as integers, and true is not a number, so
    // they are refused. The very long issue time does not fit into 64 bits. The last three are an
    // array around good claims, an object without its closing brace and plain text.
    const std::vector<std::pair<std::string, Outcome>> payloads = {
        {R"({"v":1,"issued_at":1,"kind":"appcast"})", Outcome::Accepted},
        {R"({"v":1.0,"issued_at":5,"kind":"appcast"})", Outcome::Signature},
        {R"({"v":1e0,"issued_at":5,"kind":"appcast"})", Outcome::Signature},
        {R"({"v":true,"issued_at":5,"kind":"appcast"})", Outcome::Signature},
        {R"({"v":2,"issued_at":5,"kind":"appcast"})", Outcome::Signature},
        {R"({"v":"1","issued_at":5,"kind":"appcast"})", Outcome::Signature},
        {R"({"issued_at":5,"kind":"appcast"})", Outcome::Signature},
        {R"({"v":1,"issued_at":0,"kind":"appcast"})", Outcome::Signature},
        {R"({"v":1,"issued_at":-5,"kind":"appcast"})", Outcome::Signature},
        {R"({"v":1,"issued_at":1.5,"kind":"appcast"})", Outcome::Signature},
        {R"({"v":1,"issued_at":5.0,"kind":"appcast"})", Outcome::Signature},
        {R"({"v":1,"issued_at":"1","kind":"appcast"})", Outcome::Signature},
        {R"({"v":1,"issued_at":null,"kind":"appcast"})", Outcome::Signature},
        {R"({"v":1,"issued_at":99999999999999999999999,"kind":"appcast"})", Outcome::Signature},
        {R"([{"v":1,"issued_at":5,"kind":"appcast"}])", Outcome::Signature},
        {R"({"v":1,"issued_at":5,"kind":"appcast")", Outcome::Signature},
        {"not json at all", Outcome::Signature},
    };
    // The payloads are signed correctly, so a refusal can only come from the claims.
    for (const auto& [p, expected] : payloads)
        EXPECT_EQ(verify(block_of(p, {key.signature(p)})), expected) << p;
}

TEST_F(SignedDocuments, TheKindMustMatchExactly) {
    const auto doc = [&](const Json& claims) { return signing::signed_block(claims, key); };
    const QString watermarks = QStringLiteral("watermarks");
    EXPECT_EQ(verify(doc(claims_with({{"kind", "watermarks"}})), watermarks), Outcome::Accepted);
    EXPECT_EQ(verify(doc(claims_with({{"kind", "Watermarks"}})), watermarks), Outcome::Signature);
    EXPECT_EQ(verify(doc(claims_with({{"kind", "appcast"}})), watermarks), Outcome::Signature);
    EXPECT_EQ(verify(doc(claims_with({{"kind", 1}})), watermarks), Outcome::Signature);
    Json no_kind = claims_with({});
    no_kind.erase("kind");
    // A missing kind is refused like a wrong one.
    EXPECT_EQ(verify(doc(no_kind), watermarks), Outcome::Signature);
    // _open_signed itself does not look at the kind.
    EXPECT_EQ(open(doc(no_kind), keys), Outcome::Accepted);
}

TEST_F(SignedDocuments, TheKeyTableTest) {
    // An empty table passes because it has no entry that could be broken.
    EXPECT_NO_THROW(_require_verifier(KeyTable{}));
    EXPECT_NO_THROW(_require_verifier(KeyTable{key.entry(), other.entry()}));
    EXPECT_NO_THROW(_require_verifier()); // the built-in table keeps its invariant
    EXPECT_THROW(_require_verifier(keys_with_broken_other), VerifierUnavailableError);
    // A sound key under another key's id: decoding alone would not notice it, the id has to be
    // computed again.
    EXPECT_THROW(_require_verifier(KeyTable{{key.id(), other.public_b64()}}),
                 VerifierUnavailableError);
    BrokenLibrary missing(false);
    // The table is the empty one accepted above, so the exception can only come from the library
    // that does not load.
    EXPECT_THROW(_require_verifier(KeyTable{}, missing), VerifierUnavailableError);
}

TEST_F(SignedDocuments, TheConfigurationReplacesTheBuiltInTable) {
    // A configuration that is not an object, such as null or text, falls back to the built-in
    // table.
    EXPECT_EQ(signing_keys_from_config(nullptr), SIGNING_PUBLIC_KEYS());
    EXPECT_EQ(signing_keys_from_config("text"), SIGNING_PUBLIC_KEYS());
    const Json configured = {{key.id(), key.public_b64()}, {other.id(), 7}};
    const KeyTable table = signing_keys_from_config(configured);
    // The entry with the number 7 is kept, not dropped. Dropped, its id would be unknown and a
    // document naming it would end as Signature instead of Unavailable.
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0], key.entry());
    const std::string payload = claims_with({}).dump();
    EXPECT_EQ(open(block_of(payload, {key.signature(payload)}), table), Outcome::Accepted);
    // A value that is not text is a broken entry once a document names it.
    EXPECT_EQ(open(block_of(payload, {other.signature(payload)}), table), Outcome::Unavailable);
    // The built-in table does not know the test key.
    EXPECT_EQ(open(block_of(payload, {key.signature(payload)}), SIGNING_PUBLIC_KEYS()),
              Outcome::Signature);
}

TEST(KeyId, IsTheStartOfTheSha256InLowerCaseHex) {
    // The id has 16 hex digits, which are the first 8 bytes of the digest.
    EXPECT_EQ(_key_id_for(QByteArray()), "e3b0c44298fc1c14");
    EXPECT_EQ(_key_id_for(QByteArray("abc")), "ba7816bf8f01cfea");
    EXPECT_EQ(_key_id_for(QByteArray(32, '\xff')).size(), 16u);
}

TEST(StrictBase64, AlphabetPaddingAndSpareBits) {
    // nullopt stands for refused text and differs from an empty result. Missing padding is
    // refused, while up to two "=" at the end are tolerated even where none are needed: "QUJD=="
    // gives "ABC", "QUJD===" nothing. In "QR==" the values 16 and 17 give the bits 010000 010001;
    // the first eight are "A" and the remaining 0001 is ignored.
    const std::vector<std::pair<std::string, std::optional<QByteArray>>> cases = {
        {"", QByteArray()},
        {"QQ==", QByteArray("A")},
        {"QR==", QByteArray("A")}, // non-zero spare bits decode like the canonical text
        {"QQ=", std::nullopt},
        {"QQ", std::nullopt},
        {"QUI=", QByteArray("AB")},
        {"QUI==", QByteArray("AB")},
        {"QUI", std::nullopt},
        {"QUJD", QByteArray("ABC")},
        {"QUJD=", QByteArray("ABC")},
        {"QUJD==", QByteArray("ABC")},
        {"QUJD===", std::nullopt},
        {"==", QByteArray()},
        {"Q", std::nullopt},
        {"QUJDR", std::nullopt},
        {"QU=I", std::nullopt},
        {"QUJ D", std::nullopt},
        {"QUJD\n", std::nullopt},
        {"-_-_", std::nullopt},
        {"QUJ\xc3\xa9", std::nullopt},
        {"+/+/", QByteArray::fromHex("fbffbf")},
    };
    // Compares optionals, so a refusal where empty bytes are expected, or the reverse, fails too.
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(strict_b64decode(text), expected) << text;
}

} // namespace
