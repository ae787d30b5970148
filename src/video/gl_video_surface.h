#pragma once
// An OpenGL widget that shows one libmpv player's picture through libmpv's render API.
// Used where the player cannot draw into a native window of its own.

#include "video/mpv_api.h"

#include <QOpenGLWidget>
#include <functional>

// Address of an OpenGL function in the context current on this thread; 0 when unknown.
void* _gl_proc_address(const char* name);

// The lookup callback handed to libmpv for one libmpv interface (one per interface, kept for the
// life of the process).
using GlProcAddressFn = void* (*)(void* ctx, const char* name);
GlProcAddressFn proc_address_fn(const MpvApi* mpv_module);

class GLVideoSurface : public QOpenGLWidget {
    Q_OBJECT

public:
    using DebugCallback = std::function<void(const QString&)>;

    GLVideoSurface(QWidget* parent, const MpvApi* mpv_module, std::function<void()> on_ready = {},
                   DebugCallback debug_cb = {});
    ~GLVideoSurface() override;

    // Binds a player; the render context is made now when OpenGL is ready, else at initializeGL.
    void attach(mpv_handle* player);
    void detach();
    bool has_render_context() const { return _ctx != nullptr; }

    // The framebuffer size rendered for a widget size and device pixel ratio (at least 1x1).
    static QSize render_size(const QSize& widget_size, qreal device_pixel_ratio);

Q_SIGNALS:
    void frameReady();

protected:
    void initializeGL() override;
    void paintGL() override;

private Q_SLOTS:
    void _on_context_lost();
    void _on_frame_ready();
    void _report_swap();

private:
    void _debug(const QString& msg) const;
    void _create_render_context();
    void _free_render_context();
    void _render();
    static void _on_mpv_update(void* surface);

    const MpvApi* _mpv;
    std::function<void()> _on_ready;
    DebugCallback _debug_cb;
    mpv_handle* _player = nullptr;
    mpv_render_context* _ctx = nullptr;
};
