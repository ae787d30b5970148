/*
 * Converts values between QVariant and libmpv's node trees, and manages the memory behind each
 * direction. Reading walks a node recursively and copies everything into Qt types, so the result
 * outlives the node. Building goes the other way: the constructor fills the root, and each nested
 * value is stored in the builder's deques while the nodes hold bare pointers into them. A built
 * node is therefore usable only as long as its builder lives. Nodes filled by libmpv are released
 * through the bound API table instead.
 */
#include "video/mpv_node.h"

#include "video/mpv_api.h"

#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

namespace mpvnode {

QVariant to_variant(const mpv_node& node) {
    switch (node.format) {
    case MPV_FORMAT_STRING:
    case MPV_FORMAT_OSD_STRING:
        // A null string pointer gives a valid QVariant holding a null QString, so it stays
        // distinct from the invalid QVariant of a node without a value.
        return node.u.string ? QString::fromUtf8(node.u.string) : QString();
    case MPV_FORMAT_FLAG:
        return QVariant(node.u.flag != 0);
    case MPV_FORMAT_INT64:
        return QVariant(static_cast<qlonglong>(node.u.int64));
    case MPV_FORMAT_DOUBLE:
        return QVariant(node.u.double_);
    case MPV_FORMAT_NODE_ARRAY: {
        QVariantList list;
        if (node.u.list) {
            list.reserve(node.u.list->num);
            for (int i = 0; i < node.u.list->num; ++i)
                list.append(to_variant(node.u.list->values[i]));
        }
        return list;
    }
    case MPV_FORMAT_NODE_MAP: {
        QVariantMap map;
        if (node.u.list) {
            for (int i = 0; i < node.u.list->num; ++i) {
                const char* key = node.u.list->keys ? node.u.list->keys[i] : nullptr;
                // QVariantMap sorts by key, so libmpv's order of entries is lost, and of two equal
                // keys the later value remains.
                map.insert(key ? QString::fromUtf8(key) : QString(),
                           to_variant(node.u.list->values[i]));
            }
        }
        return map;
    }
    case MPV_FORMAT_BYTE_ARRAY:
        if (!node.u.ba)
            return QByteArray();
        return QByteArray(static_cast<const char*>(node.u.ba->data),
                          static_cast<qsizetype>(node.u.ba->size));
    default:
        return {};
    }
}

Builder::Builder(const QVariant& value) {
    fill(root_, value);
}

// Stores the bytes and answers a pointer that stays good for the builder's life: push_back on a
// deque leaves the existing elements where they are, and a stored array is not modified
// afterwards.
const char* Builder::keep(const QByteArray& bytes) {
    strings_.push_back(bytes);
    return strings_.back().constData(); // QByteArray data is NUL-terminated
}

void Builder::fill(mpv_node& dst, const QVariant& value) {
    dst = mpv_node{};
    if (!value.isValid()) {
        dst.format = MPV_FORMAT_NONE;
        return;
    }
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        dst.format = MPV_FORMAT_FLAG;
        dst.u.flag = value.toBool() ? 1 : 0;
        return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        dst.format = MPV_FORMAT_INT64;
        dst.u.int64 = value.toLongLong();
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        dst.format = MPV_FORMAT_DOUBLE;
        dst.u.double_ = value.toDouble();
        return;
    case QMetaType::QByteArray: {
        const char* data = keep(value.toByteArray());
        // The array just kept is still the last one, so its size belongs to `data`; the size
        // leaves out the terminating NUL.
        byte_arrays_.push_back(
            mpv_byte_array{const_cast<char*>(data), static_cast<size_t>(strings_.back().size())});
        dst.format = MPV_FORMAT_BYTE_ARRAY;
        dst.u.ba = &byte_arrays_.back();
        return;
    }
    case QMetaType::QStringList:
    case QMetaType::QVariantList: {
        const QVariantList items = value.toList();
        // The vector gets its full size before any child is filled, so node addresses stay fixed.
        // Nested lists append to values_ during the recursion, which leaves `nodes` valid because
        // a deque does not move its elements. For ["a", [1, 2]] the inner list is recorded in
        // lists_ first, the outer one after it.
        values_.emplace_back(static_cast<size_t>(items.size()));
        std::vector<mpv_node>& nodes = values_.back();
        for (qsizetype i = 0; i < items.size(); ++i)
            fill(nodes[static_cast<size_t>(i)], items[i]);
        lists_.push_back(mpv_node_list{static_cast<int>(nodes.size()), nodes.data(), nullptr});
        dst.format = MPV_FORMAT_NODE_ARRAY;
        dst.u.list = &lists_.back();
        return;
    }
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash: {
        const QVariantMap map = value.toMap();
        values_.emplace_back(static_cast<size_t>(map.size()));
        keys_.emplace_back();
        std::vector<mpv_node>& nodes = values_.back();
        std::vector<char*>& keys = keys_.back();
        size_t i = 0;
        for (auto it = map.cbegin(); it != map.cend(); ++it, ++i) {
            keys.push_back(const_cast<char*>(keep(it.key().toUtf8())));
            fill(nodes[i], it.value());
        }
        // keys.data() is taken only after the loop, since push_back may have moved the key array
        // while it grew.
        lists_.push_back(mpv_node_list{static_cast<int>(nodes.size()), nodes.data(), keys.data()});
        dst.format = MPV_FORMAT_NODE_MAP;
        dst.u.list = &lists_.back();
        return;
    }
    default:
        dst.format = MPV_FORMAT_STRING;
        dst.u.string = const_cast<char*>(keep(value.toString().toUtf8()));
        return;
    }
}

// The format is NONE until libmpv fills the node, so an unused or failed request frees nothing.
Result::~Result() {
    if (api_ && node_.format != MPV_FORMAT_NONE)
        api_->mpv_free_node_contents_fn(&node_);
}

} // namespace mpvnode
