#pragma once
// The pages of the Help menu's reference windows (Keyboard Shortcuts, Help, the open-source
// notices), the About dialog's year range, and the maker's web addresses. Plain text building,
// no widget; every text is translated in the MainWindow context.

#include "platform/app_constants.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

namespace reference_pages {

// The maker's web site when the configuration names none (or one that is no http(s) address).
inline const QString DEFAULT_SITE_URL = QStringLiteral("https://www.daneth.tv");
// The configuration key that may name another site, for a deployment of its own.
inline constexpr const char* SITE_URL_CONFIG_KEY = "siteUrl";
inline const QString PRIVACY_PATH = QStringLiteral("/privacy");
inline const QString CONTACT_PATH = QStringLiteral("/contact");

// The site from `config`: an http or https address with a host, without user information,
// query, fragment or trailing "/"; DEFAULT_SITE_URL otherwise.
QString site_url(const nlohmann::ordered_json& config);
// The host name shown as the About dialog's link text.
QString site_host(const QString& site);

// "&", "<", ">", '"' and "'" as character references.
QString html_escape(const QString& text);

// Shows keys written in Qt's portable form ("Ctrl+S", "F / F11") as the user's language names
// them; the window passes Qt's native text.
using KeyText = std::function<QString(const QString& portable)>;

// The Keyboard Shortcuts dialog's page: a heading and six tables.
QString shortcuts_page(const KeyText& keys);
// The Help dialog's guide: a heading, a subtitle, thirteen sections and a footer.
QString help_page(const KeyText& keys);

// The open-source notices: the introduction, one paragraph per row (its name linked to its
// project page, its licence, and "license:<key>" links for its keys) and the closing note.
// Names, licences and texts are escaped; keys, addresses and colours are not.
QString notices_page(const std::vector<ThirdPartyComponent>& rows, const QString& muted_colour);
// The notices browser's default sheet: links in `link_colour`, not underlined.
QString notices_link_sheet(const QString& link_colour);
// Whether some row of `rows` names `key`: only those keys ever open a file.
bool names_licence_key(const std::vector<ThirdPartyComponent>& rows, const QString& key);

// "2025" up to 2025, then "2025-" and the year.
QString about_years(int this_year);

// The information box's text when no browser opened `address`.
QString browser_fallback_text(const QString& address);
// The same when nothing opened the folder at `path`.
QString folder_fallback_text(const QString& path);

} // namespace reference_pages
