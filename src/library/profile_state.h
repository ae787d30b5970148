#pragma once
// Parental control, starred Xtream categories, configuration transfer and the start-up action:
// the little these keep between calls. Their settings live in the configuration record and
// are read afresh at every use.

#include "base/debug.h"
#include "library/parental_rules.h"
#include "library/placement_state.h"

#include <QStringList>
#include <functional>

class QDialog;
class QTimer;

// The saved accounts' user names and passwords that debug lines mask, given for one window
// while it lives. An account removed stays masked: its addresses may still be played or logged.
class RedactedCredentials {
public:
    RedactedCredentials() = default;
    RedactedCredentials(const RedactedCredentials&) = delete;
    RedactedCredentials& operator=(const RedactedCredentials&) = delete;
    ~RedactedCredentials() { set_redact_credentials(this, {}); }
    void add(const QStringList& credentials) {
        const qsizetype before = given_.size();
        for (const QString& credential : credentials)
            if (!credential.isEmpty() && !given_.contains(credential))
                given_ << credential;
        if (given_.size() != before)
            set_redact_credentials(this, given_);
    }

private:
    QStringList given_;
};

struct ProfileState {
    // Runs a PIN dialog modally and gives its result; tests replace it to answer the dialog.
    std::function<int(QDialog& dialog)> _run_pin_dialog;
    // Wrong PINs typed since the last right one, in any prompt: later tries wait.
    parental::PinBackoff _pin_backoff;
    // The two single-shot timers of the start: the action, then the cache pruning.
    QTimer* _startup_action_timer = nullptr;
    QTimer* _cache_prune_timer = nullptr;
    // Where streams belong, as learnt this run.
    PlacementState _placement;
    RedactedCredentials _redacted_credentials;
};
