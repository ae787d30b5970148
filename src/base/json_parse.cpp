/*
 * Builds an ordered record from the events of the library's parser. Each value, and each container
 * as it opens, passes through place(), which stores it as the root, at the end of the innermost
 * open array, or in the slot that key() chose last. Containers still open wait on a stack of
 * pointers, which the end of each one pops.
 */
#include "base/json_parse.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// The library's own record builder, but each object grows with its members moved.
class RecordBuilder {
public:
    explicit RecordBuilder(Json& root) : _root(root) {}

    bool null() { return put(nullptr); }
    bool boolean(bool value) { return put(value); }
    bool number_integer(Json::number_integer_t value) { return put(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return put(value); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return put(value); }
    bool string(Json::string_t& value) { return put(std::move(value)); }
    bool binary(Json::binary_t& value) { return put(Json::binary(std::move(value))); }

    bool start_object(std::size_t) {
        _open.push_back(place(Json::value_t::object));
        return true;
    }
    bool key(Json::string_t& name) {
        auto& members = _open.back()->get_ref<Json::object_t&>();
        // A repeated name keeps its first place and takes the later value, as the library does.
        const auto found = members.find(name);
        if (found != members.end()) {
            _member = &found->second;
            return true;
        }
        // A full vector is replaced by a larger one before the new member goes in, so the
        // emplace_back below never reallocates. With 8 members held, the ninth makes room for 16:
        // the 8 const names are copied, the 8 values moved.
        if (members.size() == members.capacity()) {
            Json::object_t grown;
            grown.reserve(std::max<std::size_t>(8, members.capacity() * 2));
            for (auto& [held, value] : members)
                grown.emplace_back(held, std::move(value));
            members.swap(grown);
        }
        members.emplace_back(std::move(name), nullptr);
        _member = &members.back().second;
        return true;
    }
    bool end_object() {
        _open.pop_back();
        return true;
    }
    bool start_array(std::size_t) {
        _open.push_back(place(Json::value_t::array));
        return true;
    }
    bool end_array() {
        _open.pop_back();
        return true;
    }

    // Thrown as the library's own parse throws it.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        // The hundreds of the id tell the kind: 101 gives 1, 406 gives 4. Throwing the concrete
        // type lets a handler for that type catch it.
        switch ((error.id / 100) % 100) {
        case 1:
            throw *static_cast<const Json::parse_error*>(&error);
        case 2:
            throw *static_cast<const Json::invalid_iterator*>(&error);
        case 3:
            throw *static_cast<const Json::type_error*>(&error);
        case 4:
            throw *static_cast<const Json::out_of_range*>(&error);
        default:
            throw *static_cast<const Json::other_error*>(&error);
        }
    }

private:
    template <typename Value> Json* place(Value&& value) {
        if (_open.empty()) {
            _root = Json(std::forward<Value>(value));
            return &_root;
        }
        Json& parent = *_open.back();
        if (parent.is_array()) {
            auto& items = parent.get_ref<Json::array_t&>();
            items.emplace_back(std::forward<Value>(value));
            return &items.back();
        }
        *_member = Json(std::forward<Value>(value));
        return _member;
    }
    template <typename Value> bool put(Value&& value) {
        place(std::forward<Value>(value));
        return true;
    }

    Json& _root;
    // These pointers stay valid because only the innermost container gains elements, and it is
    // popped before its parent can grow.
    std::vector<Json*> _open;
    // Read only while an object is innermost; key() sets it before each member's value.
    Json* _member = nullptr;
};

} // namespace

nlohmann::ordered_json parse_ordered_json(const char* first, const char* last) {
    Json record;
    RecordBuilder builder(record);
    // The result can go unread: every handler returns true, and parse_error throws.
    Json::sax_parse(first, last, &builder);
    return record;
}
