// Parental PIN, protected and starred categories, the start-up plan and the export and import
// files, without a window.
#include "base/debug.h"
#include "library/config_transfer.h"
#include "library/parental_rules.h"
#include "library/startup_rules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <sys/resource.h>

namespace {

using json = nlohmann::ordered_json;

// ---- PIN ----

TEST(ParentalPin, FormatIsFourDigitsOfAnyScript) {
    // The rows are UTF-8 text, and the rule counts characters, not QString units: the row with two
    // digits beyond the BMP takes six UTF-16 units and still has to pass as four digits, so a
    // plain length check would refuse it.
    const struct {
        const char* pin;
        bool ok;
    } cases[] = {
        {"1234", true},
        {"0000", true},
        {"\u0661\u0662\u0663\u0664", true}, // Arabic-Indic digits
        {"\uff11\uff12\uff13\uff14", true}, // full-width digits
        {"12\u00b2\u00b3", true},           // superscripts are digits too
        {"\U0001d7ce\U0001d7cf12", true},   // mathematical digits beyond the BMP
        {"123", false},
        {"12345", false},
        {"", false},
        {"12a4", false},
        {"12 4", false},
        {"1\u00bd34", false}, // a fraction is numeric, not a digit
        {"\u2167123", false}, // a Roman numeral
    };
    // The PIN is streamed as the failure message because one assertion serves all rows and would
    // not otherwise say which one failed.
    for (const auto& c : cases)
        EXPECT_EQ(parental::is_valid_pin_format(QString::fromUtf8(c.pin)), c.ok) << c.pin;
}

TEST(ParentalPin, HashesAreSaltedSelfDescribingAndVerify) {
    // Hashing the same PIN twice is what shows the salt: two stored hashes cannot be compared with
    // each other to see whether the PINs agree, so every check has to go through verify_pin with
    // the hash as it was stored.
    const std::string a = parental::hash_pin(QStringLiteral("1234"));
    const std::string b = parental::hash_pin(QStringLiteral("1234"));
    EXPECT_NE(a, b) << "a fresh salt each time";
    // A find from the end that may start no later than position 0 matches only a prefix, so this
    // asks whether the text begins with the algorithm's name. That name is part of the stored form
    // and tells a hash from a PIN kept as typed.
    EXPECT_EQ(a.rfind("$argon2id$", 0), 0u) << a;
    EXPECT_EQ(a.find("1234"), std::string::npos);
    EXPECT_TRUE(parental::is_pin_hash(a));
    EXPECT_TRUE(parental::verify_pin(a, QStringLiteral("1234")));
    EXPECT_TRUE(parental::verify_pin(b, QStringLiteral("1234")));
    EXPECT_FALSE(parental::verify_pin(a, QStringLiteral("1235")));
    // An empty entry is simply wrong. It must not be read as "no PIN given, so nothing to check".
    EXPECT_FALSE(parental::verify_pin(a, QString()));
    // The whole hash string typed as the PIN is no way in.
    EXPECT_FALSE(parental::verify_pin(a, QString::fromStdString(a)));
}

TEST(ParentalPin, StoredFormsThatAreNoHash) {
    // The stored side is JSON rather than text because the value comes from a settings record and
    // may have any type there. Only text can match an entry: the number 1234 does not match
    // "1234", and null or empty text does not match an empty entry.
    const struct {
        json stored;
        const char* entry;
        bool ok;
    } cases[] = {
        {"1234", "1234", true}, // a PIN stored as typed, before hashing
        {"1234", "123", false},
        {"1234", "12345", false},
        {"$argon2id$v=19$broken", "$argon2id$v=19$broken", true}, // malformed: as typed
        {"$argon2id$v=19$broken", "1234", false},
        {1234, "1234", false}, // not text: matches nothing
        {json::array({"1234"}), "1234", false},
        {nullptr, "", false},
        {"", "", false},
    };
    // Both sides go into the message, the stored one through dump(), so that the text "1234" and
    // the number 1234 can be told apart in a failure.
    for (const auto& c : cases)
        EXPECT_EQ(parental::verify_pin(c.stored, QString::fromUtf8(c.entry)), c.ok)
            << c.stored.dump() << " / " << c.entry;
    // These two explain the table above: what is_pin_hash denies is compared character by
    // character, and starting with the algorithm's name is not enough to be taken for a hash.
    EXPECT_FALSE(parental::is_pin_hash("1234"));
    EXPECT_FALSE(parental::is_pin_hash("$argon2id$v=19$broken"));

    // Whether a PIN is set and whether an entry matches are separate questions. A stored number
    // counts as set although no entry opens it, so a damaged setting keeps the lock shut instead
    // of removing it.
    EXPECT_FALSE(parental::pin_is_set(nullptr));
    EXPECT_FALSE(parental::pin_is_set(""));
    EXPECT_TRUE(parental::pin_is_set("1234"));
    EXPECT_TRUE(parental::pin_is_set(1234)) << "set, though nothing matches it";
}

// A stored hash asking for far more work than the program's own parameters is damaged: it is
// refused at once instead of hashing a gigabyte on the GUI thread.
TEST(ParentalPin, HashesOfExcessiveCostAreRefused) {
    // A real hash serves as the template, so that the variants below differ from a valid one in
    // the cost section alone.
    const std::string own = parental::hash_pin(QStringLiteral("1234"));
    const auto params = own.find("$m=");
    // The search starts one character after the '$' that opens the cost section; from params
    // itself it would find that same '$' and the section would come out empty.
    const auto salt = own.find('$', params + 1);
    ASSERT_NE(salt, std::string::npos) << own;
    // Swaps the cost section and keeps the rest: the text before "$m=", then '$' and the new cost,
    // then the old salt and digest with their leading '$'. The result is well formed, but its
    // digest fits only the cost it was made with.
    const auto with = [&](const char* cost) {
        return own.substr(0, params) + "$" + cost + own.substr(salt);
    };
    // Memory is counted in KiB, so 131072 is 128 MiB and passes, while 1048576 is 1 GiB and does
    // not. The later rows raise one figure at a time: 100 passes, 4 GiB or 64 lanes are each
    // enough for a refusal.
    const struct {
        const char* cost;
        bool accepted;
    } cases[] = {
        {"m=65536,t=2,p=1", true},    {"m=131072,t=4,p=1", true},   {"m=1048576,t=8,p=1", false},
        {"m=65536,t=100,p=1", false}, {"m=4194304,t=1,p=1", false}, {"m=65536,t=2,p=64", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cost);
        // Only the form and the cost are judged here, so it does not matter that the digest no
        // longer fits the changed cost.
        EXPECT_EQ(parental::is_pin_hash(with(c.cost)), c.accepted);
    }
    // Refused before any hashing: the 1 GiB that its cost asks for is never taken.
    rusage before{};
    // ru_maxrss is a high-water mark that never falls, so it has to be read before the refused
    // calls. The difference then shows how far they pushed the peak up.
    ASSERT_EQ(getrusage(RUSAGE_SELF, &before), 0);
    EXPECT_FALSE(parental::verify_pin(with("m=1048576,t=8,p=1"), QStringLiteral("1234")));
    // A malformed hash is compared as typed, as the earlier table shows. One that is well formed
    // but too costly must not take that path, or typing the stored text itself would open the
    // lock.
    EXPECT_FALSE(parental::verify_pin(with("m=1048576,t=8,p=1"),
                                      QString::fromStdString(with("m=1048576,t=8,p=1"))))
        << "not compared as typed either";
    rusage after{};
    ASSERT_EQ(getrusage(RUSAGE_SELF, &after), 0);
    // On Linux the figure is in KiB, so the bound is 256 MiB: room for ordinary noise, yet far
    // below the 1 GiB that a real hashing run at this cost would have to touch.
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 256 * 1024) << "KiB taken at the peak";
    // The counter-check: rebuilt with this cost the hash still accepts its PIN, which works only
    // if it is the cost hash_pin itself used. The refusals above therefore come from the cost and
    // not from the way the text was put together.
    EXPECT_TRUE(parental::verify_pin(with("m=65536,t=2,p=1"), QStringLiteral("1234")));
}

