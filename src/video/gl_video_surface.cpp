/*
 * Draws a libmpv player's picture into a Qt OpenGL widget. The render context is created once both
 * a player and a valid OpenGL context exist, whichever comes second. From then on libmpv's update
 * callback emits frameReady, a queued connection carries it to the widget's thread, and
 * _on_frame_ready either schedules paintGL or, for a hidden widget, renders at once. All of this
 * hinges on _ctx: null means there is nothing to render with, and _render relies on its callers
 * having tested it. It has to be freed before the OpenGL context it was made on goes away.
 */
#include "video/gl_video_surface.h"

#include "base/guarded.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>

namespace {

void* _get_proc_address(void* /*ctx*/, const char* name) {
    return _gl_proc_address(name);
}

QString mpv_error_text(const MpvApi* mpv, int code) {
    return QString::fromUtf8(mpv->mpv_error_string_fn(code));
}

} // namespace

void* _gl_proc_address(const char* name) {
    if (QOpenGLContext* ctx = QOpenGLContext::currentContext())
        return reinterpret_cast<void*>(ctx->getProcAddress(name));
    // Only macOS has a system OpenGL symbol lookup to fall back on; elsewhere the current
    // context's answer is the only one.
    return nullptr;
}

// try_emplace leaves an existing entry alone, so repeated calls for one interface return the same
// pointer. The mutex covers both the search and the insertion.
GlProcAddressFn proc_address_fn(const MpvApi* mpv_module) {
    static std::mutex lock;
    static std::map<const MpvApi*, GlProcAddressFn> table;
    std::lock_guard guard(lock);
    auto [it, inserted] = table.try_emplace(mpv_module, &_get_proc_address);
    return it->second;
}

GLVideoSurface::GLVideoSurface(QWidget* parent, const MpvApi* mpv_module,
                               std::function<void()> on_ready, DebugCallback debug_cb)
    : QOpenGLWidget(parent), _mpv(mpv_module), _on_ready(std::move(on_ready)),
      _debug_cb(std::move(debug_cb)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // The signal is emitted on a thread of libmpv; queueing makes the slot run in the widget's own
    // thread, where widget and OpenGL calls are allowed.
    connect(this, &GLVideoSurface::frameReady, this, &GLVideoSurface::_on_frame_ready,
            Qt::QueuedConnection);
    connect(this, &QOpenGLWidget::frameSwapped, this, &GLVideoSurface::_report_swap);
}

GLVideoSurface::~GLVideoSurface() {
    // ~QOpenGLWidget destroys the OpenGL context after this destructor has run: its
    // aboutToBeDestroyed must not reach _on_context_lost of a surface that is half gone.
    if (QOpenGLContext* ctx = context())
        disconnect(ctx, &QOpenGLContext::aboutToBeDestroyed, this,
                   &GLVideoSurface::_on_context_lost);
    // Holders detach first; a surface destroyed while still attached must not leave libmpv
    // calling back into freed memory.
    _free_render_context();
}

// The cast truncates: 641x361 at a ratio of 1.5 gives 961x541. A widget collapsed to zero width
// still yields 1.
QSize GLVideoSurface::render_size(const QSize& widget_size, qreal dpr) {
    return {std::max(1, static_cast<int>(widget_size.width() * dpr)),
            std::max(1, static_cast<int>(widget_size.height() * dpr))};
}

void GLVideoSurface::_debug(const QString& msg) const {
    // A debug callback that fails is not the surface's failure.
    if (_debug_cb)
        guarded(QStringLiteral("render: debug callback failed: "), [&] { _debug_cb(msg); });
}

void GLVideoSurface::attach(mpv_handle* player) {
    // A render context is bound to the player it was created with, so switching players frees it
    // first. While a context exists, attaching the same player again changes nothing.
    if (_ctx && player != _player)
        detach();
    _player = player;
    // Before OpenGL is ready the player is only remembered, and initializeGL creates the context
    // later.
    if (!_ctx && isValid()) {
        makeCurrent();
        _create_render_context();
        doneCurrent();
    }
}

void GLVideoSurface::detach() {
    _free_render_context();
    _player = nullptr;
}

void GLVideoSurface::initializeGL() {
    // Direct, so that the render context is freed during the emission, while the OpenGL context
    // still exists.
    if (QOpenGLContext* ctx = context())
        connect(ctx, &QOpenGLContext::aboutToBeDestroyed, this, &GLVideoSurface::_on_context_lost,
                Qt::DirectConnection);
    // Qt calls initializeGL again after replacing the OpenGL context. _on_context_lost keeps
    // _player, so the render context is rebuilt here for the same player.
    if (_player && !_ctx)
        _create_render_context();
}

