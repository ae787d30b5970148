#include "config/config_store.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <QDateTime>
#include <QSysInfo>
#include <fcntl.h>
#include <optional>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using config::ConfigStore;
using config::Json;
using config::LoadStatus;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace {

Json read_json(const QString& path) {
    return Json::parse(read_file(path).toStdString());
}

QStringList entries(const QString& dir) {
    return QDir(dir).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                               QDir::Name);
}

struct Folder {
    QTemporaryDir tmp;
    QString dir = tmp.path() + QStringLiteral("/cfg");
    QString json = dir + QStringLiteral("/config.json");
    QString bak = dir + QStringLiteral("/config.bak");
    Folder() { QDir().mkpath(dir); }
};

} // namespace

TEST(ConfigLoad, FileStatesGiveAnEmptyRecordWithTheRightDebugLine) {
    struct Case {
        const char* what;
        std::optional<QByteArray> content; // nullopt: no file
        LoadStatus status;
        bool debug_line;
    };
    const std::vector<Case> cases = {
        {"absent", std::nullopt, LoadStatus::Absent, false},
        {"empty array", QByteArray("[]"), LoadStatus::NotObject, false},
        {"string", QByteArray("\"x\""), LoadStatus::NotObject, false},
        {"null", QByteArray("null"), LoadStatus::NotObject, false},
        {"invalid JSON", QByteArray("{\"theme\": "), LoadStatus::Unreadable, true},
        {"empty file", QByteArray(""), LoadStatus::Unreadable, true},
        {"not UTF-8", QByteArray("{\"a\": \"\xff\xfe\"}"), LoadStatus::Unreadable, true},
        {"nested too deep",
         QByteArray("{\"a\":") + QByteArray(100000, '[') + QByteArray(100000, ']') +
             QByteArray("}"),
         LoadStatus::Unreadable, true},
    };
    for (const Case& c : cases) {
        Folder f;
        if (c.content)
            write_file(f.json, *c.content);
        CaptureStdout();
        const config::LoadResult r = config::read_config_file(f.json);
        const std::string out = GetCapturedStdout();
        EXPECT_EQ(r.status, c.status) << c.what;
        EXPECT_TRUE(r.record.is_object() && r.record.empty()) << c.what;
        EXPECT_EQ(out.find("Failed to read config file, using defaults: ") != std::string::npos,
                  c.debug_line)
            << c.what << ": " << out;
        if (c.content) {
            EXPECT_EQ(read_file(f.json), *c.content) << c.what << " changed the file";
        }
    }
}

TEST(ConfigLoad, FolderAndHugeFileAreRefusedClearly) {
    Folder f;
    QDir().mkpath(f.json);
    CaptureStdout();
    auto r = config::read_config_file(f.json);
    std::string out = GetCapturedStdout();
    EXPECT_EQ(r.status, LoadStatus::Unreadable);
    EXPECT_NE(out.find("is a folder"), std::string::npos) << out;

    Folder g;
    QFile big(g.json);
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write("{\"a\": \"");
    big.resize(50LL * 1024 * 1024);
    big.close();
    CaptureStdout();
    r = config::read_config_file(g.json);
    out = GetCapturedStdout();
    EXPECT_EQ(r.status, LoadStatus::Unreadable);
    EXPECT_NE(out.find("too large"), std::string::npos) << out;
    EXPECT_EQ(QFileInfo(g.json).size(), 50LL * 1024 * 1024);

    // A link to nothing is a file that cannot be opened, not a missing one.
    Folder h;
    ASSERT_TRUE(QFile::link(h.dir + QStringLiteral("/nowhere.json"), h.json));
    CaptureStdout();
    r = config::read_config_file(h.json);
    out = GetCapturedStdout();
    EXPECT_EQ(r.status, LoadStatus::Unreadable);
    EXPECT_NE(out.find("cannot open"), std::string::npos) << out;
}

// The depth limit counts levels of brackets outside strings: a record 256 levels deep is read,
// one level more is refused, and brackets inside text count for nothing.
TEST(ConfigLoad, DepthLimitCountsLevelsOutsideStrings) {
    const auto nested = [](int levels, const QByteArray& inner) {
        // The record itself is the first level.
        return QByteArray("{\"a\":") + QByteArray(levels - 1, '[') + inner +
               QByteArray(levels - 1, ']') + QByteArray("}");
    };
    struct Case {
        const char* what;
        QByteArray content;
        LoadStatus status;
    };
    const std::vector<Case> cases = {
        {"256 levels", nested(256, "1"), LoadStatus::Good},
        {"257 levels", nested(257, "1"), LoadStatus::Unreadable},
        {"brackets in text", nested(200, "\"" + QByteArray(500, '[') + "\\\"{\""),
         LoadStatus::Good},
        {"escaped quote does not end the text",
         QByteArray("{\"a\": \"\\\"") + QByteArray(300, '{') + "\"}", LoadStatus::Good},
    };
    for (const Case& c : cases) {
        Folder f;
        write_file(f.json, c.content);
        CaptureStdout();
        const config::LoadResult r = config::read_config_file(f.json);
        const std::string out = GetCapturedStdout();
        EXPECT_EQ(r.status, c.status) << c.what;
        if (c.status == LoadStatus::Unreadable) {
            EXPECT_NE(out.find("nesting deeper than 256"), std::string::npos) << c.what << out;
            EXPECT_FALSE(r.not_json) << c.what;
        } else {
            EXPECT_EQ(config::serialize_config(r.record),
                      config::serialize_config(Json::parse(c.content.toStdString())))
                << c.what;
        }
    }
}

TEST(ConfigLoad, KeyOrderAndNumberKindsSurviveARoundTrip) {
    Folder f;
    const QByteArray text = "{\n  \"zeta\": 1,\n  \"alpha\": 50.0,\n  \"mid\": 50,\n"
                            "  \"big\": 9007199254740993,\n  \"e\": 1e+16,\n  \"list\": [],\n"
                            "  \"obj\": {}\n}";
    write_file(f.json, text);
    const auto r = config::read_config_file(f.json);
    ASSERT_EQ(r.status, LoadStatus::Good);
    EXPECT_EQ(config::serialize_config(r.record), text);
    EXPECT_TRUE(r.record["mid"].is_number_integer());
    EXPECT_TRUE(r.record["alpha"].is_number_float());
    EXPECT_EQ(r.record["big"].get<long long>(), 9007199254740993LL);
}

