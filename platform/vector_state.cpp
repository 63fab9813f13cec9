#include "platform/vector_state.h"

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#include <immintrin.h>

#include <cstdint>
#endif

namespace platform {

#if defined(__x86_64__) || defined(__i386__)

namespace {

// The processor and the operating system support the 256-bit registers.
bool has_avx() {
    static const bool avx = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx") != 0;
    }();
    return avx;
}

// Compiled for AVX on its own, so that the build stays at the baseline instruction set;
// called only where has_avx() holds.
__attribute__((target("avx"))) void zero_upper() { _mm256_zeroupper(); }

constexpr unsigned OSXSAVE_BIT = 1u << 27;      // leaf 1, ECX: XGETBV is enabled
constexpr unsigned XGETBV_IN_USE_BIT = 1u << 2;  // leaf 0xD sub-leaf 1, EAX: XGETBV(1) exists
constexpr std::uint32_t YMM_UPPER_IN_USE = 1u << 2;  // XINUSE: upper halves of YMM0-15

// The processor tells which register states are in use (XGETBV with ECX = 1).
bool can_read_states_in_use() {
    static const bool readable = [] {
        unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
        if (__get_cpuid_max(0, nullptr) < 0xD) return false;
        __cpuid(1, eax, ebx, ecx, edx);
        if ((ecx & OSXSAVE_BIT) == 0) return false;
        __cpuid_count(0xD, 1, eax, ebx, ecx, edx);
        return (eax & XGETBV_IN_USE_BIT) != 0;
    }();
    return readable;
}

std::uint32_t states_in_use() {
    std::uint32_t low = 0, high = 0;
    asm volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(1));
    return low;
}

}  // namespace

void clear_upper_vector_state() {
    if (has_avx()) zero_upper();
}

bool upper_vector_state_in_use() {
    return has_avx() && can_read_states_in_use() && (states_in_use() & YMM_UPPER_IN_USE) != 0;
}

#else

void clear_upper_vector_state() {}
bool upper_vector_state_in_use() { return false; }

#endif

}  // namespace platform
