// The OpenGL layer: the one rendering context of the 3D view, every entry point bound by name at run
// time, the initial render state, and the small operations everything else draws with.
#pragma once

#include <GL/gl.h>

#include <cstddef>
#include <cstdint>

#include "base/vector.h"

namespace kv {

// One pointer per bound entry point; a name the context does not offer leaves its pointer null.
// The list of names, in binding order, is scene/opengl/gl_functions.inc; the binding reads the same list,
// so that the names and the pointers cannot drift apart.
struct TGLFunctions {
#define KV_GL_FUNCTION(ret, name, params) ret(APIENTRY* name) params = nullptr;
#include "scene/opengl/gl_functions.inc"
#undef KV_GL_FUNCTION
};

// The entry points of the layer; all null while the layer is not loaded. Callers outside the layer
// that use a pointer directly check GLState.Loaded first.
extern TGLFunctions gl;

// The layer's state (one global).
struct TGLState {
    bool Loaded = false;                      // entry points bound and a context made
    void* Window = nullptr;                   // the window the context draws into
    std::int32_t Viewport[4] = {0, 0, 0, 0};  // x, y, width, height in pixels
    bool VertexArrays = false;                // all 12 vertex-array entry points were found
    std::uint16_t CurrentTexture = 0;         // texture id last bound; 0: texturing off
    float FrustumLeft = 0, FrustumRight = 0, FrustumBottom = 0, FrustumTop = 0;  // set by the camera
};
extern TGLState GLState;

// The layout of a batch vertex, which the initial client-array pointers describe: x, y, z as floats,
// then red, green, blue, alpha as bytes, then u, v as floats.
inline constexpr GLsizei kBatchVertexStride = 24;
inline constexpr std::size_t kBatchVertexColourOffset = 12;
inline constexpr std::size_t kBatchVertexTexCoordOffset = 16;

// Stores the window and the viewport size, asks the platform's GL binding for a context on the
// window, binds every entry point by name and sets the initial render state. False, with a log
// line, when no context can be made or an entry point the program calls is missing; the layer then
// stays unloaded. Bits above 255 raise ERangeError. A layer loaded before is shut down first.
bool InitGLContext(void* window, std::int32_t width, std::int32_t height, std::uint32_t bits);
// Sets the initial render state again on the context now current (the 3D view's own context,
// which shares textures with the start-up context); texturing starts off there.
void GLApplyInitialState();
// Releases the context and unbinds every entry point; a second call does nothing.
void ShutdownGL();

// Every operation below does nothing while the layer is not loaded.

// Frame operations.
void GLBeginFrame();  // clears colour and depth, then empties the shadow quad lists
void GLClearDepth();
void GLSwapBuffers();

// Render state.
void SetBlendMode(std::uint8_t mode);  // 0 blend, 1 alpha test 0.7, 2 both, 3 neither; others: no change
void SetFog(float start, float end);   // start + end = 0: fog off; else linear fog in the scene fog colour
void SetColor(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
void EnableDepthTest();
void DisableDepthTest(std::uint8_t mode);  // 1 and 2 disable; others: no change
void ClearStencil(std::int32_t value);     // sets the stencil clear value and clears the stencil buffer
bool EnableStencilTest();                  // true when the test was enabled
void DisableStencilTest();

// Matrix set-ups (millimetres in room space, angles in degrees). The model-view stack holds two
// entries: the lower one the view matrix of the camera, the top one what draws.
void Begin2D();  // one unit per pixel, origin top left, y downward
void SetPerspective(float nearPlane, float farPlane);
void SetCamera(const T3DObject& pose);
void SetObjectTransform(const T3DObject& pose);

// Drawing.
void GLBegin(GLenum primitive);  // GL_QUADS is drawn as GL_TRIANGLE_FAN
void DrawLine(const TVector& p1, const TVector& p2);
void DrawRect2D(float x1, float y1, float x2, float y2);  // texturing off, a fan of the four corners
// Binds the texture of an id (0: texturing off) under the GL name the texture table holds for it;
// the same id as the current one does nothing.
void BindTexture(std::uint16_t id);

// Module initialisation and finalisation of the layer. Both empty the texture table and the shadow
// quad lists; the initialisation installs ShutdownGL as the graphics shutdown of the fatal stop
// (BaseHooks), the finalisation puts the stand-in back.
void GLLayerModuleInit();
void GLLayerModuleDone();

}  // namespace kv