TEST(ConfigFormat, AsciiEscapesAndLayout) {
    Json rec = Json::object();
    rec["name"] = "Caf\u00e9 \U0001F600 \"q\" \\ / \n\t";
    rec["empty"] = Json::object();
    EXPECT_EQ(config::serialize_config(rec),
              QByteArray("{\n  \"name\": \"Caf\\u00e9 \\ud83d\\ude00 \\\"q\\\" \\\\ / \\n\\t\",\n"
                         "  \"empty\": {}\n}"));
    EXPECT_EQ(config::serialize_config(Json::object()), QByteArray("{}"));
}

TEST(ConfigGetters, BoolTable) {
    const Json rec = Json::parse(R"({"t": "TRUE", "on": "On", "sp": " yes", "one": 1, "zero": 0,
        "null": null, "no": "no", "empty": "", "list": [1], "elist": [], "b": false, "s1": "1",
        "f": 0.0})");
    const std::vector<std::tuple<const char*, bool, bool>> cases = {
        {"t", false, true},     {"on", false, true},    {"sp", true, false},
        {"one", false, true},   {"zero", true, false},  {"null", true, false},
        {"no", true, false},    {"empty", true, false}, {"list", false, true},
        {"elist", true, false}, {"b", true, false},     {"s1", false, true},
        {"f", true, false},     {"absent", true, true}, {"absent", false, false},
    };
    for (const auto& [key, def, expected] : cases)
        EXPECT_EQ(config::get_bool(rec, key, def), expected) << key << " default " << def;
}

TEST(ConfigGetters, NumberTable) {
    const Json rec = Json::parse(
        R"({"s": "42", "sp": " 3.5 ", "t": true, "abc": "abc", "n": null, "l": [1], "i": 7, "f": 0.25})");
    const std::vector<std::tuple<const char*, std::optional<double>, std::optional<double>>> cases =
        {
            {"s", std::nullopt, 42.0},
            {"sp", std::nullopt, 3.5},
            {"t", std::nullopt, 1.0},
            {"abc", 9.0, 9.0},
            {"n", 9.0, 9.0},
            {"l", std::nullopt, std::nullopt},
            {"i", std::nullopt, 7.0},
            {"f", std::nullopt, 0.25},
            {"absent", std::nullopt, std::nullopt},
            {"absent", 5.0, 5.0},
        };
    for (const auto& [key, def, expected] : cases)
        EXPECT_EQ(config::get_number(rec, key, def), expected) << key;
}

TEST(ConfigGetters, WrongTypesForEveryKeyFallBack) {
    // Each key of the table holding text, a number as text, null, a list and an object: no
    // getter or lookup fails, and the containers come back as the right kind.
    for (const auto& [key, def] : config::CONFIG_DEFAULTS().items()) {
        for (const Json& bad : {Json("text"), Json("12"), Json(nullptr), Json::array({1}),
                                Json::object({{"x", 1}})}) {
            Json rec = Json::object();
            rec[key] = bad;
            EXPECT_NO_THROW({
                (void)config::get_bool(rec, key, def.is_boolean() && def.get<bool>());
                (void)config::get_number(rec, key, std::nullopt);
                EXPECT_TRUE(config::get_list(rec, key).is_array());
                EXPECT_TRUE(config::get_dict(rec, key).is_object());
                EXPECT_EQ(config::lookup(rec, key), bad);
            }) << key;
        }
        EXPECT_EQ(config::lookup(Json::object(), key), def) << key;
    }
    EXPECT_TRUE(config::get_list(Json::parse(R"({"favorites": {"a": 1}})"), "favorites").empty());
    EXPECT_EQ(config::lookup(Json::object(), "backgroundRateBps"), 2097152);
    EXPECT_EQ(config::lookup(Json::object(), "volume"), nullptr);
}

TEST(ConfigMerge, DirtyKeysReplaceOrRemoveOthersStay) {
    const Json base = Json::parse(R"({"a": 1, "b": 2, "c": 3})");
    const Json rec = Json::parse(R"({"b": 20, "z": 5, "d": 4, "a": 99})");
    const Json merged = config::merge_dirty(base, rec, {"b", "c", "d", "z"});
    EXPECT_EQ(merged.dump(), R"({"a":1,"b":20,"z":5,"d":4})");
}

// An ordered object's members cannot be moved when it grows (their keys are const): a new key in
// a record of long lists must not copy those lists.
TEST(ConfigStoreUpdate, ANewKeyMovesTheRecordsValuesInsteadOfCopyingThem) {
    ConfigStore s;
    s.config = Json::object();
    Json favorites = Json::array();
    for (int i = 0; i < 100; ++i)
        favorites.push_back({{"url", "http://127.0.0.1/" + std::to_string(i)}});
    s.update_value("favorites", favorites);
    const auto* held = &s.config["favorites"].get_ref<const Json::array_t&>();
    for (int i = 0; i < 40; ++i)
        s.update_value("key" + std::to_string(i), i);
    EXPECT_EQ(&s.config["favorites"].get_ref<const Json::array_t&>(), held);
    EXPECT_EQ(s.config["favorites"], favorites);
    ASSERT_EQ(s.config.size(), 41u);
    EXPECT_EQ(s.config.begin().key(), "favorites");
    EXPECT_EQ(s.config["key39"], 39);
    s.update_value("key0", "again");
    EXPECT_EQ(s.config.size(), 41u);
    EXPECT_EQ(s.config["key0"], "again");
}

TEST(ConfigRestart, StampTable) {
    const std::vector<std::pair<Json, double>> ok = {
        {nullptr, 0},       {0, 0},    {"", 0},      {false, 0},
        {Json::array(), 0}, {true, 1}, {12.5, 12.5}, {7, 7}};
    for (const auto& [v, expected] : ok)
        EXPECT_EQ(config::restart_stamp(v), expected) << v.dump();
    EXPECT_THROW(config::restart_stamp("soon"), std::invalid_argument);
    EXPECT_THROW(config::restart_stamp(Json::array({1})), std::invalid_argument);

    double seen = 10.0;
    EXPECT_FALSE(config::take_newer_restart_request(Json{{"restartRequest", 10.0}}, seen));
    EXPECT_FALSE(config::take_newer_restart_request(Json{{"restartRequest", 5.0}}, seen));
    EXPECT_TRUE(config::take_newer_restart_request(Json{{"restartRequest", 11.5}}, seen));
    EXPECT_EQ(seen, 11.5);
    EXPECT_THROW(config::take_newer_restart_request(Json{{"restartRequest", "x"}}, seen),
                 std::invalid_argument);
    EXPECT_EQ(seen, 11.5);
    EXPECT_EQ(config::initial_seen_restart_request(Json{{"restartRequest", "x"}}), 0.0);
    EXPECT_EQ(config::initial_seen_restart_request(Json::object()), 0.0);
    EXPECT_EQ(config::initial_seen_restart_request(Json{{"restartRequest", 3.25}}), 3.25);
}

