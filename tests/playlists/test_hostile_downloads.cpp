// The playlist and guide download workers against a hostile or broken loopback server: an
// endless body, a huge announced length, a gzip bomb, a trickle and a cut-off gzip stream each
// end with a text of their own, in bounded memory, without a temporary left behind and with the
// good cached copy unchanged. And what the downloads write is private to the user.
#include "guide/epg_fetch_thread.h"
#include "guide/epg_index.h"
#include "guide/guide_test_util.h"
#include "playlists/playlist_cache.h"
#include "playlists/playlist_fetch_thread.h"
#include "support/test_files.h"
#include "support/wait_until.h"
#include "workers/worker_test_util.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <zlib.h>

namespace {

using json = nlohmann::ordered_json;
using worker_test::run_to_end;
using worker_test::server;

// Well below the 512 MiB playlist limit and the 1032 MiB that the gzip bomb unpacks to, so a
// playlist worker that gathered such a body in memory would go over it.
constexpr long long MEMORY_BOUND = 300LL * 1024 * 1024;

// The tests store a list of 3 channels as the good copy and serve one of 2000, so a cache
// overwritten by the download would differ from the good bytes.
QByteArray playlist_of(int channels) {
    QByteArray out = "#EXTM3U\n";
    for (int i = 0; i < channels; ++i)
        out += "#EXTINF:-1 group-title=\"News\",Channel " + QByteArray::number(i) +
               "\nhttp://user:pw@streams.example/live/" + QByteArray::number(i) + ".ts\n";
    return out;
}

QByteArray guide_of(int channels) {
    QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n";
    for (int i = 0; i < channels; ++i)
        out += "<channel id=\"c" + QByteArray::number(i) + "\"><display-name>Channel " +
               QByteArray::number(i) + "</display-name></channel>\n";
    // One programme per channel, dated 2099 so that it lies in the future when the test runs.
    for (int i = 0; i < channels; ++i)
        out += "<programme channel=\"c" + QByteArray::number(i) +
               "\" start=\"20990101000000 +0000\" stop=\"20990101010000 +0000\"><title>Show</title>"
               "</programme>\n";
    return out + "</tv>\n";
}

// gzip of `repeat` copies of `block`, compressed as it goes (a bomb never sits in memory whole).
QByteArray gzip_repeated(const QByteArray& block, int repeat) {
    z_stream z{};
    // 31 is the largest window, 15 bits, plus 16, which asks zlib for a gzip wrapper instead of a
    // zlib one.
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 31, 9, Z_DEFAULT_STRATEGY);
    QByteArray out;
    std::vector<char> buf(1 << 20);
    // The same block is fed again on each turn, and only the last turn passes Z_FINISH, which ends
    // the stream with the gzip trailer. So repeat must be at least 1; with 0 the result is empty.
    for (int i = 0; i < repeat; ++i) {
        // deflate moves next_in forward, so it is set again for each copy. The cast is there
        // because zlib's field may not be const; deflate only reads the input.
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(block.constData()));
        z.avail_in = static_cast<uInt>(block.size());
        const int flush = i + 1 == repeat ? Z_FINISH : Z_NO_FLUSH;
        // A full output buffer may mean that more output is waiting, so deflate is called again
        // until it leaves room.
        do {
            z.next_out = reinterpret_cast<Bytef*>(buf.data());
            z.avail_out = static_cast<uInt>(buf.size());
            deflate(&z, flush);
            out.append(buf.data(), static_cast<qsizetype>(buf.size() - z.avail_out));
        } while (z.avail_out == 0 || (flush == Z_FINISH && z.avail_in > 0));
    }
    deflateEnd(&z);
    return out;
}

// Gives the permission bits alone, without the file type, to compare with octal values such as
// 0600. A failed stat gives -1, which equals no mode.
int mode_of(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return static_cast<int>(st.st_mode & 0777);
}

// One fault of the server and what the worker must say about it.
struct Fault {
    const char* name;
    json route;
    QString text; // the error text, or
    QString part; // a part of it
};

