#pragma once
// Members and text out of JSON records (the configuration, server replies, playlist rows).
// `json_member` reads a member whatever it holds; of the text readers, `json_text` takes only
// strings, `json_str` writes any other value in its JSON form.

#include <QString>
#include <nlohmann/json.hpp>

// The member `key` of `record` as stored (null included); a null value when the record is no
// object or lacks the member.
const nlohmann::ordered_json& json_member(const nlohmann::ordered_json& record, const char* key);
// The same, with `fallback` in place of a missing member; a member stored as null stays null.
nlohmann::ordered_json json_member_or(const nlohmann::ordered_json& record, const char* key,
                                      nlohmann::ordered_json fallback);

// A string value as its text; any other value (null, a number, a list, ...) gives the empty
// text.
QString json_text(const nlohmann::ordered_json& value);
// The member `key` of `record` by the same rule; a record that is no object, or a missing
// member, gives the empty text.
QString json_text(const nlohmann::ordered_json& record, const char* key);

// A string as itself, a number in its decimal form (a real as Python writes it); the null text
// for anything else.
QString json_scalar_text(const nlohmann::ordered_json& value);

// The member `key` of `record` as lines and keys show it: a string as itself, any other value
// in its JSON form ("5", "2.5", "true", "[1]"); `fallback` when the record is no object or the
// member is missing or null.
QString json_str(const nlohmann::ordered_json& record, const char* key,
                 const QString& fallback = {});