TEST(ConfigSave, NothingDirtyTouchesNothing) {
    Folder f;
    write_file(f.json, "{\"a\": 1}");
    ConfigStore s;
    s.set_config_dir(f.dir);
    s.load_into();
    const auto outcome = s.save();
    EXPECT_FALSE(outcome.attempted);
    EXPECT_EQ(entries(f.dir), QStringList{QStringLiteral("config.json")});
}

TEST(ConfigSave, WritesPrivateFileAndByteExactBackupWithTimes) {
    Folder f;
    const QByteArray old = "{\n  \"a\": 1,\n  \"keep\": \"disk\"\n}";
    write_file(f.json, old);
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(f.json).constData(), &before), 0);
    ConfigStore s;
    s.set_config_dir(f.dir);
    s.load_into();
    s.update_value("theme", "dark");
    s.update_value("volume", 50.0);
    ASSERT_TRUE(s.save().ok);
    EXPECT_EQ(read_file(f.json),
              QByteArray("{\n  \"a\": 1,\n  \"keep\": \"disk\",\n  \"theme\": \"dark\",\n"
                         "  \"volume\": 50.0\n}"));
    EXPECT_EQ(read_file(f.bak), old);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(f.bak).constData(), &st), 0);
    EXPECT_EQ(st.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(st.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(QFile::encodeName(f.json).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_TRUE(s.dirty_keys.empty());
    EXPECT_EQ(entries(f.dir),
              (QStringList{QStringLiteral("config.bak"), QStringLiteral("config.json")}));
}

TEST(ConfigSave, TwoInstancesKeepEachOthersKeysAndRemovalsHold) {
    Folder f;
    write_file(f.json, "{\"old\": 1, \"gone\": true}");
    ConfigStore a, b;
    a.set_config_dir(f.dir);
    b.set_config_dir(f.dir);
    a.load_into();
    b.load_into();
    a.update_value("theme", "dark");
    b.update_value("volume", 70);
    ASSERT_TRUE(a.save().ok);
    ASSERT_TRUE(b.save().ok);
    EXPECT_EQ(read_json(f.json).dump(), R"({"old":1,"gone":true,"theme":"dark","volume":70})");
    EXPECT_EQ(b.config["theme"], "dark");

    // A removes a key; B's later save of another key does not bring it back.
    a.config.erase("gone");
    a.dirty_keys.insert("gone");
    ASSERT_TRUE(a.save().ok);
    b.update_value("muted", true);
    ASSERT_TRUE(b.save().ok);
    EXPECT_FALSE(read_json(f.json).contains("gone"));
    EXPECT_FALSE(b.config.contains("gone"));
}

// One save at a time: a job moves the stored lists' bases, so a second job taken while the first
// is out would write its whole list over what other instances added meanwhile.
TEST(ConfigSave, ASecondJobIsRefusedWhileOneIsOut) {
    Folder f;
    write_file(f.json, R"({"favorites": [{"url": "old"}]})");
    ConfigStore s, other;
    s.set_config_dir(f.dir);
    other.set_config_dir(f.dir);
    s.load_into();
    other.load_into();
    s.update_value("favorites", Json::parse(R"([{"url": "old"}, {"url": "a"}])"));
    std::optional<config::SaveJob> first = s.take_save_job(false);
    ASSERT_TRUE(first);
    EXPECT_TRUE(s.saving);
    s.update_value("favorites", Json::parse(R"([{"url": "old"}, {"url": "a"}, {"url": "b"}])"));
    s.update_value("theme", "dark");
    EXPECT_FALSE(s.take_save_job(false)) << "a second job while the first is out";
    EXPECT_FALSE(s.take_save_job(true)) << "a full replace neither";
    const config::SaveOutcome refused = s.save();
    EXPECT_FALSE(refused.attempted);
    EXPECT_FALSE(refused.ok) << "nothing was written: no success";
    EXPECT_EQ(read_json(f.json).dump(), R"({"favorites":[{"url":"old"}]})");

    // Another instance adds a favourite while the first job is written; a write that fails
    // hands the job back, and the store gives the next job only then.
    other.update_value("favorites", Json::parse(R"([{"url": "old"}, {"url": "c"}])"));
    ASSERT_TRUE(other.save().ok);
    first->step_hook = [](config::SaveStep step) {
        if (step == config::SaveStep::TempWritten)
            throw std::runtime_error("disk full");
    };
    config::SaveResult failed = s.file()->write(*first);
    ASSERT_FALSE(failed.outcome.ok);
    EXPECT_TRUE(s.saving) << "the job is out until its result is adopted";
    s.adopt_save(*first, failed);
    EXPECT_FALSE(s.saving);

    std::optional<config::SaveJob> next = s.take_save_job(false);
    ASSERT_TRUE(next);
    EXPECT_FALSE(s.take_save_job(false));
    config::SaveResult written = s.file()->write(*next);
    ASSERT_TRUE(written.outcome.ok) << written.outcome.error.toStdString();
    s.adopt_save(*next, written);
    EXPECT_FALSE(s.saving);
    EXPECT_TRUE(s.dirty_keys.empty());
    EXPECT_EQ(
        read_json(f.json).dump(),
        R"({"favorites":[{"url":"old"},{"url":"c"},{"url":"a"},{"url":"b"}],"theme":"dark"})");
    EXPECT_FALSE(s.take_save_job(false)) << "nothing dirty";
    EXPECT_FALSE(s.saving);
    ASSERT_TRUE(s.save(true).ok) << "a save of its own once no job is out";
}

TEST(ConfigSave, FullReplaceWritesExactlyTheRecord) {
    Folder f;
    write_file(f.json, "{\"diskOnly\": 1}");
    ConfigStore s;
    s.set_config_dir(f.dir);
    s.config = Json{{"imported", true}};
    s.dirty_keys.clear();
    ASSERT_TRUE(s.save(true).ok);
    EXPECT_EQ(read_json(f.json).dump(), R"({"imported":true})");
}

TEST(ConfigSave, DamagedFileIsKeptAsideAndTheMergeUsesTheLastGoodContent) {
    // In memory: the instance read a good file earlier.
    {
        Folder f;
        write_file(f.json, "{\"favorites\": [1, 2], \"theme\": \"light\"}");
        ConfigStore s;
        s.set_config_dir(f.dir);
        s.load_into();
        write_file(f.json, "{\"favorites\": [1, 2");
        s.update_value("theme", "dark");
        ASSERT_TRUE(s.save().ok);
        EXPECT_EQ(read_json(f.json).dump(), R"({"favorites":[1,2],"theme":"dark"})");
        const QStringList aside = QDir(f.dir).entryList({QStringLiteral("config.damaged-*.json")});
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(read_file(f.dir + QLatin1Char('/') + aside.first()),
                  QByteArray("{\"favorites\": [1, 2"));
        EXPECT_FALSE(QFileInfo::exists(f.bak)) << "the damaged file must not become the backup";
    }
    // Started on a damaged file: the backup holds the last good content and stays.
    {
        Folder f;
        const QByteArray good = "{\"favorites\": [3], \"language\": \"de\"}";
        write_file(f.bak, good);
        write_file(f.json, QByteArray("garbage"));
        ConfigStore s;
        s.set_config_dir(f.dir);
        s.load_into();
        EXPECT_TRUE(s.config.empty());
        s.update_value("volume", 30);
        ASSERT_TRUE(s.save().ok);
        EXPECT_EQ(read_json(f.json).dump(), R"({"favorites":[3],"language":"de","volume":30})");
        EXPECT_EQ(read_file(f.bak), good);
        EXPECT_EQ(QDir(f.dir).entryList({QStringLiteral("config.damaged-*.json")}).size(), 1);
    }
    // A 50 MB file is not parsed, and not thrown away either.
    {
        Folder f;
        QFile big(f.json);
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        big.resize(50LL * 1024 * 1024);
        big.close();
        ConfigStore s;
        s.set_config_dir(f.dir);
        s.load_into();
        s.update_value("theme", "dark");
        ASSERT_TRUE(s.save().ok);
        EXPECT_EQ(read_json(f.json).dump(), R"({"theme":"dark"})");
        const QStringList aside = QDir(f.dir).entryList({QStringLiteral("config.damaged-*.json")});
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(QFileInfo(f.dir + QLatin1Char('/') + aside.first()).size(), 50LL * 1024 * 1024);
    }
}

// The program never writes a file its own reader refuses: a change that makes the record
// larger than the cap once written is refused, the file stays as it was, and later saves find
// nothing damaged to keep aside.
TEST(ConfigSave, ARecordTooLargeOnceWrittenIsRefusedAndTheFileKept) {
    Folder f;
    const QByteArray old = "{\n  \"theme\": \"light\"\n}";
    write_file(f.json, old);
    ConfigStore s;
    s.set_config_dir(f.dir);
    s.load_into();
    Json huge = Json::array();
    for (int i = 0; i < 300000; ++i)
        huge.push_back({{"url", "http://h/" + std::to_string(i) + ".ts"}, {"name", "N"}});
    ASSERT_GT(config::serialize_config(Json{{"favorites", huge}}).size(), config::CONFIG_MAX_BYTES);
    s.update_value("favorites", huge);
    for (int attempt = 0; attempt < 3; ++attempt) {
        CaptureStdout();
        const auto outcome = s.save();
        const std::string out = GetCapturedStdout();
        EXPECT_FALSE(outcome.ok) << attempt;
        EXPECT_TRUE(outcome.error.contains(QStringLiteral("nothing was saved")))
            << outcome.error.toStdString();
        EXPECT_NE(out.find("Failed to save config: "), std::string::npos) << out;
        EXPECT_EQ(read_file(f.json), old) << attempt;
        EXPECT_EQ(entries(f.dir), QStringList{QStringLiteral("config.json")}) << attempt;
        EXPECT_EQ(s.dirty_keys, config::KeySet{"favorites"}) << "the change stays in memory";
    }
    // A change that fits is written again.
    s.update_value("favorites", Json::array({1}));
    ASSERT_TRUE(s.save().ok);
    EXPECT_EQ(read_json(f.json).dump(), R"({"theme":"light","favorites":[1]})");
}

// A damaged file is kept aside once, also when the saves that found it did not replace it.
TEST(ConfigSave, ADamagedFileIsKeptAsideOnceOverSeveralSaves) {
    Folder f;
    write_file(f.json, "{\"theme\": \"light\"}");
    ConfigStore s;
    s.set_config_dir(f.dir);
    s.load_into();
    write_file(f.json, "{\"theme\": ");
    s.update_value("volume", 30);
    s.step_hook = [](config::SaveStep st) {
        if (st == config::SaveStep::BackupMade)
            throw std::runtime_error("interrupted");
    };
    EXPECT_FALSE(s.save().ok);
    EXPECT_FALSE(s.save().ok);
    s.step_hook = nullptr;
    ASSERT_TRUE(s.save().ok);
    EXPECT_EQ(read_json(f.json).dump(), R"({"theme":"light","volume":30})");
    const QStringList aside = QDir(f.dir).entryList({QStringLiteral("config.damaged-*.json")});
    ASSERT_EQ(aside.size(), 1) << aside.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(read_file(f.dir + QLatin1Char('/') + aside.first()), QByteArray("{\"theme\": "));
    // Damaged again, later: that file is kept too.
    write_file(f.json, "[damaged again");
    s.update_value("volume", 40);
    ASSERT_TRUE(s.save().ok);
    EXPECT_EQ(QDir(f.dir).entryList({QStringLiteral("config.damaged-*.json")}).size(), 2);
}

TEST(ConfigSave, UnusablePlacesFailWithoutLosingAnything) {
    // The configuration folder lies under a regular file.
    QTemporaryDir tmp;
    const QString blocker = tmp.filePath(QStringLiteral("blocker"));
    write_file(blocker, "x");
    ConfigStore s;
    s.set_config_dir(blocker + QStringLiteral("/cfg"));
    s.load_into();
    s.update_value("theme", "dark");
    CaptureStdout();
    auto outcome = s.save();
    std::string out = GetCapturedStdout();
    EXPECT_FALSE(outcome.ok);
    EXPECT_NE(out.find("Failed to save config: "), std::string::npos) << out;
    EXPECT_EQ(s.dirty_keys, config::KeySet{"theme"});
    EXPECT_EQ(s.config["theme"], "dark");
    // Once the place is usable, the same keys are written by the next save.
    QFile::remove(blocker);
    ASSERT_TRUE(s.save().ok);
    EXPECT_EQ(read_json(blocker + QStringLiteral("/cfg/config.json")).dump(),
              R"({"theme":"dark"})");

    // config.json is a folder: it is left alone.
    Folder f;
    QDir().mkpath(f.json + QStringLiteral("/inner"));
    ConfigStore t;
    t.set_config_dir(f.dir);
    t.load_into();
    t.update_value("theme", "dark");
    CaptureStdout();
    outcome = t.save();
    out = GetCapturedStdout();
    EXPECT_FALSE(outcome.ok);
    EXPECT_NE(out.find("is a folder"), std::string::npos) << out;
    EXPECT_TRUE(QFileInfo(f.json + QStringLiteral("/inner")).isDir());
    EXPECT_FALSE(QDir(f.dir).entryList({QStringLiteral("config.tmp.*")}).size());
}

TEST(ConfigSave, InterruptedAtAnyStepLeavesTheOldOrTheNewFile) {
    const QByteArray old = "{\n  \"theme\": \"light\"\n}";
    const QByteArray fresh = "{\n  \"theme\": \"dark\",\n  \"added\": 7\n}";
    for (int step = 0; step <= static_cast<int>(config::SaveStep::Replaced); ++step) {
        // Failure inside the process: the clean-up runs.
        {
            Folder f;
            write_file(f.json, old);
            ConfigStore s;
            s.set_config_dir(f.dir);
            s.load_into();
            s.update_value("theme", "dark");
            s.update_value("added", 7);
            s.step_hook = [step](config::SaveStep st) {
                if (static_cast<int>(st) == step)
                    throw std::runtime_error("interrupted");
            };
            EXPECT_FALSE(s.save().ok);
            const QByteArray now = read_file(f.json);
            EXPECT_TRUE(now == old || now == fresh) << "step " << step << ": " << now.toStdString();
            EXPECT_TRUE(QDir(f.dir).entryList({QStringLiteral("config.tmp.*")}).isEmpty());
            EXPECT_FALSE(QFileInfo::exists(f.dir + QStringLiteral("/config.lock")));
            EXPECT_EQ(s.dirty_keys.size(), 2u) << "a failed save keeps its keys";
        }
        // The process dies: nothing of the clean-up runs.
        {
            Folder f;
            write_file(f.json, old);
            const int code =
                QProcess::execute(QStringLiteral(CONFIG_HELPER),
                                  {QStringLiteral("save-die"), f.dir, QString::number(step)});
            EXPECT_EQ(code, 9);
            const QByteArray now = read_file(f.json);
            EXPECT_TRUE(now == old || now == fresh) << "step " << step << ": " << now.toStdString();
        }
    }
}

TEST(ConfigSave, ConcurrentStoresAndALockHolderAllKeepTheirChanges) {
    Folder f;
    write_file(f.json, "{\"base\": 1}");
    const QString lock = f.dir + QStringLiteral("/config.lock");
    QProcess holder;
    holder.start(QStringLiteral(CONFIG_HELPER),
                 {QStringLiteral("hold-lock"), lock, QStringLiteral("800")});
    ASSERT_TRUE(holder.waitForReadyRead(20000));
    ASSERT_EQ(holder.readLine().trimmed(), QByteArray("locked"));

    ConfigStore a, b;
    a.set_config_dir(f.dir);
    b.set_config_dir(f.dir);
    a.load_into();
    b.load_into();
    for (int i = 0; i < 5; ++i) {
        a.update_value("a" + std::to_string(i), i);
        b.update_value("b" + std::to_string(i), i);
    }
    bool ok_a = false, ok_b = false;
    std::thread ta([&] { ok_a = a.save().ok; });
    std::thread tb([&] { ok_b = b.save().ok; });
    ta.join();
    tb.join();
    ASSERT_TRUE(holder.waitForFinished(20000));
    EXPECT_TRUE(ok_a);
    EXPECT_TRUE(ok_b);
    const Json disk = read_json(f.json);
    EXPECT_EQ(disk["base"], 1);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(disk["a" + std::to_string(i)], i);
        EXPECT_EQ(disk["b" + std::to_string(i)], i);
    }
}

TEST(ConfigReload, AdoptsOtherInstancesKeepsOwnChangesAndRemovals) {
    Folder f;
    write_file(f.json, "{\"a\": 1, \"b\": 1, \"gone\": 1}");
    ConfigStore mine, other;
    mine.set_config_dir(f.dir);
    other.set_config_dir(f.dir);
    mine.load_into();
    other.load_into();
    mine.update_value("a", 2); // unsaved change here
    mine.config.erase("gone"); // unsaved removal here
    mine.dirty_keys.insert("gone");
    other.update_value("b", 3);
    other.update_value("a", 9);
    ASSERT_TRUE(other.save().ok);

    ASSERT_TRUE(mine.reload_from_disk());
    EXPECT_EQ(mine.config["a"], 2);
    EXPECT_EQ(mine.config["b"], 3);
    EXPECT_FALSE(mine.config.contains("gone"));
    EXPECT_EQ(mine.dirty_keys, (config::KeySet{"a", "gone"}));
    ASSERT_TRUE(mine.save().ok);
    EXPECT_EQ(read_json(f.json).dump(), R"({"a":2,"b":3})");

    // Files that are no usable record are ignored.
    for (const QByteArray& bad : {QByteArray("{}"), QByteArray("nope"), QByteArray("[1]")}) {
        write_file(f.json, bad);
        const Json before = mine.config;
        EXPECT_FALSE(mine.reload_from_disk()) << bad.toStdString();
        EXPECT_EQ(mine.config, before);
    }
    mine.saving = true;
    write_file(f.json, "{\"x\": 1}");
    EXPECT_FALSE(mine.reload_from_disk());
}

// A save's wait for the lock on a clock the test steps: every pause moves it on by the pause's
// length, and each pause notes whether the lock file was still there.
struct SteppedLockClock {
    QDateTime start = QDateTime::currentDateTime();
    qint64 t = 0;
    QString lock;
    int pauses_with_lock = 0;
    int pauses = 0;
    config::LockWaitClock clock() {
        return {[this] { return start.addMSecs(t); }, [this] { return t; },
                [this](int ms) {
                    ++pauses;
                    pauses_with_lock += QFileInfo::exists(lock) ? 1 : 0;
                    t += ms;
                }};
    }
};

TEST(ConfigSave, ALockHeldTooLongIsWaitedForThenTheSaveGoesOn) {
    Folder f;
    const QString lock = f.dir + QStringLiteral("/config.lock");
    QProcess holder;
    // Held until the test ends it: the wait's bound is on the stepped clock.
    holder.start(QStringLiteral(CONFIG_HELPER),
                 {QStringLiteral("hold-lock"), lock, QStringLiteral("600000")});
    ASSERT_TRUE(holder.waitForReadyRead(20000));
    ConfigStore s;
    s.set_config_dir(f.dir);
    s.update_value("theme", "dark");
    SteppedLockClock stepped;
    stepped.lock = lock;
    s.lock_clock = stepped.clock();
    qint64 taken_at = -1;
    s.step_hook = [&stepped, &taken_at](config::SaveStep st) {
        if (st == config::SaveStep::LockTaken)
            taken_at = stepped.t;
    };
    CaptureStdout();
    const auto outcome = s.save();
    const std::string out = GetCapturedStdout();
    EXPECT_TRUE(outcome.ok);
    // Tried again after every pause for the whole wait, then given up.
    EXPECT_EQ(taken_at, config::CONFIG_LOCK_WAIT_MS);
    EXPECT_EQ(stepped.pauses, config::CONFIG_LOCK_WAIT_MS / config::CONFIG_LOCK_POLL_MS);
    EXPECT_NE(out.find("[Config] Could not acquire lock in time; merging anyway"),
              std::string::npos)
        << out;
    EXPECT_EQ(read_json(f.json).dump(), R"({"theme":"dark"})");
    holder.kill();
    holder.waitForFinished();
}

// A lock left by a killed process is taken without waiting out the other instance: an old
// empty one (killed before it wrote its id) that no process holds a kernel lock on, or one
// naming a process that is gone, at the first try; one a moment old, empty or with garbage, is
// left alone for its grace (its writer may still be at work) and taken at the first try after
// it. An empty lock a live process holds is waited for to the end of the wait.
TEST(ConfigSave, ALockLeftByAKilledProcessIsTakenAtOnce) {
    using config::CONFIG_LOCK_EMPTY_GRACE_MS;
    using config::CONFIG_LOCK_POLL_MS;
    const qint64 after_grace = (CONFIG_LOCK_EMPTY_GRACE_MS + CONFIG_LOCK_POLL_MS - 1) /
                               CONFIG_LOCK_POLL_MS * CONFIG_LOCK_POLL_MS;
    const struct {
        const char* name;
        QByteArray content;
        qint64 age_ms;
        bool held;
        qint64 taken_at; // on the stepped clock
    } cases[] = {
        {"empty", QByteArray(), 60000, false, 0},
        {"empty, just left", QByteArray(), 0, false, after_grace},
        {"empty, nearly past its grace", QByteArray(), CONFIG_LOCK_EMPTY_GRACE_MS - 1, false,
         CONFIG_LOCK_POLL_MS},
        {"garbage", QByteArray("\x01\x02not a lock"), 0, false, after_grace},
        {"gone process",
         QByteArray("2147483646\ndaneth-player\n") + QSysInfo::machineHostName().toUtf8() + "\n", 0,
         false, 0},
        {"empty, held by a live process", QByteArray(), 60000, true, config::CONFIG_LOCK_WAIT_MS},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Folder f;
        SteppedLockClock stepped;
        stepped.lock = f.dir + QStringLiteral("/config.lock");
        write_file(stepped.lock, c.content);
        {
            QFile file(stepped.lock);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.setFileTime(stepped.start.addMSecs(-c.age_ms),
                                         QFileDevice::FileModificationTime));
        }
        int fd = -1;
        if (c.held) {
            fd = ::open(QFile::encodeName(stepped.lock).constData(), O_RDWR);
            ASSERT_GE(fd, 0);
            ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
        }
        ConfigStore s;
        s.set_config_dir(f.dir);
        s.update_value("theme", "dark");
        s.lock_clock = stepped.clock();
        qint64 taken_at = -1;
        s.step_hook = [&stepped, &taken_at](config::SaveStep st) {
            if (st == config::SaveStep::LockTaken)
                taken_at = stepped.t;
        };
        CaptureStdout();
        const auto outcome = s.save();
        const std::string out = GetCapturedStdout();
        EXPECT_TRUE(outcome.ok);
        EXPECT_EQ(taken_at, c.taken_at);
        // Until then the lock stayed where it was: the save only waited.
        EXPECT_EQ(stepped.pauses_with_lock, stepped.pauses);
        EXPECT_EQ(out.find("Could not acquire lock in time") != std::string::npos, c.held) << out;
        EXPECT_EQ(read_json(f.json).dump(), R"({"theme":"dark"})");
        // A lock its owner holds stays; one taken over is given up with the save.
        EXPECT_EQ(QFileInfo::exists(stepped.lock), c.held);
        if (fd >= 0)
            ::close(fd);
    }
}

