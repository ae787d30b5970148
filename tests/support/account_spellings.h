#pragma once
// The spellings of one Xtream account's stream address that a server of its kind, or libmpv in
// front of it, reads as that account's stream: for the lock's reading of addresses, for the
// masking of debug lines and for the roads that hand them over.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace account_spellings {

struct Kind {
    const char* name;
    const char* segment; // of the stream's path
    const char* kind;    // as the account's category lists name it
    const char* id;
    const char* extension;
};
inline const std::vector<Kind>& kinds() {
    static const std::vector<Kind> k = {{"live", "live", "live", "8", ".ts"},
                                        {"film", "movie", "vod", "66", ".mkv"},
                                        {"episode", "series", "series", "901", ".mkv"}};
    return k;
}

// What an address is made of: the server ("http://host:port") and the user name and password
// as they stand in a path (escaped).
struct Account {
    QString host;
    QString user;
    QString password;
    QString stream(const Kind& k, const QString& u, const QString& p) const {
        return host + QStringLiteral("/") + QString::fromUtf8(k.segment) + QStringLiteral("/") + u +
               QStringLiteral("/") + p + QStringLiteral("/") + QString::fromUtf8(k.id) +
               QString::fromUtf8(k.extension);
    }
    QString stream(const Kind& k) const { return stream(k, user, password); }
};

struct Spelling {
    const char* name;
    std::function<QString(const Account&, const Kind&)> url;
    bool kind_named = true; // false: the form names no kind, a server reads any
};

inline QString S(const char* s) {
    return QString::fromUtf8(s);
}

// Every spelling below is the account's stream of the kind's id.
inline const std::vector<Spelling>& spellings() {
    using A = Account;
    using K = Kind;
    static const std::vector<Spelling> list = {
        {"as the server gives it", [](const A& a, const K& k) { return a.stream(k); }},
        {"lavf://async:", [](const A& a, const K& k) { return S("lavf://async:") + a.stream(k); }},
        {"lavf://cache:", [](const A& a, const K& k) { return S("lavf://cache:") + a.stream(k); }},
        {"ffmpeg://cache:",
         [](const A& a, const K& k) { return S("ffmpeg://cache:") + a.stream(k); }},
        {"lavf://hls+",
         [](const A& a, const K& k) {
             return S("lavf://hls+") + a.stream(k).replace(S(k.extension), S(".m3u8"));
         }},
        {"slice://0@", [](const A& a, const K& k) { return S("slice://0@") + a.stream(k); }},
        {"edl://", [](const A& a, const K& k) { return S("edl://") + a.stream(k); }},
        {"first of a concat: list",
         [](const A& a, const K& k) {
             return S("lavf://concat:") + a.stream(k) + S("|http://127.0.0.1:9/other.ts");
         }},
        {"dot dot segment before the id",
         [](const A& a, const K& k) {
             return a.host + S("/") + S(k.segment) + S("/") + a.user + S("/") + a.password +
                    S("/x/../") + S(k.id) + S(k.extension);
         }},
        {"dot dot segment after the id",
         [](const A& a, const K& k) { return a.stream(k) + S("/x/.."); }},
        {"dot segment",
         [](const A& a, const K& k) {
             return a.host + S("/") + S(k.segment) + S("/") + a.user + S("/./") + a.password +
                    S("/") + S(k.id) + S(k.extension);
         }},
        {"escaped dot segment",
         [](const A& a, const K& k) { return a.stream(k) + S("/x/%2e%2E"); }},
        {"double escape",
         [](const A& a, const K& k) {
             QString user = a.user;
             return a.stream(k, user.replace(S("%"), S("%25")), a.password);
         }},
        {"doubled slashes",
         [](const A& a, const K& k) {
             return a.host + S("//") + S(k.segment) + S("//") + a.user + S("//") + a.password +
                    S("//") + S(k.id) + S(k.extension);
         }},
        {"other case",
         [](const A& a, const K& k) {
             return a.stream(k, a.user.toUpper(), a.password.toUpper());
         }},
        {"userinfo, query and fragment",
         [](const A& a, const K& k) {
             return a.stream(k).replace(S("http://"), S("http://x:y@")) + S("?token=1#start");
         }},
        {"segments before the kind",
         [](const A& a, const K& k) {
             return a.stream(k).replace(a.host, a.host + S("/proxy/a"));
         }},
        {"short form",
         [](const A& a, const K& k) {
             return a.host + S("/") + a.user + S("/") + a.password + S("/") + S(k.id);
         },
         false},
        {"query form of no kind",
         [](const A& a, const K& k) {
             return a.host + S("/play.php?username=") + a.user + S("&password=") + a.password +
                    S("&stream=") + S(k.id);
         },
         false},
    };
    return list;
}

} // namespace account_spellings
