// Scratch meshes for builders, borrowed from a reusable pool instead of the stack (a mesh is ~350 KB
// and builders nest).
#pragma once

#include <cstddef>

#include "mesh/mesh_data.h"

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

// Meshes the pool owns (borrowed or free) and how many are borrowed now.
std::size_t ScratchMeshPoolSize();
std::size_t ScratchMeshesInUse();
// Frees the free meshes of the pool (borrowed ones stay valid and return normally).
void ScratchMeshPoolTrim();

}  // namespace kv
