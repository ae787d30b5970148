/*
 * Turns a guide index into a JSON file beside its guide and back again. Writing goes through
 * JsonOut, a buffer over a device that throws when a write fails. Reading goes through
 * IndexReader, a hand-written parser that returns false at the first thing it cannot use, which
 * reaches the caller as an empty optional. Neighbouring keys that share one programme list are
 * written as repeated bytes, and the reader turns repeated bytes back into one shared list, so
 * both sides lean on the order of the keys. A cache older than its guide is not read.
 */
#include "guide/epg_index.h"

#include "base/pysem.h"
#include "guide/epg_cache.h"
#include "platform/fsutil.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

// Names that differ only in case or outer blanks meet at one key: " News One " and "news one" both
// give "news one".
QString epg_channel_key(const QString& text) {
    return py_lower(py_strip(text));
}

QString epg_index_cache_path(const QString& guide_path) {
    return epg_sibling_path(guide_path, QStringLiteral(".index.json"));
}

namespace {

// Buffered output that throws when the device refuses data.
class JsonOut {
public:
    // Nothing flushes on destruction: the user must call flush() at the end, or up to 1 MiB of
    // output is lost. The buffer starts uninitialised, and len_ tells how much of it counts.
    explicit JsonOut(QIODevice& dev) : dev_(dev), buf_(new char[kSize]) {}
    void put(char c) {
        room(1);
        buf_[len_++] = c;
    }
    void put(const char* s, size_t n) {
        // A block larger than the buffer goes straight to the device, but only after the waiting
        // bytes, which keeps the output in order.
        if (n > kSize) {
            flush();
            write(s, n);
            return;
        }
        room(n);
        std::memcpy(buf_.get() + len_, s, n);
        len_ += n;
    }
    void put(const std::string& s) { put(s.data(), s.size()); }
    void flush() {
        write(buf_.get(), len_);
        len_ = 0;
    }

