// A real GL context for drawing tests: Mesa's software rasteriser, the GL layer loaded on it, an
// offscreen framebuffer with depth and stencil of the given size as the main view, and read-back.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class QImage;

namespace kv::test {

class GLTestContext {
public:
    GLTestContext(int width, int height);
    ~GLTestContext();
    GLTestContext(const GLTestContext&) = delete;
    GLTestContext& operator=(const GLTestContext&) = delete;

    // False when no context could be made (the test then has nothing to draw on).
    bool Ready() const { return ready_; }
    // Red, green, blue, alpha of a pixel, x from the left, y from the top.
    std::array<std::uint8_t, 4> Pixel(int x, int y) const;
    // The whole framebuffer, top row first.
    QImage Image() const;
    int width() const { return width_; }
    int height() const { return height_; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int width_ = 0, height_ = 0;
    bool ready_ = false;
};

}  // namespace kv::test