// The routes of the faults both workers meet.
std::vector<Fault> faults(const QByteArray& good_body, const QString& too_large,
                          const QString& stalled) {
    const QByteArray zipped = gzip_of(good_body);
    // The sizes are chosen to pass the limits of both workers, 512 MiB for playlists and 64 MiB
    // for guides: the announced length is 4 GiB, and the bomb is 1032 blocks of 1 MiB of zeros.
    // The trickle sends single bytes with a delay, far below 1024 bytes per second. The truncated
    // stream has no exact text, so its empty text makes expect_text look for the part instead.
    return {
        {"endless",
         {{"body_b64", b64(good_body)}, {"never_end", true}, {"chunk_size", 262144}},
         too_large,
         {}},
        {"huge length",
         {{"body_b64", b64(good_body)}, {"never_end", true}, {"content_length", 4294967296LL}},
         too_large,
         {}},
        {"gzip bomb",
         {{"body_b64", b64(gzip_repeated(QByteArray(1 << 20, '\0'), 1024 + 8))},
          {"headers", {{"Content-Encoding", "gzip"}}}},
         too_large,
         {}},
        {"trickle",
         {{"body_b64", b64(good_body)},
          {"chunk_size", 1},
          {"chunk_delay", 0.2},
          {"never_end", true}},
         stalled,
         {}},
        {"truncated gzip",
         {{"body_b64", b64(zipped.left(zipped.size() / 2))},
          {"headers", {{"Content-Encoding", "gzip"}}}},
         {},
         QStringLiteral("Could not decode the body")},
    };
}

class HostileDownloads : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running without a usable folder.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    // Only builds the path; the folder itself is not created.
    QString folder(const char* name) const {
        return QDir(dir_.path()).filePath(QLatin1String(name));
    }
    // QDir::Hidden is needed to see names that start with a dot. A folder that does not exist also
    // gives an empty list.
    static QStringList temporaries(const QString& folder) {
        return QDir(folder).entryList({QStringLiteral("*.tmp")}, QDir::Files | QDir::Hidden);
    }
    static void expect_text(const WorkerError& e, const Fault& f) {
        if (!f.text.isEmpty())
            EXPECT_EQ(e.text(), f.text);
        else
            EXPECT_TRUE(e.text().contains(f.part)) << e.text().toStdString();
    }
    QTemporaryDir dir_;
};

TEST_F(HostileDownloads, PlaylistFaultsEndInBoundedMemoryAndKeepTheGoodCopy) {
    const QString cache_dir = folder("playlist_cache");
    const QString cache = QDir(cache_dir).filePath(QStringLiteral("0123456789abcdef.m3u"));
    const QByteArray good = playlist_of(3);
    write_file(cache, good);
    // The cap is the smaller of the constant and the cache folder's free space.
    qint64 free = -1;
    // free starts at -1, so the check below also shows that the call filled it in.
    const qint64 cap =
        playlist_download_cap(PlaylistFetchThread::MAX_DOWNLOAD_BYTES, cache_dir, &free);
    ASSERT_GT(free, 0);
    // The expected text depends on the disk of the machine: with 100 MiB free it is the first,
    // carrying the cap in bytes, and with 10 GiB free it is the second.
    const QString too_large =
        cap < PlaylistFetchThread::MAX_DOWNLOAD_BYTES
            ? QStringLiteral("The playlist does not fit in the free space of the cache folder "
                             "(%1 bytes free)")
                  .arg(cap)
            : QStringLiteral("The playlist is larger than 512 MiB");
    const QString stalled =
        QStringLiteral("The playlist download stalled: less than 1024 bytes per second for 2 "
                       "seconds");
    for (const Fault& f : faults(playlist_of(2000), too_large, stalled)) {
        SCOPED_TRACE(f.name);
        server().set_route(QStringLiteral("/list.m3u"), f.route);
        PlaylistFetchThread w(server().url(QStringLiteral("/list.m3u")), QStringLiteral("Mine"),
                              PlaylistFetchTimeout{5.0, 30.0}, {}, {}, {}, cache, true);
        // Must be set before the run and agree with the "2 seconds" in the stalled text.
        w.stall_seconds = 2.0;
        std::vector<WorkerError> errors;
        int results = 0;
        // With w as the context object, the lambda runs in the thread that w belongs to, the one
        // that created it here, so the local vector needs no lock.
        QObject::connect(&w, &PlaylistFetchThread::error, &w,
                         [&](const WorkerError& e) { errors.push_back(e); });
        QObject::connect(&w, &PlaylistFetchThread::resultReady, &w, [&] { ++results; });
        // Reset right before the run, so that the peak does not include memory used earlier, such
        // as for building the faults.
        reset_peak_rss();
        run_to_end(&w, 120000);
        EXPECT_LT(peak_rss_bytes(), MEMORY_BOUND);
        EXPECT_EQ(results, 0);
        // Fatal, because the next line reads errors[0]. Exactly one error is wanted: a fault
        // reported twice fails too.
        ASSERT_EQ(errors.size(), 1u);
        expect_text(errors[0], f);
        EXPECT_EQ(read_file(cache), good) << "the good copy is untouched";
        EXPECT_TRUE(temporaries(cache_dir).isEmpty())
            << temporaries(cache_dir).join(u' ').toStdString();
    }
}