    // A JSON string as an ASCII-only dump writes it.
    void string(const QString& s) {
        const char16_t* p = reinterpret_cast<const char16_t*>(s.constData());
        const size_t n = static_cast<size_t>(s.size());
        // The fast road copies into the buffer but moves len_ only when the whole string has
        // proved plain. At the first unit that needs an escape the copied part is abandoned, and
        // escaped() starts again from the beginning. The 2 is for the quotes.
        if (n + 2 <= kSize) {
            room(n + 2);
            char* out = buf_.get() + len_;
            *out++ = '"';
            size_t i = 0;
            for (; i < n; ++i) {
                const char16_t c = p[i];
                if (c < 0x20 || c >= 0x7f || c == u'"' || c == u'\\')
                    break;
                *out++ = static_cast<char>(c);
            }
            if (i == n) {
                *out = '"';
                len_ += n + 2;
                return;
            }
        }
        escaped(p, n);
    }
    void number(double v) {
        // Guide times are whole seconds: the digits and ".0", as the shortest form prints them.
        if (v == std::trunc(v) && std::fabs(v) < 1e15) {
            room(24);
            char* out = buf_.get() + len_;
            // The cast to an integer loses the sign of negative zero, so it is written by hand to
            // give "-0.0".
            if (v == 0 && std::signbit(v))
                *out++ = '-';
            out = std::to_chars(out, out + 20, static_cast<long long>(v)).ptr;
            *out++ = '.';
            *out++ = '0';
            len_ = static_cast<size_t>(out - buf_.get());
            return;
        }
        put(py_float_repr(v).toStdString());
    }

private:
    static constexpr size_t kSize = 1 << 20;
    // The slow road of string(): every unit escaped as an ASCII-only JSON dump of the text's
    // UTF-8 form escapes it. A lone surrogate, which that form holds as "?", is "?".
    void escaped(const char16_t* p, size_t n) {
        static constexpr char hex[] = "0123456789abcdef";
        put('"');
        for (size_t i = 0; i < n; ++i) {
            const char16_t c = p[i];
            // Twelve is the longest result of one turn: a surrogate pair as two escapes of six
            // characters.
            room(12);
            char* out = buf_.get() + len_;
            if (c >= 0x20 && c < 0x7f && c != u'"' && c != u'\\') {
                *out = static_cast<char>(c);
                len_ += 1;
                continue;
            }
            const char* two = nullptr;
            switch (c) {
            case u'"':
                two = "\\\"";
                break;
            case u'\\':
                two = "\\\\";
                break;
            case u'\n':
                two = "\\n";
                break;
            case u'\r':
                two = "\\r";
                break;
            case u'\t':
                two = "\\t";
                break;
            case u'\b':
                two = "\\b";
                break;
            case u'\f':
                two = "\\f";
                break;
            default:
                break;
            }
            if (two) {
                out[0] = two[0];
                out[1] = two[1];
                len_ += 2;
                continue;
            }
            auto unit = [&](char16_t u) {
                out[0] = '\\';
                out[1] = 'u';
                out[2] = hex[(u >> 12) & 0xf];
                out[3] = hex[(u >> 8) & 0xf];
                out[4] = hex[(u >> 4) & 0xf];
                out[5] = hex[u & 0xf];
                out += 6;
                len_ += 6;
            };
            if (c >= 0xd800 && c < 0xdc00 && i + 1 < n && p[i + 1] >= 0xdc00 && p[i + 1] < 0xe000) {
                unit(c);
                unit(p[++i]);
                continue;
            }
            if (c >= 0xd800 && c < 0xe000) {
                *out = '?';
                len_ += 1;
                continue;
            }
            unit(c);
        }
        put('"');
    }
    // Flushing makes space but never enlarges the buffer, so callers must not ask for more than
    // kSize.
    void room(size_t n) {
        if (len_ + n > kSize)
            flush();
    }
    void write(const char* data, size_t n) {
        if (n == 0)
            return;
        // A short write counts as a failure too, since the missing bytes would leave broken JSON.
        if (dev_.write(data, static_cast<qint64>(n)) != static_cast<qint64>(n))
            throw std::runtime_error("cannot write the index file: " +
                                     dev_.errorString().toStdString());
    }
    QIODevice& dev_;
    std::unique_ptr<char[]> buf_;
    size_t len_ = 0;
};

void write_text_map(JsonOut& out, const EpgOrderedMap<QString>& map) {
    out.put('{');
    bool first = true;
    for (const auto& [key, value] : map) {
        if (!first)
            out.put(',');
        first = false;
        out.string(key);
        out.put(':');
        out.string(value);
    }
    out.put('}');
}

// Each programme is an array of start, stop, title and description, with no field names:
// IndexReader::programme() goes by position, so the order here and there must change together. A
// null list is written as an empty array.
void write_programmes(JsonOut& out, const EpgProgrammeList* list) {
    out.put('[');
    bool first = true;
    if (list) {
        for (const EpgProgramme& p : *list) {
            out.put(first ? "[" : ",[", first ? 1 : 2);
            first = false;
            out.number(p.start);
            out.put(',');
            out.number(p.stop);
            out.put(',');
            out.string(p.title);
            out.put(',');
            out.string(p.desc);
            out.put(']');
        }
    }
    out.put(']');
}

} // namespace

void write_index_cache_json(QIODevice& dev, const EpgIndexData& data) {
    JsonOut out(dev);
    // The counts 10, 18 and 17 in this function are the lengths of the literals and must follow
    // each change of their text.
    out.put("{\"index\":{", 10);
    // A channel's id key and its display-name keys follow each other and share one list: it is
    // escaped once and its bytes are written again for the keys after the first.
    const auto& items = data.index.items();
    QByteArray shared_bytes;
    const EpgProgrammeList* shared = nullptr;
    for (size_t i = 0; i < items.size(); ++i) {
        const auto& [key, list] = items[i];
        if (i)
            out.put(',');
        out.string(key);
        out.put(':');
        const EpgProgrammeList* programmes = list.get();
        // Compared by address, not by content, so only the very same list object reuses the bytes.
        // A null list is left out and written as [] further down.
        if (programmes && programmes == shared) {
            out.put(shared_bytes.constData(), static_cast<size_t>(shared_bytes.size()));
            continue;
        }
        // A list is kept as bytes only when the next key uses it too. For keys with lists L, L, M
        // the first fills shared_bytes, the second repeats them, and the third goes straight to
        // the output.
        if (programmes && i + 1 < items.size() && items[i + 1].second.get() == programmes) {
            shared_bytes.clear();
            QBuffer buffer(&shared_bytes);
            buffer.open(QIODevice::WriteOnly);
            JsonOut list_out(buffer);
            write_programmes(list_out, programmes);
            // The end of the list sits in list_out until this flush, so shared_bytes is incomplete
            // before it.
            list_out.flush();
            shared = programmes;
            out.put(shared_bytes.constData(), static_cast<size_t>(shared_bytes.size()));
            continue;
        }
        write_programmes(out, programmes);
    }
    out.put("},\"channel_names\":", 18);
    write_text_map(out, data.channel_names);
    out.put(",\"channel_logos\":", 17);
    write_text_map(out, data.channel_logos);
    out.put('}');
    // Sends the last part of the JSON, which is still in the buffer.
    out.flush();
}

