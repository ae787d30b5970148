/*
 * Reads a configuration file offered for import, adjusts its record to this installation, and
 * writes a record out as an export file. read_import_file yields the parsed record or the reason
 * for refusing it. wrong_type_key then judges that record, and keep_installation_keys and
 * keep_machine_keys change it in place against the current one. On the way out, exported_record
 * makes an adjusted copy and write_export_file puts it on disk, while is_live_config_file tells
 * whether a path is one of the store's own files. Nothing is remembered between calls; the static
 * tables are constant.
 */
#include "library/config_transfer.h"

#include "config/config_store.h"
#include "library/parental_rules.h"
#include "platform/fsutil.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>

namespace config_transfer {

namespace {

// The path with links resolved as far as it exists: the file's own when it exists, else its
// folder's with the name appended.
QString resolved(const QString& path) {
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    // canonicalFilePath is empty for a file that does not exist yet, so only the folder's links
    // can be followed: with /a linking to /b, the new file /a/x.json becomes /b/x.json. A folder
    // that does not exist either keeps its plain absolute path.
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return QDir(folder.isEmpty() ? info.absolutePath() : folder).filePath(info.fileName());
}

// Each kind has a bit of its own, so one number can hold a set of accepted types: Flag | Number is
// 8 + 16 = 24.
enum Kind : unsigned { Text = 1, List = 2, Mapping = 4, Flag = 8, Number = 16, Null = 32 };

// The keys the program reads, with the types their readers accept. Flags also take numbers
// (0 and 1 in files written by hand); a key that may be unset takes null.
const std::vector<std::pair<const char*, unsigned>>& KEY_TYPES() {
    static const std::vector<std::pair<const char*, unsigned>> table = {
        {"savedPlaylists", Mapping},
        {"xtreamAccounts", List},
        {"lastXtreamAccount", Mapping},
        {"lastPlaylistType", Text},
        {"lastPlaylistURL", Text},
        {"lastChannel", Mapping},
        {"startupAction", Text},
        {"lastMultiView", Mapping | Null},
        {"channelPickerLastSource", Mapping | Null},
        {"favorites", List},
        {"watchLater", List},
        {"favoriteCategories", List},
        {"xtreamFavoriteCategories", List},
        {"protectedCategories", List},
        {"parentalPin", Text},
        {"parentalPinTriesKept", Flag | Text},
        {"recentChannels", List},
        {"playlistHistory", List},
        {"resumePositions", Mapping},
        {"lastLocalDir", Text},
        {"language", Text},
        {"theme", Text},
        {"volume", Number | Null},
        {"muted", Flag | Number},
        {"deinterlaceEnabled", Flag | Number},
        {"watermarkEnabled", Flag | Number},
        {"showRecordIndicator", Flag | Number},
        {"recordEnabled", Flag | Number},
        {"lowLatencyRecording", Flag | Number},
        {"categorySortOrder", Text},
        {"channelSortOrder", Text},
        {"xtreamLiveExtension", Text},
        {"defaultPlaylistUserAgent", Text},
        {"defaultEpgOffset", Number},
        {"epgReloadPolicy", Text},
        {"playlistReloadPolicy", Text},
        {"backgroundRateBps", Number},
        {"proxySettings", Mapping},
        {"savedProxies", Mapping},
        {"restartRequest", Number},
    };
    return table;
}

// Gives exactly one bit, to be tested against a set from KEY_TYPES. Whole and fractional numbers
// are both Number, and a value that passes none of the tests, such as null, is Null.
unsigned kind_of(const Json& v) {
    if (v.is_string())
        return Text;
    if (v.is_array())
        return List;
    if (v.is_object())
        return Mapping;
    if (v.is_boolean())
        return Flag;
    if (v.is_number())
        return Number;
    return Null;
}

} // namespace

QString wrong_type_key(const Json& record) {
    if (!record.is_object())
        return {};
    // The table is walked, not the record, so with several wrong values the one listed first here
    // is named. A PIN stored as 1234 gives 16 & 1 = 0 and is reported; "muted" stored as 1 gives
    // 16 & 24 = 16 and passes. Absent keys pass too.
    for (const auto& [key, allowed] : KEY_TYPES()) {
        const auto it = record.find(key);
        if (it != record.end() && !(kind_of(*it) & allowed))
            return QString::fromLatin1(key);
    }
    return {};
}

const std::vector<std::string>& installation_keys() {
    static const std::vector<std::string> keys = {"signingPublicKeys", "updateFeedUrl",
                                                  "watermarkManifestUrl"};
    return keys;
}

// `imported` must be an object, since keys are assigned into it. A `current` that is no object
// counts as having none of the keys, so all of them are then taken out of the import.
bool keep_installation_keys(Json& imported, const Json& current) {
    bool differed = false;
    for (const std::string& key : installation_keys()) {
        const auto mine = current.is_object() ? current.find(key) : current.end();
        const bool have = current.is_object() && mine != current.end();
        const auto theirs = imported.find(key);
        if (theirs != imported.end()) {
            // Compared before the value is overwritten below. A key that the current record lacks
            // counts as different as well, because the file's value is dropped.
            differed |= !have || *theirs != *mine;
            if (have)
                *theirs = *mine;
            else
                imported.erase(key);
        } else if (have) {
            // The file was silent on this key, so filling it in does not count as a difference.
            imported[key] = *mine;
        }
    }
    return differed;
}

// Unlike keep_installation_keys this reports nothing: whatever the file says of these keys is
// replaced or removed without a word to the caller.
void keep_machine_keys(Json& imported, const Json& current) {
    for (const char* key : {parental::TRIES_KEPT_KEY, parental::TRIES_MACHINE_KEY}) {
        const auto mine = current.is_object() ? current.find(key) : current.end();
        if (current.is_object() && mine != current.end())
            imported[key] = *mine;
        else
            imported.erase(key);
    }
}

Json exported_record(const Json& record) {
    Json out = record;
    if (!out.is_object())
        return out;
    // Erased before the lookup below: ordered_json keeps its members in a vector, so erasing one
    // would invalidate an iterator taken earlier.
    out.erase(parental::TRIES_MACHINE_KEY);
    const auto kept = out.find(parental::TRIES_KEPT_KEY);
    // An earlier form kept the machine's digest here: a record is kept.
    if (kept != out.end() && !kept->is_boolean())
        *kept = kept->is_string();
    return out;
}

ImportRead read_import_file(const QString& path) {
    ImportRead r;
    const QFileInfo info(path);
    if (!info.exists()) {
        r.error = QStringLiteral("%1 does not exist").arg(path);
        return r;
    }
    {
        // Only the byte-order mark is looked for here. If the file cannot be opened, the check is
        // passed over and read_config_file below determines the outcome. The block closes the file
        // before it is read again.
        QFile f(path);
        if (f.open(QIODevice::ReadOnly) && f.peek(3) == QByteArray("\xEF\xBB\xBF", 3)) {
            r.error = QStringLiteral("%1 starts with a byte-order mark; it is not plain UTF-8 "
                                     "JSON")
                          .arg(path);
            return r;
        }
    }
    config::LoadResult read = config::read_config_file(path);
    switch (read.status) {
    case config::LoadStatus::Good:
        r.ok = true;
        r.record = std::move(read.record);
        break;
    // `error` stays empty in this case; the caller has to look at not_object to tell it from a
    // success.
    case config::LoadStatus::NotObject:
        r.not_object = true;
        break;
    case config::LoadStatus::Absent:
        r.error = QStringLiteral("%1 does not exist").arg(path);
        break;
    case config::LoadStatus::Unreadable:
        r.error = read.error;
        r.not_json = read.not_json;
        break;
    }
    return r;
}

// Both sides go through resolved, so a link, a relative path or a name with ".." in it still
// matches, and so does a live file that does not exist at the moment, such as an absent
// config.bak.
bool is_live_config_file(const QString& path, const QString& config_dir) {
    const QString target = resolved(path);
    for (const char* name : {"config.json", "config.bak", "config.lock"})
        if (target == resolved(QDir(config_dir).filePath(QLatin1String(name))))
            return true;
    return false;
}

void write_export_file(const QString& path, const Json& record) {
    const QFileInfo info(path);
    // A relative path is judged from the current directory, as absolutePath does.
    if (!QFileInfo(info.absolutePath()).isDir())
        throw fsutil::OsError(
            QStringLiteral("the folder %1 does not exist").arg(info.absolutePath()));
    if (info.isDir())
        throw fsutil::OsError(QStringLiteral("%1 is a folder").arg(path));
    // The whole text is made before any file is touched, so the write below can be checked against
    // one known size.
    const QByteArray data = config::serialize_config(record);
    // An exception thrown in this callback abandons the write. The permissions are set before the
    // first byte goes out, so the passwords are at no time in a file with wider access.
    fsutil::write_file_atomic(path, [&](QIODevice& out) {
        // The file holds passwords: the owner alone may read it, whatever the umask.
        if (auto* file = qobject_cast<QFileDevice*>(&out))
            if (!file->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
                throw fsutil::OsError(QStringLiteral("cannot make %1 private: %2")
                                          .arg(file->fileName(), file->errorString()));
        // write returns -1 on failure or a smaller count on a partial write; both differ from the
        // size and are refused.
        if (out.write(data) != data.size())
            throw fsutil::OsError(
                QStringLiteral("cannot write beside %1: %2").arg(path, out.errorString()));
    });
}

} // namespace config_transfer
