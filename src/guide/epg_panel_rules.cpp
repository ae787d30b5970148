/*
 * Turns loosely typed JSON into what the guide panel shows or requests, without keeping any state
 * between calls. A live context is completed, matched to a saved account and read for its offset;
 * that account and a stream id then give the request URL. Each listing that comes back passes
 * through listing_text, which decodes its texts and parses its times. Values of the wrong type
 * mostly lead to a null, an empty optional or a fallback, so one odd field does not spoil the
 * rest.
 */
#include "guide/epg_panel_rules.h"

#include "base/json_text.h"
#include "base/pysem.h"
#include "base/pytime.h"
#include "guide/guide_views.h"
#include "xtream/xtream_api.h"

#include <QByteArray>
#include <QDateTime>
#include <QStringList>
#include <cmath>
#include <stdexcept>

namespace epg_panel {

const Json& member(const Json& record, const char* key) {
    return json_member(record, key);
}

namespace {

// Used for both sides of the account comparison, so that two spellings that normalize to one
// server still match.
QString server_key(const Json& record) {
    return xtream::normalize_server(json_text(record, "server").trimmed());
}

// A title or description as received: a text as itself, any other value in its JSON form.
QString received_text(const Json& value) {
    if (value.is_null())
        return QString();
    return value.is_string() ? json_text(value) : QString::fromStdString(value.dump());
}

bool is_base64_data(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
           c == u'+' || c == u'/';
}

} // namespace

// A viewport of 300 gives a row of 284 and text of 272; one of 100 gives 160 and 148, wider than
// the viewport.
Widths widths(int viewport_width) {
    Widths w;
    w.item = std::max(160, viewport_width - 16);
    w.text = std::max(120, w.item - 12);
    return w;
}

Json resolve_account(const Json& account_ref, const Json& saved_accounts) {
    if (!account_ref.is_object() || !saved_accounts.is_array())
        return nullptr;
    const QString server = server_key(account_ref);
    const QString username = json_text(account_ref, "username").trimmed();
    // Without this test a reference lacking a server or user name would match a saved account that
    // lacks the same.
    if (server.isEmpty() || username.isEmpty())
        return nullptr;
    const QString name = json_text(account_ref, "name");
    const Json* found = nullptr;
    for (const Json& a : saved_accounts) {
        if (!a.is_object() || server_key(a) != server ||
            json_text(a, "username").trimmed() != username)
            continue;
        if (json_text(a, "name") == name)
            return a;
        // The first account with the right server and user name is the fallback; the loop goes on,
        // since a later one may also have the right name.
        if (!found)
            found = &a;
    }
    return found ? *found : Json(nullptr);
}

void complete_context(Json& ctx, const Json& offset_source) {
    if (!ctx.is_object() || ctx.empty())
        return;
    try {
        // contains() comes first because operator[] on a mutable object would insert a null
        // member. An empty or null account is left as it is.
        if (ctx.contains("account") && py_truth(ctx["account"])) {
            if (!ctx["account"].is_object())
                throw std::invalid_argument("account is not a record");
            ctx["account"] = xtream::account_reference(ctx["account"]);
        }
        // Only a missing offset is filled in: one that is present but null stays, and
        // context_offset reads it as 0.
        if (!ctx.contains("offset"))
            ctx["offset"] = epg_offset_hours(member(offset_source, "epg_offset"));
        const Json& name = member(ctx, "channel_name");
        if (!py_truth(member(ctx, "tvg_name")) && py_truth(name))
            ctx["tvg_name"] = name;
    } catch (const std::exception&) {
        // A value that does not convert ends the completion; the record is stored as it is.
    }
}

long long context_offset(const Json& ctx) {
    try {
        return epg_offset_hours(member(ctx, "offset"));
    } catch (const std::exception&) {
        return 0;
    }
}

std::optional<QString> short_epg_url(const Json& account, const Json& stream_id) {
    const QString server = xtream::normalize_server(json_text(account, "server"));
    const QString username = json_text(account, "username");
    const QString password = json_text(account, "password");
    const QString id = xtream::id_text(stream_id);
    if (server.isEmpty() || username.isEmpty() || password.isEmpty() || id.isEmpty())
        return std::nullopt;
    const Json params = xtream::request_params(username, password, QStringLiteral("get_short_epg"),
                                               Json{{"stream_id", id.toStdString()}});
    return server + QStringLiteral("/player_api.php?") + xtream::encode_query(params);
}

std::optional<QString> decode_text(const Json& value) {
    if (!value.is_string())
        return std::nullopt;
    const QString text = json_text(value);
    QByteArray data;
    // Padding signs are only counted, wherever they stand; the padding needed is added anew at the
    // end of the data.
    qsizetype pads = 0;
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c > 0x7F)
            return std::nullopt;
        if (is_base64_data(c))
            data.append(static_cast<char>(c));
        else if (c == u'=')
            ++pads;
    }
    const qsizetype rest = data.size() % 4;
    // A single leftover character holds 6 bits, too few for a byte. "aGk=" leaves 3 characters and
    // one pad, enough to decode to "hi", while the plain word "Sport" leaves 1 and is refused, so
    // listing_text keeps it as received.
    if (rest == 1 || (rest != 0 && pads < 4 - rest))
        return std::nullopt;
    if (rest != 0)
        data.append(QByteArray(4 - rest, '='));
    const QByteArray bytes = QByteArray::fromBase64(data);
    return py_decode_utf8(bytes, PyDecodeErrors::Ignore);
}

