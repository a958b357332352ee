// The OpenGL layer: binding by name, the context through the platform, the render state and the
// small drawing operations.
#include "scene/opengl/gl_layer.h"

#include <string>
#include <string_view>

#include "base/base_hooks.h"
#include "base/runtime_error.h"
#include "base/sys.h"
#include "platform/drawing/gl_platform.h"
#include "scene/opengl/shadow_quads.h"
#include "scene/opengl/texture_table.h"
#include "storage/database.h"

namespace kv {

TGLFunctions gl;
TGLState GLState;

namespace {

// The binding that made the context; its context is the one released.
platform::GLPlatform* contextOwner = nullptr;

// Where the client arrays point until the first draw sets its own: one zeroed batch vertex, so that
// the pointers never dangle.
alignas(4) unsigned char initialVertex[kBatchVertexStride] = {};

// Entry points the program never calls; the layer goes on without them.
constexpr std::string_view kOptionalNames[] = {
    "glArrayElement", "glDisableClientState", "glNormalPointer", "glIndexPointer", "glEdgeFlagPointer",
    "glGetPointerv",  "glDrawElements",       "glTexSubImage2D", "glBitmap",
};

bool IsOptional(std::string_view name) {
    for (std::string_view optional : kOptionalNames)
        if (optional == name) return true;
    return false;
}

void Unload() {
    gl = TGLFunctions{};
    GLState.Loaded = false;
    GLState.VertexArrays = false;
    GLState.CurrentTexture = 0;
    contextOwner = nullptr;
}

void BindEntryPoints(platform::GLPlatform& binding) {
#define KV_GL_FUNCTION(ret, name, params) \
    gl.name = reinterpret_cast<decltype(gl.name)>(binding.Resolve(#name));
#include "scene/opengl/gl_functions.inc"
#undef KV_GL_FUNCTION
    GLState.VertexArrays = gl.glArrayElement && gl.glDisableClientState && gl.glEnableClientState &&
                           gl.glDrawArrays && gl.glVertexPointer && gl.glNormalPointer && gl.glColorPointer &&
                           gl.glIndexPointer && gl.glTexCoordPointer && gl.glEdgeFlagPointer &&
                           gl.glGetPointerv && gl.glDrawElements;
}

// Logs every missing entry point that the program calls; true when none is missing. The batch
// drawing calls the vertex, colour and texture-coordinate arrays whether or not the flag is set, so
// those count as needed as well.
bool AllNeededBound() {
    struct Entry {
        const char* name;
        bool bound;
    };
    const Entry entries[] = {
#define KV_GL_FUNCTION(ret, name, params) {#name, gl.name != nullptr},
#include "scene/opengl/gl_functions.inc"
#undef KV_GL_FUNCTION
    };
    bool complete = true;
    for (const Entry& entry : entries) {
        if (entry.bound || IsOptional(entry.name)) continue;
        SysLog(Sys, std::string("GRA_GL.InitGLContext: OpenGL-Funktion nicht gefunden: ") + entry.name);
        complete = false;
    }
    return complete;
}

// The render state every context of the program starts from; the model-view stack then holds two
// entries, the view matrix below and the drawing matrix on top.
void ApplyInitialState() {
    gl.glDepthFunc(GL_LEQUAL);
    gl.glShadeModel(GL_SMOOTH);
    gl.glEnable(GL_DEPTH_TEST);
    // Texture rows are uploaded tightly packed.
    gl.glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    SetBlendMode(1);
    SetFog(0, 0);
    gl.glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    gl.glDisable(GL_POLYGON_SMOOTH);
    if (GLState.VertexArrays) {
        gl.glEnableClientState(GL_VERTEX_ARRAY);
        gl.glEnableClientState(GL_COLOR_ARRAY);
        gl.glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        gl.glVertexPointer(3, GL_FLOAT, kBatchVertexStride, initialVertex);
        gl.glTexCoordPointer(2, GL_FLOAT, kBatchVertexStride, initialVertex + kBatchVertexTexCoordOffset);
        gl.glColorPointer(4, GL_UNSIGNED_BYTE, kBatchVertexStride, initialVertex + kBatchVertexColourOffset);
    }
    gl.glPushMatrix();
    // A fresh context has texturing off and nothing bound.
    GLState.CurrentTexture = 0;
}

void BlendOn() {
    gl.glEnable(GL_BLEND);
    gl.glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

bool InitGLContext(void* window, std::int32_t width, std::int32_t height, std::uint32_t bits) {
    if (GLState.Loaded) ShutdownGL();
    GLState.Window = window;
    GLState.Viewport[0] = 0;
    GLState.Viewport[1] = 0;
    GLState.Viewport[2] = width;
    GLState.Viewport[3] = height;
    // Colour and depth bits are bytes of the pixel format.
    if (bits > 255) throw ERangeError();

    platform::GLPlatform* binding = platform::GetGLPlatform();
    if (binding == nullptr || !binding->CreateContext(window, width, height, static_cast<int>(bits))) {
        SysLog(Sys, "GRA_GL.InitGLContext: kein OpenGL-Kontext für das 3D-Fenster");
        return false;
    }
    contextOwner = binding;
    BindEntryPoints(*binding);
    if (!AllNeededBound()) {
        binding->ReleaseContext();
        Unload();
        return false;
    }
    GLState.Loaded = true;
    ApplyInitialState();
    return true;
}

void GLApplyInitialState() {
    if (!GLState.Loaded) return;
    ApplyInitialState();
}

void ShutdownGL() {
    if (!GLState.Loaded) return;
    platform::GLPlatform* owner = contextOwner;
    // Unloaded first: whatever the release does, nothing calls through the pointers any more.
    Unload();
    if (owner != nullptr) owner->ReleaseContext();
}

void GLBeginFrame() {
    if (!GLState.Loaded) return;
    gl.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    ShadowQuadsClear();
}

void GLClearDepth() {
    if (!GLState.Loaded) return;
    gl.glClear(GL_DEPTH_BUFFER_BIT);
}

void GLSwapBuffers() {
    if (!GLState.Loaded) return;
    contextOwner->SwapBuffers();
}

void SetBlendMode(std::uint8_t mode) {
    if (!GLState.Loaded) return;
    switch (mode) {
        case 0:  // transparent surfaces: blended, no cut-out
            gl.glDisable(GL_ALPHA_TEST);
            BlendOn();
            break;
        case 1:  // opaque surfaces: the key colour's texels cut away
            gl.glEnable(GL_ALPHA_TEST);
            gl.glAlphaFunc(GL_GREATER, 0.7f);
            gl.glDisable(GL_BLEND);
            break;
        case 2:  // transparent surfaces with cut-outs
            gl.glEnable(GL_ALPHA_TEST);
            gl.glAlphaFunc(GL_GREATER, 0.1f);
            BlendOn();
            break;
        case 3:
            gl.glDisable(GL_ALPHA_TEST);
            gl.glDisable(GL_BLEND);
            break;
        default:
            break;
    }
}

void SetFog(float start, float end) {
    if (!GLState.Loaded) return;
    if (start + end == 0.0f) {
        gl.glDisable(GL_FOG);
        return;
    }
    gl.glFogi(GL_FOG_MODE, GL_LINEAR);
    gl.glFogfv(GL_FOG_COLOR, SceneSettings.FogColour.data());
    gl.glFogf(GL_FOG_DENSITY, 0.8f);
    gl.glFogf(GL_FOG_START, start);
    gl.glFogf(GL_FOG_END, end);
    gl.glEnable(GL_FOG);
}

void SetColor(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    if (!GLState.Loaded) return;
    gl.glColor4f(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
}

void EnableDepthTest() {
    if (!GLState.Loaded) return;
    gl.glEnable(GL_DEPTH_TEST);
}

void DisableDepthTest(std::uint8_t mode) {
    if (!GLState.Loaded) return;
    if (mode == 1 || mode == 2) gl.glDisable(GL_DEPTH_TEST);
}

void ClearStencil(std::int32_t value) {
    if (!GLState.Loaded) return;
    gl.glClearStencil(value);
    gl.glClear(GL_STENCIL_BUFFER_BIT);
}

bool EnableStencilTest() {
    if (!GLState.Loaded) return false;
    gl.glEnable(GL_STENCIL_TEST);
    return true;
}

void DisableStencilTest() {
    if (!GLState.Loaded) return;
    gl.glDisable(GL_STENCIL_TEST);
}

void Begin2D() {
    if (!GLState.Loaded) return;
    const std::int32_t* v = GLState.Viewport;
    gl.glMatrixMode(GL_PROJECTION);
    gl.glLoadIdentity();
    gl.glViewport(v[0], v[1], v[2], v[3]);
    gl.glMatrixMode(GL_MODELVIEW);
    gl.glLoadIdentity();
    gl.glOrtho(0, v[2], v[3], 0, -1, 1);
}

void SetPerspective(float nearPlane, float farPlane) {
    if (!GLState.Loaded) return;
    const std::int32_t* v = GLState.Viewport;
    gl.glMatrixMode(GL_PROJECTION);
    gl.glLoadIdentity();
    gl.glViewport(v[0], v[1], v[2], v[3]);
    gl.glFrustum(GLState.FrustumLeft, GLState.FrustumRight, GLState.FrustumBottom, GLState.FrustumTop,
                 nearPlane, farPlane);
    gl.glMatrixMode(GL_MODELVIEW);
    gl.glLoadIdentity();
}

void SetCamera(const T3DObject& pose) {
    if (!GLState.Loaded) return;
    // The view matrix goes into both entries of the stack; the camera does not roll.
    gl.glPopMatrix();
    gl.glLoadIdentity();
    gl.glRotatef(pose.nick, -1, 0, 0);
    gl.glRotatef(pose.gier, 0, -1, 0);
    gl.glTranslatef(-pose.Coord.x, -pose.Coord.y, -pose.Coord.z);
    gl.glPushMatrix();
}

void SetObjectTransform(const T3DObject& pose) {
    if (!GLState.Loaded) return;
    // Back to the view matrix, then the object's pose on a fresh copy of it.
    gl.glPopMatrix();
    gl.glPushMatrix();
    gl.glTranslatef(pose.Coord.x, pose.Coord.y, pose.Coord.z);
    gl.glRotatef(pose.gier, 0, 1, 0);
    gl.glRotatef(pose.nick, 1, 0, 0);
    gl.glRotatef(pose.roll, 0, 0, 1);
}

void GLBegin(GLenum primitive) {
    if (!GLState.Loaded) return;
    gl.glBegin(primitive == GL_QUADS ? GLenum(GL_TRIANGLE_FAN) : primitive);
}

void DrawLine(const TVector& p1, const TVector& p2) {
    if (!GLState.Loaded) return;
    gl.glBegin(GL_LINES);
    gl.glVertex3f(p1.x, p1.y, p1.z);
    gl.glVertex3f(p2.x, p2.y, p2.z);
    gl.glEnd();
}

void DrawRect2D(float x1, float y1, float x2, float y2) {
    if (!GLState.Loaded) return;
    BindTexture(0);
    gl.glBegin(GL_TRIANGLE_FAN);
    gl.glVertex2f(x1, y1);
    gl.glVertex2f(x2, y1);
    gl.glVertex2f(x2, y2);
    gl.glVertex2f(x1, y2);
    gl.glEnd();
}

void BindTexture(std::uint16_t id) {
    if (!GLState.Loaded) return;
    if (id == 0) {
        gl.glDisable(GL_TEXTURE_2D);
        GLState.CurrentTexture = 0;
        return;
    }
    if (id == GLState.CurrentTexture) return;
    GLState.CurrentTexture = id;
    gl.glEnable(GL_TEXTURE_2D);
    gl.glBindTexture(GL_TEXTURE_2D, TextureGLName(id));
}

void GLLayerModuleInit() {
    // The drawing code relies on divisions by zero and invalid operations giving infinities and NaNs
    // rather than traps; on x86-64 the SSE exceptions are masked by default, so the floating-point
    // environment is left as it is.
    Unload();
    GLState = TGLState{};
    TextureTableClear();
    ShadowQuadsClear();
    BaseHooks().ShutdownGL = ShutdownGL;
}

void GLLayerModuleDone() {
    BaseHooks().ShutdownGL = BaseHookTable{}.ShutdownGL;
    TextureTableClear();
    ShadowQuadsClear();
}

}  // namespace kv
