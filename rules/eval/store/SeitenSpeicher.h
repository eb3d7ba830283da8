// Zeroed memory for the data store's large arrays. From 2 MiB on it is mapped on its own, aligned to 2 MiB and
// advised for huge pages, so that a look-up at random into a store of millions of instances meets one TLB entry per
// 2 MiB instead of one per 4 KiB; where the kernel offers no huge pages the advice is ignored. Smaller sizes come
// from the heap. Either way the memory begins at a cache line.
#pragma once

#include <cstddef>

namespace ravlinrules_52_0 {

class SeitenSpeicher {
public:
    static constexpr std::size_t kGrosseSeite = std::size_t(1) << 21;
    static constexpr std::size_t kZeile = 64;

    SeitenSpeicher() = default;
    // std::bad_alloc when the memory cannot be had.
    explicit SeitenSpeicher(std::size_t bytes);
    SeitenSpeicher(SeitenSpeicher&& other) noexcept;
    SeitenSpeicher& operator=(SeitenSpeicher&& other) noexcept;
    SeitenSpeicher(const SeitenSpeicher&) = delete;
    SeitenSpeicher& operator=(const SeitenSpeicher&) = delete;
    ~SeitenSpeicher();

    void* daten() const { return anfang; }
    std::size_t groesse() const { return bytes; }

    // The bytes all mapped instances of the process hold, which the heap's own figures do not show.
    static std::size_t gemappteBytes();

private:
    void gibFrei() noexcept;

    void* anfang = nullptr;
    std::size_t bytes = 0;
    bool istGemappt = false;
};

} // namespace ravlinrules_52_0
