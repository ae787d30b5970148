/*
 * Turns the built-in table and the signed manifest into advert records, and works out which record
 * may be drawn next, where its image is cached and where the overlay sits. A manifest read back
 * from the cache file is as unverified as one just fetched, so its block has to pass through
 * entries_from_manifest before it yields records. The lower-case digest kept there later names the
 * cached image and is what the downloaded file is compared with. Cache file trouble ends in a
 * debug line, but a cache folder that cannot be made throws.
 */
#include "adverts/watermark_rules.h"

#include "adverts/embedded_adverts.h"
#include "base/guarded.h"
#include "base/mpv_names.h"
#include "base/pysem.h"
#include "base/reply_json.h"
#include "platform/app_constants.h"
#include "platform/fsutil.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

namespace watermark {

namespace {

// Length in code points of a decoded JSON string.
qsizetype code_points(const QString& s) {
    // QString counts UTF-16 units, so an emoji would count as two; UCS-4 counts it as one, which
    // keeps the address limit in characters.
    return static_cast<qsizetype>(s.toUcs4().size());
}

bool is_hex_digest(const QString& s) {
    if (s.size() != 64)
        return false;
    for (const QChar c : s.toLower())
        if (!QStringLiteral("0123456789abcdef").contains(c))
            return false;
    return true;
}

// Absent and non-text members look the same to the caller; an empty text is still returned and is
// left to the caller's own checks.
std::optional<QString> text_member(const Json& item, const char* key) {
    const auto it = item.find(key);
    if (it == item.end() || !it->is_string())
        return std::nullopt;
    return QString::fromStdString(it->get<std::string>());
}

// A video-size value as an integer: null and false are 0, numbers truncate, decimal text is
// read; anything else does not convert.
long long size_value(const QVariant& v) {
    if (!v.isValid() || v.isNull())
        return 0;
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? 1 : 0;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return v.toLongLong();
    case QMetaType::Double:
    case QMetaType::Float: {
        // Throwing is how a number without a usable whole part is reported; watermark_rect catches
        // it and treats the video size as unknown.
        const auto whole = whole_part(v.toDouble());
        if (!whole)
            throw std::runtime_error("not a size");
        return *whole;
    }
    case QMetaType::QString: {
        bool ok = false;
        // Only whole decimal numbers pass: " 1920 " gives 1920, while "1920.5" throws.
        const long long n = v.toString().trimmed().toLongLong(&ok);
        if (!ok)
            throw std::runtime_error("not a size");
        return n;
    }
    default:
        throw std::runtime_error("not a size");
    }
}

} // namespace

std::vector<WatermarkEntry> embedded_entries(const std::function<QString(const QString&)>& resolve,
                                             const QString& default_path) {
    std::vector<WatermarkEntry> out;
    for (const EmbeddedAdvert& row : EMBEDDED_WATERMARKS) {
        const QString path = resolve(QString::fromLatin1(row.image));
        if (!path.isEmpty() && QFileInfo::exists(path))
            out.push_back({path, std::nullopt, std::nullopt, QString::fromLatin1(row.click), true});
    }
    // The default joins only an empty list, so it never competes in a draw with an advert from the
    // table.
    if (out.empty() && !default_path.isEmpty() && QFileInfo::exists(default_path))
        out.push_back({default_path, std::nullopt, std::nullopt,
                       QString::fromLatin1(DEFAULT_WATERMARK_CLICK_URL), true});
    return out;
}

