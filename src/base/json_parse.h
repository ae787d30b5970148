#pragma once
// JSON text to an ordered record. An ordered object keeps its members in a vector of (const key,
// value) pairs, which grows by copying them rather than moving: the library's own parser, adding
// a member to an object, copies every member before it, so the long lists of a settings file
// followed by a few dozen keys are copied five times over. This parse moves them instead.

#include <nlohmann/json.hpp>

// As nlohmann::ordered_json::parse(first, last): the same record, the same exceptions (a
// nlohmann::ordered_json::parse_error for text that is not JSON, at the same byte).
nlohmann::ordered_json parse_ordered_json(const char* first, const char* last);
