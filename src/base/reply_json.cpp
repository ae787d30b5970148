/*
 * Turns the body of a server's reply into a JSON value, or throws a ReplyJsonError that names the
 * kind of failure. read_reply_json runs its cheap checks first, on size, emptiness, a leading '<'
 * and nesting depth, and hands the text to the parser only when they all pass. Exceptions from the
 * parser are translated into the same error type.
 */
#include "base/reply_json.h"
#include "base/guarded.h"

namespace {

bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The body without a byte-order mark and leading white space.
QByteArrayView content_start(QByteArrayView body) {
    if (body.startsWith("\xEF\xBB\xBF"))
        body = body.sliced(3);
    qsizetype i = 0;
    while (i < body.size() && is_space(body[i]))
        ++i;
    // A view into the caller's bytes, not a copy, so the body must outlive it.
    return body.sliced(i);
}

} // namespace

bool json_nests_deeper_than(QByteArrayView text, int limit) {
    int depth = 0;
    bool in_string = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (in_string) {
            // Skips the escaped character; otherwise the \" in "a\"[" would end the string and the
            // bracket would be counted.
            if (c == '\\')
                ++i;
            else if (c == '"')
                in_string = false;
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            // With a limit of 2, [[1]] passes and the third bracket of [[[ returns true at once.
            if (++depth > limit)
                return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

ReplyJsonError::ReplyJsonError(ReplyJsonFault fault, const QString& text)
    : std::runtime_error(text.toStdString()), fault_(fault) {}

nlohmann::ordered_json read_reply_json(QByteArrayView body, std::int64_t max_bytes, int max_depth) {
    using Json = nlohmann::ordered_json;
    // A negative max_bytes turns the size limit off.
    if (max_bytes >= 0 && body.size() > max_bytes)
        throw ReplyJsonError(ReplyJsonFault::TooLarge,
                             QStringLiteral("the reply is larger than %1 bytes").arg(max_bytes));
    const QByteArrayView content = content_start(body);
    // Must precede front(), which needs at least one byte.
    if (content.isEmpty())
        throw ReplyJsonError(ReplyJsonFault::Empty, QStringLiteral("the reply is empty"));
    if (content.front() == '<')
        throw ReplyJsonError(ReplyJsonFault::Html,
                             QStringLiteral("the reply is a web page, not JSON"));
    if (json_nests_deeper_than(content, max_depth))
        throw ReplyJsonError(
            ReplyJsonFault::TooDeep,
            QStringLiteral("the reply nests deeper than %1 levels").arg(max_depth));
    try {
        // parse_error derives from Json::exception, so its handler has to stay first for CutOff to
        // be told apart.
        return Json::parse(content.begin(), content.end());
    } catch (const Json::parse_error& e) {
        const QString detail = error_text(e);
        // The parser read past the last byte: the text stopped inside a value.
        if (e.byte > static_cast<std::size_t>(content.size()))
            throw ReplyJsonError(ReplyJsonFault::CutOff,
                                 QStringLiteral("the reply ends before its JSON does: ") + detail);
        throw ReplyJsonError(ReplyJsonFault::NotJson,
                             QStringLiteral("the reply is not JSON: ") + detail);
    } catch (const Json::exception& e) {
        // Well-formed text the library still cannot hold, such as a number beyond the range
        // of a double: no data the program can read either.
        throw ReplyJsonError(ReplyJsonFault::NotJson,
                             QStringLiteral("the reply is not JSON: ") + error_text(e));
    }
}
