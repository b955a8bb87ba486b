/*
 * Replaces the global operators new and delete with ones on malloc and free, and counts each
 * thread's requests in the nothrow form, which the throwing one calls too.
 */
#include "bench/allocations.hpp"

#include <cstdlib>
#include <new>

namespace {

thread_local std::int64_t allocationCount = 0;

}  // namespace

std::int64_t inkpaw::AllocationCount() {
    return allocationCount;
}

void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    ++allocationCount;
    // malloc may return null for zero bytes, which would pass for a failure.
    return std::malloc(size > 0 ? size : 1);
}

void* operator new(std::size_t size) {
    if (void* memory = operator new(size, std::nothrow)) return memory;
    throw std::bad_alloc{};
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