// Only a NetworkError counts as a refusal and gives an empty list; any other exception from the
// verifier reaches the caller. After that, a bad item costs just itself, and the good ones keep
// the document's order.
std::vector<WatermarkEntry> entries_from_manifest(const Json& block,
                                                  const signed_documents::KeyTable& keys,
                                                  const DebugWriter& debug) {
    Json claims;
    try {
        claims = signed_documents::verify_manifest(block, WATERMARK_MANIFEST_KIND, keys);
    } catch (const signed_documents::NetworkError& e) {
        debug(QStringLiteral("[WATERMARK] Manifest rejected: ") +
              QString::fromLatin1(e.kind_name()));
        return {};
    }
    std::vector<WatermarkEntry> out;
    const auto it = claims.find("entries");
    if (!claims.is_object() || it == claims.end() || !it->is_array())
        return out;
    // The limit counts items looked at, not items accepted: of 70 items with 10 bad ones among the
    // first 64, 54 records come out.
    const std::size_t n = std::min<std::size_t>(it->size(), MAX_MANIFEST_ENTRIES);
    for (std::size_t i = 0; i < n; ++i) {
        const Json& item = (*it)[i];
        if (!item.is_object())
            continue;
        const auto image = text_member(item, "image");
        const auto sha = text_member(item, "sha256");
        const auto click = text_member(item, "click");
        if (!image || !image->startsWith(QLatin1String("https://")) ||
            code_points(*image) > MAX_ADDRESS_CHARS)
            continue;
        if (!sha || !is_hex_digest(*sha))
            continue;
        if (!click ||
            !(click->startsWith(QLatin1String("https://")) ||
              click->startsWith(QLatin1String("http://"))) ||
            code_points(*click) > MAX_ADDRESS_CHARS)
            continue;
        // is_hex_digest accepts capitals, but the prefetcher compares digests as exact text and
        // the digest becomes a file name, so one spelling is fixed here.
        out.push_back({std::nullopt, *image, sha->toLower(), *click, false});
    }
    return out;
}

// Both halves of the result are present or both are absent. A missing or oversized file, or one
// without a usable block and time, is silent; anything thrown on the way gives one debug line.
std::pair<std::optional<Json>, std::optional<double>>
load_cached_manifest(const QString& path, const DebugWriter& debug) {
    try {
        const QFileInfo info(path);
        if (!info.exists() || info.size() > MAX_CACHE_BYTES)
            return {};
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            throw fsutil::OsError(
                QStringLiteral("cannot read '%1': %2").arg(path, f.errorString()));
        // The file may have grown since its size was checked. Asking for one byte over the limit
        // reveals that while still bounding the read.
        const QByteArray bytes = f.read(MAX_CACHE_BYTES + 1);
        if (bytes.size() > MAX_CACHE_BYTES)
            return {};
        // The reply as the server sent it, so read as one (UTF-8 only, bounded).
        const Json doc = read_reply_json(bytes);
        if (!doc.is_object())
            throw std::runtime_error("cache is not a JSON object");
        const auto block = doc.find("block");
        const auto at = doc.find("fetched_at");
        if (block == doc.end() || !block->is_object() || at == doc.end() || !at->is_number())
            return {};
        return {*block, at->get<double>()};
    } catch (...) {
        debug(QStringLiteral("[WATERMARK] Could not read cached manifest: ") +
              exception_text(std::current_exception()));
        return {};
    }
}

void save_cached_manifest(const QString& path, const Json& block, double now,
                          const DebugWriter& debug) {
    try {
        const QFileInfo info(path);
        if (!QDir().mkpath(info.absolutePath()))
            throw fsutil::OsError(QStringLiteral("cannot create '%1'").arg(info.absolutePath()));
        // "manifest.json" is written as "manifest.tmp"; a name without that ending just gains
        // ".tmp". The file stays in the target's folder, so the final move does not cross file
        // systems.
        QString tmp = path;
        if (tmp.endsWith(QLatin1String(".json")))
            tmp.chop(5);
        tmp += QStringLiteral(".tmp");
        const Json doc = {{"fetched_at", now}, {"block", block}};
        // Non-ASCII characters are escaped, so the file is plain ASCII. Text that cannot be
        // encoded throws here, before the temporary file is touched.
        const std::string text = doc.dump(-1, ' ', true);
        {
            QFile f(tmp);
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                throw fsutil::OsError(
                    QStringLiteral("cannot write '%1': %2").arg(tmp, f.errorString()));
            // QFile buffers its writes, so a full disk may show only at the flush; without that
            // check a cut-off file could replace the good one. The enclosing block closes the file
            // before the move.
            if (f.write(text.data(), static_cast<qint64>(text.size())) !=
                    static_cast<qint64>(text.size()) ||
                !f.flush())
                throw fsutil::OsError(
                    QStringLiteral("cannot write '%1': %2").arg(tmp, f.errorString()));
        }
        fsutil::atomic_replace(tmp, path);
    } catch (...) {
        debug(QStringLiteral("[WATERMARK] Could not save manifest: ") +
              exception_text(std::current_exception()));
    }
}

