#include "guide/epg_index.h"

#include "app/pysem.h"
#include "guide/epg_cache.h"
#include "platform/fsutil.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include <sys/stat.h>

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
    explicit JsonOut(QIODevice& dev) : dev_(dev), buf_(new char[kSize]) {}
    void put(char c) {
        room(1);
        buf_[len_++] = c;
    }
    void put(const char* s, size_t n) {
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
        put(nlohmann::ordered_json(s.toStdString()).dump(-1, ' ', true));
    }
    void number(double v) {
        // Guide times are whole seconds: the digits and ".0", as the shortest form prints them.
        if (v == std::trunc(v) && std::fabs(v) < 1e15) {
            room(24);
            char* out = buf_.get() + len_;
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
    void room(size_t n) {
        if (len_ + n > kSize)
            flush();
    }
    void write(const char* data, size_t n) {
        if (n == 0)
            return;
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

} // namespace

void write_index_cache_json(QIODevice& dev, const EpgIndexData& data) {
    JsonOut out(dev);
    out.put("{\"index\":{", 10);
    bool first_key = true;
    for (const auto& [key, list] : data.index) {
        if (!first_key)
            out.put(',');
        first_key = false;
        out.string(key);
        out.put(":[", 2);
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
    out.put("},\"channel_names\":", 18);
    write_text_map(out, data.channel_names);
    out.put(",\"channel_logos\":", 17);
    write_text_map(out, data.channel_logos);
    out.put('}');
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

// Reads the index file's JSON straight into the records, without a document tree.
class IndexSax : public nlohmann::json_sax<nlohmann::json> {
public:
    EpgIndexData data;
    bool usable = true;

    bool null() override { return scalar(Kind::Other); }
    bool boolean(bool) override { return scalar(Kind::Other); }
    bool number_integer(number_integer_t v) override { return num(static_cast<double>(v)); }
    bool number_unsigned(number_unsigned_t v) override { return num(static_cast<double>(v)); }
    bool number_float(number_float_t v, const string_t&) override { return num(v); }
    bool string(string_t& v) override {
        if (skip_ > 0)
            return true;
        switch (state_) {
        case State::Programme:
            if (field_ == 2)
                prog_.title = shared_text(v, &EpgProgramme::title);
            else if (field_ == 3)
                prog_.desc = shared_text(v, &EpgProgramme::desc);
            else if (field_ < 2)
                return bad();
            ++field_;
            return true;
        case State::NameValue:
            (member_ == Member::Names ? data.channel_names : data.channel_logos)
                .set(key_, QString::fromStdString(v));
            state_ = State::NameMap;
            return true;
        case State::RootValue:
            state_ = State::Root; // some other member
            return true;
        default:
            return bad();
        }
    }
    bool binary(binary_t&) override { return bad(); }
    bool start_object(std::size_t) override {
        if (skip_ > 0) {
            ++skip_;
            return true;
        }
        switch (state_) {
        case State::Start:
            state_ = State::Root;
            return true;
        case State::RootValue:
            if (member_ == Member::Index) {
                state_ = State::IndexMap;
            } else if (member_ == Member::Names || member_ == Member::Logos) {
                state_ = State::NameMap;
            } else {
                skip_ = 1;
                state_ = State::Root;
            }
            return true;
        default:
            return bad();
        }
    }
    bool end_object() override {
        if (skip_ > 0) {
            --skip_;
            return true;
        }
        switch (state_) {
        case State::Root:
            state_ = State::Done;
            return true;
        case State::IndexMap:
        case State::NameMap:
            state_ = State::Root;
            return true;
        default:
            return bad();
        }
    }
    bool start_array(std::size_t) override {
        if (skip_ > 0) {
            ++skip_;
            return true;
        }
        switch (state_) {
        case State::ListValue:
            list_ = std::make_shared<EpgProgrammeList>();
            state_ = State::List;
            return true;
        case State::List:
            prog_ = EpgProgramme{};
            pos_ = list_->size();
            field_ = 0;
            state_ = State::Programme;
            return true;
        case State::RootValue:
            if (member_ != Member::Other)
                return bad();
            skip_ = 1;
            state_ = State::Root;
            return true;
        default:
            return bad();
        }
    }
    bool end_array() override {
        if (skip_ > 0) {
            --skip_;
            return true;
        }
        switch (state_) {
        case State::Programme:
            if (field_ < 3)
                return bad();
            list_->push_back(std::move(prog_));
            state_ = State::List;
            return true;
        case State::List:
            prev_ = list_;
            data.index.set(key_, std::move(list_));
            list_.reset();
            state_ = State::IndexMap;
            return true;
        default:
            return bad();
        }
    }
    bool key(string_t& k) override {
        if (skip_ > 0)
            return true;
        switch (state_) {
        case State::Root:
            member_ = k == "index"           ? Member::Index
                      : k == "channel_names" ? Member::Names
                      : k == "channel_logos" ? Member::Logos
                                             : Member::Other;
            state_ = State::RootValue;
            return true;
        case State::IndexMap:
            key_ = QString::fromStdString(k);
            state_ = State::ListValue;
            return true;
        case State::NameMap:
            key_ = QString::fromStdString(k);
            state_ = State::NameValue;
            return true;
        default:
            return bad();
        }
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return bad();
    }

private:
    enum class State {
        Start,
        Root,
        RootValue,
        IndexMap,
        ListValue,
        List,
        Programme,
        NameMap,
        NameValue,
        Done
    };
    enum class Member { Index, Names, Logos, Other };
    enum class Kind { Other };

    bool bad() {
        usable = false;
        return false;
    }
    bool scalar(Kind) {
        if (skip_ > 0)
            return true;
        if (state_ == State::RootValue && member_ == Member::Other) {
            state_ = State::Root;
            return true;
        }
        if (state_ == State::Programme && field_ >= 4) {
            ++field_;
            return true;
        }
        return bad();
    }
    bool num(double v) {
        if (skip_ > 0)
            return true;
        if (state_ == State::Programme && field_ < 2) {
            (field_ == 0 ? prog_.start : prog_.stop) = v;
            ++field_;
            return true;
        }
        return scalar(Kind::Other);
    }

    // A display-name key repeats the list before it: its texts share that list's storage,
    // while the lists themselves stay separate.
    QString shared_text(const std::string& v, QString EpgProgramme::*field) const {
        QString text = QString::fromStdString(v);
        if (prev_ && pos_ < prev_->size()) {
            const QString& earlier = (*prev_)[pos_].*field;
            if (earlier == text)
                return earlier;
        }
        return text;
    }

    State state_ = State::Start;
    std::shared_ptr<const EpgProgrammeList> prev_;
    size_t pos_ = 0;
    Member member_ = Member::Other;
    int skip_ = 0;
    int field_ = 0;
    QString key_;
    EpgProgramme prog_;
    std::shared_ptr<EpgProgrammeList> list_;
};

bool mtime_of(const QString& path, struct timespec& out) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    out = st.st_mtim;
    return true;
}

} // namespace

std::optional<EpgIndexData> parse_index_cache_json(const char* begin, const char* end) {
    IndexSax sax;
    const bool ok = nlohmann::json::sax_parse(begin, end, &sax);
    if (!ok || !sax.usable || sax.data.index.empty())
        return std::nullopt;
    return std::move(sax.data);
}

std::optional<EpgIndexData> read_index_cache_file(const QString& guide_path) {
    const QString index_path = epg_index_cache_path(guide_path);
    struct timespec index_time {
    }, guide_time{};
    if (!mtime_of(index_path, index_time) || !mtime_of(guide_path, guide_time))
        return std::nullopt;
    if (index_time.tv_sec < guide_time.tv_sec ||
        (index_time.tv_sec == guide_time.tv_sec && index_time.tv_nsec < guide_time.tv_nsec))
        return std::nullopt;
    QFile file(index_path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const qint64 size = file.size();
    if (size <= 0)
        return std::nullopt;
    const uchar* mapped = file.map(0, size);
    if (mapped) {
        const char* p = reinterpret_cast<const char*>(mapped);
        auto result = parse_index_cache_json(p, p + size);
        file.unmap(const_cast<uchar*>(mapped));
        return result;
    }
    const QByteArray bytes = file.readAll();
    return parse_index_cache_json(bytes.constData(), bytes.constData() + bytes.size());
}
