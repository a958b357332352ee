// Scratch meshes for builders, borrowed from a reusable pool of this thread (a mesh with full room is
// ~350 KB and builders nest), and the build scope that lets a kept mesh borrow one's storage.
#pragma once

#include <cstddef>

#include "mesh/core/mesh_data.h"

namespace kv {

// Borrows a mesh for its lifetime and gives it back on destruction. The mesh comes cleared
// (MeshClear: counts 0, old data past the counts not wiped). Use it wherever a TMeshData2& goes:
//     ScratchMesh part;
//     MeshMakeBox(part, 1000, 600, 19, texture);
//     MeshAppend(element, part);
class ScratchMesh {
public:
    ScratchMesh();
    ~ScratchMesh();
    ScratchMesh(const ScratchMesh&) = delete;
    ScratchMesh& operator=(const ScratchMesh&) = delete;

    TMeshData2& get() { return *mesh_; }
    const TMeshData2& get() const { return *mesh_; }
    operator TMeshData2&() { return *mesh_; }
    operator const TMeshData2&() const { return *mesh_; }
    TMeshData2* operator->() { return mesh_; }
    const TMeshData2* operator->() const { return mesh_; }
    TMeshData2& operator*() { return *mesh_; }

private:
    TMeshData2* mesh_;
};

// Builds into a kept mesh (an element's or a room's) with full room and stores it at its used size:
// for the scope's lifetime the mesh holds the storage of a scratch mesh, with what it held before, so
// that builders fill it without faulting in fresh memory and stop at the same capacities; when the scope
// ends, the mesh keeps a copy sized to its counts and the storage goes back to the pool (also when the
// build raised an error). On a mesh that already has full room (a scratch mesh, an outer scope) it does
// nothing.
//     MeshBuildScope bau(*ElementMesh);
//     MeshClear(*ElementMesh);
//     BuildSomething(*ElementMesh, ...);
class MeshBuildScope {
public:
    explicit MeshBuildScope(TMeshData2& mesh);
    // None, for an element without a mesh.
    explicit MeshBuildScope(TMeshData2* mesh);
    ~MeshBuildScope();
    MeshBuildScope(const MeshBuildScope&) = delete;
    MeshBuildScope& operator=(const MeshBuildScope&) = delete;

private:
    void Begin(TMeshData2& mesh);
    TMeshData2* mesh_ = nullptr;
    TMeshData2* storage_ = nullptr;  // the borrowed scratch mesh; holds the kept storage meanwhile
};

// Meshes the pool owns (borrowed or free) and how many are borrowed now.
std::size_t ScratchMeshPoolSize();
std::size_t ScratchMeshesInUse();
// Frees the free meshes of the pool (borrowed ones stay valid and return normally).
void ScratchMeshPoolTrim();

}  // namespace kv