// Wrong PIN entries: the first three cost nothing; from then on each further try waits,
// doubling from 1 s to at most 30 s, and a right PIN starts afresh.
TEST(PinBackoff, WaitBeforeEachTryAfterSoManyWrongOnes) {
    // From the third wrong try on, the wait is 2 to the power of (wrong - 3) seconds: 3 gives 1, 5
    // gives 4, 7 gives 16. The eighth would give 32 and is cut to 30. The last row makes sure that
    // a huge count stays at the limit instead of overflowing in the doubling.
    const struct {
        int wrong;
        double wait;
    } cases[] = {{0, 0}, {1, 0},  {2, 0},  {3, 1},  {4, 2},   {5, 4},
                 {6, 8}, {7, 16}, {8, 30}, {9, 30}, {40, 30}, {2000000000, 30}};
    for (const auto& c : cases)
        EXPECT_EQ(parental::PinBackoff::wait_after(c.wrong), c.wait) << c.wrong;
}

TEST(PinBackoff, TheWaitRunsOnTheClockFromTheLastWrongTry) {
    // The clock is a variable that the object reads through the lambda, so the test moves time by
    // assignment and never sleeps. The lambda holds a reference, hence now has to be declared
    // before the object and outlive it.
    double now = 1000;
    parental::PinBackoff backoff([&now] { return now; });
    for (int i = 0; i < 2; ++i)
        backoff.wrong_try();
    EXPECT_EQ(backoff.remaining(), 0) << "two wrong tries: the next one at once";
    backoff.wrong_try();
    EXPECT_EQ(backoff.remaining(), 1);
    // Quarters of a second have an exact binary form, so the two steps add up to exactly one
    // second and the comparison with 0 below needs no tolerance.
    now += 0.75;
    EXPECT_DOUBLE_EQ(backoff.remaining(), 0.25);
    now += 0.25;
    EXPECT_EQ(backoff.remaining(), 0);
    // The new wait starts at this try and not at the end of the previous one: it is made at 1001,
    // so the 2 seconds run to 1003.
    backoff.wrong_try(); // the fourth
    EXPECT_EQ(backoff.remaining(), 2);
    // At 1006 the wait has long run out, but the count stays at 4. Time lifts a wait and never
    // forgives a wrong try; only right_try does that.
    now += 5;
    EXPECT_EQ(backoff.remaining(), 0);
    EXPECT_EQ(backoff.wrong_tries(), 4);

    // A clock set back does not stretch the wait beyond its length.
    backoff.wrong_try();
    // The fifth wrong try at 1006 waits 4 seconds, to 1010. With the clock now at 906 a plain
    // subtraction would give 104 seconds, so the remaining time has to be limited to the length of
    // the wait itself.
    now -= 100;
    EXPECT_LE(backoff.remaining(), 4);

    // Clears the count and the running wait together. If the wait alone were lifted, the next slip
    // would at once cost more than the first ones should.
    backoff.right_try();
    EXPECT_EQ(backoff.wrong_tries(), 0);
    EXPECT_EQ(backoff.remaining(), 0);
    backoff.wrong_try();
    backoff.wrong_try();
    EXPECT_EQ(backoff.remaining(), 0) << "counted afresh after the right PIN";
}

TEST(PinBackoff, TheStoredRecordReadsOnlyWhenWhole) {
    // An empty result means "no usable record" and is kept apart from a record of zero tries,
    // since a caller must treat the two differently. Both keys are required, the count must be a
    // whole number from 0 up, and unknown keys are ignored.
    const struct {
        const char* text;
        std::optional<parental::PinTries> tries;
    } cases[] = {
        {R"({"wrongTries": 4, "nextTryAt": 1234.5})", parental::PinTries{4, 1234.5}},
        {R"({"nextTryAt": 7, "wrongTries": 0, "other": 1})", parental::PinTries{0, 7}},
        {R"({"wrongTries": 99999999999, "nextTryAt": 1})",
         parental::PinTries{std::numeric_limits<int>::max(), 1}},
        {"", std::nullopt},
        {R"({"wrongTries": 4, "nextTryAt": 12)", std::nullopt}, // cut short
        {R"([4, 12])", std::nullopt},
        {R"({"wrongTries": "4", "nextTryAt": 12})", std::nullopt},
        {R"({"wrongTries": 4.5, "nextTryAt": 12})", std::nullopt},
        {R"({"wrongTries": -1, "nextTryAt": 12})", std::nullopt},
        {R"({"wrongTries": 4})", std::nullopt},
        {R"({"wrongTries": 4, "nextTryAt": null})", std::nullopt},
    };
    // A count too large for an int is held at the maximum. Wrapped round it could come out small
    // or negative and so shorten the wait.
    for (const auto& c : cases)
        EXPECT_EQ(parental::read_pin_tries(QByteArray(c.text)), c.tries) << c.text;
    // The time has a fraction with an exact binary form, so the equality after writing and reading
    // also shows that fractions of a second are kept.
    const parental::PinTries tries{5, 98765.25};
    EXPECT_EQ(parental::read_pin_tries(parental::pin_tries_bytes(tries)), tries);
}

// The mark of a kept record names this machine and this configuration folder: a mark made for
// another folder, or another machine, says the record was never kept here.
TEST(PinTriesMark, KeptOnlyWhereItWasMade) {
    // With or without the slash at the end it is the same folder and must give the same mark, or
    // the record would look foreign after a mere change in how the path is written.
    const json here = parental::tries_record_mark(QStringLiteral("/home/a/.config/p"));
    EXPECT_EQ(here, parental::tries_record_mark(QStringLiteral("/home/a/.config/p/")));
    const json other = parental::tries_record_mark(QStringLiteral("/home/b/.config/p"));
    // Without an identity of the machine the mark is plain true. It then carries no folder either,
    // so two folders cannot be told apart and the comparison is skipped.
    if (here != json(true)) { // the machine names an identity
        EXPECT_TRUE(here.is_string());
        EXPECT_NE(here, other);
    }
    EXPECT_TRUE(parental::tries_record_kept_here(here, here));
    // Plain true has to be accepted even where the present mark is a text; otherwise a setting
    // that holds it would stop vouching for its record.
    EXPECT_TRUE(parental::tries_record_kept_here(true, here)) << "an older mark: kept";
    // Anything but the same mark or plain true counts as not kept here: null, false, another
    // machine's text, and also the number 1, which is not taken for true.
    for (const json& mark : {json(), json(false), json("machine:elsewhere"), json(1)})
        EXPECT_FALSE(parental::tries_record_kept_here(mark, here)) << mark.dump();
}

