#pragma once
// Small shared helpers: version ordering, stream ids, store links, the component list.

#include "platform/app_constants.h"

#include <QString>
#include <vector>

// One integer per dot-separated part; empty when any part is not a whole number. Compare the
// results with operator< (lexicographic: 1.31 < 1.31.0, and empty is smallest).
std::vector<long long> _version_tuple(const QString& v);
std::vector<long long> _version_tuple(long long v);

// The last path segment of a stream address without query, fragment and media extension.
QString stream_id_from_url(const QString& url);

// In store builds, the maker's links carry STORE_LINK_QUERY before any fragment.
QString site_link(const QString& url, bool store_build);

const std::vector<ThirdPartyComponent>& third_party_components();
