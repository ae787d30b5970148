#pragma once
// The maps of a guide index: the programmes of every channel, found by the channel's id or any
// of its display names, and each channel's name and logo. The index file is in epg_index.h.

#include <QHash>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

// One programme. Times are seconds since the epoch, without the source's guide offset.
struct EpgProgramme {
    double start = 0;
    double stop = 0;
    QString title;
    QString desc;
    bool operator==(const EpgProgramme&) const = default;
};

using EpgProgrammeList = std::vector<EpgProgramme>;
// A channel's id key and its display-name keys hold one and the same list.
using EpgProgrammeListPtr = std::shared_ptr<const EpgProgrammeList>;

// Trimmed and lower-cased (full Unicode mapping): the form of every channel key and lookup.
QString epg_channel_key(const QString& text);

// A map that keeps the order in which keys were first set; setting a key again replaces its
// value in place.
template <typename V> class EpgOrderedMap {
public:
    using Item = std::pair<QString, V>;

    void set(const QString& key, V value) {
        const auto it = pos_.constFind(key);
        if (it != pos_.constEnd()) {
            items_[static_cast<size_t>(*it)].second = std::move(value);
            return;
        }
        pos_.insert(key, static_cast<qsizetype>(items_.size()));
        items_.emplace_back(key, std::move(value));
    }
    // Exact key, as stored.
    const V* find(const QString& key) const {
        const auto it = pos_.constFind(key);
        return it == pos_.constEnd() ? nullptr : &items_[static_cast<size_t>(*it)].second;
    }
    // Any spelling of a channel id or name: trimmed and lower-cased first.
    const V* lookup(const QString& text) const { return find(epg_channel_key(text)); }
    bool contains(const QString& key) const { return pos_.contains(key); }
    qsizetype size() const { return static_cast<qsizetype>(items_.size()); }
    bool empty() const { return items_.empty(); }
    const std::vector<Item>& items() const { return items_; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<Item> items_;
    QHash<QString, qsizetype> pos_;
};

// Channel key -> programme list sorted by start.
using EpgIndex = EpgOrderedMap<EpgProgrammeListPtr>;
// Lower-cased channel id -> first display name.
using EpgChannelNames = EpgOrderedMap<QString>;
// Lower-cased channel id -> logo URL.
using EpgChannelLogos = EpgOrderedMap<QString>;