// Stored lists are edited item by item in every instance: a save brings its own additions and
// removals into what the file holds, never the whole list over another instance's edits.
TEST(ConfigListMerge, EditsOfBothSidesSurvive) {
    struct Case {
        const char* name;
        const char* base;
        const char* mine;
        const char* theirs;
        const char* expected;
    } cases[] = {
        {"both add at the end", "[1]", "[1,2]", "[1,3]", "[1,3,2]"},
        {"both add at the front", "[1]", "[2,1]", "[3,1]", "[3,2,1]"},
        {"both add the same", "[1]", "[1,2]", "[1,2]", "[1,2]"},
        {"mine removes, theirs adds", "[1,2]", "[2]", "[1,2,3]", "[2,3]"},
        {"theirs removes, mine adds", "[1,2]", "[1,2,4]", "[2]", "[2,4]"},
        {"both remove", "[1,2]", "[2]", "[2]", "[2]"},
        {"moved to the front", "[1,2,3]", "[3,1,2]", "[1,2,3,4]", "[3,1,2,4]"},
        {"no base yet", "null", "[5]", "[6]", "[6,5]"},
        {"objects compared whole", R"([{"u":"a"}])", R"([{"u":"a"},{"u":"b"}])",
         R"([{"u":"a","n":"x"}])", R"([{"u":"a","n":"x"},{"u":"b"}])"},
        {"theirs not a list", "[1]", "[1,2]", "7", "[1,2]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(config::merge_list_edits(Json::parse(c.base), Json::parse(c.mine),
                                           Json::parse(c.theirs))
                      .dump(),
                  Json::parse(c.expected).dump());
    }
}