void GLVideoSurface::_create_render_context() {
    // Called only without a context: a failure leaves `_ctx` null.
    std::optional<QString> failure;
    if (!_mpv || !_player) {
        failure = QStringLiteral("no player");
    } else {
        try {
            mpv_opengl_init_params gl_init{proc_address_fn(_mpv), nullptr};
            char api_type[] = MPV_RENDER_API_TYPE_OPENGL;
            mpv_render_param params[] = {
                {MPV_RENDER_PARAM_API_TYPE, api_type},
                {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &gl_init},
                {MPV_RENDER_PARAM_INVALID, nullptr},
            };
            mpv_render_context* ctx = nullptr;
            const int rc = _mpv->mpv_render_context_create_fn(&ctx, _player, params);
            if (rc < 0) {
                failure = mpv_error_text(_mpv, rc);
            } else {
                _ctx = ctx;
                _mpv->mpv_render_context_set_update_callback_fn(
                    _ctx, &GLVideoSurface::_on_mpv_update, this);
            }
        } catch (const std::exception& e) {
            failure = error_text(e);
        }
    }
    if (failure)
        _debug(QStringLiteral("render context creation failed: ") + *failure);
    // Runs after a failure too, so the callback has to ask has_render_context whether rendering is
    // possible.
    if (_on_ready)
        guarded(QStringLiteral("render-ready callback failed: "), _on_ready,
                [this](const QString& line) { _debug(line); });
}

void GLVideoSurface::_on_mpv_update(void* surface) {
    // libmpv's thread: only post the notification.
    Q_EMIT static_cast<GLVideoSurface*>(surface)->frameReady();
}

void GLVideoSurface::_free_render_context() {
    mpv_render_context* ctx = _ctx;
    if (!ctx)
        return;
    // Cleared before the free, so a second call, such as the destructor's after detach, returns
    // early.
    _ctx = nullptr;
    // libmpv deletes its OpenGL objects during the free and needs the context current for that.
    const bool current = isValid();
    if (current)
        makeCurrent();
    _mpv->mpv_render_context_free_fn(ctx);
    if (current)
        doneCurrent();
}

void GLVideoSurface::_on_context_lost() {
    _free_render_context();
}

void GLVideoSurface::_on_frame_ready() {
    // A notification queued before detach can still arrive afterwards.
    if (!_ctx)
        return;
    // Qt does not paint a hidden widget, so update() would leave libmpv's frame unrendered. The
    // frame is drawn directly instead, and the swap is reported by hand because no frameSwapped
    // follows.
    const bool hidden = !isVisible() || (window() && window()->isMinimized());
    if (!hidden) {
        update();
        return;
    }
    if (!isValid())
        return;
    makeCurrent();
    try {
        _render();
    } catch (const std::exception& e) {
        doneCurrent();
        _debug(QStringLiteral("hidden render failed: ") + error_text(e));
        return;
    }
    doneCurrent();
    _report_swap();
}

void GLVideoSurface::_render() {
    const QSize size = render_size(this->size(), devicePixelRatioF());
    // QOpenGLWidget draws into a framebuffer of its own, so the id must be asked for rather than
    // assumed to be 0. The final 0 leaves the internal format unspecified.
    mpv_opengl_fbo fbo{static_cast<int>(defaultFramebufferObject()), size.width(), size.height(),
                       0};
    int flip_y = 1;
    // Zero stops libmpv from waiting for the frame's display time, which would block the widget's
    // thread.
    int block = 0;
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_FLIP_Y, &flip_y},
        {MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &block},
        {MPV_RENDER_PARAM_OPENGL_FBO, &fbo},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    const int rc = _mpv->mpv_render_context_render_fn(_ctx, params);
    if (rc < 0)
        throw std::runtime_error(mpv_error_text(_mpv, rc).toStdString());
}

void GLVideoSurface::paintGL() {
    // With no render context the widget shows opaque black instead of undefined framebuffer
    // contents.
    if (!_ctx) {
        if (QOpenGLContext* ctx = context()) {
            QOpenGLFunctions* f = ctx->functions();
            f->glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
            f->glClear(GL_COLOR_BUFFER_BIT); // the OpenGL headers' constant
        }
        return;
    }
    // _render throws on a libmpv error, and an exception must not escape into Qt's event handling.
    guarded(
        QStringLiteral("render failed: "), [this] { _render(); },
        [this](const QString& line) { _debug(line); });
}

void GLVideoSurface::_report_swap() {
    if (mpv_render_context* ctx = _ctx)
        _mpv->mpv_render_context_report_swap_fn(ctx);
}