QByteArray index_cache_json(const EpgIndexData& data) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    write_index_cache_json(buffer, data);
    return bytes;
}

void write_index_cache_file(const QString& guide_path, const EpgIndexData& data) {
    // The index belongs beside its guide; a folder removed meanwhile is not made again.
    const QString dir = QFileInfo(guide_path).absolutePath();
    if (!QFileInfo(dir).isDir())
        throw std::runtime_error("the folder '" + dir.toStdString() + "' does not exist");
    fsutil::write_file_atomic(epg_index_cache_path(guide_path),
                              [&](QIODevice& dev) { write_index_cache_json(dev, data); });
}

namespace {

// Reads the index file's JSON straight into the records. Any well-formed JSON is understood as
// nlohmann would read it; what the index cannot use makes the file unusable. A key whose
// programme array has the same bytes as the one before it (a channel's display-name keys follow
// its id key) gets that key's list, as the builder shares them.
class IndexReader {
public:
    // Only pointers are kept, so the bytes must stay in place while the reader works. They need no
    // ending null, because reads are checked against end_.
    IndexReader(const char* begin, const char* end) : p_(begin), end_(end), base_(begin) {}

    // Set for a mapped file: pages already read are given back as the read goes on.
    void release_pages_of_mapping() { release_ = true; }

    // The three members may come in any order, and unknown ones are checked and skipped. After
    // false, `out` may be partly filled and must be dropped, as parse_index() does. Anything but
    // white space after the object is also a failure.
    bool read(EpgIndexData& out) {
        ws();
        return object([&] {
                   const std::string_view key(raw_.data(), raw_.size());
                   if (key == "index")
                       return index(out.index);
                   if (key == "channel_names")
                       return text_map(out.channel_names);
                   if (key == "channel_logos")
                       return text_map(out.channel_logos);
                   return skip_value();
               }) &&
               finish();
    }

private:
    bool finish() {
        ws();
        return p_ == end_;
    }
    void ws() {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t'))
            ++p_;
    }
    // Moves on only when the character fits, so a failed take() can be followed by a test for
    // another one.
    bool take(char c) {
        if (p_ < end_ && *p_ == c) {
            ++p_;
            return true;
        }
        return false;
    }
    bool peek(char c) const { return p_ < end_ && *p_ == c; }

