// The pool behind ScratchMesh: a free list of meshes that grows to the deepest nesting of builders.
#include "mesh/scratch_mesh.h"

#include <memory>
#include <vector>

namespace kv {

namespace {

// Lends out heap meshes and takes them back for reuse: `owned` keeps each one alive, `free` lists
// the ones not borrowed. Both live in one static pool, built on first use and used without a lock.
struct Pool {
    std::vector<std::unique_ptr<TMeshData2>> owned;
    std::vector<TMeshData2*> free;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

}  // namespace

ScratchMesh::ScratchMesh() {
    Pool& pool = ThePool();
    if (pool.free.empty()) {
        pool.owned.push_back(std::make_unique<TMeshData2>());
        mesh_ = pool.owned.back().get();
    } else {
        mesh_ = pool.free.back();
        pool.free.pop_back();
    }
    // A reused mesh still has its last borrower's counts.
    MeshClear(*mesh_);
}

ScratchMesh::~ScratchMesh() {
    ThePool().free.push_back(mesh_);
}

std::size_t ScratchMeshPoolSize() {
    return ThePool().owned.size();
}

std::size_t ScratchMeshesInUse() {
    return ThePool().owned.size() - ThePool().free.size();
}

void ScratchMeshPoolTrim() {
    Pool& pool = ThePool();
    // Pool 3, free 1: one is erased, the two borrowed stay.
    for (TMeshData2* mesh : pool.free) {
        std::erase_if(pool.owned, [mesh](const std::unique_ptr<TMeshData2>& p) { return p.get() == mesh; });
    }
    pool.free.clear();
}

}  // namespace kv
