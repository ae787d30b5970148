#include "browser/playlist_prepare.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace browser {

namespace {
constexpr qsizetype CANCEL_CHECK_EVERY = 8192;

bool stopped(const std::atomic<bool>* cancelled) {
    return cancelled && cancelled->load(std::memory_order_relaxed);
}
} // namespace

std::optional<PreparedChannels> prepare_channels(const QList<Channel>& list,
                                                 const std::atomic<bool>* cancelled) {
    PreparedChannels out;
    out.channels.reserve(static_cast<size_t>(list.size()));
    for (qsizetype i = 0; i < list.size(); i += CANCEL_CHECK_EVERY) {
        if (stopped(cancelled))
            return std::nullopt;
        const qsizetype end = std::min(list.size(), i + CANCEL_CHECK_EVERY);
        out.channels.insert(out.channels.end(), list.cbegin() + i, list.cbegin() + end);
    }
    if (stopped(cancelled))
        return std::nullopt;
    out.groups = group_channels(out.channels);
    if (stopped(cancelled))
        return std::nullopt;
    return out;
}

std::shared_ptr<PreparedChannels> make_prepared_channels(const QList<Channel>& list,
                                                         const std::atomic<bool>* cancelled) {
    try {
        auto prepared = prepare_channels(list, cancelled);
        if (!prepared)
            return nullptr;
        // Made here, on the load's worker: a category's first sorted screen then costs only
        // its own partial sort.
        const std::vector<Channel>& channels = prepared->channels;
        try {
            prepared->sort_keys = std::make_shared<const sorting::SortKeys>(
                channels.size(),
                [&channels](size_t i) -> const QString& { return channels[i].name; }, cancelled);
        } catch (const sorting::SortKeys::Stopped&) {
            return nullptr;
        } catch (const std::exception&) {
            // Out of memory or too long: sorts make keys of their own.
        }
        return std::make_shared<PreparedChannels>(std::move(*prepared));
    } catch (...) {
        // It runs in thread bodies, which no exception may leave.
    }
    return nullptr;
}

} // namespace browser

void PlaylistPrepareThread::run() {
    std::shared_ptr<browser::PreparedChannels> made =
        browser::make_prepared_channels(_list, &_cancelled);
    // The parsed list stays with the window's own copy; this one goes with the thread.
    _list = QList<Channel>();
    std::lock_guard lock(_result_mutex);
    _result = std::move(made);
}

std::shared_ptr<browser::PreparedChannels> PlaylistPrepareThread::take_result() {
    std::lock_guard lock(_result_mutex);
    return std::exchange(_result, {});
}
