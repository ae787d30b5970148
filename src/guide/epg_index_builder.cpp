#include "guide/epg_index_builder.h"

#include "base/pysem.h"

#include "base/debug.h"
#include "guide/xmltv_time.h"
#include "platform/app_constants.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#define XML_DTD 1 // the installed library has the DTD features; their calls are declared only so
#include <expat.h>

namespace {

// Guides are a few levels deep; anything far deeper is an attack on the parser's memory.
constexpr int kMaxDepth = 256;
constexpr int kChunk = 256 * 1024;
// What one channel or programme element may hold before the rest of its content is ignored.
constexpr size_t kMaxCapturedNodes = 100000;
constexpr size_t kMaxTextBytes = 1 << 20;

bool ends_with_ci(const char* s, size_t n, const char* suffix, size_t m) {
    if (n < m)
        return false;
    const char* p = s + (n - m);
    for (size_t i = 0; i < m; ++i) {
        char c = p[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != suffix[i])
            return false;
    }
    return true;
}
bool ends_with_ci(const std::string& s, const char* suffix, size_t m) {
    return ends_with_ci(s.data(), s.size(), suffix, m);
}

bool is_blank_utf8(const std::string& s) {
    for (unsigned char c : s) {
        if (c >= 0x80)
            return QString::fromUtf8(s).trimmed().isEmpty();
        if (!(c == ' ' || (c >= 0x09 && c <= 0x0d)))
            return false;
    }
    return true;
}

QString trimmed_text(const std::string& s) {
    return py_strip(QString::fromUtf8(s)).toString();
}

// What every parse of a guide shares: the hardened parser and the reason it was stopped.
struct ParseControl {
    XML_Parser parser = nullptr;
    QString stop_error;
    bool cancelled = false;
    bool stopped = false;
    int depth = 0;
    XML_CharacterDataHandler text = nullptr; // where a skipped entity's literal text goes

