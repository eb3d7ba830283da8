// Metadata values computed once, on their first read, under one once-flag: concurrent first reads wait
// until the one computation has finished, later reads return the stored values without a lock.
//
//   EinmalWert name;
//   const boost::any& wert = name.get([&] { return boost::any(std::string("Feld")); });
//   EinmalWerte<2> laengen;     // two values computed together
//   laengen.get(1, [&] { return std::array<boost::any, 2>{boost::any(3), boost::any(1)}; })  holds 1
//
// The flag is an atomic with a mutex rather than boost::call_once, whose state lives in the uninstrumented
// Boost.Thread library, so that ThreadSanitizer sees the ordering between the computation and later reads.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <mutex>

#include <boost/any.hpp>

namespace ravlinrules_52_0 {

template <std::size_t N>
class EinmalWerte {
public:
    EinmalWerte() = default;
    EinmalWerte(const EinmalWerte&) = delete;
    EinmalWerte& operator=(const EinmalWerte&) = delete;

    // Value `i` of those `berechne` gives on the first call. When `berechne` throws, nothing is stored and
    // the next call computes again.
    template <class Berechnung>
    const boost::any& get(std::size_t i, Berechnung berechne) const
    {
        if (!berechnet.load(std::memory_order_acquire)) {
            const std::lock_guard<std::mutex> sperre(mutex);
            if (!berechnet.load(std::memory_order_relaxed)) {
                werte = berechne();
                berechnet.store(true, std::memory_order_release);
            }
        }
        return werte.at(i);
    }

private:
    mutable std::mutex mutex;
    mutable std::atomic<bool> berechnet{false};
    mutable std::array<boost::any, N> werte;
};

class EinmalWert : private EinmalWerte<1> {
public:
    template <class Berechnung>
    const boost::any& get(Berechnung berechne) const
    {
        return EinmalWerte<1>::get(0, [&] { return std::array<boost::any, 1>{berechne()}; });
    }
};

} // namespace ravlinrules_52_0
