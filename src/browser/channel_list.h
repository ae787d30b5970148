#pragma once
// A channel list whose copies share one vector, copied only when a copy is changed while it is
// shared. The open playlist's channels and the sidebar fill's own sequence are such copies:
// handing a million channels to the fill costs no copy of them, and putting another list in
// place of the open one, or adding to it, never reaches a fill already under way.

#include "playlists/m3u_parser.h"

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace sorting {
class SortKeys;
}

namespace browser {

class ChannelList {
public:
    using const_iterator = std::vector<Channel>::const_iterator;

    ChannelList() = default;
    ChannelList(std::vector<Channel> channels) // NOLINT: assigned where a vector was
        : _list(std::make_shared<std::vector<Channel>>(std::move(channels))) {}
    ChannelList(std::initializer_list<Channel> channels) // NOLINT: as a vector is
        : _list(std::make_shared<std::vector<Channel>>(channels)) {}

    const std::vector<Channel>& vector() const { return _list ? *_list : empty_vector(); }
    operator const std::vector<Channel>&() const { return vector(); } // NOLINT: read as one

    std::size_t size() const { return vector().size(); }
    bool empty() const { return vector().empty(); }
    const Channel& operator[](std::size_t i) const { return vector()[i]; }
    const_iterator begin() const { return vector().begin(); }
    const_iterator end() const { return vector().end(); }

    void push_back(Channel channel) { own().push_back(std::move(channel)); }
    void reserve(std::size_t n) { own().reserve(n); }
    template <typename It> void assign(It first, It last) {
        _list = std::make_shared<std::vector<Channel>>(first, last);
        _sort_keys.reset();
    }

    // Empties this copy; the vector itself goes with the last copy, on the thread that drops it.
    void clear() {
        _list.reset();
        _sort_keys.reset();
    }
    // Empties this copy and hands over its share, so that the caller decides where a vector it
    // was the last holder of is freed.
    std::shared_ptr<const std::vector<Channel>> release() {
        _sort_keys.reset();
        return std::move(_list);
    }
    // Whether both copies share one vector (two empty ones count as sharing).
    bool shares_with(const ChannelList& other) const { return _list == other._list; }

    // The sort keys of the channels' names, made with the list (row i: channel i); null when
    // none were made. Any change to the list drops them.
    const std::shared_ptr<const sorting::SortKeys>& sort_keys() const { return _sort_keys; }
    void set_sort_keys(std::shared_ptr<const sorting::SortKeys> keys) {
        _sort_keys = std::move(keys);
    }

private:
    static const std::vector<Channel>& empty_vector() {
        static const std::vector<Channel> none;
        return none;
    }

    // This copy's vector, made its own first when another copy shares it.
    std::vector<Channel>& own() {
        _sort_keys.reset();
        if (!_list)
            _list = std::make_shared<std::vector<Channel>>();
        else if (_list.use_count() != 1)
            _list = std::make_shared<std::vector<Channel>>(*_list);
        return *_list;
    }

    std::shared_ptr<std::vector<Channel>> _list;
    std::shared_ptr<const sorting::SortKeys> _sort_keys;
};

} // namespace browser