    void stop(const QString& why) {
        if (stopped)
            return;
        stopped = true;
        stop_error = QStringLiteral("%1: line %2, column %3")
                         .arg(why)
                         .arg(XML_GetCurrentLineNumber(parser))
                         .arg(XML_GetCurrentColumnNumber(parser));
        XML_StopParser(parser, XML_FALSE);
    }
    void stop_cancelled() {
        if (stopped)
            return;
        stopped = cancelled = true;
        XML_StopParser(parser, XML_FALSE);
    }
    // False when the element is one level too many.
    bool enter() {
        if (++depth > kMaxDepth) {
            stop(QStringLiteral("elements nested deeper than %1 levels").arg(kMaxDepth));
            return false;
        }
        return true;
    }
};

ParseControl* control_of(void* ud) {
    return static_cast<ParseControl*>(ud);
}

// Nothing outside the guide is ever read. The external subset (a guide's own, or the stand-in
// asked for below) is parsed as empty text; an external general entity is left out.
int XMLCALL no_external_entity(XML_Parser parser, const XML_Char* context, const XML_Char*,
                               const XML_Char*, const XML_Char*) {
    if (context)
        return XML_STATUS_OK;
    XML_Parser subset = XML_ExternalEntityParserCreate(parser, nullptr, nullptr);
    if (!subset)
        return XML_STATUS_ERROR;
    const XML_Status rc = XML_Parse(subset, "", 0, XML_TRUE);
    XML_ParserFree(subset);
    return rc;
}

// Internal entities are welcome (guides declare &nbsp; and the like); one that names an outside
// resource is refused, as nothing outside the guide is read.
void XMLCALL refuse_external_entity_decl(void* ud, const XML_Char*, int, const XML_Char*, int,
                                         const XML_Char*, const XML_Char* system_id,
                                         const XML_Char*, const XML_Char*) {
    if (system_id)
        control_of(ud)->stop(QStringLiteral("external entities are not accepted"));
}

// An entity the guide uses without declaring it (HTML names such as &eacute;) stays as written
// instead of failing the whole guide or vanishing from the text.
void XMLCALL keep_skipped_entity(void* ud, const XML_Char* name, int is_parameter_entity) {
    ParseControl* c = control_of(ud);
    if (is_parameter_entity || !c->text || c->stopped)
        return;
    const std::string literal = std::string("&") + name + ";";
    c->text(ud, literal.data(), static_cast<int>(literal.size()));
}

// Guides in a single-byte encoding other than Latin-1 (windows-1252, ISO-8859-15, ...): one
// character per byte, undefined bytes rejected. Multi-byte encodings other than UTF-8/16 are not
// supported.
int XMLCALL single_byte_encoding(void*, const XML_Char* name, XML_Encoding* info) {
    QStringDecoder probe(name);
    if (!probe.isValid())
        return XML_STATUS_ERROR;
    char bytes[256];
    for (int i = 0; i < 256; ++i)
        bytes[i] = static_cast<char>(i);
    if (QString(probe.decode(QByteArrayView(bytes, 256))).size() != 256)
        return XML_STATUS_ERROR;
    for (int i = 0; i < 256; ++i) {
        QStringDecoder one(name);
        const QString c = one.decode(QByteArrayView(bytes + i, 1));
        const bool bad = c.size() != 1 || c[0].isSurrogate() || c[0].unicode() == 0xfffd ||
                         (c[0].unicode() == 0x1a && i != 0x1a);
        info->map[i] = bad ? -1 : c[0].unicode();
    }
    info->data = nullptr;
    info->convert = nullptr;
    info->release = nullptr;
    return XML_STATUS_OK;
}

class Parser {
public:
    explicit Parser(ParseControl& control) {
        parser_ = XML_ParserCreateNS(nullptr, '}');
        if (!parser_)
            throw EpgIndexError(QStringLiteral("out of memory"));
        control.parser = parser_;
        XML_SetUserData(parser_, &control);
        XML_SetUnknownEncodingHandler(parser_, single_byte_encoding, nullptr);
        XML_SetEntityDeclHandler(parser_, refuse_external_entity_decl);
        // Internal entity declarations are expanded under expat's amplification limits. With
        // an (empty) external subset assumed, an undeclared entity is skipped, not fatal.
        XML_SetParamEntityParsing(parser_, XML_PARAM_ENTITY_PARSING_UNLESS_STANDALONE);
        XML_SetExternalEntityRefHandler(parser_, no_external_entity);
        XML_UseForeignDTD(parser_, XML_TRUE);
        XML_SetSkippedEntityHandler(parser_, keep_skipped_entity);
        XML_SetBillionLaughsAttackProtectionMaximumAmplification(parser_, 100.0f);
        XML_SetBillionLaughsAttackProtectionActivationThreshold(parser_, 1u << 20);
    }
    void on_text(ParseControl& control, XML_CharacterDataHandler handler) {
        control.text = handler;
        XML_SetCharacterDataHandler(parser_, handler);
    }
    ~Parser() { XML_ParserFree(parser_); }
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;
    XML_Parser get() const { return parser_; }

private:
    XML_Parser parser_;
};

// Streams the file through the parser in chunks. False when stopped for cancellation.
bool parse_file(const QString& path, XML_Parser parser, ParseControl& control) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EpgIndexError(
            QStringLiteral("cannot open the guide file '%1': %2").arg(path, file.errorString()));
    for (;;) {
        void* buffer = XML_GetBuffer(parser, kChunk);
        if (!buffer)
            throw EpgIndexError(QStringLiteral("out of memory while reading the guide"));
        const qint64 n = file.read(static_cast<char*>(buffer), kChunk);
        if (n < 0)
            throw EpgIndexError(QStringLiteral("cannot read the guide file '%1': %2")
                                    .arg(path, file.errorString()));
        const bool final = n == 0;
        if (XML_ParseBuffer(parser, static_cast<int>(n), final) == XML_STATUS_ERROR) {
            if (control.cancelled)
                return false;
            if (!control.stop_error.isEmpty())
                throw EpgIndexError(control.stop_error);
            throw EpgIndexError(
                QStringLiteral("%1: line %2, column %3")
                    .arg(QString::fromUtf8(XML_ErrorString(XML_GetErrorCode(parser))))
                    .arg(XML_GetCurrentLineNumber(parser))
                    .arg(XML_GetCurrentColumnNumber(parser)));
        }
        if (final)
            return true;
    }
}

enum class Kind : unsigned char { Other, Channel, Programme };

Kind kind_of(const char* name, size_t n) {
    if (ends_with_ci(name, n, "channel", 7))
        return Kind::Channel;
    if (ends_with_ci(name, n, "programme", 9))
        return Kind::Programme;
    return Kind::Other;
}

