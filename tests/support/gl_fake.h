// A recording fake of the GL entry points: every call as text, the little state the tests look at,
// the vertices each array draw read, and a GL binding that hands the fake out by name.
#pragma once

#include <GL/gl.h>

#include <charconv>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/drawing/gl_platform.h"
#include "scene/opengl/gl_layer.h"

namespace kv::test {

// One call: its text ("glBlendFunc(770, 771)") and the pointers among its arguments.
struct Call {
    std::string text;
    std::vector<const void*> pointers;
};

// What the fake GL has seen, and the little state the tests look at.
struct FakeGLState {
    std::vector<Call> calls;
    // Every glDrawArrays of the client arrays: its mode, count and the bytes of the vertices it read
    // (stride bytes each, from the vertex pointer).
    struct Draw {
        GLenum mode = 0;
        GLsizei count = 0;
        GLsizei stride = 0;
        std::vector<unsigned char> bytes;
    };
    std::vector<Draw> draws;
    const void* vertexPointer = nullptr;
    GLsizei vertexStride = 0;
    bool compilingList = false;
    std::map<GLenum, bool> enabled;
    GLenum matrixMode = GL_MODELVIEW;
    int modelViewDepth = 1;
    bool stackUnderflow = false;
    GLuint lastTextureName = 0;
};
inline FakeGLState fake;

template <typename T>
std::string Arg(T value, std::vector<const void*>& pointers) {
    if constexpr (std::is_pointer_v<T>) {
        pointers.push_back(value);
        return value != nullptr ? "ptr" : "null";
    } else if constexpr (std::is_floating_point_v<T>) {
        char text[40];
        const auto end = std::to_chars(text, text + sizeof text, value).ptr;
        return std::string(text, end);
    } else {
        return std::to_string(+value);
    }
}

template <typename... P>
Call Format(const char* name, P... args) {
    Call call{std::string(name) + "(", {}};
    bool first = true;
    ((call.text += (first ? "" : ", ") + Arg(args, call.pointers), first = false), ...);
    call.text += ")";
    return call;
}

template <typename... P>
void Record(const char* name, P... args) {
    fake.calls.push_back(Format(name, args...));
}

// A plain C function per entry point that records its call and returns zero.
template <const char* Name, typename Sig>
struct Fake;
template <const char* Name, typename R, typename... P>
struct Fake<Name, R(P...)> {
    static R APIENTRY Entry(P... args) {
        Record(Name, args...);
        if constexpr (!std::is_void_v<R>) return R{};
    }
};

#define KV_GL_FUNCTION(ret, name, params) constexpr char name##_name[] = #name;
#include "scene/opengl/gl_functions.inc"
#undef KV_GL_FUNCTION

// Entry points with a little state of their own.
inline void APIENTRY FakeEnable(GLenum cap) {
    Record("glEnable", cap);
    fake.enabled[cap] = true;
}
inline void APIENTRY FakeDisable(GLenum cap) {
    Record("glDisable", cap);
    fake.enabled[cap] = false;
}
inline void APIENTRY FakeFogfv(GLenum pname, const GLfloat* params) {
    Record("glFogfv", pname, params[0], params[1], params[2], params[3]);
}
inline void APIENTRY FakeMatrixMode(GLenum mode) {
    Record("glMatrixMode", mode);
    fake.matrixMode = mode;
}
inline void APIENTRY FakePushMatrix() {
    Record("glPushMatrix");
    if (fake.matrixMode == GL_MODELVIEW) ++fake.modelViewDepth;
}
inline void APIENTRY FakePopMatrix() {
    Record("glPopMatrix");
    if (fake.matrixMode != GL_MODELVIEW) return;
    if (fake.modelViewDepth == 1)
        fake.stackUnderflow = true;
    else
        --fake.modelViewDepth;
}

// Texture names as a driver hands them out: never 0, never twice.
inline void APIENTRY FakeGenTextures(GLsizei n, GLuint* names) {
    Record("glGenTextures", n, names);
    for (GLsizei i = 0; i < n; ++i) names[i] = ++fake.lastTextureName;
}

inline void APIENTRY FakeVertexPointer(GLint size, GLenum type, GLsizei stride, const GLvoid* ptr) {
    Record("glVertexPointer", size, type, stride, ptr);
    fake.vertexPointer = ptr;
    fake.vertexStride = stride;
}
inline void APIENTRY FakeDrawArrays(GLenum mode, GLint first, GLsizei count) {
    Record("glDrawArrays", mode, first, count);
    FakeGLState::Draw draw{mode, count, fake.vertexStride, {}};
    const auto* from = static_cast<const unsigned char*>(fake.vertexPointer);
    if (from != nullptr && fake.vertexStride > 0)
        draw.bytes.assign(from + first * fake.vertexStride, from + (first + count) * fake.vertexStride);
    fake.draws.push_back(std::move(draw));
}

inline std::map<std::string, void*> FakeEntryPoints() {
    std::map<std::string, void*> entries = {
#define KV_GL_FUNCTION(ret, name, params) \
    {#name, reinterpret_cast<void*>(&Fake<name##_name, ret params>::Entry)},
#include "scene/opengl/gl_functions.inc"
#undef KV_GL_FUNCTION
    };
    entries["glEnable"] = reinterpret_cast<void*>(&FakeEnable);
    entries["glDisable"] = reinterpret_cast<void*>(&FakeDisable);
    entries["glFogfv"] = reinterpret_cast<void*>(&FakeFogfv);
    entries["glMatrixMode"] = reinterpret_cast<void*>(&FakeMatrixMode);
    entries["glPushMatrix"] = reinterpret_cast<void*>(&FakePushMatrix);
    entries["glPopMatrix"] = reinterpret_cast<void*>(&FakePopMatrix);
    entries["glGenTextures"] = reinterpret_cast<void*>(&FakeGenTextures);
    entries["glVertexPointer"] = reinterpret_cast<void*>(&FakeVertexPointer);
    entries["glDrawArrays"] = reinterpret_cast<void*>(&FakeDrawArrays);
    return entries;
}

class FakeGLPlatform final : public platform::GLPlatform {
public:
    bool CreateContext(void* window, int width, int height, int bits) override {
        Record("CreateContext", window, width, height, bits);
        contextMade = createSucceeds;
        return createSucceeds;
    }
    void* Resolve(const char* name) override {
        if (!contextMade) ++resolvedWithoutContext;
        resolved.emplace_back(name);
        if (missing.count(name) != 0) return nullptr;
        const auto it = entries.find(name);
        return it != entries.end() ? it->second : nullptr;
    }
    void SwapBuffers() override { Record("SwapBuffers"); }
    void ReleaseContext() override {
        Record("ReleaseContext");
        contextMade = false;
    }

    bool createSucceeds = true;
    bool contextMade = false;
    int resolvedWithoutContext = 0;
    std::set<std::string> missing;
    std::vector<std::string> resolved;
    std::map<std::string, void*> entries = FakeEntryPoints();
};

// The expected text of a call, its arguments converted to the entry point's parameter types.
template <typename Sig>
struct Expected;
template <typename R, typename... P>
struct Expected<R(P...)> {
    static std::string Text(const char* name, P... args) { return Format(name, args...).text; }
};
namespace expect {
#define KV_GL_FUNCTION(ret, name, params)                  \
    template <typename... A>                               \
    std::string name(A... args) {                          \
        return Expected<ret params>::Text(#name, args...); \
    }
#include "scene/opengl/gl_functions.inc"
#undef KV_GL_FUNCTION
}  // namespace expect

inline std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const Call& call : fake.calls) texts.push_back(call.text);
    return texts;
}

// The calls one operation makes.
inline std::vector<std::string> CallsOf(const std::function<void()>& operation) {
    fake.calls.clear();
    operation();
    return Texts();
}

// A loaded GL layer on the fake for one test: the layer initialised, the fake bound, the context made
// (800 x 600) and the call log emptied; all undone at the end.
class FakeGLScope {
public:
    FakeGLScope() {
        fake = FakeGLState{};
        GLLayerModuleInit();
        platform::SetGLPlatform(&binding);
        static int window = 0;
        loaded = InitGLContext(&window, 800, 600, 32);
        fake.calls.clear();
        fake.draws.clear();
    }
    ~FakeGLScope() {
        ShutdownGL();
        GLLayerModuleDone();
        platform::SetGLPlatform(nullptr);
    }
    FakeGLScope(const FakeGLScope&) = delete;
    FakeGLScope& operator=(const FakeGLScope&) = delete;

    FakeGLPlatform binding;
    bool loaded = false;
};

}  // namespace kv::test