TEST(ConfigListMerge, TwoStoresEachAddingAFavouriteKeepBoth) {
    Folder f;
    write_file(f.json, R"({"favorites": [{"url": "old"}], "theme": "dark"})");
    ConfigStore a, b;
    a.set_config_dir(f.dir);
    b.set_config_dir(f.dir);
    a.load_into();
    b.load_into();
    a.update_value("favorites", Json::parse(R"([{"url": "old"}, {"url": "a"}])"));
    b.update_value("favorites", Json::parse(R"([{"url": "old"}, {"url": "b"}])"));
    ASSERT_TRUE(a.save().ok);
    ASSERT_TRUE(b.reload_from_disk()); // b's own change is pending and stays
    EXPECT_EQ(b.config["favorites"].size(), 2u);
    ASSERT_TRUE(b.save().ok);
    EXPECT_EQ(read_json(f.json)["favorites"].dump(), R"([{"url":"old"},{"url":"a"},{"url":"b"}])");
    EXPECT_EQ(b.config["favorites"], read_json(f.json)["favorites"]);

    // A removal in one instance is not undone by the other's later addition.
    a.load_into();
    a.update_value("favorites", Json::parse(R"([{"url": "a"}, {"url": "b"}])"));
    b.update_value("favorites", Json::parse(R"([{"url": "old"}, {"url": "a"}, {"url": "b"},
                                                {"url": "c"}])"));
    ASSERT_TRUE(a.save().ok);
    ASSERT_TRUE(b.save().ok);
    EXPECT_EQ(read_json(f.json)["favorites"].dump(), R"([{"url":"a"},{"url":"b"},{"url":"c"}])");
    // Keys that are no stored list are still written whole.
    EXPECT_EQ(read_json(f.json)["theme"], "dark");
}