std::optional<double> parse_time(const Json& value) {
    if (value.is_boolean())
        return value.get<bool>() ? 1.0 : 0.0;
    if (value.is_number())
        return value.get<double>();
    if (!value.is_string())
        return std::nullopt;
    const QString text = py_strip(json_text(value)).toString();
    // Whole numbers are tried before the date formats, so a text made only of digits is always
    // read as seconds.
    if (const auto whole = py_int(text))
        return static_cast<double>(*whole);
    for (const char* format : {"%Y-%m-%d %H:%M:%S", "%Y-%m-%d %H:%M", "%Y/%m/%d %H:%M"}) {
        if (const auto r = py_strptime(text, QString::fromLatin1(format)))
            return py_timestamp(*r);
    }
    return std::nullopt;
}

QString listing_text(const Json& listing, long long offset_hours, const QString& no_title) {
    QString title = received_text(member(listing, "title"));
    QString desc = received_text(member(listing, "description"));
    // An empty text decodes to an empty text and not to nullopt, hence the second test: the text
    // as received is replaced only by something that can be shown.
    if (const auto t = decode_text(member(listing, "title")); t && !t->isEmpty())
        title = *t;
    if (const auto d = decode_text(member(listing, "description")); d && !d->isEmpty())
        desc = *d;
    // A description of up to 140 characters then equals the title and is not repeated below; a
    // longer one follows in full under its own beginning.
    if (title.isEmpty() && !desc.isEmpty())
        title = desc.left(140);
    // The first member that is present and not empty; one that cannot be read is not replaced.
    const auto pick = [&listing](std::initializer_list<const char*> keys) -> const Json& {
        // A number 0 counts as absent, so "start" is tried next; the text "0" is not empty, so it
        // is taken, and its value 0 then gives no time line.
        for (const char* key : keys)
            if (py_truth(member(listing, key)))
                return member(listing, key);
        return member(listing, "");
    };
    const std::optional<double> start = parse_time(pick({"start_timestamp", "start"}));
    const std::optional<double> end = parse_time(pick({"stop_timestamp", "end", "stop"}));
    QString text;
    // A time no date can hold (a server may send any number) gives no time line either.
    const QString from = start && *start != 0
                             ? epg_local_text(epg_shifted_time(*start, offset_hours),
                                              QStringLiteral("yyyy-MM-dd HH:mm"))
                             : QString();
    // The end shows no date, even when the programme runs past midnight: "23:30 - 00:15".
    const QString to = end && *end != 0 ? epg_local_text(epg_shifted_time(*end, offset_hours),
                                                         QStringLiteral("HH:mm"))
                                        : QString();
    if (!from.isEmpty() && !to.isEmpty()) {
        text = from + QStringLiteral(" - ") + to + QLatin1Char('\n') +
               (title.isEmpty() ? no_title : title);
    } else {
        // An empty title here means that the description is empty too, so the whole row text is
        // empty; no_title is not used without times.
        text = title;
    }
    if (!desc.isEmpty() && desc != title)
        text += QLatin1Char('\n') + desc;
    return text;
}

} // namespace epg_panel