    // A JSON string's content as UTF-8 in raw_; false when it is not a valid string.
    bool string_raw() {
        if (!take('"'))
            return false;
        // One buffer serves each string in turn, so a key or text must be compared or copied out
        // before the next string is read.
        raw_.clear();
        ascii_ = true;
        // Marks the first byte not yet copied to raw_, so that plain text is appended in whole
        // stretches and not byte by byte.
        const char* run = p_;
        for (;;) {
            // The plain run up to a quote, a backslash or a byte that needs a look.
            while (p_ < end_) {
                const auto c = static_cast<unsigned char>(*p_);
                if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80)
                    break;
                ++p_;
            }
            raw_.append(run, static_cast<size_t>(p_ - run));
            if (p_ >= end_)
                return false;
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                ++p_;
                return true;
            }
            // JSON allows control characters in a string only as escapes.
            if (c < 0x20)
                return false;
            if (c >= 0x80) {
                ascii_ = false;
                const char* q = p_;
                if (!utf8_char())
                    return false;
                raw_.append(q, static_cast<size_t>(p_ - q));
            } else if (!escape()) {
                return false;
            }
            run = p_;
        }
    }
    // One multi-byte UTF-8 character, checked as strictly as nlohmann checks it.
    bool utf8_char() {
        const auto b = [&](ptrdiff_t k) { return static_cast<unsigned char>(p_[k]); };
        const auto c0 = b(0);
        int n = 0;
        // Some first bytes narrow the range of the second. E0 needs A0 or more and F0 needs 90 or
        // more, which bars overlong forms; ED ends at 9F, which bars surrogates; F4 ends at 8F,
        // which stops at U+10FFFF. First bytes below C2 are continuation bytes or could only begin
        // an overlong form.
        unsigned lo = 0x80, hi = 0xbf;
        if (c0 >= 0xc2 && c0 <= 0xdf)
            n = 1;
        else if (c0 >= 0xe0 && c0 <= 0xef) {
            n = 2;
            lo = c0 == 0xe0 ? 0xa0 : 0x80;
            hi = c0 == 0xed ? 0x9f : 0xbf;
        } else if (c0 >= 0xf0 && c0 <= 0xf4) {
            n = 3;
            lo = c0 == 0xf0 ? 0x90 : 0x80;
            hi = c0 == 0xf4 ? 0x8f : 0xbf;
        } else
            return false;
        // The character takes n + 1 bytes, and all of them must be there before b(1) to b(n) are
        // read.
        if (end_ - p_ <= n)
            return false;
        if (b(1) < lo || b(1) > hi)
            return false;
        for (int k = 2; k <= n; ++k)
            if (b(k) < 0x80 || b(k) > 0xbf)
                return false;
        p_ += n + 1;
        return true;
    }
    int hex4() {
        if (end_ - p_ < 4)
            return -1;
        // Each digit moves the value up four bits: 00e9 builds 0, 0, 14, 233. The largest result
        // is 65535, so -1 is free to mean failure.
        int v = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = *p_++;
            v <<= 4;
            if (c >= '0' && c <= '9')
                v |= c - '0';
            else if (c >= 'a' && c <= 'f')
                v |= c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                v |= c - 'A' + 10;
            else
                return -1;
        }
        return v;
    }
    // Splits a code point into groups of six bits behind a leading byte: U+20AC becomes E2 82 AC.
    // Surrogates do not arrive here, because escape() refuses or joins them first.
    void put_utf8(unsigned cp) {
        if (cp < 0x80) {
            raw_.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            raw_.push_back(static_cast<char>(0xc0 | (cp >> 6)));
            raw_.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
        } else if (cp < 0x10000) {
            raw_.push_back(static_cast<char>(0xe0 | (cp >> 12)));
            raw_.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3f)));
            raw_.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
        } else {
            raw_.push_back(static_cast<char>(0xf0 | (cp >> 18)));
            raw_.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3f)));
            raw_.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3f)));
            raw_.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
        }
    }
    bool escape() {
        ++p_; // the backslash
        if (p_ >= end_)
            return false;
        const char c = *p_++;
        switch (c) {
        case '"':
            raw_.push_back('"');
            return true;
        case '\\':
            raw_.push_back('\\');
            return true;
        case '/':
            raw_.push_back('/');
            return true;
        case 'b':
            raw_.push_back('\b');
            return true;
        case 'f':
            raw_.push_back('\f');
            return true;
        case 'n':
            raw_.push_back('\n');
            return true;
        case 'r':
            raw_.push_back('\r');
            return true;
        case 't':
            raw_.push_back('\t');
            return true;
        case 'u':
            break;
        default:
            return false;
        }
        const int u = hex4();
        if (u < 0)
            return false;
        unsigned cp = static_cast<unsigned>(u);
        if (cp >= 0xdc00 && cp < 0xe000)
            return false; // a low surrogate alone
        if (cp >= 0xd800 && cp < 0xdc00) {
            // The second half needs six more characters: a backslash, a u and four digits.
            if (end_ - p_ < 6 || p_[0] != '\\' || p_[1] != 'u')
                return false;
            p_ += 2;
            const int low = hex4();
            // The -1 of a failed hex4() is below 0xdc00 as well, so this test also catches bad
            // digits.
            if (low < 0xdc00 || low >= 0xe000)
                return false;
            // Each half brings ten bits. For d83d and de00 that is 0x10000 + 0xf400 + 0x200 =
            // 0x1f600.
            cp = 0x10000 + ((cp - 0xd800) << 10) + (static_cast<unsigned>(low) - 0xdc00);
        }
        // An escape can bring in non-ASCII text even where the file holds only ASCII bytes.
        // Without this, text() would read the UTF-8 bytes in raw_ as Latin-1.
        if (cp >= 0x80)
            ascii_ = false;
        put_utf8(cp);
        return true;
    }
    QString text() const {
        if (raw_.empty())
            return QStringLiteral("");
        // For pure ASCII both readings give the same text, and Latin-1 needs no decoding.
        return ascii_ ? QString::fromLatin1(raw_.data(), static_cast<qsizetype>(raw_.size()))
                      : QString::fromUtf8(raw_.data(), static_cast<qsizetype>(raw_.size()));
    }

    // A JSON number as nlohmann reads it (integers become doubles).
    bool number(double& v) {
        // The JSON grammar is walked by hand first, because from_chars() alone is looser and would
        // take "1.", "01" or "inf". Its end must then agree with the end of the walk.
        const char* s = p_;
        if (p_ < end_ && *p_ == '-')
            ++p_;
        if (p_ >= end_)
            return false;
        // A leading zero stands alone. For "01" the walk ends after the 0, and the caller then
        // fails on the 1 where it wants a comma or a bracket.
        if (*p_ == '0') {
            ++p_;
        } else if (*p_ >= '1' && *p_ <= '9') {
            while (p_ < end_ && *p_ >= '0' && *p_ <= '9')
                ++p_;
        } else {
            return false;
        }
        if (p_ < end_ && *p_ == '.') {
            ++p_;
            if (p_ >= end_ || *p_ < '0' || *p_ > '9')
                return false;
            while (p_ < end_ && *p_ >= '0' && *p_ <= '9')
                ++p_;
        }
        if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
            ++p_;
            if (p_ < end_ && (*p_ == '+' || *p_ == '-'))
                ++p_;
            if (p_ >= end_ || *p_ < '0' || *p_ > '9')
                return false;
            while (p_ < end_ && *p_ >= '0' && *p_ <= '9')
                ++p_;
        }
        const auto r = std::from_chars(s, p_, v);
        // The copy gives strtod() the ending null that the input lacks. 1e999 turns into infinity
        // and is refused below, while 1e-999 turns into zero and passes.
        if (r.ec == std::errc::result_out_of_range) // as strtod: infinity or (almost) zero
            v = std::strtod(std::string(s, p_).c_str(), nullptr);
        else if (r.ec != std::errc() || r.ptr != p_)
            return false;
        return std::isfinite(v); // nlohmann refuses an overflowing number
    }
    bool literal(const char* word, size_t n) {
        // The length is tested first so that memcmp() stays inside the input.
        if (static_cast<size_t>(end_ - p_) < n || std::memcmp(p_, word, n) != 0)
            return false;
        p_ += n;
        return true;
    }
    // A value that is no array or object; false for anything else.
    bool scalar() {
        if (p_ >= end_)
            return false;
        switch (*p_) {
        case '"':
            return string_raw();
        case 't':
            return literal("true", 4);
        case 'f':
            return literal("false", 5);
        case 'n':
            return literal("null", 4);
        default: {
            double v;
            return number(v);
        }
        }
    }
    // Any JSON value, checked and passed over; nesting kept on a stack of its own.
    bool skip_value() {
        // Holds one bracket for each level still open, so deep nesting uses heap memory and not
        // the call stack. For {"a":[1]} it grows to two entries, the 1 is read as a scalar, and
        // the two closing brackets empty it again.
        std::vector<char> open;
        for (;;) {
            ws();
            if (take('[') || take('{')) {
                open.push_back(p_[-1]);
                ws();
                // An empty array or object is a complete value and goes on to the closing loop.
                // Otherwise an object's first key is read here, and the next turn takes the value.
                if (take(open.back() == '[' ? ']' : '}')) {
                    open.pop_back();
                } else {
                    if (open.back() == '{') {
                        if (!string_raw())
                            return false;
                        ws();
                        if (!take(':'))
                            return false;
                    }
                    continue;
                }
            } else if (!scalar()) {
                return false;
            }
            // after a value: close what ends here, or go on to the next item
            for (;;) {
                // With nothing left open, the value the caller asked to skip is complete.
                if (open.empty())
                    return true;
                ws();
                if (take(',')) {
                    if (open.back() == '{') {
                        ws();
                        if (!string_raw())
                            return false;
                        ws();
                        if (!take(':'))
                            return false;
                    }
                    // The next turn must find a value, so a comma right before a closing bracket,
                    // as in [1,], is refused.
                    break;
                }
                // The bracket must fit the innermost open one: [1} fails here.
                if (!take(open.back() == '[' ? ']' : '}'))
                    return false;
                open.pop_back();
            }
        }
    }

    // An object whose members `member` reads: it is called with the key in `raw_` and the
    // reader at the member's value, which it consumes.
    template <typename F> bool object(F&& member) {
        if (!take('{'))
            return false;
        ws();
        if (take('}'))
            return true;
        for (;;) {
            ws();
            if (!string_raw())
                return false;
            ws();
            if (!take(':'))
                return false;
            ws();
            if (!member())
                return false;
            ws();
            // A comma leads back to string_raw(), so a closing brace right after it is refused.
            if (take(','))
                continue;
            return take('}');
        }
    }

    bool text_map(EpgOrderedMap<QString>& map) {
        return object([&] {
            const QString key = text();
            if (!string_raw())
                return false;
            map.set(key, text());
            return true;
        });
    }

    bool programme(EpgProgramme& prog) {
        if (!take('['))
            return false;
        // Counts the fields, whose position gives their meaning: 0 start, 1 stop, 2 title, 3
        // description. Further fields are checked and passed over when they are scalars, and an
        // array or object there is a failure. At least three are needed, so [1,2,"News"] is
        // accepted and leaves the description as it was.
        int field = 0;
        ws();
        if (!take(']')) {
            for (;;) {
                ws();
                if (field < 2) {
                    if (!number(field == 0 ? prog.start : prog.stop))
                        return false;
                } else if (field < 4) {
                    if (!string_raw())
                        return false;
                    if (field == 2) {
                        prog.title = text();
                        // Keeps the title's bytes for the comparison with the description without
                        // copying them. raw_ takes over the older buffer, which string_raw()
                        // clears before use.
                        title_raw_.swap(raw_);
                    } else {
                        // A description equal to its title shares its text, as the builder's do.
                        prog.desc = raw_ == title_raw_ ? prog.title : text();
                    }
                } else if (!scalar()) {
                    return false;
                }
                ++field;
                ws();
                if (take(','))
                    continue;
                if (take(']'))
                    break;
                return false;
            }
        }
        return field >= 3;
    }

    bool programme_list(std::shared_ptr<EpgProgrammeList>& list) {
        if (!peek('['))
            return false;
        ++p_;
        list = std::make_shared<EpgProgrammeList>();
        ws();
        if (take(']'))
            return true;
        for (;;) {
            ws();
            EpgProgramme prog;
            if (!programme(prog))
                return false;
            list->push_back(std::move(prog));
            ws();
            if (take(','))
                continue;
            if (take(']'))
                break;
            return false;
        }
        // Gives back the spare capacity that push_back() left, since the list may stay as long as
        // the index does.
        list->shrink_to_fit();
        return true;
    }

    bool index(EpgIndex& index) {
        // These three describe the last array that was really parsed. A repeat leaves them as they
        // are, so a third or fourth key with the same bytes gets the same list too.
        const char* prev_begin = nullptr;
        size_t prev_size = 0;
        EpgProgrammeListPtr prev;
        return object([&] {
            const QString key = text();
            const char* begin = p_;
            // The size is tested first so that memcmp() does not run past the end. The earlier
            // bytes ran from an opening bracket to its closing one, so equal bytes are a whole
            // array and need no second parse. Two neighbouring channels that both hold [] end up
            // sharing one list as well.
            if (prev && static_cast<size_t>(end_ - p_) >= prev_size &&
                std::memcmp(begin, prev_begin, prev_size) == 0) {
                // The same bytes hold a complete array again: it is that list.
                p_ += prev_size;
                index.set(key, prev);
            } else {
                std::shared_ptr<EpgProgrammeList> list;
                if (!programme_list(list))
                    return false;
                prev = list;
                prev_begin = begin;
                prev_size = static_cast<size_t>(p_ - begin);
                index.set(key, std::move(list));
            }
            // The pages from prev_begin on must stay, because the next key's array is compared
            // with them.
            give_back(prev_begin);
            return true;
        });
    }

    // Drops the mapped pages before `keep` from memory; they are read again only if touched.
    void give_back(const char* keep) {
        if (!release_ || !keep)
            return;
        const long page = sysconf(_SC_PAGESIZE);
        // Rounded down because madvise() works on whole pages and the page that holds `keep` is
        // still needed. With pages of 4096 bytes an offset of 2000000 becomes 1998848. This counts
        // on base_ lying on a page boundary, as a mapping from offset 0 does.
        const auto upto = static_cast<size_t>(keep - base_) / static_cast<size_t>(page) *
                          static_cast<size_t>(page);
        // Waits until at least 1 MiB can be dropped, which keeps the number of system calls low.
        if (upto < released_ + (1u << 20))
            return;
        ::madvise(const_cast<char*>(base_) + released_, upto - released_, MADV_DONTNEED);
        released_ = upto;
    }

    const char* p_;
    const char* end_;
    const char* base_;
    bool release_ = false;
    // The offset from base_ up to which pages were given back, a whole number of pages.
    size_t released_ = 0;
    // The decoded bytes of the last string; ascii_ speaks of the same string.
    std::string raw_;
    std::string title_raw_;
    bool ascii_ = true;
};

