// The light and dark themes: the colour record, the application style sheet, the parts that
// restyle themselves, the guide colours, and switching between the two.
#include "mainwindow/mainwindow.h"

#include "mainwindow/menu_state.h"
#include "platform/app_paths.h"
#include "theme/theme.h"

#include "base/debug.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMap>
#include <QPalette>

namespace {

QString theme_text(const nlohmann::ordered_json& value) {
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

// The style sheet gives a field's placeholder its text colour at half strength, which does not
// read on the field in either theme. Each time a field's palette is set (by the sheet, on every
// theme change, or when a dialog's field is first polished) its placeholder is moved until it
// reads. The filter sits on the application, so fields made later are caught too.
class PlaceholderFitter : public QObject {
public:
    explicit PlaceholderFitter(QObject* parent) : QObject(parent) {
        setObjectName(QStringLiteral("placeholderFitter"));
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::PaletteChange || type == QEvent::Polish)
            if (auto* field = qobject_cast<QLineEdit*>(watched))
                fit(field);
        return false;
    }

private:
    static void fit(QLineEdit* field) {
        QPalette palette = field->palette();
        bool changed = false;
        for (const QPalette::ColorGroup group :
             {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            const QColor wanted(
                theme::readable_placeholder(palette.color(group, QPalette::Text).name(),
                                            palette.color(group, QPalette::Base).name()));
            if (palette.color(group, QPalette::PlaceholderText) == wanted)
                continue;
            palette.setColor(group, QPalette::PlaceholderText, wanted);
            changed = true;
        }
        if (changed)
            field->setPalette(palette);
    }
};

} // namespace

void MainWindow::apply_theme_palette() {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app)
        return;
    const QString current = theme_text(_menus->current_theme);
    _menus->_palette = theme::palette_for(current);
    if (!findChild<QObject*>(QStringLiteral("placeholderFitter"), Qt::FindDirectChildrenOnly))
        app->installEventFilter(new PlaceholderFitter(this));
    app->setStyleSheet(theme::application_style_sheet(
        _menus->_palette, current, get_icon_path(theme::tick_image_name(current))));
    QMap<QString, QString> colours;
    for (const auto& [key, colour] : _menus->_palette.entries())
        colours.insert(key, colour);
    _apply_toolbar_theme(colours);
    _apply_buffer_bar_theme(current, colours);
    _apply_buffer_label_theme(current);
    _apply_reload_button_theme(_menus->_palette.value(QStringLiteral("text")));
    _refresh_visible_epg();
}

QString MainWindow::_progress_bar_stylesheet() const {
    return theme::progress_bar_stylesheet(_menus->_palette, theme_text(_menus->current_theme));
}

QStringList MainWindow::_progress_bar_colours() const {
    const theme::ProgressBarColours c =
        theme::progress_bar_colours(_menus->_palette, theme_text(_menus->current_theme));
    return {c.track, c.border, c.chunk};
}

EpgThemeColors MainWindow::_get_epg_theme_colors() const {
    return theme::epg_colors_for(theme_text(_menus->current_theme));
}

void MainWindow::set_theme(const QString& theme) {
    const QString name = theme::normalized(theme);
    _menus->current_theme = name.toStdString();
    _update_config_value("theme", name.toStdString());
    // The actions are checkable without a group: each trigger toggles its own mark, so both
    // are set here every time.
    if (lightModeAction && darkModeAction) {
        lightModeAction->setChecked(name == QLatin1String("light"));
        darkModeAction->setChecked(name == QLatin1String("dark"));
    }
    apply_theme_palette();
    _apply_epg_theme();
    _restyle_tv_guide();
    _restyle_stream_info();
}

void MainWindow::_init_theme() {
    connect(lightModeAction, &QAction::triggered, this,
            [this] { set_theme(QStringLiteral("light")); });
    connect(darkModeAction, &QAction::triggered, this,
            [this] { set_theme(QStringLiteral("dark")); });
    set_theme(theme_text(_menus->current_theme));
}
