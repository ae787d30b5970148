#pragma once
// The parental lock's one judge. While protected categories exist, a play opens without the PIN
// only when its text is, character for character, what a saved source lists in an open
// category: the address of a row of a saved playlist's copy, or the address the program builds
// for a saved account's stream that the account's list of that kind places in an open category,
// with an extension the program builds for it. Only the ASCII letter case of the scheme and
// host and an explicit default port are made one; any other spelling asks, for the lock cannot know
// how a server reads it. Every road and every entry libmpv expands is judged here, from one copy of
// what the lock reads.

#include "library/stream_placement.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace placement {

// The form in which a listed text and a text to play are compared: the text as written, with
// the ASCII letters of the scheme and host of a network address in lower case and an explicit
// default port left out.
QString listed_form(const QString& text);

// One text in its listed form, compared with others: most are told apart by what follows the
// host (compared as written) without a listed form of their own.
class ListedText {
public:
    explicit ListedText(const QString& text);
    bool matches(const QString& other) const;

private:
    QString text_;
    QString form_;
    QString rest_;
};

// Whether a text is a network stream's address (a network scheme and a host), the only kind
// of text a saved source can open without the PIN: a wrapper, a list, a data: text or a local
// file is no source's stream.
bool is_network_address(const QString& text);

// The rows of the saved playlists' copies (or the stored records): each row's text in its
// listed form, with the groups it is listed under.
class RowIndex {
public:
    void add(const QString& url, const QString& group);
    // The groups the rows list `text` under, in the order first seen; `text` is compared
    // whole, in its listed form.
    QList<int> groups_of(const QString& text) const;
    const QString& group(int id) const { return groups_[static_cast<std::size_t>(id)]; }
    bool empty() const { return rows_.empty(); }

private:
    // A row: its listed form (UTF-8, at `offset` of `texts_`) and its group.
    struct Row {
        std::uint32_t offset;
        std::uint32_t length;
        int group;
    };
    int group_id(const QString& group);
    std::vector<QString> groups_;
    QHash<QString, int> group_ids_;
    std::string texts_;
    std::vector<Row> rows_;
    // The hash of a listed form -> its rows; a match is told by the text itself.
    std::unordered_multimap<std::uint64_t, std::uint32_t> by_hash_;
};

// An index of every row of the playlist files at `paths`; files that cannot be read are passed
// over.
RowIndex index_rows(const QStringList& paths);

// A saved account's stream whose address, as the program builds it, is the text.
struct AccountStream {
    Json account;
    QString kind;      // "live", "vod" or "series"
    QString id;        // stream_id_key
    QString extension; // as written
};
// The streams of `accounts` whose built address is `text` (none for any other text).
QList<AccountStream> account_streams(const Json& accounts, const QString& text);

// Everything the lock reads, as it was when the copy was taken on the GUI thread.
struct LockSnapshot {
    bool active = false; // a PIN and protected categories are set
    Json protected_list;
    Json accounts;
    // What the run learnt of the accounts' kinds (kind_key).
    QHash<QString, KindPlacement> xtream;
    // Every row of the saved playlists' copies; none until they were read.
    std::shared_ptr<const RowIndex> rows;
    // The favourites, watch later, recents, last channel and grid cells stored under a
    // protected category, by that category.
    std::shared_ptr<const RowIndex> stored;
    // The series an episode's address was stored or played with (by the address's listed
    // form): the series whose information the lookup reads to place the episode.
    std::shared_ptr<const QHash<QString, QStringList>> episode_series;
};

// What the road that asks knows of its stream.
struct LockRoad {
    // The group the road lists the stream under ("" for a road that shows none): a group
    // that is protected locks the stream.
    QString group;
    // The road is a row of a list shown under `group`: where a saved copy lists the text under
    // that group, the group decides for it. Any other road's group can only lock.
    bool row = false;
    // The groups the lists on view show the text under: they can only lock.
    QStringList on_view;
    // The categories opened with the PIN: they lock nothing, and a row of one opens.
    QStringList unlocked;
    // The lookups (lookup_key) that failed for this play.
    QSet<QString> failed;
};

enum class LockAnswer { Open, Protected, Unplaced, Pending };

// An account's kind to be learnt before the text can be judged.
struct PendingKind {
    Json account;
    QString kind;
    QString key;    // the lookup's: lookup_key
    QString series; // a series whose information is to be read too ("" for none)
};
// The key of a lookup of an account kind's list (kind_key), or of one series of it.
QString lookup_key(const QString& kind_key, const QString& series);

struct Verdict {
    LockAnswer answer = LockAnswer::Open;
    // Open: the category the stream was found in (a saved row's group, or the road's);
    // Protected: the one that locks ("" when where it belongs could not be learnt).
    QString category;
    QList<PendingKind> kinds; // Pending: the account kinds to learn
    bool rows = false;        // Pending: the saved copies are still being read
};

Verdict judge(const LockSnapshot& lock, const QString& text, const LockRoad& road = {});

} // namespace placement
