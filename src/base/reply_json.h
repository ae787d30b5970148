#pragma once
// The one reader of JSON that a server sent (Xtream answers, the channel picker's, the short
// guide, manifests, feeds, echo replies). Bounded: a reply nested deeper than
// REPLY_JSON_MAX_DEPTH or larger than its size limit is refused before it can exhaust the stack
// or memory. A refusal says what was wrong in a kind of its own, besides its text.
//
//   try {
//       const Json doc = read_reply_json(resp.body);
//   } catch (const ReplyJsonError& e) {
//       if (e.fault() == ReplyJsonFault::Html) ...   // a web page instead of data
//   }

#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>

// As deep as the configuration reader goes; no real reply comes near it.
inline constexpr int REPLY_JSON_MAX_DEPTH = 256;
// The largest reply read at all; each road's own download cap is usually smaller.
inline constexpr std::int64_t REPLY_JSON_MAX_BYTES = 256LL * 1024 * 1024;

enum class ReplyJsonFault {
    Empty,    // nothing but white space
    Html,     // a web page (a login or error page of the server or a portal)
    NotJson,  // some other text, or JSON with a syntax error
    CutOff,   // JSON that ends before its last value does
    TooDeep,  // nested deeper than the depth limit
    TooLarge, // longer than the size limit
};

class ReplyJsonError : public std::runtime_error {
public:
    ReplyJsonError(ReplyJsonFault fault, const QString& text);
    ReplyJsonFault fault() const { return fault_; }
    QString text() const { return QString::fromUtf8(what()); }

private:
    ReplyJsonFault fault_;
};

// Whether brackets outside strings nest deeper than `limit`. A scan of its own, not a parser
// callback: the callback parser walks the enclosing list again at the end of every object in
// it, which makes a list of objects quadratic in its length. Checked before a parse of text
// that may nest without bound.
bool json_nests_deeper_than(QByteArrayView text, int limit);

// The reply's JSON value; throws ReplyJsonError.
nlohmann::ordered_json read_reply_json(QByteArrayView body,
                                       std::int64_t max_bytes = REPLY_JSON_MAX_BYTES,
                                       int max_depth = REPLY_JSON_MAX_DEPTH);