// ---- the index build ----

// One element inside a channel or programme element, kept until that element has been handled.
struct Node {
    std::string tag;
    std::string text; // character data before the first child
    std::string a1;   // channel: id; programme: channel; icon: src
    std::string a2;   // programme: start
    std::string a3;   // programme: stop
    int depth = 0;
    bool has_child = false;
};

struct OpenElement {
    int node; // -1 when not kept
    Kind kind;
};

struct ChannelInfo {
    QStringList names;
    QString logo;
};

struct BuildContext : ParseControl {
    const std::atomic<bool>* cancel_flag = nullptr;
    std::function<void()> pause;
    double cutoff = 0;

    std::vector<Node> nodes;
    size_t count = 0;
    std::vector<OpenElement> open;
    long long elements = 0;

    QHash<QString, ChannelInfo> channels;
    std::vector<std::pair<QString, std::shared_ptr<EpgProgrammeList>>> table;
    QHash<QString, size_t> table_pos;
    // Programmes come grouped by channel: the last channel attribute and its list.
    std::string last_channel_raw;
    EpgProgrammeList* last_list = nullptr;
    bool open_stops = false; // some programme came without a stop

    Node& push_node() {
        if (count == nodes.size())
            nodes.emplace_back();
        return nodes[count++];
    }

    void handle_channel(size_t idx) {
        const QString id = trimmed_text(nodes[idx].a1);
        if (id.isEmpty())
            return;
        QStringList names;
        QString logo;
        for (size_t i = idx + 1; i < count; ++i) {
            const Node& d = nodes[i];
            if (d.tag == "display-name") {
                const QString name = trimmed_text(d.text);
                if (!name.isEmpty())
                    names.append(name);
            } else if (logo.isEmpty() && d.tag == "icon") {
                logo = trimmed_text(d.a1);
            }
        }
        ChannelInfo& info = channels[id];
        info.names = names;
        if (!logo.isEmpty())
            info.logo = logo;
    }

    const std::string* exact_text(size_t idx, const char* tag) const {
        const int child_depth = nodes[idx].depth + 1;
        for (size_t i = idx + 1; i < count; ++i) {
            if (nodes[i].depth == child_depth && nodes[i].tag == tag) {
                if (!nodes[i].text.empty())
                    return &nodes[i].text;
                break;
            }
        }
        for (size_t i = idx + 1; i < count; ++i)
            if (nodes[i].tag == tag)
                return &nodes[i].text;
        return nullptr;
    }

    void handle_programme(size_t idx) {
        const Node& p = nodes[idx];
        EpgProgrammeList* list = nullptr;
        QString channel;
        if (last_list && p.a1 == last_channel_raw) {
            list = last_list;
        } else {
            channel = trimmed_text(p.a1);
            if (channel.isEmpty())
                return;
        }
        const auto start = parse_xmltv_time(QString::fromUtf8(p.a2));
        if (!start)
            return;
        // A programme without a stop ends where the next one of its channel starts: the stop
        // is filled in once the channel's list is sorted.
        std::optional<double> stop;
        if (is_blank_utf8(p.a3)) {
            stop = std::numeric_limits<double>::quiet_NaN();
            open_stops = true;
        } else {
            stop = parse_xmltv_time(QString::fromUtf8(p.a3));
            if (!stop || !(*stop > *start) || *stop < cutoff)
                return;
        }

        const std::string* t = exact_text(idx, "title");
        const std::string* d = exact_text(idx, "desc");
        QString title = t ? trimmed_text(*t) : QString();
        QString desc = d ? trimmed_text(*d) : QString();
        if (title.isEmpty() || desc.isEmpty()) {
            for (size_t i = idx; i < count; ++i) {
                const Node& n = nodes[i];
                if (title.isEmpty() && ends_with_ci(n.tag, "title", 5) && !is_blank_utf8(n.text))
                    title = trimmed_text(n.text);
                if (desc.isEmpty() && ends_with_ci(n.tag, "desc", 4) && !is_blank_utf8(n.text))
                    desc = trimmed_text(n.text);
                if (!title.isEmpty() && !desc.isEmpty())
                    break;
            }
        }
        if (desc.isEmpty() && !title.isEmpty())
            desc = title;

        if (!list) {
            const auto it = table_pos.constFind(channel);
            if (it != table_pos.constEnd()) {
                list = table[*it].second.get();
            } else {
                table_pos.insert(channel, table.size());
                table.emplace_back(channel, std::make_shared<EpgProgrammeList>());
                list = table.back().second.get();
            }
            last_channel_raw = p.a1;
            last_list = list;
        }
        list->push_back(EpgProgramme{*start, *stop, std::move(title), std::move(desc)});
    }

