#pragma once
// QVariant <-> mpv_node. libmpv hands out nodes that it owns until mpv_free_node_contents; the
// program builds nodes whose memory it owns. Both directions and their owners live here.

#include <mpv/client.h>

#include <QByteArray>
#include <QVariant>
#include <deque>
#include <vector>

struct MpvApi;

namespace mpvnode {

// A libmpv node as a QVariant: none -> invalid QVariant, string -> QString, flag -> bool,
// int64 -> qlonglong, double -> double, array -> QVariantList, map -> QVariantMap,
// byte array -> QByteArray.
QVariant to_variant(const mpv_node& node);

// A node built from a QVariant, owning every string and list it points to. The inverse of
// to_variant for those types; QStringList becomes an array of strings, other types their text.
class Builder {
public:
    explicit Builder(const QVariant& value);
    Builder(const Builder&) = delete;
    Builder& operator=(const Builder&) = delete;
    mpv_node* node() { return &root_; }

private:
    void fill(mpv_node& dst, const QVariant& value);
    const char* keep(const QByteArray& bytes);

    mpv_node root_{};
    std::deque<QByteArray> strings_;
    std::deque<std::vector<mpv_node>> values_;
    std::deque<std::vector<char*>> keys_;
    std::deque<mpv_node_list> lists_;
    std::deque<mpv_byte_array> byte_arrays_;
};

// A node that libmpv filled; frees its contents when it goes.
class Result {
public:
    explicit Result(const MpvApi* api) : api_(api) { node_.format = MPV_FORMAT_NONE; }
    ~Result();
    Result(const Result&) = delete;
    Result& operator=(const Result&) = delete;
    mpv_node* get() { return &node_; }
    QVariant to_variant() const { return mpvnode::to_variant(node_); }

private:
    const MpvApi* api_;
    mpv_node node_{};
};

} // namespace mpvnode
