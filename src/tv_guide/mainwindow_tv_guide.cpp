// The main window's side of the TV guide window: the Global TV Guide command, the new-index
// call and the theme switch.

#include "base/debug.h"
#include "base/guarded.h"
#include "mainwindow/mainwindow.h"
#include "tv_guide/tv_guide_window.h"

#include <QComboBox>
#include <exception>

// Keeps at most one guide window, held in _tv_guide_dialog. An existing window is brought back and
// refreshed under guarded; a new one is shown first and only then told to start loading.
void MainWindow::_show_global_tv_guide() {
    if (_tv_guide_dialog) {
        TVGuideWindow* dlg = _tv_guide_dialog;
        if (dlg->isMinimized())
            dlg->showMaximized();
        else
            dlg->show();
        dlg->raise();
        dlg->activateWindow();
        guarded(QStringLiteral("[TVGuide] reopen refresh failed: "),
                [&] { dlg->refresh_on_reopen(); });
        return;
    }
    auto* dlg = new TVGuideWindow(*this, this);
    _tv_guide_dialog = dlg;
    // Clears the pointer once the window is gone, so that the other methods here never reach a
    // dead one. The comparison leaves the pointer alone if it already names another window.
    connect(dlg, &QObject::destroyed, this, [this, dlg] {
        if (_tv_guide_dialog == dlg)
            _tv_guide_dialog = nullptr;
    });
    dlg->showMaximized();
    dlg->raise();
    dlg->activateWindow();
    dlg->start_loading();
}

// Acts only when key is the source chosen in the window's combo box.
void MainWindow::_notify_tv_guide_index(const QString& key) {
    TVGuideWindow* dlg = _tv_guide_dialog;
    if (!dlg || dlg->source_combo->currentData().toString() != key)
        return;
    if (!dlg->isVisible()) {
        dlg->_reload_on_reopen = true; // drawn when it is reopened
        return;
    }
    guarded(QStringLiteral("[TVGuide] Index update failed: "),
            [&] { dlg->_on_epg_data_updated(key); });
}

void MainWindow::_restyle_tv_guide() {
    // A hidden window is left as it is.
    if (_tv_guide_dialog && _tv_guide_dialog->isVisible())
        _tv_guide_dialog->_apply_theme();
}