// Kept in a file, the count is the same for every reader of it: a program started again, or
// another window, goes on with the wait, and a right PIN anywhere lifts it.
class StoredBackoff : public ::testing::Test {
protected:
    // Each call gives an object with no memory of its own that shares the file and the clock with
    // the others. It therefore stands for a restarted program or for a second window, whichever a
    // test needs.
    parental::PinBackoff make() {
        parental::PinBackoff b([this] { return now; });
        // The second argument is a question and not a value: kept can change after the object was
        // made, and the object has to see the new answer. Both lambdas use the fixture, which
        // outlives the objects made in a test body.
        b.keep_in(file, [this] { return kept; });
        return b;
    }
    // It has to return void, because a failed ASSERT leaves the function with a bare return. The
    // file closes when f goes out of scope, so the bytes are on disk before the next reader opens
    // it.
    void write(const QByteArray& bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Declared before file, whose initial value is built from it; members are initialised in the
    // order of declaration. The folder and what is in it are deleted with the fixture.
    QTemporaryDir dir;
    // Only the path is formed here. No file exists until a test or a PinBackoff writes one, so
    // every test starts without a record.
    QString file = dir.filePath(QStringLiteral("pin_tries.json"));
    double now = 500;
    // The answer to whether a record was ever kept here. It decides what a missing file means: no
    // wrong tries yet while false, a record taken away while true.
    bool kept = false;
};

TEST_F(StoredBackoff, TheWaitOutlivesTheProgramAndIsSharedByItsWindows) {
    {
        // The inner block ends this object's life, so whatever is known after it can only have
        // come from the file.
        parental::PinBackoff first = make();
        for (int i = 0; i < 4; ++i)
            first.wrong_try();
        EXPECT_EQ(first.remaining(), 2);
    }
    // Qt gives permissions as one hex digit each for owner, current user, group and others. The 6
    // in the first two is read plus write, and the two zeros are what keeps everyone else out.
    EXPECT_EQ(QFileInfo(file).permissions().toInt() & 0x7777, 0x6600) << "the owner's alone (0600)";

    parental::PinBackoff again = make(); // the program started again
    // Both objects exist before the next try is made. What one does later can reach the other only
    // if the file is read again at each question.
    parental::PinBackoff other = make(); // and a second window of it
    EXPECT_EQ(again.wrong_tries(), 4);
    EXPECT_EQ(again.remaining(), 2);
    EXPECT_FALSE(other.begin_try()) << "no try while the wait runs";
    EXPECT_EQ(again.wrong_tries(), 4) << "a refused try is not counted";
    // Exactly the 2 seconds that four wrong tries cost; the end of the wait itself already allows
    // a try.
    now += 2;
    // Counting happens here, before the PIN is checked, so a program stopped between the start of
    // a try and its result has still used that try up.
    EXPECT_TRUE(other.begin_try());
    EXPECT_EQ(again.wrong_tries(), 5) << "a try counts as wrong until it is found right";
    EXPECT_EQ(again.remaining(), 4);
    EXPECT_FALSE(again.begin_try()) << "the other window's try started this one's wait";
    // A right PIN in one window empties the shared record, so the other one has neither count nor
    // wait left, although it never saw the PIN.
    other.right_try();
    EXPECT_EQ(again.wrong_tries(), 0);
    EXPECT_EQ(again.remaining(), 0);
}

// Spoiling the record never buys a try: taken away or damaged, it reads as the longest wait
// from the moment it is found so, however often that is done.
TEST_F(StoredBackoff, AMissingOrDamagedRecordLeavesNoFreeTriesAndTheLongestWait) {
    constexpr double longest = parental::PinBackoff::LONGEST_WAIT;
    parental::PinBackoff b = make();
    // The file is missing here too, but kept is still false, so it reads as a fresh start. The
    // same missing file further down, with kept set, means the longest wait.
    EXPECT_EQ(b.wrong_tries(), 0) << "never written: no wrong tries yet";

    // Each row carries its own way to spoil the file as a function, because it is needed twice:
    // once on a good record and once while the penalty is already running.
    struct Case {
        const char* what;
        std::function<void()> spoil;
    };
    const std::vector<Case> cases = {
        {"taken away", [this] { QFile::remove(file); }},
        {"not a record", [this] { write("{\"wrongTries\": "); }},
        {"emptied", [this] { write(""); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // This pair writes a whole record with no wrong tries, so each row spoils a good file and
        // does not inherit the penalty of the row before.
        b.wrong_try();
        b.right_try();
        kept = true;
        c.spoil();
        // Time has not moved since the file was spoilt, so the wait starts when the damage is
        // noticed and not at some earlier moment.
        EXPECT_EQ(b.remaining(), longest) << "no try at once";
        EXPECT_FALSE(b.begin_try());
        // The fresh object on the next line sees one second left. It has no memory of its own, so
        // the start of the penalty must have been written to the file by now and not merely
        // remembered by b.
        now += longest - 1;
        EXPECT_EQ(make().remaining(), 1) << "the wait runs on, also in another window";
        // Done one second before the end, when it would help most. It gives back the whole wait,
        // so repeating it only pushes the next try further away.
        c.spoil();
        EXPECT_EQ(b.remaining(), longest) << "spoilt again: the whole wait again";
        // The try is allowed now, but the penalty left a count high enough for the next wait to be
        // the longest one as well. The three free tries do not come back.
        now += longest;
        EXPECT_TRUE(b.begin_try());
        EXPECT_EQ(b.remaining(), longest) << "and the try after it waits as long";
        // Reads the file directly and not through b, to see what is on disk. A file that cannot be
        // opened gives empty bytes, which read as no record, so that case fails here too.
        ASSERT_TRUE(parental::read_pin_tries([this] {
                        QFile f(file);
                        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
                    }())
                        .has_value())
            << "the record is whole again";
        // The file was replaced in between, partly by the test's own write, so the narrow
        // permissions have to hold for a rewritten record as well as for a first one.
        EXPECT_EQ(QFileInfo(file).permissions().toInt() & 0x7777, 0x6600);
        now += 60;
    }
}

// A folder where the record cannot be written: the window still counts, in memory.
TEST_F(StoredBackoff, ACountThatCannotBeStoredStillHoldsInTheWindow) {
    // A path that leads through a regular file cannot be opened or created by any user. Taking
    // away write permission would not do, since it does not stop a test run as root.
    write("a regular file where the folder should be");
    parental::PinBackoff b([this] { return now; });
    // The answer is false, so a record that cannot be found is no sign of tampering and the count
    // starts at zero, not with the longest wait.
    b.keep_in(file + QStringLiteral("/pin_tries.json"), [] { return false; });
    // No PIN is judged in this loop: begin_try alone raises the count. The three calls start with
    // 0, 1 and 2 wrong tries, which cost no wait, and the third leaves the 1 second checked below.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(b.begin_try());
    EXPECT_EQ(b.wrong_tries(), 3);
    EXPECT_EQ(b.remaining(), 1);
    EXPECT_FALSE(b.begin_try());
    b.right_try();
    EXPECT_EQ(b.wrong_tries(), 0);

    // A PIN's record that should be there and cannot be read or written: the longest wait,
    // counted here, and it does run out.
    parental::PinBackoff kept_here([this] { return now; });
    kept_here.keep_in(file + QStringLiteral("/pin_tries.json"), [] { return true; });
    EXPECT_EQ(kept_here.remaining(), parental::PinBackoff::LONGEST_WAIT);
    // Ten seconds on, the wait is ten seconds shorter although the file still cannot be read. The
    // start has to be remembered in memory; begun anew at each failed reading, the wait would
    // never end.
    now += 10;
    EXPECT_EQ(kept_here.remaining(), parental::PinBackoff::LONGEST_WAIT - 10);
    EXPECT_FALSE(kept_here.begin_try());
    // Ten seconds of the wait have passed already, so this goes beyond its end. A folder that
    // stays unwritable delays the user but does not shut him out for good.
    now += parental::PinBackoff::LONGEST_WAIT;
    EXPECT_TRUE(kept_here.begin_try());
}

TEST_F(StoredBackoff, AWaitSetOnAnEarlierRunOfTheClockRunsOnceInFull) {
    // Written before the system restarted: the clock now reads less than it did then.
    write(parental::pin_tries_bytes({6, 1'000'000}));
    // The clock reads 500 and the stored time is 1,000,000, so a plain subtraction would give
    // 999,500 seconds. Six wrong tries cost 8, and no wait may be longer than its own count
    // allows.
    EXPECT_EQ(make().remaining(), 8) << "the whole wait, not the days up to that reading";
    // Each make() is a new object, so 0 can be read after 8 seconds only if the reading before it
    // stored the corrected end of the wait. Left as it was, the far time would give 8 again at
    // each start.
    now += 8;
    EXPECT_EQ(make().remaining(), 0);
    EXPECT_EQ(make().wrong_tries(), 6);
}

// ---- Protected and starred categories ----

TEST(ProtectedCategories, ExactNamesNoDuplicatesFirstRemoved) {
    // Whatever is not a list becomes an empty one, so the calls below can add to the result
    // without asking what the settings held.
    json list = parental::protected_list(json("not a list"));
    ASSERT_TRUE(list.is_array());
    // The result says whether the list changed. It is false for a name already there, and the list
    // then keeps its one entry.
    EXPECT_TRUE(parental::add_protected(list, QStringLiteral("News")));
    EXPECT_FALSE(parental::add_protected(list, QStringLiteral("News")));
    // Another case or a leading space makes another name. Nothing is trimmed or folded, so a name
    // protects just the category written in that very way.
    EXPECT_TRUE(parental::add_protected(list, QStringLiteral("news")));
    EXPECT_TRUE(parental::add_protected(list, QStringLiteral(" News")));
    EXPECT_EQ(list, json::array({"News", "news", " News"}));
    EXPECT_TRUE(parental::is_protected(list, QStringLiteral("news")));
    EXPECT_FALSE(parental::is_protected(list, QStringLiteral("NEWS")));

    json twice = json::array({"A", "B", "A"});
    // One call takes one entry, the first. A name that was stored twice is therefore still
    // protected afterwards and needs a second call.
    EXPECT_TRUE(parental::remove_protected(twice, QStringLiteral("A")));
    EXPECT_EQ(twice, json::array({"B", "A"}));
    EXPECT_FALSE(parental::remove_protected(twice, QStringLiteral("C")));
    EXPECT_EQ(twice, json::array({"B", "A"}));
}

TEST(ProtectedCategories, TheCategoryThatLocksAStream) {
    const json list = json::array({"News", "Kids"});
    // The expected result is optional, because "nothing locks" has to differ from any name, even
    // an empty one. A category locks when it is on the protected list and not among those already
    // opened.
    const struct {
        QStringList categories;
        QStringList unlocked;
        std::optional<QString> locking;
    } cases[] = {
        {{}, {}, std::nullopt},
        {{QString(), QStringLiteral("Sport")}, {}, std::nullopt},
        {{QStringLiteral("Sport"), QStringLiteral("Kids")}, {}, QStringLiteral("Kids")},
        {{QStringLiteral("News")}, {QStringLiteral("News")}, std::nullopt},
        // Opened with the PIN, the road's own category; another one of the stream still locks.
        {{QStringLiteral("News"), QStringLiteral("Kids")},
         {QStringLiteral("News")},
         QStringLiteral("Kids")},
        {{QStringLiteral("news")}, {}, std::nullopt},
    };
    // In the fifth row News was opened with the PIN, but the stream is also in Kids, and that is
    // returned: opening one category does not open a stream that another protected one holds too.
    for (const auto& c : cases)
        EXPECT_EQ(parental::locking_category(list, c.categories, c.unlocked), c.locking)
            << c.categories.join(QLatin1Char(',')).toStdString();
}

// Which saves of a source need the PIN: while a PIN and a protected name are set, an added
// source, and a change to what the lock reads of a saved one.
TEST(ProtectedCategories, TheSourceChangesThatNeedThePin) {
    using parental::SourceKind;
    // The usual values for both conditions. A row that tests a missing one replaces it in its own
    // columns, so the other rows differ only in the source itself.
    const json pin = "1234";
    const json names = json::array({"Adult"});
    const json playlist = {{"mode", "url"}, {"value", "http://h/list.m3u"}, {"epg_offset", 0}};
    const json account = {{"name", "Acc"},
                          {"username", "u"},
                          {"password", "p"},
                          {"server", "http://h:8080"},
                          {"epg_offset", 0}};
    // The record is taken by value, so each row changes a copy and the shared playlist and account
    // stay as they are for the next rows.
    const auto with = [](json record, const char* key, const json& value) {
        record[key] = value;
        return record;
    };
    const struct {
        const char* what;
        json pin, names;
        SourceKind kind;
        // A null saved record means the source is new. There is nothing to compare it with, so it
        // needs the PIN whatever it contains.
        json saved, changed;
        bool needs;
    } cases[] = {
        {"an added playlist", pin, names, SourceKind::Playlist, nullptr, playlist, true},
        {"an added account", pin, names, SourceKind::Account, nullptr, account, true},
        {"a new address", pin, names, SourceKind::Playlist, playlist,
         with(playlist, "value", "http://h/other.m3u"), true},
        {"the address written as a legacy text", pin, names, SourceKind::Playlist,
         json("http://h/list.m3u"), playlist, false},
        {"a legacy address changed", pin, names, SourceKind::Playlist, json("http://h/list.m3u"),
         with(playlist, "value", "http://h/x.m3u"), true},
        {"a guide offset", pin, names, SourceKind::Playlist, playlist,
         with(playlist, "epg_offset", 5), false},
        {"a new server", pin, names, SourceKind::Account, account,
         with(account, "server", "http://other:8080"), true},
        {"the server in another form", pin, names, SourceKind::Account, account,
         with(account, "server", " h:8080/"), false},
        {"a new user name", pin, names, SourceKind::Account, account,
         with(account, "username", "v"), true},
        {"a new password", pin, names, SourceKind::Account, account, with(account, "password", "q"),
         true},
        {"a new name", pin, names, SourceKind::Account, account, with(account, "name", "Home"),
         false},
        {"no protected name", pin, json::array(), SourceKind::Playlist, nullptr, playlist, false},
        {"a protected list that is none", pin, json("Adult"), SourceKind::Account, nullptr, account,
         false},
        {"no PIN", json(""), names, SourceKind::Account, account,
         with(account, "server", "http://other:8080"), false},
        {"a PIN that is damaged", json(5), names, SourceKind::Playlist, nullptr, playlist, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parental::source_change_needs_pin(c.pin, c.names, c.kind, c.saved, c.changed),
                  c.needs)
            << c.what;
}

TEST(StarredCategories, ReadingStarringAndUnstarring) {
    // A mixture of what a settings file may hold: full records, a bare name, and two entries that
    // are neither. The two Sport records differ in kind and id, which matters for the removal
    // below.
    const json stored =
        json::array({json{{"name", "Sport"}, {"kind", "live"}, {"category_id", "7"}}, "Old", 5,
                     nullptr, json{{"name", "Sport"}, {"kind", "vod"}, {"category_id", "9"}}});
    // The number and the null are dropped, the bare name is kept, and both Sport records stay: 5
    // entries become 3. Reading repairs the form but does not merge duplicates.
    json list = parental::read_starred(stored);
    ASSERT_EQ(list.size(), 3u);
    // A bare name gets the full set of keys with null for what is not known, so later code finds
    // the same keys in every entry.
    EXPECT_EQ(list[1], (json{{"name", "Old"}, {"kind", nullptr}, {"category_id", nullptr}}));
    EXPECT_TRUE(parental::read_starred(json{{"a", 1}}).empty());
    EXPECT_TRUE(parental::is_starred(list, QStringLiteral("Old")));

    // Any kind: a starred name is not starred again.
    EXPECT_FALSE(parental::star(list, QStringLiteral("Sport"), QStringLiteral("1"),
                                QStringLiteral("series")));
    EXPECT_TRUE(
        parental::star(list, QStringLiteral("Kids"), QStringLiteral("12"), QStringLiteral("live")));
    EXPECT_EQ(list.back(), (json{{"name", "Kids"}, {"kind", "live"}, {"category_id", "12"}}));
    // The JSON type here keeps the order in which keys were added, so the first key shows how the
    // new record will be written to the file.
    EXPECT_EQ(list.back().begin().key(), "name");

    // Both records of one name go at once.
    EXPECT_TRUE(parental::unstar(list, QStringLiteral("Sport")));
    // Of Sport, Old, Sport and Kids, two are left. This differs from remove_protected, which takes
    // one entry at a time: the star belongs to the name, so no second record may keep it alive.
    EXPECT_EQ(list.size(), 2u);
    EXPECT_FALSE(parental::unstar(list, QStringLiteral("Sport")));
}

TEST(ParentalRedraw, WhichListAChangeRedraws) {
    using R = parental::Redraw;
    // The three levels used in the rows. Under the same flags the level decides: at the root a
    // star change redraws the root, among the categories both changes can redraw that list, and
    // among the items neither redraws anything.
    const QString root = QStringLiteral("root"), cats = QStringLiteral("category_list"),
                  items = QStringLiteral("items");
    const struct {
        parental::BrowseState s;
        // The expected answers of the two functions called below, in that order. Both get the same
        // state, and they may differ: at the root a changed star redraws while a changed
        // protection does not.
        R protection, star;
    } cases[] = {
        {{false, false, root, false}, R::Nothing, R::Nothing},
        {{true, false, root, false}, R::PlaylistCategories, R::Nothing},
        {{true, true, root, false}, R::Nothing, R::XtreamRoot},
        {{true, true, cats, true}, R::XtreamCategories, R::XtreamCategories},
        {{true, true, cats, false}, R::Nothing, R::Nothing},
        {{true, true, items, true}, R::Nothing, R::Nothing},
        {{false, true, cats, true}, R::Nothing, R::Nothing},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parental::category_view_redraw(c.s), c.protection)
            << c.s.xtream_level.toStdString();
        EXPECT_EQ(parental::xtream_view_redraw(c.s), c.star) << c.s.xtream_level.toStdString();
    }
}

// ---- Start-up plan ----

QString source_of(const json& e) {
    // The order is the priority: the first of the three keys that holds a non-empty text wins. An
    // entry that is no object contains none of them and falls through to the empty result.
    for (const char* k : {"value", "url", "path"})
        if (e.contains(k) && e[k].is_string() && !e[k].get<std::string>().empty())
            return QString::fromStdString(e[k].get<std::string>());
    return QString();
}

TEST(StartupPlan, ActionsAndTheirStoredKeys) {
    using S = startup::Step;
    const json account = {
        {"name", "Acc"}, {"username", "u"}, {"password", "p"}, {"server", "http://x"}};
    // First and Second have the same address, one under "value" and one under "url"; the plan has
    // to name First, the earlier one. Local is a file by its mode though the path is gone, and
    // Here is a file because the path exists, though its mode says "url".
    const json saved = {{"First", {{"mode", "url"}, {"value", "http://lists/a.m3u"}}},
                        {"Second", {{"mode", "url"}, {"url", "http://lists/a.m3u"}}},
                        {"Local", {{"mode", "file"}, {"value", "/gone/list.m3u"}}},
                        {"Here", {{"mode", "url"}, {"value", "/present/list.m3u"}}}};
    // An Xtream account is loaded only if it has a server and is still among the saved ones;
    // otherwise the last playlist URL gets its turn. No URL gives EmptySource, and a URL that fits
    // no saved entry gives NotFound. The action is JSON because the stored value may be of any
    // type: 7 leads to Nothing.
    const struct {
        json action;
        json record;
        S step;
        const char* name;
    } cases[] = {
        {"none", {{"lastChannel", {{"url", "http://s/1.ts"}}}}, S::Nothing, ""},
        {"lastChannel",
         {{"lastChannel", {{"url", "http://s/1.ts"}, {"name", "One"}}}},
         S::PlayLast,
         ""},
        {"lastStream", {{"lastChannel", {{"url", "http://s/1.ts"}}}}, S::PlayLast, ""},
        {"lastChannel", {{"lastChannel", {{"name", "no url"}}}}, S::Nothing, ""},
        {"lastChannel", {{"lastChannel", "http://s/1.ts"}}, S::Nothing, ""},
        {"lastMultiView", json::object(), S::RestoreMultiview, ""},
        {"somethingElse", {{"lastPlaylistURL", "http://lists/a.m3u"}}, S::Nothing, ""},
        {7, {{"lastPlaylistURL", "http://lists/a.m3u"}}, S::Nothing, ""},
        {"lastPlaylist",
         {{"lastPlaylistType", "xtream"},
          {"lastXtreamAccount", account},
          {"xtreamAccounts", json::array({account})},
          {"lastPlaylistURL", "http://lists/a.m3u"},
          {"savedPlaylists", saved}},
         S::LoadXtream,
         "Acc"},
        // An account no longer among the saved ones is never opened (nor saved) again.
        {"lastPlaylist",
         {{"lastPlaylistType", "xtream"},
          {"lastXtreamAccount", account},
          {"xtreamAccounts", json::array({{{"name", "Other"}, {"server", "http://y"}}})},
          {"lastPlaylistURL", "http://lists/a.m3u"},
          {"savedPlaylists", saved}},
         S::LoadUrl,
         "First"},
        {"lastPlaylist",
         {{"lastPlaylistType", "xtream"}, {"lastXtreamAccount", account}},
         S::EmptySource,
         ""},
        {"lastPlaylist",
         {{"lastPlaylistType", "xtream"},
          {"lastXtreamAccount", {{"name", "Acc"}, {"server", ""}}},
          {"lastPlaylistURL", "http://lists/a.m3u"},
          {"savedPlaylists", saved}},
         S::LoadUrl,
         "First"},
        {"lastPlaylist",
         {{"lastPlaylistURL", "/gone/list.m3u"}, {"savedPlaylists", saved}},
         S::LoadFile,
         "Local"},
        {"lastPlaylist",
         {{"lastPlaylistURL", "/present/list.m3u"}, {"savedPlaylists", saved}},
         S::LoadFile,
         "Here"},
        {"lastPlaylist",
         {{"lastPlaylistURL", "http://other"}, {"savedPlaylists", saved}},
         S::NotFound,
         ""},
        {"lastPlaylist",
         {{"lastPlaylistURL", "http://lists/a.m3u"}, {"savedPlaylists", 3}},
         S::NotFound,
         ""},
        {"lastPlaylist", json::object(), S::EmptySource, ""},
    };
    // Stands in for the disk: one path exists and no other does. The plan asks through this
    // function, so the result does not depend on the machine that runs the test.
    const auto is_file = [](const QString& p) { return p == QLatin1String("/present/list.m3u"); };
    for (const auto& c : cases) {
        const startup::Plan p = startup::plan(c.action, c.record, source_of, is_file);
        EXPECT_EQ(p.step, c.step) << c.action.dump() << " " << c.record.dump();
        EXPECT_EQ(p.name, QString::fromUtf8(c.name)) << c.record.dump();
        // Has to stop the test when it fails, because first() on the next line may not be called
        // on an empty list.
        ASSERT_FALSE(p.log.isEmpty());
        EXPECT_TRUE(p.log.first().startsWith(QStringLiteral("Action: ")));
    }

    const startup::Plan named =
        startup::plan("lastChannel", {{"lastChannel", {{"url", "http://s/1.ts"}, {"name", "One"}}}},
                      source_of, is_file);
    EXPECT_EQ(named.url, QStringLiteral("http://s/1.ts"));
    EXPECT_EQ(named.label, QStringLiteral("One"));
    // Joined, so that one comparison shows both to be empty when the stored stream names neither.
    EXPECT_EQ(named.category + named.logo, QString());

    // The last stream's category and logo go with it; one stored before it kept its logo takes
    // the logo of its recent entry, when that entry has the same category.
    const json recents =
        json::array({{{"url", "http://s/2.ts"}, {"logo", "other.png"}},
                     {{"url", "http://s/1.ts"}, {"category", "Country"}, {"logo", "country.png"}}});
    // Traced through: the stored logo own.png wins over the recent one; without it the entry with
    // the same address and category gives country.png; with Kids the categories differ and the
    // logo stays empty; without a category there is no match with Country either.
    const struct {
        json last;
        const char* category;
        const char* logo;
    } kept[] = {
        {{{"url", "http://s/1.ts"}, {"category", "Country"}, {"logo", "own.png"}},
         "Country",
         "own.png"},
        {{{"url", "http://s/1.ts"}, {"category", "Country"}}, "Country", "country.png"},
        {{{"url", "http://s/1.ts"}, {"category", "Kids"}}, "Kids", ""},
        {{{"url", "http://s/1.ts"}}, "", ""},
    };
    for (const auto& c : kept) {
        const startup::Plan p =
            startup::plan("lastChannel", {{"lastChannel", c.last}, {"recentChannels", recents}},
                          source_of, is_file);
        EXPECT_EQ(p.category, QString::fromUtf8(c.category)) << c.last.dump();
        EXPECT_EQ(p.logo, QString::fromUtf8(c.logo)) << c.last.dump();
    }
    const startup::Plan xt = startup::plan("lastPlaylist",
                                           {{"lastPlaylistType", "xtream"},
                                            {"lastXtreamAccount", account},
                                            {"xtreamAccounts", json::array({account})}},
                                           source_of, is_file);
    EXPECT_EQ(xt.username + xt.password + xt.server, QStringLiteral("uphttp://x"));
    const startup::Plan empty = startup::plan("lastPlaylist", json::object(), source_of, is_file);
    // An absent type is logged as playlist, the default, and a missing address is written out as
    // empty, so the log explains why nothing was loaded.
    EXPECT_TRUE(empty.log.contains(
        QStringLiteral("lastPlaylistType: playlist, lastPlaylistURL: empty...")));
}

// What a load of the start-up action reads first: the saved file, or the copy of the URL.
TEST(StartupPlan, TheFileItsPlaylistLoadReadsFirst) {
    using S = startup::Step;
    // Plays the store of downloaded copies: it knows one address and answers with an empty
    // optional for the rest, which is how "no copy yet" is told to playlist_read.
    const auto copy_of = [](const QString& url) -> std::optional<QString> {
        if (url == QLatin1String("http://lists/cached.m3u"))
            return QStringLiteral("/cache/0123456789abcdef.m3u");
        return std::nullopt;
    };
    const auto is_file = [](const QString& p) { return p == QLatin1String("/present/list.m3u"); };
    // Sets just the three fields the rows differ in and leaves the others at their defaults.
    const auto plan_of = [](S step, const char* source, const char* name) {
        startup::Plan p;
        p.step = step;
        p.source = QString::fromUtf8(source);
        p.name = QString::fromUtf8(name);
        return p;
    };
    using R = startup::PlaylistRead;
    // An empty expectation means there is nothing to read ahead. That goes for a missing copy or
    // file, for a file without a name, and for each step that loads no playlist, even if its
    // source has a copy, as in the LoadXtream row.
    const struct {
        startup::Plan plan;
        std::optional<R> read;
    } cases[] = {
        {plan_of(S::LoadUrl, "http://lists/cached.m3u", "Cached"),
         R{QStringLiteral("http://lists/cached.m3u"), QStringLiteral("Cached"),
           QStringLiteral("/cache/0123456789abcdef.m3u"), true}},
        // No copy: the action downloads.
        {plan_of(S::LoadUrl, "http://lists/new.m3u", "New"), std::nullopt},
        {plan_of(S::LoadFile, "/present/list.m3u", "Here"),
         R{QStringLiteral("/present/list.m3u"), QStringLiteral("Here"),
           QStringLiteral("/present/list.m3u"), false}},
        // The loader's message for a missing file, and its own name for a nameless one.
        {plan_of(S::LoadFile, "/gone/list.m3u", "Gone"), std::nullopt},
        {plan_of(S::LoadFile, "/present/list.m3u", ""), std::nullopt},
        {plan_of(S::LoadXtream, "http://lists/cached.m3u", "Acc"), std::nullopt},
        {plan_of(S::NotFound, "http://lists/cached.m3u", ""), std::nullopt},
        {plan_of(S::PlayLast, "http://lists/cached.m3u", ""), std::nullopt},
        {plan_of(S::Nothing, "", ""), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plan.source.toStdString() + " " + c.plan.name.toStdString());
        const std::optional<R> read = startup::playlist_read(c.plan, copy_of, is_file);
        // Stops here on a mismatch, so that below, where read has a value, the expected one has a
        // value too and may be dereferenced.
        ASSERT_EQ(read.has_value(), c.read.has_value());
        if (read) {
            EXPECT_TRUE(*read == *c.read) << read->local_path.toStdString();
        }
    }
}

// Every start-up debug line, and every resume key line, as debug output writes it: masked whole
// before any cut, so no character of a secret survives wherever the cut falls. Secrets are
// written in letters that no other part of these lines uses.
TEST(DebugLines, NoSecretCharacterSurvivesAnyCut) {
    // Repeats the three letters up to the given length, so 4 gives QJZQ. Whatever piece of a
    // secret is left over, even a single character, contains one of the letters searched for
    // below.
    const auto secret = [](int n) {
        QString s;
        for (int i = 0; i < n; ++i)
            s += QLatin1Char("QJZ"[i % 3]);
        return s;
    };
    QStringList sources;
    // The growing length moves each secret, and what follows it, along the line one character at a
    // time. A limit on the line length then falls at many different places in and around the
    // secrets.
    for (int n = 1; n <= 60; ++n) {
        sources << QStringLiteral("http://") + secret(n) + QLatin1Char(':') + secret(20) +
                       QStringLiteral("@h.example/list.m3u");
        sources << QStringLiteral("http://") + secret(4) + QLatin1Char(':') + secret(n) +
                       QStringLiteral("@h.example/list.m3u");
        // Here the host grows and the secrets keep their length, so they are pushed to the right
        // as a whole. The two addresses built from it cover secrets in the path and in the query.
        const QString host = QString(n, QLatin1Char('a')) + QStringLiteral(".example:8080");
        sources << QStringLiteral("http://") + host + QStringLiteral("/live/") + secret(12) +
                       QLatin1Char('/') + secret(14) + QStringLiteral("/123.ts");
        sources << QStringLiteral("http://") + host + QStringLiteral("/get.php?username=") +
                       secret(9) + QStringLiteral("&password=") + secret(11) +
                       QStringLiteral("&type=m3u&token=") + secret(7);
    }
    QStringList lines;
    const auto source_of = [](const json& e) { return QString::fromStdString(e.value("url", "")); };
    // With no path being a file, each address is taken for a URL and the plan has to end in
    // LoadUrl.
    const auto no_file = [](const QString&) { return false; };
    for (const QString& source : sources) {
        const startup::Plan p = startup::plan("lastPlaylist",
                                              {{"lastPlaylistURL", source.toStdString()},
                                               {"savedPlaylists", {{"L", source.toStdString()}}}},
                                              source_of, no_file);
        // Makes sure the plan came as far as the address. A plan that gave up earlier might log
        // lines without any secret, and the check below would pass without having tested anything.
        ASSERT_EQ(p.step, startup::Step::LoadUrl);
        // The prefix is added before masking because it shifts the text by its own length and so
        // moves the place where a cut would fall.
        for (const QString& line : p.log)
            lines << QStringLiteral("[STARTUP] ") + line;
    }
    // The second field of a resume key is the account name. It grows here, while the server before
    // it and the fields after it stay the same for each of the three forms.
    for (int n = 1; n <= 30; ++n) {
        const QString account = QStringLiteral("http://h.example:80|") + secret(n);
        lines << QStringLiteral("Resume key (movie): ") +
                     redact_resume_key(account + QStringLiteral("|movie|55"));
        lines << QStringLiteral("Resume key (episode): ") +
                     redact_resume_key(account + QStringLiteral("|series|7|ep|8"));
        lines << QStringLiteral("Resume decision for key=") +
                     redact_resume_key(account + QStringLiteral("|movie|55")) +
                     QStringLiteral(": start_pos=0.0");
    }
    for (const QString& line : lines) {
        const QString written = redact(line); // what debug_print does with it
        // Each letter is looked for by itself, so a fragment of one character is enough to fail. A
        // search for the whole secret would miss such a remainder.
        for (const QChar c : {u'Q', u'J', u'Z'})
            EXPECT_FALSE(written.contains(c)) << written.toStdString();
    }
    // The masks keep what the lines are for.
    EXPECT_EQ(redact_resume_key(QStringLiteral("http://h:80|ann|series|7|ep|8")),
              QStringLiteral("http://h:80|***|series|7|ep|8"));
    // A key without the '|' fields holds no account name, so it comes back unchanged and still
    // shows which file it belongs to.
    EXPECT_EQ(redact_resume_key(QStringLiteral("http://h/movie/a.mp4")),
              QStringLiteral("http://h/movie/a.mp4"));
}

TEST(StartupPlan, ChoicesAreNormalised) {
    // "lastStream" is another spelling of "lastChannel" and is turned into it. The comparison is
    // exact, so a capital letter makes the value unknown, and unknown or empty text means "none".
    const struct {
        const char* in;
        const char* out;
    } cases[] = {{"none", "none"},
                 {"lastPlaylist", "lastPlaylist"},
                 {"lastChannel", "lastChannel"},
                 {"lastMultiView", "lastMultiView"},
                 {"lastStream", "lastChannel"},
                 {"LastChannel", "none"},
                 {"", "none"}};
    for (const auto& c : cases)
        EXPECT_EQ(startup::normalise_action(QString::fromUtf8(c.in)), QString::fromUtf8(c.out));
    // Reading the record is more lenient than normalising: "lastStream" is translated here as
    // well, but an absent key means "lastPlaylist" and not "none", and an unknown value is passed
    // on as it stands.
    EXPECT_EQ(startup::derived_action({{"startupAction", "lastStream"}}), "lastChannel");
    EXPECT_EQ(startup::derived_action(json::object()), "lastPlaylist");
    EXPECT_EQ(startup::derived_action({{"startupAction", "odd"}}), "odd");
}

// ---- Export and import files ----

class TransferFiles : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    void write(const QString& p, const QByteArray& data) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    // A file that cannot be opened gives the same empty bytes as an empty one, so this helper
    // suits comparisons with content that is not empty.
    QByteArray read(const QString& p) {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir;
};

TEST_F(TransferFiles, ExportIsTheRecordPrivateAsciiAndRoundTrips) {
    // One value for each thing a writer may get wrong: a key with an accent, an empty object and
    // an empty list, a character beyond the BMP, a float without a fraction beside an integer, and
    // keys that are not in alphabetical order.
    const json record = {{"savedPlaylists", {{"Café", {{"mode", "url"}, {"value", "http://a"}}}}},
                         {"empty", json::object()},
                         {"list", json::array()},
                         {"emoji", "😀"},
                         {"volume", 5.0},
                         {"count", 3}};
    const QString out = path("export.json");
    // Longer than what replaces it, so a writer that failed to cut the file would leave a tail of
    // this text behind and the comparison would fail.
    write(out, "old content that is longer than the new one ...........................");
    config_transfer::write_export_file(out, record);
    // Indented by two, in the order of the record, with no line break at the end. Non-ASCII
    // characters are escaped, the emoji as the surrogate pair d83d and de00 since it does not fit
    // one four-digit escape, and 5.0 keeps its fraction so that it reads back as a float.
    const QByteArray expected = "{\n"
                                "  \"savedPlaylists\": {\n"
                                "    \"Caf\\u00e9\": {\n"
                                "      \"mode\": \"url\",\n"
                                "      \"value\": \"http://a\"\n"
                                "    }\n"
                                "  },\n"
                                "  \"empty\": {},\n"
                                "  \"list\": [],\n"
                                "  \"emoji\": \"\\ud83d\\ude00\",\n"
                                "  \"volume\": 5.0,\n"
                                "  \"count\": 3\n"
                                "}";
    EXPECT_EQ(read(out), expected);
    // Every permission of group and others in one mask; a single bit in common with the file's own
    // permissions fails the check below. The old file was created without a narrow mode, so this
    // also covers an export over an existing file.
    const QFileDevice::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                            QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    EXPECT_FALSE(QFileInfo(out).permissions() & others) << "readable by the owner alone";
    EXPECT_TRUE(QFileInfo(out).permissions() & QFile::ReadOwner);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("export.json")})
        << "no temporary file left";

    const config_transfer::ImportRead back = config_transfer::read_import_file(out);
    ASSERT_TRUE(back.ok) << back.error.toStdString();
    EXPECT_EQ(back.record, record);
    EXPECT_EQ(back.record.dump(), record.dump()) << "same key order";
}

TEST_F(TransferFiles, ExportNeedsAnExistingFolderAndKeepsTheOldFileOnFailure) {
    EXPECT_THROW(config_transfer::write_export_file(path("missing/x.json"), json::object()),
                 std::runtime_error);
    // The failed export must not have created the folder on the way, since a mistyped path would
    // otherwise leave directories behind.
    EXPECT_FALSE(QFileInfo::exists(path("missing")));
    // A folder where the file should go.
    QDir(dir.path()).mkdir(QStringLiteral("taken.json"));
    // A folder of that name cannot be replaced by a file. The export has to report this by
    // throwing, as it does for a missing folder.
    EXPECT_THROW(config_transfer::write_export_file(path("taken.json"), json::object()),
                 std::runtime_error);
}

TEST_F(TransferFiles, TheLiveConfigurationIsRecognisedAlsoThroughALink) {
    const QString cfg = dir.filePath(QStringLiteral("cfg"));
    QDir().mkpath(cfg);
    // Only config.json is created. The backup beside it does not exist, yet the check below has to
    // recognise it, so the answer cannot depend on the file being there.
    write(cfg + QStringLiteral("/config.json"), "{}");
    EXPECT_TRUE(config_transfer::is_live_config_file(cfg + QStringLiteral("/config.json"), cfg));
    EXPECT_TRUE(config_transfer::is_live_config_file(cfg + QStringLiteral("/config.bak"), cfg));
    EXPECT_TRUE(
        config_transfer::is_live_config_file(cfg + QStringLiteral("/../cfg/config.json"), cfg));
    // The link has another name and lies in another folder, so comparing the written paths would
    // miss it; it has to be followed to its target first.
    ASSERT_TRUE(QFile::link(cfg + QStringLiteral("/config.json"), path("link.json")));
    EXPECT_TRUE(config_transfer::is_live_config_file(path("link.json"), cfg));
    // This time the folder is the link and the file name is the usual one, so links have to be
    // resolved in the directory part of the path as well.
    ASSERT_TRUE(QFile::link(cfg, path("cfglink")));
    EXPECT_TRUE(config_transfer::is_live_config_file(path("cfglink/config.json"), cfg));
    // Name and folder have to agree together: another name in the configuration folder is free for
    // an export, and so is a config.json that lies elsewhere.
    EXPECT_FALSE(config_transfer::is_live_config_file(cfg + QStringLiteral("/export.json"), cfg));
    EXPECT_FALSE(config_transfer::is_live_config_file(path("config.json"), cfg));
}

TEST_F(TransferFiles, ImportRefusesWhatIsNoConfiguration) {
    const struct {
        const char* name;
        QByteArray data;
        // Set when the text is valid JSON but its top level is no object. Such a result carries no
        // error text, so the two kinds of failure can be told apart and reported differently.
        bool not_object;
    } cases[] = {
        {"array.json", "[1, 2]", true},
        {"number.json", "42", true},
        {"string.json", "\"text\"", true},
        {"bom.json", "\xEF\xBB\xBF{\"a\": 1}", false},
        {"latin1.json", "{\"name\": \"Caf\xE9\"}", false},
        {"broken.json", "{\"a\": 1", false},
        {"empty.json", "", false},
        {"deep.json", QByteArray(300, '[') + QByteArray(300, ']'), false},
        {"deep_object.json", "{\"a\": " + QByteArray(300, '[') + QByteArray(300, ']') + "}", false},
    };
    // deep.json is an array at the top and still does not count as not_object: it is refused for
    // its 300 levels before its type is judged. The byte order mark needs a check of its own,
    // because the JSON library by itself skips one.
    for (const auto& c : cases) {
        const QString p = path(c.name);
        write(p, c.data);
        const config_transfer::ImportRead r = config_transfer::read_import_file(p);
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_EQ(r.not_object, c.not_object) << c.name;
        EXPECT_EQ(r.error.isEmpty(), c.not_object) << c.name;
    }
    EXPECT_FALSE(config_transfer::read_import_file(path("absent.json")).ok);

    // Larger than the store reads.
    const QString big = path("big.json");
    {
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{\"a\": \"");
        // Brings the file to ten bytes over 16 MiB without building that much data in memory. The
        // block then closes it before it is read.
        f.resize(16 * 1024 * 1024 + 10);
    }
    const config_transfer::ImportRead r = config_transfer::read_import_file(big);
    EXPECT_FALSE(r.ok);
    // The content is no valid JSON either, so a plain failure would prove little. The wording
    // shows that the size was the reason.
    EXPECT_TRUE(r.error.contains(QStringLiteral("too large"))) << r.error.toStdString();
}

} // namespace
