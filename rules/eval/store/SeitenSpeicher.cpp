/*
 * Obtains zeroed memory in one of two ways by size and gives it back the same way. Below 2 MiB it
 * comes from aligned_alloc and is cleared by hand; from there on it is an anonymous mapping, which
 * the kernel delivers zeroed. istGemappt records the way taken, and gibFrei relies on it and on
 * the stored size. Moves hand over all three members and leave the source empty, so each block is
 * released once.
 */
#include "rules/eval/store/SeitenSpeicher.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include <sys/mman.h>

namespace ravlinrules_52_0 {

namespace {

// Shared by all instances in the process, hence atomic. It is a plain tally that orders no other
// memory access, so relaxed operations suffice.
std::atomic<std::size_t>& gemappteGesamt()
{
    static std::atomic<std::size_t> bytes{0};
    return bytes;
}

// Maps `bytes` (a multiple of 2 MiB) at a 2 MiB boundary: maps one huge page more and returns what lies before and
// after the aligned range.
void* mappeAusgerichtet(std::size_t bytes)
{
    // The spare huge page guarantees an aligned range inside: for 2 MiB mapped at address 3 MiB,
    // the range is 4 to 6 MiB, and 1 MiB is returned on either side.
    const std::size_t mehr = bytes + SeitenSpeicher::kGrosseSeite;
    void* roh = ::mmap(nullptr, mehr, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (roh == MAP_FAILED) {
        throw std::bad_alloc();
    }
    const std::uintptr_t beginn = reinterpret_cast<std::uintptr_t>(roh);
    const std::uintptr_t ausgerichtet =
        (beginn + SeitenSpeicher::kGrosseSeite - 1) & ~std::uintptr_t(SeitenSpeicher::kGrosseSeite - 1);
    if (ausgerichtet > beginn) {
        ::munmap(roh, ausgerichtet - beginn);
    }
    const std::uintptr_t ende = ausgerichtet + bytes;
    if (beginn + mehr > ende) {
        ::munmap(reinterpret_cast<void*>(ende), beginn + mehr - ende);
    }
    void* daten = reinterpret_cast<void*>(ausgerichtet);
    ::madvise(daten, bytes, MADV_HUGEPAGE);
    return daten;
}

} // namespace

SeitenSpeicher::SeitenSpeicher(std::size_t bytes)
{
    if (bytes == 0) {
        return;
    }
    if (bytes < kGrosseSeite) {
        // aligned_alloc wants a multiple of the alignment, so 100 bytes become 128; groesse()
        // still reports 100.
        anfang = std::aligned_alloc(kZeile, (bytes + kZeile - 1) & ~(kZeile - 1));
        if (anfang == nullptr) {
            throw std::bad_alloc();
        }
        std::memset(anfang, 0, bytes);
        this->bytes = bytes;
        return;
    }
    // Leaves room for rounding up and for the spare huge page, so neither sum can wrap.
    if (bytes > SIZE_MAX - 2 * kGrosseSeite) {
        throw std::bad_alloc();
    }
    const std::size_t gerundet = (bytes + kGrosseSeite - 1) & ~(kGrosseSeite - 1);
    anfang = mappeAusgerichtet(gerundet);
    // The rounded size is kept because munmap and the tally need the length really mapped.
    this->bytes = gerundet;
    istGemappt = true;
    gemappteGesamt().fetch_add(gerundet, std::memory_order_relaxed);
}

SeitenSpeicher::SeitenSpeicher(SeitenSpeicher&& other) noexcept
    : anfang(std::exchange(other.anfang, nullptr)), bytes(std::exchange(other.bytes, 0)),
      istGemappt(std::exchange(other.istGemappt, false))
{
}

SeitenSpeicher& SeitenSpeicher::operator=(SeitenSpeicher&& other) noexcept
{
    if (this != &other) {
        gibFrei();
        anfang = std::exchange(other.anfang, nullptr);
        bytes = std::exchange(other.bytes, 0);
        istGemappt = std::exchange(other.istGemappt, false);
    }
    return *this;
}

SeitenSpeicher::~SeitenSpeicher() { gibFrei(); }

void SeitenSpeicher::gibFrei() noexcept
{
    if (istGemappt) {
        ::munmap(anfang, bytes);
        gemappteGesamt().fetch_sub(bytes, std::memory_order_relaxed);
    } else {
        std::free(anfang);
    }
    // The reset makes a second call harmless, as free(nullptr) does nothing.
    anfang = nullptr;
    bytes = 0;
    istGemappt = false;
}

std::size_t SeitenSpeicher::gemappteBytes() { return gemappteGesamt().load(std::memory_order_relaxed); }

} // namespace ravlinrules_52_0
