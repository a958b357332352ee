// The pool behind ScratchMesh and MeshBuildScope: per thread, a free list of meshes with full room that
// grows to the deepest nesting of builders.
#include "mesh/core/scratch_mesh.h"

#include <memory>
#include <vector>

namespace kv {

namespace {

// A mesh in owned but not in free is borrowed. The unique_ptr keeps it at its address while the
// vector grows.
struct Pool {
    std::vector<std::unique_ptr<TMeshData2>> owned;
    std::vector<TMeshData2*> free;
};

Pool& ThePool() {
    thread_local Pool pool;
    return pool;
}

TMeshData2* Borrow() {
    Pool& pool = ThePool();
    if (pool.free.empty()) {
        pool.owned.push_back(std::make_unique<TMeshData2>());
        MeshMakeFullRoom(*pool.owned.back());
        return pool.owned.back().get();
    }
    TMeshData2* mesh = pool.free.back();
    pool.free.pop_back();
    return mesh;
}

void GiveBack(TMeshData2* mesh) {
    // Goes to the calling thread's pool, so a mesh must return on the thread that borrowed it.
    ThePool().free.push_back(mesh);
}

}  // namespace

ScratchMesh::ScratchMesh() : mesh_(Borrow()) {
    MeshClear(*mesh_);
}

ScratchMesh::~ScratchMesh() {
    GiveBack(mesh_);
}

MeshBuildScope::MeshBuildScope(TMeshData2& mesh) {
    Begin(mesh);
}

MeshBuildScope::MeshBuildScope(TMeshData2* mesh) {
    if (mesh) Begin(*mesh);
}

void MeshBuildScope::Begin(TMeshData2& mesh) {
    // Leaves storage_ null, so the destructor does nothing and an outer scope stays the one that
    // shrinks the mesh.
    if (MeshHasFullRoom(mesh)) return;
    storage_ = Borrow();
    mesh_ = &mesh;
    storage_->vertices.AssignUsed(mesh.vertices, mesh.vertexCount);
    storage_->polygons.AssignUsed(mesh.polygons, mesh.polygonCount);
    // The used entries were copied first, so the swap gives the mesh full room with its contents
    // intact.
    mesh.vertices.Swap(storage_->vertices);
    mesh.polygons.Swap(storage_->polygons);
}

MeshBuildScope::~MeshBuildScope() {
    if (!storage_) return;
    // CopyUsed replaces the small arrays with exact copies, say 8 vertices and 6 polygons; the
    // swaps then return full room to the pool, which Borrow relies on for reused meshes.
    storage_->vertices.CopyUsed(mesh_->vertices, mesh_->vertexCount);
    storage_->polygons.CopyUsed(mesh_->polygons, mesh_->polygonCount);
    mesh_->vertices.Swap(storage_->vertices);
    mesh_->polygons.Swap(storage_->polygons);
    GiveBack(storage_);
}

std::size_t ScratchMeshPoolSize() {
    return ThePool().owned.size();
}

std::size_t ScratchMeshesInUse() {
    return ThePool().owned.size() - ThePool().free.size();
}

void ScratchMeshPoolTrim() {
    Pool& pool = ThePool();
    for (TMeshData2* mesh : pool.free) {
        // Owned 5 with 3 free leaves 2 owned and none free: the number in use stays 2.
        std::erase_if(pool.owned, [mesh](const std::unique_ptr<TMeshData2>& p) { return p.get() == mesh; });
    }
    pool.free.clear();
}

}  // namespace kv