// The end of the whole address decides, in any case: "a.PNG" gives ".png", but "a.png?v=2" gives
// ".gif". The result is part of the cache name, so a change here makes images already cached under
// the old name go unfound.
QString cache_extension(const QString& url) {
    const QString lower = url.toLower();
    for (const char* ext : {".gif", ".png", ".jpg", ".jpeg", ".webp"})
        if (lower.endsWith(QLatin1String(ext)))
            return QString::fromLatin1(ext);
    return QStringLiteral(".gif");
}

// The name depends on the content, so a changed image gets a new file, and two adverts with the
// same digest and extension share one.
QString hashed_cache_path(const QString& config_dir, const QString& sha256, const QString& url) {
    const QString folder = QDir(config_dir).filePath(QStringLiteral("watermark_cache"));
    if (!QDir().mkpath(folder))
        throw fsutil::OsError(QStringLiteral("cannot create '%1'").arg(folder));
    return QDir(folder).filePath(sha256 + cache_extension(url));
}

QString file_sha256(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (;;) {
        const QByteArray piece = f.read(65536);
        if (piece.isEmpty())
            break;
        hash.addData(piece);
    }
    // An empty piece means either the end or a read error. Without this check, a file that failed
    // halfway would get the digest of its first part.
    if (f.error() != QFileDevice::NoError)
        return {};
    return QString::fromLatin1(hash.result().toHex());
}

// With n = 3 and last = 1 the list is {0, 2}; a last of -1, or one past the end, leaves nothing
// out. The single-advert case comes first because skipping index 0 would leave nothing to draw.
std::vector<int> draw_list(int n, int last) {
    std::vector<int> out;
    if (n <= 0)
        return out;
    if (n == 1)
        return {0};
    for (int i = 0; i < n; ++i)
        if (i != last)
            out.push_back(i);
    return out;
}

// Puts the overlay in the picture's top right corner. Example: a 960x540 area gives scale 0.5, so
// a 300x100 image becomes 150x50 with margin 5. A 640x480 video is scaled by 1.125 to 720x540 and
// starts at x = 120, so the overlay lies at x = 120 + 720 - 150 - 5 = 685, y = 5.
QRect watermark_rect(const QSize& area, const QSize& hit_size, const QVariant& video_params,
                     const std::function<QVariant(const QString&)>& read) {
    if (hit_size.isEmpty())
        return {};
    const int W = area.width();
    const int H = area.height();
    const double scale = std::max(1, H) / static_cast<double>(REFERENCE_HEIGHT);
    const int ow = static_cast<int>(hit_size.width() * scale);
    const int oh = static_cast<int>(hit_size.height() * scale);
    const int margin = static_cast<int>(MARGIN * scale);
    // Truncation can bring a small image in a low area down to zero, and then there is nothing to
    // hit.
    if (ow <= 0 || oh <= 0)
        return {};
    long long vw = 0;
    long long vh = 0;
    try {
        QVariantMap p;
        // Null and false stand for an empty map, so both sizes read as 0 and the separate
        // properties are asked; any other type makes the size unknown.
        if (video_params.isValid() && !video_params.isNull()) {
            if (video_params.typeId() == QMetaType::QVariantMap)
                p = video_params.toMap();
            else if (!(video_params.typeId() == QMetaType::Bool && !video_params.toBool()))
                throw std::runtime_error("video-params is not a map");
        }
        vw = size_value(p.value(QStringLiteral("w")));
        vh = size_value(p.value(QStringLiteral("h")));
        // One missing side replaces both, so width and height always come from the same source.
        if (vw == 0 || vh == 0) {
            vw = size_value(read(mpv_names::WIDTH));
            vh = size_value(read(mpv_names::HEIGHT));
        }
    } catch (...) {
        // The width may already be set when the height throws, so both are cleared.
        vw = 0;
        vh = 0;
    }
    // With an unknown or negative video size the whole area counts as the picture.
    QRect picture(0, 0, W, H);
    if (vw > 0 && vh > 0) {
        // The smaller ratio makes the picture fit both ways; the other direction gets the bars.
        const double video_scale =
            std::min(W / static_cast<double>(vw), H / static_cast<double>(vh));
        const int dw = static_cast<int>(vw * video_scale);
        const int dh = static_cast<int>(vh * video_scale);
        picture = QRect((W - dw) / 2, (H - dh) / 2, dw, dh);
    }
    return QRect(picture.x() + picture.width() - ow - margin, picture.y() + margin, ow, oh);
}

} // namespace watermark