TEST(ConfigReload, TheStoresOwnSaveIsNoExternalChange) {
    Folder f;
    ConfigStore mine, other;
    mine.set_config_dir(f.dir);
    other.set_config_dir(f.dir);
    mine.update_value("theme", "dark");
    ASSERT_TRUE(mine.save().ok);
    EXPECT_FALSE(mine.reload_from_disk()) << "its own write";
    other.load_into();
    other.update_value("volume", 40);
    ASSERT_TRUE(other.save().ok);
    ASSERT_TRUE(mine.reload_from_disk());
    EXPECT_EQ(mine.config["volume"], 40);
}

// A save killed after writing its temporary leaves a full copy of the configuration; loading
// removes such copies once they are a minute old, unless a save holds the lock.
TEST(ConfigLoad, StaleTemporariesOfKilledSavesAreRemoved) {
    Folder f;
    write_file(f.json, "{\"a\": 1}");
    // A real save killed after its temporary was written.
    QProcess killed;
    killed.start(QStringLiteral(CONFIG_HELPER),
                 {QStringLiteral("save-die"), f.dir,
                  QString::number(static_cast<int>(config::SaveStep::TempWritten))});
    ASSERT_TRUE(killed.waitForFinished(20000));
    QStringList temps = QDir(f.dir).entryList({QStringLiteral("config.tmp.*")}, QDir::Files);
    ASSERT_EQ(temps.size(), 1);
    const QString old_tmp = QDir(f.dir).filePath(temps[0]);
    const QString young_tmp = QDir(f.dir).filePath(QStringLiteral("config.tmp.0badf00d"));
    write_file(young_tmp, "{}");
    set_age(old_tmp, 120);
    set_age(young_tmp, 30);
    const QString other = QDir(f.dir).filePath(QStringLiteral("config.tmp-notes"));
    write_file(other, "x");
    set_age(other, 120);

    // While another instance holds the lock (it may be saving), nothing goes.
    {
        QProcess holder;
        holder.start(QStringLiteral(CONFIG_HELPER),
                     {QStringLiteral("hold-lock"), f.dir + QStringLiteral("/config.lock"),
                      QStringLiteral("3000")});
        ASSERT_TRUE(holder.waitForReadyRead(20000));
        ConfigStore s;
        s.set_config_dir(f.dir);
        s.load_into();
        EXPECT_TRUE(QFileInfo::exists(old_tmp));
        ASSERT_TRUE(holder.waitForFinished(20000));
    }
    ConfigStore s;
    s.set_config_dir(f.dir);
    s.load_into();
    EXPECT_FALSE(QFileInfo::exists(old_tmp));
    EXPECT_TRUE(QFileInfo::exists(young_tmp));
    EXPECT_TRUE(QFileInfo::exists(other));
    EXPECT_EQ(s.config["a"], 1);
}

