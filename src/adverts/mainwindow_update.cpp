// The main window's update check: armed at construction, run once, quiet on every failure.
#include "mainwindow/mainwindow.h"
#include "mainwindow/overlay_state.h"

#include "adverts/signed_documents.h"
#include "adverts/update_notice.h"
#include "adverts/update_state.h"
#include "adverts/website_updates.h"
#include "base/debug.h"
#include "base/guarded.h"
#include "config/config_store.h"
#include "platform/app_constants.h"
#include "platform/channel.h"
#include "platform/helpers.h"

#include <QTimer>
#include <exception>

namespace {

void update_debug(const QString& line) {
    debug_print(line);
}

} // namespace

// The first step of the check: the timer armed here calls _check_for_update, whose fetch hands its
// answer to _on_appcast_fetched, which calls _notify_update when a newer release is offered. The
// keys are read even when no timer is armed.
void MainWindow::_init_update_check() {
    _update->signing_keys = signed_documents::signing_keys_from_config(
        config::lookup(config, signed_documents::SIGNING_KEYS_CONFIG_KEY));
    // A negative delay switches the check off, while 0 still arms it for an early pass of the
    // event loop.
    if (_store_build || UpdateState::check_delay_ms < 0)
        return;
    _update->timer = new QTimer(this);
    _update->timer->setSingleShot(true);
    _update->timer->setInterval(UpdateState::check_delay_ms);
    connect(_update->timer, &QTimer::timeout, this, &MainWindow::_check_for_update);
    _update->timer->start();
}

void MainWindow::_check_for_update() {
    try {
        // The feed address comes from the distribution's policy combined with the config setting.
        // Without an address the check ends here without a message.
        const auto policy = website_updates::with_feed_setting(
            distribution::update_policy(),
            config::lookup(config, website_updates::FEED_URL_CONFIG_KEY));
        if (!policy.appcast_url)
            return;
        website_updates::start_check(
            this, *policy.appcast_url, website_updates::make_json_object_fetcher,
            _update->_appcast_fetcher,
            [this](const nlohmann::ordered_json& block) { _on_appcast_fetched(block); },
            update_debug);
    } catch (...) {
        // This runs as a slot, and Qt does not support exceptions that leave a slot, so each kind
        // is caught and only logged.
        debug_print(QStringLiteral("[UPDATE] check failed: ") +
                    exception_text(std::current_exception()));
    }
}

void MainWindow::_on_appcast_fetched(const nlohmann::ordered_json& block) {
    try {
        // The policy is built again rather than kept from the start of the fetch, so the answer is
        // judged by the config as it stands now.
        const auto policy = website_updates::with_feed_setting(
            distribution::update_policy(),
            config::lookup(config, website_updates::FEED_URL_CONFIG_KEY));
        const signed_documents::KeyTable keys = _update->signing_keys;
        // The verifier holds its own copy of the key table and does not depend on the update state
        // while it runs.
        const auto verify = [keys](const nlohmann::ordered_json& b, const QString& kind) {
            return signed_documents::verify_manifest(b, kind, keys);
        };
        const auto version_tuple = [](const QString& v) { return _version_tuple(v); };
        const auto offered = website_updates::newer_release(block, policy, verify, VERSION,
                                                            version_tuple, update_debug);
        if (offered)
            _notify_update(offered->version, offered->url);
    } catch (...) {
        debug_print(QStringLiteral("[UPDATE] check failed: ") +
                    exception_text(std::current_exception()));
    }
}

// The _update_notified member is handed over with the versions, so the record of a notice lives in
// the window's state and not in this call. The link opens through the window's own _open_web_link.
void MainWindow::_notify_update(const QString& version, const QString& url) {
    website_updates::_notify_update(
        this, _update->_update_notified, version, url, VERSION,
        [this](const QUrl& target) { _open_web_link(target, PLAYER_NAME); });
}
