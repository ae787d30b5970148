#pragma once
// The parental lock's one judge. While protected categories exist, what may start without the
// PIN is one plain network address that a saved playlist or account places in an open
// category, however a server reads it: every depth of decoding its escapes, with its dot
// segments resolved, its path cut before or after the decoding, every value of a repeated
// query key. Anything else (a wrapper, a list, a data: text, a local file, an address of no
// saved source) asks. Every road and every entry libmpv expands is judged here, from one copy
// of what the lock reads.

#include "library/stream_placement.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace placement {

// Decoding depths read (0: as written), for each of the two ways of cutting the path.
constexpr int READING_DEPTHS = 9;
constexpr int READING_COUNT = 2 * READING_DEPTHS;

// One way a server may read a plain address.
struct Reading {
    QString scheme;
    QString host;         // in lower case, a numeric host in its dotted form
    int port = -1;        // none for the scheme's default
    QStringList segments; // the path's segments as read, dot segments resolved, none empty
    QList<QPair<QString, QString>> query; // each pair as read
    QString key; // the same text for two readings a server cannot tell apart
};

// The readings of a plain address, READING_COUNT of them: the path decoded `d` times and then
// cut at its slashes at index d, cut first and each segment decoded `d` times at index
// READING_DEPTHS + d (a reading repeats once decoding no longer changes it). None for any other
// text: another scheme, no host, another address inside it, a fragment, blanks or a backslash,
// escapes that keep decoding.
std::optional<QList<Reading>> plain_readings(const QString& text);

// The rows of the saved playlists' copies (or the stored records), by each way a server reads
// their addresses. Rows of another text than a plain address are left out: no plain address
// reads as them.
class RowIndex {
public:
    void add(const QString& url, const QString& group);
    // The groups of the rows read as reading `at` of `readings` reads (in the order first seen).
    QList<int> groups_of(const QList<Reading>& readings, int at) const;
    const QString& group(int id) const { return groups_[static_cast<std::size_t>(id)]; }
    bool empty() const { return rows_.empty(); }

private:
    int group_id(const QString& group);
    void insert(std::uint64_t key, int group);
    std::vector<QString> groups_;
    QHash<QString, int> group_ids_;
    std::unordered_multimap<std::uint64_t, int> rows_;
};

// An index of every row of the playlist files at `paths`; files that cannot be read are passed
// over.
RowIndex index_rows(const QStringList& paths);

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
};

// What the road that asks knows of its stream.
struct LockRoad {
    // The group the road lists the stream under ("" for a road that shows none). The group of
    // a saved playlist's row decides for that row; any other group can only lock.
    QString group;
    // The list on view (one that is not saved, as a dropped file) shows the stream itself under
    // `group`: that group decides where no saved source places the address.
    bool own = false;
    // The categories opened with the PIN: what the road lists under one of them opens.
    QStringList unlocked;
    // The account kinds (kind_key) whose lookup failed for this play.
    QSet<QString> failed;
};

enum class LockAnswer { Open, Protected, Unplaced, Pending };

// An account's kind to be learnt before the text can be judged.
struct PendingKind {
    Json account;
    QString kind;
    QString key;
};

struct Verdict {
    LockAnswer answer = LockAnswer::Open;
    // Open: the category the stream was found in (the road's group, or a saved row's); Protected:
    // the one that locks ("" when where it belongs could not be learnt).
    QString category;
    QList<PendingKind> kinds; // Pending: the account kinds to learn
    bool rows = false;        // Pending: the saved copies are still being read
};

Verdict judge(const LockSnapshot& lock, const QString& text, const LockRoad& road = {});

} // namespace placement