bool mtime_of(const QString& path, struct timespec& out) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    // Carries nanoseconds, which the comparison of the index with its guide uses when the seconds
    // are equal.
    out = st.st_mtim;
    return true;
}

std::optional<EpgIndexData> parse_index(IndexReader& reader) {
    EpgIndexData data;
    // An index without any channel counts as unusable, just like broken JSON.
    if (!reader.read(data) || data.index.empty())
        return std::nullopt;
    return data;
}

} // namespace

std::optional<EpgIndexData> parse_index_cache_json(const char* begin, const char* end) {
    // Page release stays off here: the bytes may be ordinary heap memory, whose content
    // MADV_DONTNEED would discard for good, while a file mapping can read it again.
    IndexReader reader(begin, end);
    return parse_index(reader);
}

std::optional<EpgIndexData> read_index_cache_file(const QString& guide_path) {
    const QString index_path = epg_index_cache_path(guide_path);
    struct timespec index_time {
    }, guide_time{};
    // Both files must exist: an index whose guide is gone is not used.
    if (!mtime_of(index_path, index_time) || !mtime_of(guide_path, guide_time))
        return std::nullopt;
    // Equal times count as fresh. An index at 100 s and 5 ns is stale beside a guide at 100 s and
    // 9 ns.
    if (index_time.tv_sec < guide_time.tv_sec ||
        (index_time.tv_sec == guide_time.tv_sec && index_time.tv_nsec < guide_time.tv_nsec))
        return std::nullopt;
    QFile file(index_path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const qint64 size = file.size();
    // An empty file cannot be mapped and holds no JSON.
    if (size <= 0)
        return std::nullopt;
    // The mapping spares a copy of the whole file in memory. Where it fails, the same bytes are
    // read in the ordinary way at the end of the function.
    const uchar* mapped = file.map(0, size);
    if (mapped) {
        const char* p = reinterpret_cast<const char*>(mapped);
        ::madvise(const_cast<uchar*>(mapped), static_cast<size_t>(size), MADV_SEQUENTIAL);
        IndexReader reader(p, p + size);
        reader.release_pages_of_mapping();
        auto result = parse_index(reader);
        // The result may outlive the mapping, because text() copied each string out of it.
        file.unmap(const_cast<uchar*>(mapped));
        return result;
    }
    const QByteArray bytes = file.readAll();
    return parse_index_cache_json(bytes.constData(), bytes.constData() + bytes.size());
}
