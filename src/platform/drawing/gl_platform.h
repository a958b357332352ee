// The platform side of OpenGL: a context for the 3D view, entry points by name, buffer swap.
#pragma once

namespace kv::platform {

class GLPlatform {
public:
    virtual ~GLPlatform() = default;
    // Creates the program's rendering context for the given window (double-buffered RGBA, depth,
    // 8 stencil bits) and makes it current. False when no usable OpenGL is available.
    virtual bool CreateContext(void* window, int width, int height, int bits) = 0;
    // The entry point of that name in the current context, or null.
    virtual void* Resolve(const char* name) = 0;
    // Shows the frame drawn into the back buffer.
    virtual void SwapBuffers() = 0;
    // Releases the context made by CreateContext.
    virtual void ReleaseContext() = 0;
    // Makes a context that shares textures with the one made by CreateContext current, unless one
    // already is, so that a texture loaded outside a frame is seen by the 3D view. A binding with a
    // single context keeps it current and has nothing to do.
    virtual bool MakeSharingContextCurrent() { return true; }
};

// The binding in force; null until the windowing layer installs one.
GLPlatform* GetGLPlatform();
void SetGLPlatform(GLPlatform* platform);

}  // namespace kv::platform
