/*
 * Works out which saved Xtream account a watch-later entry needs before it can open. Accounts are
 * compared by normalized server and trimmed user name, first with the active one and then with the
 * saved ones. The account's name only chooses between several saved matches, and the plan carries
 * the saved record rather than the entry's copy.
 */
#include "library/library_views.h"

#include "base/json_text.h"
#include "xtream/xtream_api.h"

namespace library {

namespace {

QString text_at(const Json& record, const char* key) {
    return json_text(record, key).trimmed();
}

QString server_of(const Json& record) {
    return xtream::normalize_server(text_at(record, "server"));
}

} // namespace

EntryAccountPlan plan_entry_account(const Json& entry_account, const Json& active,
                                    const Json& saved) {
    EntryAccountPlan plan;
    const QString server = server_of(entry_account);
    const QString username = text_at(entry_account, "username");
    if (server.isEmpty() || username.isEmpty())
        return plan;
    if (active.is_object() && !active.empty() && server_of(active) == server &&
        text_at(active, "username") == username)
        return plan;
    const QString name = text_at(entry_account, "name");
    const Json* found = nullptr;
    if (saved.is_array()) {
        for (const Json& a : saved) {
            if (!a.is_object() || server_of(a) != server || text_at(a, "username") != username)
                continue;
            // The first match is the fallback and one with the entry's name replaces it. With A
            // and B saved for the same login, an entry named B gets B and one named C gets A.
            if (!found || text_at(a, "name") == name)
                found = &a;
            if (text_at(a, "name") == name)
                break;
        }
    }
    if (!found) {
        plan.step = EntryAccountStep::Missing;
        return plan;
    }
    plan.step = EntryAccountStep::Load;
    plan.account = *found;
    return plan;
}

} // namespace library
