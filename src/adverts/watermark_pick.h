#pragma once
// What an advert pick shows, read from its files: the file the pick settles on (the cached
// image of a remote advert, a stand-in, the first built-in advert), its contents and its size.
// Any thread: a pick reads it in its own turn, or on a worker when the window's turn must stay
// short; the window then shows the result without touching a file.

#include "adverts/watermark_rules.h"
#include "workers/worker.h"

#include <QByteArray>
#include <QImage>
#include <QMetaType>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

namespace watermark {

// One image file as the overlay shows it.
struct AdvertImage {
    bool found = false;    // the file exists
    bool animated = false; // a ".gif" name, in any case: played as an animation
    QByteArray bytes;      // the file's contents
    QImage still;          // a still image, decoded
    QSize size;            // the decoded size; empty when missing or no image
};

AdvertImage read_advert_image(const QString& path);
// The debug line that tells the hit area taken from `image`.
QString hit_size_line(const AdvertImage& image);

// Where the built-in adverts and the image cache are; copied to the thread that reads.
struct AdvertSources {
    std::function<QString(const QString&)> resolve; // a resource name to its path
    QString default_path;
    QString config_dir;
};

struct PickedAdvert {
    bool changes = false; // false: no image anywhere, what shows stays
    std::optional<QString> image_path;
    std::optional<QString> click_url; // the click target going with it, when it changes
    AdvertImage image;
    QStringList lines;     // debug lines, in order
    bool prefetch = false; // a remote advert's image is not cached yet
};

// The first built-in advert (its click target too), else the default image.
PickedAdvert load_fallback(const AdvertSources& sources);
// `path` when it exists, else the fallback.
PickedAdvert load_advert_image(const std::optional<QString>& path, const AdvertSources& sources);
// The image of a drawn advert: a remote one's cached file when it matches its digest (a damaged
// one is deleted), else the built-in advert with its click target, else the fallback. Throws
// OsError when the cache folder cannot be made.
PickedAdvert load_pick(const WatermarkEntry& entry, const AdvertSources& sources);

} // namespace watermark

Q_DECLARE_METATYPE(watermark::PickedAdvert)

// Reads a drawn advert's image off the GUI thread; emits `loaded` with a PickedAdvert once.
// Daemon worker.
class WatermarkPickLoader : public DaemonWorker {
    Q_OBJECT
public:
    WatermarkPickLoader(watermark::WatermarkEntry entry, watermark::AdvertSources sources);

signals:
    void loaded(const QVariant& advert);

protected:
    void run() override;

private:
    const watermark::WatermarkEntry _entry;
    const watermark::AdvertSources _sources;
};
