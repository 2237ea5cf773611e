#pragma once
// Counts heap allocations of the whole process, by replacing the global allocator
// in a benchmark executable (include from exactly one file of it).

#include <atomic>
#include <cstdlib>
#include <new>

namespace rc::bench {
inline std::atomic<long> allocations{0};
}  // namespace rc::bench

void* operator new(std::size_t size) {
    rc::bench::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
// The standard library's nothrow forms (std::stable_sort's buffer) must come from the same
// malloc as the rest, or their release through the replaced delete mismatches.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    rc::bench::allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
// The replaced operator new allocates with malloc, so free is the matching release; GCC
// cannot see that across the replacement.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