TEST_F(HostileDownloads, GuideFaultsEndInBoundedMemoryAndKeepTheInstalledGuide) {
    const QString cache_dir = folder("epg_cache");
    const QString dest = QDir(cache_dir).filePath(QStringLiteral("0123456789abcdef.xml"));
    const QByteArray good = guide_of(3);
    write_file(dest, good);
    // The number must match max_download_bytes as set on the worker below.
    const QString too_large = QStringLiteral("The guide is larger than 64 MiB");
    const QString stalled =
        QStringLiteral("The guide download stalled: less than 1024 bytes per second for 2 seconds");
    for (const Fault& f : faults(guide_of(2000), too_large, stalled)) {
        SCOPED_TRACE(f.name);
        server().set_route(QStringLiteral("/guide.xml"), f.route);
        EPGXmlFetchThread w(server().url(QStringLiteral("/guide.xml")), dest, nullptr, 30);
        // The 2 GiB cap of the program, made small so the test writes little.
        w.max_download_bytes = 64LL * 1024 * 1024;
        w.stall_seconds = 2.0;
        std::vector<WorkerError> errors;
        int results = 0;
        QObject::connect(&w, &EPGXmlFetchThread::error, &w,
                         [&](const WorkerError& e) { errors.push_back(e); });
        QObject::connect(&w, &EPGXmlFetchThread::resultReady, &w, [&] { ++results; });
        reset_peak_rss();
        run_to_end(&w, 120000);
        EXPECT_LT(peak_rss_bytes(), MEMORY_BOUND);
        EXPECT_EQ(results, 0);
        ASSERT_EQ(errors.size(), 1u);
        expect_text(errors[0], f);
        // The good guide was written once before the loop, so this check covers the faults run so
        // far as well.
        EXPECT_EQ(read_file(dest), good);
        EXPECT_TRUE(temporaries(cache_dir).isEmpty());
    }
}

// Caches hold stream URLs with credentials: files 0600 in folders 0700, also a folder that an
// older version made readable for everyone.
TEST_F(HostileDownloads, CachesIndexFilesAndTheirFoldersArePrivate) {
    // The two folders start differently: nothing here creates the playlist folder, while the guide
    // folder exists beforehand and is open to other users.
    const QString playlists = folder("playlist_cache");
    const QString guides = folder("epg_cache");
    ASSERT_TRUE(QDir().mkpath(guides));
    ASSERT_TRUE(QFile::setPermissions(guides, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                                  QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                  QFileDevice::ExeOther));
    // Proves the starting point: if the folder were already 0700, the check after the guide
    // download would show nothing.
    ASSERT_EQ(mode_of(guides), 0755);

    server().set_route(QStringLiteral("/ok.m3u"), {{"body_b64", b64(playlist_of(5))}});
    const QString cache = QDir(playlists).filePath(QStringLiteral("0123456789abcdef.m3u"));
    PlaylistFetchThread p(server().url(QStringLiteral("/ok.m3u")), QStringLiteral("Mine"), {}, {},
                          {}, {}, cache);
    run_to_end(&p);
    // Without a file, mode_of would give -1 and hide the real cause, a download that stored
    // nothing.
    ASSERT_TRUE(QFileInfo::exists(cache));
    EXPECT_EQ(mode_of(cache), 0600);
    EXPECT_EQ(mode_of(playlists), 0700);

    server().set_route(QStringLiteral("/ok.xml"), {{"body_b64", b64(guide_of(4))}});
    const QString guide = QDir(guides).filePath(QStringLiteral("fedcba9876543210.xml"));
    EPGXmlFetchThread g(server().url(QStringLiteral("/ok.xml")), guide);
    run_to_end(&g);
    ASSERT_TRUE(QFileInfo::exists(guide));
    EXPECT_EQ(mode_of(guide), 0600);
    EXPECT_EQ(mode_of(guides), 0700);

    // One channel name is enough, as only the mode of the index file is checked, not its content.
    EpgIndexData data;
    data.channel_names.set(QStringLiteral("c1"), QStringLiteral("One"));
    write_index_cache_file(guide, data);
    EXPECT_EQ(mode_of(epg_index_cache_path(guide)), 0600);

    // Clearing the playlist cache makes the folder again, private.
    clear_playlist_cache_folder(playlists);
    EXPECT_EQ(mode_of(playlists), 0700);
}

} // namespace
