/*
 * Turns one drawn advert entry into the image, click target and log lines to show. load_pick tries
 * the entry's own image, checking a cached download against its hash first, and otherwise falls
 * back to an embedded entry with the same click target or to load_fallback. Each stage returns a
 * PickedAdvert, and its log lines are put behind those of the stage that called it.
 * WatermarkPickLoader wraps the pick and reports the outcome through its loaded signal, also when
 * a std::exception ended it.
 */
#include "adverts/watermark_pick.h"

#include "adverts/embedded_adverts.h"
#include "base/guarded.h"

#include <QFile>
#include <QFileInfo>
#include <exception>
#include <utility>

namespace watermark {

namespace {

QString click_or_default(const QString& click) {
    return click.isEmpty() ? QString::fromLatin1(DEFAULT_WATERMARK_CLICK_URL) : click;
}

// Without `click` the target stays open, and load_pick later fills it from the drawn entry.
PickedAdvert shown(const QString& path, std::optional<QString> click = std::nullopt) {
    PickedAdvert p;
    p.changes = true;
    p.image_path = path;
    p.click_url = std::move(click);
    p.image = read_advert_image(path);
    return p;
}

// `p` is already complete when this runs, so the caller's earlier lines have to go in front to
// keep the log in order.
PickedAdvert after(QStringList lines, PickedAdvert p) {
    lines += p.lines;
    p.lines = std::move(lines);
    return p;
}

} // namespace

AdvertImage read_advert_image(const QString& path) {
    note_file_access(path);
    AdvertImage image;
    image.found = QFileInfo::exists(path);
    if (!image.found)
        return image;
    // The suffix alone decides, in any letter case: "AD.GIF" counts as animated, keeps its bytes
    // and gets no `still`.
    image.animated = path.toLower().endsWith(QLatin1String(".gif"));
    QFile f(path);
    if (f.open(QIODevice::ReadOnly))
        image.bytes = f.readAll();
    // A file that could not be opened or decoded gives a null image of size 0x0, which
    // hit_size_line reports as failed to load.
    const QImage decoded = QImage::fromData(image.bytes);
    image.size = decoded.size();
    if (!image.animated)
        image.still = decoded;
    return image;
}

QString hit_size_line(const AdvertImage& image) {
    if (!image.found)
        return QStringLiteral("Watermark image missing; watermark hit area disabled");
    if (image.size.isEmpty())
        return QStringLiteral("Watermark image failed to load; hit area disabled");
    return QStringLiteral("Watermark hit size set to %1x%2")
        .arg(image.size.width())
        .arg(image.size.height());
}

PickedAdvert load_fallback(const AdvertSources& sources) {
    const std::vector<WatermarkEntry> builtin =
        embedded_entries(sources.resolve, sources.default_path);
    if (!builtin.empty()) {
        const WatermarkEntry& first = builtin.front();
        const QString path = first.image_path.value_or(QString());
        PickedAdvert p = shown(path, click_or_default(first.click));
        // shown stored an empty string for an entry without a path; putting the entry's own
        // optional back keeps "no path" distinct from "empty path".
        p.image_path = first.image_path;
        p.lines << QStringLiteral("[WATERMARK] Using embedded fallback: ") +
                       QFileInfo(path).fileName()
                << hit_size_line(p.image);
        return p;
    }
    note_file_access(sources.default_path);
    if (QFileInfo::exists(sources.default_path)) {
        PickedAdvert p =
            shown(sources.default_path, QString::fromLatin1(DEFAULT_WATERMARK_CLICK_URL));
        p.lines << hit_size_line(p.image);
        return p;
    }
    // With no image found, neither `changes` nor a click target is set here.
    PickedAdvert p;
    p.lines << QStringLiteral("[WATERMARK] ERROR: no embedded fallback image found");
    return p;
}

PickedAdvert load_advert_image(const std::optional<QString>& path, const AdvertSources& sources) {
    note_file_access(path.value_or(QString()));
    if (!path || path->isEmpty() || !QFileInfo::exists(*path))
        return after(
            {QStringLiteral("[WATERMARK] ERROR: Cannot apply watermark, file doesn't exist: ") +
             path.value_or(QString())},
            load_fallback(sources));
    PickedAdvert p = shown(*path);
    p.lines << QStringLiteral("[WATERMARK] Applying watermark: %1 (%2 bytes)")
                   .arg(*path)
                   .arg(p.image.bytes.size())
            << hit_size_line(p.image);
    return p;
}

PickedAdvert load_pick(const WatermarkEntry& entry, const AdvertSources& sources) {
    PickedAdvert p;
    if (entry.embedded) {
        p = load_advert_image(entry.image_path, sources);
    } else {
        const QString sha = entry.sha256.value_or(QString());
        const QString cached =
            hashed_cache_path(sources.config_dir, sha, entry.image_url.value_or(QString()));
        const QString name = QFileInfo(cached).fileName();
        note_file_access(cached);
        const bool exists = QFileInfo::exists(cached);
        // The content is hashed on each pick, so a truncated or altered file takes the branch
        // below instead of being shown.
        if (exists && file_sha256(cached) == sha) {
            p = after({QStringLiteral("[WATERMARK] Using cached image ") + name},
                      load_advert_image(cached, sources));
        } else {
            QStringList lines{QStringLiteral("[WATERMARK] ") + name +
                              QStringLiteral(" not cached yet; showing embedded, prefetching")};
            // A damaged file would be skipped by every prefetch run: drop it, so the next run
            // fetches the image again.
            if (exists && !QFile::remove(cached))
                lines << QStringLiteral("[WATERMARK] Could not drop damaged image ") + name;
            std::optional<WatermarkEntry> stand_in;
            // The first embedded entry with the same target stands in, so picture and click still
            // agree; without one, load_fallback chooses the picture and may bring its own target.
            for (const WatermarkEntry& e : embedded_entries(sources.resolve, sources.default_path))
                if (e.click == entry.click) {
                    stand_in = e;
                    break;
                }
            p = after(std::move(lines), stand_in ? load_advert_image(stand_in->image_path, sources)
                                                 : load_fallback(sources));
            // Has to follow the assignment above, which replaces the whole of `p`.
            p.prefetch = true;
        }
    }
    // The drawn advert's own target, unless a fallback brought its own.
    if (!p.click_url)
        p.click_url = click_or_default(entry.click);
    return p;
}

} // namespace watermark

WatermarkPickLoader::WatermarkPickLoader(watermark::WatermarkEntry entry,
                                         watermark::AdvertSources sources)
    : _entry(std::move(entry)), _sources(std::move(sources)) {}

void WatermarkPickLoader::run() {
    watermark::PickedAdvert advert;
    try {
        advert = watermark::load_pick(_entry, _sources);
    } catch (const std::exception& e) {
        // As a pick in its own turn: the drawn advert's target stands, the image does not change.
        advert = {};
        advert.click_url = watermark::click_or_default(_entry.click);
        advert.lines << QStringLiteral("[WATERMARK] pick failed: ") + error_text(e);
    }
    // Stands after the try block, so a finished pick and a caught failure both report one result.
    _emit(&WatermarkPickLoader::loaded, QVariant::fromValue(advert));
}
