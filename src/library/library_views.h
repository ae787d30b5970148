#pragma once
// Decisions of the favourites, recent and watch-later views that need no widget: which saved
// account a watch-later entry belongs to.

#include <QString>
#include <nlohmann/json.hpp>

namespace library {

using Json = nlohmann::ordered_json;

// What opening a watch-later entry needs of the Xtream accounts.
enum class EntryAccountStep {
    Nothing, // the entry names no account, or names the active one
    Load,    // `account` is the saved account to activate
    Missing, // the entry names an account that is no longer saved
};
struct EntryAccountPlan {
    EntryAccountStep step = EntryAccountStep::Nothing;
    Json account = nullptr; // the saved record, with its current password
};

// `entry_account` is the entry's `account`: a reference {name, server, username} (older entries
// hold a full copy; its password is never used). `active` is the loaded account, or null when
// Xtream mode is off. The account is found among `saved` (xtreamAccounts) by server and user
// name, the one with the entry's name first, so a renamed account still opens.
EntryAccountPlan plan_entry_account(const Json& entry_account, const Json& active,
                                    const Json& saved);

} // namespace library
