// A real GL context for drawing tests.
#include "support/gl_test_context.h"

#include <QGuiApplication>
#include <QImage>
#include <QOpenGLFramebufferObject>

#include <cstdlib>

#include "platform/drawing/gl_platform.h"
#include "platform/qt/qt_services.h"
#include "scene/camera/camera.h"
#include "scene/opengl/gl_layer.h"
#include "scene/opengl/gl_lighting.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define KV_LSAN 1
#endif
#endif

namespace kv::test {

namespace {

// llvmpipe compiles its shaders and registers their unwind tables, which deadlocks the sanitizer's
// slow unwinder the GL tests run with; softpipe interprets. The driver is chosen at the first context.
void ChooseSoftpipe() {
    ::setenv("GALLIUM_DRIVER", "softpipe", 1);
}

QGuiApplication& Application() {
    static int argc = 1;
    static char name[] = "kv-gl-test";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        platform::SetDefaultGLFormat();
        return new QGuiApplication(argc, argv);
    }();
    return *app;
}

}  // namespace

struct GLTestContext::Impl {
    platform::QtGLPlatform binding;
    std::unique_ptr<QOpenGLFramebufferObject> frame;
};

GLTestContext::GLTestContext(int width, int height)
    : impl_(std::make_unique<Impl>()), width_(width), height_(height) {
#ifdef KV_LSAN
    // Mesa keeps a few bytes of its first draw until it is unloaded, leaving no stack to suppress by.
    __lsan_disable();
#endif
    ChooseSoftpipe();
    Application();
    platform::SetGLPlatform(&impl_->binding);
    GLLayerModuleInit();
    static int window = 0;
    if (!InitGLContext(&window, width, height, 32)) return;
    impl_->frame = std::make_unique<QOpenGLFramebufferObject>(width, height,
                                                              QOpenGLFramebufferObject::CombinedDepthStencil);
    impl_->frame->bind();
    gl.glClearColor(0.6f, 0.6f, 0.6f, 1.0f);
    GLSetLighting(false);
    ViewLayout[1] = TViewport{0, 0, width, height};
    ready_ = true;
}

GLTestContext::~GLTestContext() {
    if (impl_->frame) impl_->frame->release();
    impl_->frame.reset();
    ShutdownGL();
    GLLayerModuleDone();
    platform::SetGLPlatform(nullptr);
#ifdef KV_LSAN
    __lsan_enable();
#endif
}

std::array<std::uint8_t, 4> GLTestContext::Pixel(int x, int y) const {
    std::array<std::uint8_t, 4> rgba{};
    if (!ready_) return rgba;
    gl.glReadPixels(x, height_ - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return rgba;
}

QImage GLTestContext::Image() const {
    return impl_->frame ? impl_->frame->toImage() : QImage();
}

}  // namespace kv::test