    // A handled element is emptied: its text, attributes and children go.
    void discard(size_t idx) {
        if (idx == 0) {
            count = 0;
            return;
        }
        count = idx + 1;
        Node& n = nodes[idx];
        n.text.clear();
        n.a1.clear();
        n.a2.clear();
        n.a3.clear();
    }
};

BuildContext* build_of(void* ud) {
    return static_cast<BuildContext*>(control_of(ud));
}

void assign_attr(std::string& out, const XML_Char** atts, const char* name) {
    for (const XML_Char** a = atts; *a; a += 2) {
        if (std::strcmp(*a, name) == 0) {
            out.assign(a[1]);
            return;
        }
    }
    out.clear();
}

void XMLCALL build_start(void* ud, const XML_Char* name, const XML_Char** atts) {
    BuildContext* c = build_of(ud);
    if (c->stopped || !c->enter())
        return;
    const size_t len = std::strlen(name);
    const Kind kind = kind_of(name, len);
    if (!c->open.empty() && c->open.back().node >= 0)
        c->nodes[static_cast<size_t>(c->open.back().node)].has_child = true;
    const bool keep = kind != Kind::Other || (c->count > 0 && c->count < kMaxCapturedNodes);
    if (!keep) {
        c->open.push_back({-1, kind});
        return;
    }
    const int idx = static_cast<int>(c->count);
    Node& n = c->push_node();
    n.tag.assign(name, len);
    n.text.clear();
    n.depth = c->depth;
    n.has_child = false;
    if (kind == Kind::Channel) {
        assign_attr(n.a1, atts, "id");
        n.a2.clear();
        n.a3.clear();
    } else if (kind == Kind::Programme) {
        assign_attr(n.a1, atts, "channel");
        assign_attr(n.a2, atts, "start");
        assign_attr(n.a3, atts, "stop");
    } else {
        if (n.tag == "icon")
            assign_attr(n.a1, atts, "src");
        else
            n.a1.clear();
        n.a2.clear();
        n.a3.clear();
    }
    c->open.push_back({idx, kind});
}

void XMLCALL build_text(void* ud, const XML_Char* s, int len) {
    BuildContext* c = build_of(ud);
    if (c->stopped || c->open.empty() || c->open.back().node < 0)
        return;
    Node& n = c->nodes[static_cast<size_t>(c->open.back().node)];
    if (n.has_child || n.text.size() >= kMaxTextBytes)
        return;
    n.text.append(s, std::min(static_cast<size_t>(len), kMaxTextBytes - n.text.size()));
}

void XMLCALL build_end(void* ud, const XML_Char*) {
    BuildContext* c = build_of(ud);
    if (c->stopped || c->open.empty())
        return;
    const OpenElement el = c->open.back();
    c->open.pop_back();
    --c->depth;
    if (c->cancel_flag && c->cancel_flag->load(std::memory_order_relaxed)) {
        c->stop_cancelled();
        return;
    }
    if (++c->elements % EPG_INDEX_YIELD_EVERY == 0)
        c->pause();
    if (el.kind == Kind::Other || el.node < 0)
        return;
    const auto idx = static_cast<size_t>(el.node);
    if (el.kind == Kind::Channel)
        c->handle_channel(idx);
    else
        c->handle_programme(idx);
    c->discard(idx);
}

// Gives each programme without a stop (NaN) the next later start of its sorted list; one with no
// later start, or that then ends before the cutoff, goes.
void close_open_stops(EpgProgrammeList& list, double cutoff) {
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    double later = none; // the first start after the current group of equal starts
    double group = none;
    for (size_t i = list.size(); i-- > 0;) {
        EpgProgramme& p = list[i];
        if (!(p.start == group)) {
            later = group;
            group = p.start;
        }
        if (std::isnan(p.stop))
            p.stop = later;
    }
    std::erase_if(
        list, [cutoff](const EpgProgramme& p) { return std::isnan(p.stop) || p.stop < cutoff; });
}