// A stored list handed to a save keeps whatever of its earlier value it can; the file must
// still hold the new list exactly, item for item, number kinds and key order included.
TEST(ConfigSave, StoredListsAreWrittenExactlyWhateverTheEdit) {
    struct Case {
        const char* name;
        const char* before;
        std::vector<const char*> edits; // values set one after another before the save
    } cases[] = {
        {"added at the end", "[1,2,3]", {"[1,2,3,4]"}},
        {"put in front, last dropped", "[1,2,3]", {"[0,1,2]"}},
        {"removed from the middle", "[1,2,3,4]", {"[1,2,4]"}},
        {"inserted in the middle", "[1,2,3]", {"[1,9,2,3]"}},
        {"reversed", "[1,2,3]", {"[3,2,1]"}},
        {"all new", "[1,2]", {"[7,8,9]"}},
        {"emptied", "[1,2]", {"[]"}},
        {"from empty", "[]", {"[1]"}},
        {"duplicates", "[1,1,2,1]", {"[1,2,1,1,1]"}},
        {"a real becomes an integer", R"([{"a":5.0},{"b":1}])", {R"([{"a":5},{"b":1}])"}},
        {"an integer becomes a real", "[1,2]", {"[1.0,2]"}},
        {"minus zero", "[0.0,1]", {"[-0.0,1]"}},
        {"keys reordered", R"([{"a":1,"b":2}])", {R"([{"b":2,"a":1}])"}},
        {"nested item changed", R"([{"a":[1,2]},3])", {R"([{"a":[1,2,3]},3])"}},
        {"two edits", "[1,2,3]", {"[1,2,3,4]", "[0,1,2,3,4]"}},
        {"no longer a list", "[1,2]", {"{\"x\":1}"}},
        {"becomes a list", "\"text\"", {"[1]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Folder f;
        write_file(f.json, QByteArray("{\"favorites\": ") + c.before + "}");
        ConfigStore store;
        store.set_config_dir(f.dir);
        store.load_into();
        Json last;
        for (const char* edit : c.edits) {
            last = Json::parse(edit);
            store.update_value("favorites", last);
        }
        ASSERT_TRUE(store.save().ok);
        const Json expected = {{"favorites", last}};
        EXPECT_EQ(read_file(f.json), config::serialize_config(expected));
        EXPECT_EQ(store.config["favorites"].dump(), last.dump());
        // A second save starts from what the first one wrote.
        Json again = last;
        if (again.is_array())
            again.push_back("more");
        store.update_value("favorites", again);
        ASSERT_TRUE(store.save().ok);
        EXPECT_EQ(read_file(f.json), config::serialize_config(Json{{"favorites", again}}));
    }
}

// The store takes the read the program's start made instead of reading the file again, and its
// saves and looks for changes treat the file as if the store had read it itself.
TEST(ConfigStartRead, TheStoreTakesTheStartsReadAndSavesAsAfterItsOwn) {
    const QByteArray text = "{\"favorites\": [1, 2], \"theme\": \"light\", \"other\": {\"x\": 1}}";
    // Taken as read: the marker was never in the file.
    {
        Folder f;
        write_file(f.json, text);
        config::ConfigRead read = config::read_config_once(f.json);
        ASSERT_EQ(read.load.status, LoadStatus::Good);
        read.load.record["marker"] = 1;
        ConfigStore s;
        s.set_config_dir(f.dir);
        s.load_into(std::move(read));
        EXPECT_EQ(s.config["marker"], 1);
        EXPECT_EQ(s.config["other"]["x"], 1);
        // Nothing changed on disk since the read: nothing to adopt.
        EXPECT_FALSE(s.reload_from_disk());
    }
    // A save merges into what the file held at the read.
    {
        Folder f;
        write_file(f.json, text);
        ConfigStore s;
        s.set_config_dir(f.dir);
        s.load_into(config::read_config_once(f.json));
        s.update_value("theme", "dark");
        ASSERT_TRUE(s.save().ok);
        EXPECT_EQ(read_json(f.json).dump(),
                  R"({"favorites":[1,2],"theme":"dark","other":{"x":1}})");
    }
    // A file damaged after the read: the merge goes into the content read at start.
    {
        Folder f;
        write_file(f.json, text);
        ConfigStore s;
        s.set_config_dir(f.dir);
        s.load_into(config::read_config_once(f.json));
        write_file(f.json, "{\"favorites\": [1, 2");
        s.update_value("volume", 30);
        ASSERT_TRUE(s.save().ok);
        EXPECT_EQ(read_json(f.json).dump(),
                  R"({"favorites":[1,2],"theme":"light","other":{"x":1},"volume":30})");
        EXPECT_EQ(QDir(f.dir).entryList({QStringLiteral("config.damaged-*.json")}).size(), 1);
    }
    // Another instance's save after the read is adopted, and a later save keeps it.
    {
        Folder f;
        write_file(f.json, text);
        ConfigStore s, other;
        s.set_config_dir(f.dir);
        other.set_config_dir(f.dir);
        s.load_into(config::read_config_once(f.json));
        other.load_into();
        other.update_value("theme", "dark");
        ASSERT_TRUE(other.save().ok);
        ASSERT_TRUE(s.reload_from_disk());
        EXPECT_EQ(s.config["theme"], "dark");
        s.update_value("muted", true);
        ASSERT_TRUE(s.save().ok);
        EXPECT_EQ(read_json(f.json).dump(),
                  R"({"favorites":[1,2],"theme":"dark","other":{"x":1},"muted":true})");
    }
    // A read of another folder's file is not taken: the store reads its own.
    {
        Folder f, elsewhere;
        write_file(f.json, text);
        write_file(elsewhere.json, "{\"theme\": \"elsewhere\"}");
        ConfigStore s;
        s.set_config_dir(f.dir);
        s.load_into(config::read_config_once(elsewhere.json));
        EXPECT_EQ(s.config["theme"], "light");
    }
    // A damaged file: the read, which may run beside the application object's construction,
    // writes nothing; the store that takes it writes the line once.
    {
        Folder f;
        write_file(f.json, "{\"favorites\": [1, 2");
        CaptureStdout();
        config::ConfigRead read = config::read_config_once(f.json);
        EXPECT_EQ(GetCapturedStdout().find("Failed to read config file"), std::string::npos);
        EXPECT_EQ(read.load.status, LoadStatus::Unreadable);
        ConfigStore s;
        s.set_config_dir(f.dir);
        CaptureStdout();
        s.load_into(std::move(read));
        const std::string out = GetCapturedStdout();
        const auto first = out.find("Failed to read config file, using defaults: ");
        EXPECT_NE(first, std::string::npos) << out;
        EXPECT_EQ(out.find("Failed to read config file", first + 1), std::string::npos) << out;
        EXPECT_TRUE(s.config.empty());
    }
    // A missing file, read at start, is an empty record that a save creates.
    {
        Folder f;
        ConfigStore s;
        s.set_config_dir(f.dir);
        s.load_into(config::read_config_once(f.json));
        EXPECT_TRUE(s.config.empty());
        s.update_value("theme", "dark");
        ASSERT_TRUE(s.save().ok);
        EXPECT_EQ(read_json(f.json).dump(), R"({"theme":"dark"})");
    }
}
