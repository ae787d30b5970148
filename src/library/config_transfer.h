#pragma once
// The files of configuration export and import: the strict reading of an imported file, the
// private atomic writing of an export, and the refusal to export over the live configuration.

#include <QString>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace config_transfer {

using Json = nlohmann::ordered_json;

struct ImportRead {
    bool ok = false;
    Json record = Json::object();
    // The file holds valid JSON whose top level is no object.
    bool not_object = false;
    // The file's text is no valid JSON; `error` then holds the reader's own words.
    bool not_json = false;
    // Why the file could not be read or parsed (empty when ok or not_object).
    QString error;
};

// Reads `path` under the configuration store's limits (size and nesting). Text with a UTF-8
// byte-order mark, invalid UTF-8 or invalid JSON is refused. Never throws.
ImportRead read_import_file(const QString& path);

// The first key of `record` that holds a value of a type the program can't read for it (an
// account list that is text, a PIN that is a number), or an empty text when every key read
// has its type. Keys the program doesn't read are not judged.
QString wrong_type_key(const Json& record);

// The keys an import never takes from the file: what this installation trusts (signing keys,
// update feed, watermark manifest) stays its own.
const std::vector<std::string>& installation_keys();

// Puts the current record's values of installation_keys() into `imported` (a key the current
// record lacks is taken out). True when the file held a different value for one of them.
bool keep_installation_keys(Json& imported, const Json& current);

// The keys that tell of this machine, not of the configuration (the mark that a record of wrong
// PINs is kept beside it): an import keeps the current record's values of them, or none.
void keep_machine_keys(Json& imported, const Json& current);

// The record as an export holds it: without the machine's own mark, and with the flag that a
// record of wrong PINs is kept as true or false, the form the version before this one reads
// (its import refuses a file with any other).
Json exported_record(const Json& record);

// Whether `path` is, or links to, config.json, config.bak or config.lock of `config_dir`.
bool is_live_config_file(const QString& path, const QString& config_dir);

// Writes the record in the configuration file format to a temporary file readable by the
// owner alone beside `path`, and moves it into place. The folder of `path` must exist. Throws
// std::runtime_error (fsutil::OsError) with the reason; `path` then keeps its old content.
void write_export_file(const QString& path, const Json& record);

} // namespace config_transfer