// The build runs on a worker of low priority: giving way is enough, a fixed sleep only costs.
void give_way() {
    std::this_thread::yield();
}

} // namespace

std::optional<EpgIndexData> build_epg_index(const QString& path, const EpgBuildOptions& options) {
    BuildContext ctx;
    ctx.cancel_flag = options.cancelled;
    ctx.pause = options.pause ? options.pause : std::function<void()>(give_way);
    ctx.cutoff =
        options.cutoff
            ? *options.cutoff
            : epg_history_cutoff(static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0);
    {
        Parser parser(ctx);
        XML_SetElementHandler(parser.get(), build_start, build_end);
        parser.on_text(ctx, build_text);
        if (!parse_file(path, parser.get(), ctx))
            return std::nullopt;
    }
    ctx.nodes.clear();
    ctx.nodes.shrink_to_fit();

    EpgIndexData out;
    long long channel_counter = 0;
    for (auto& [id, list] : ctx.table) {
        if (++channel_counter % EPG_INDEX_YIELD_EVERY == 0)
            ctx.pause();
        std::stable_sort(
            list->begin(), list->end(),
            [](const EpgProgramme& a, const EpgProgramme& b) { return a.start < b.start; });
        if (ctx.open_stops) {
            close_open_stops(*list, ctx.cutoff);
            if (list->empty())
                continue;
        }
        const QString key = epg_channel_key(id);
        const EpgProgrammeListPtr shared = list;
        out.index.set(key, shared);
        const auto info = ctx.channels.constFind(id);
        if (info == ctx.channels.constEnd())
            continue;
        if (!info->names.isEmpty())
            out.channel_names.set(key, info->names.first());
        if (!info->logo.isEmpty())
            out.channel_logos.set(key, info->logo);
        // Each name key writes the channel's programmes once more into the index file, so a
        // channel with thousands of names would make that file grow with their square.
        QSet<QString> name_keys;
        for (const QString& name : info->names) {
            const QString name_key = epg_channel_key(name);
            if (name_keys.contains(name_key))
                continue;
            if (name_keys.size() == EPG_MAX_NAME_KEYS) {
                debug_print(QStringLiteral("[EPG] Channel ") + id +
                            QStringLiteral(" has more than %1 display names; the rest are "
                                           "ignored")
                                .arg(EPG_MAX_NAME_KEYS));
                break;
            }
            name_keys.insert(name_key);
            out.index.set(name_key, shared);
        }
    }
    return out;
}

// ---- the check of a downloaded guide ----

namespace {

struct CheckContext : ParseControl {
    std::string root;
    qint64 channels = 0;
    qint64 programmes = 0;
};

void XMLCALL check_start(void* ud, const XML_Char* name, const XML_Char**) {
    auto* c = static_cast<CheckContext*>(control_of(ud));
    if (c->stopped || !c->enter())
        return;
    const size_t len = std::strlen(name);
    if (c->depth == 1)
        c->root.assign(name, len);
    switch (kind_of(name, len)) {
    case Kind::Channel:
        ++c->channels;
        break;
    case Kind::Programme:
        ++c->programmes;
        break;
    case Kind::Other:
        break;
    }
}

void XMLCALL check_end(void* ud, const XML_Char*) {
    --control_of(ud)->depth;
}

} // namespace

XmltvCheck check_xmltv_file(const QString& path) {
    XmltvCheck result;
    CheckContext ctx;
    try {
        Parser parser(ctx);
        XML_SetElementHandler(parser.get(), check_start, check_end);
        parse_file(path, parser.get(), ctx);
    } catch (const EpgIndexError& e) {
        result.error =
            QCoreApplication::translate("MainWindow", "The TV guide is damaged: ") + e.message();
        return result;
    }
    result.channels = ctx.channels;
    result.programmes = ctx.programmes;
    const size_t sep = ctx.root.rfind('}');
    const std::string local = sep == std::string::npos ? ctx.root : ctx.root.substr(sep + 1);
    if (local != "tv") {
        result.error = QCoreApplication::translate("MainWindow", "The file is not a TV guide");
        return result;
    }
    if (ctx.channels + ctx.programmes == 0) {
        result.error =
            QCoreApplication::translate("MainWindow", "The TV guide has no channels or programmes");
        return result;
    }
    result.ok = true;
    return result;
}
