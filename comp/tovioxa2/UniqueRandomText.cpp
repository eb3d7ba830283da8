/*
 * Draws the text from a generator made for this call, handing it the taken texts.
 */
#include "comp/tovioxa2/UniqueRandomText.h"

#include "util/RandomGenerator.h"

namespace tovi::oxa2 {

std::string makeUniqueRandomText(const std::set<std::string>& vergeben)
{
    tovi::util::RandomGenerator generator;
    return generator.randomText(3, vergeben);
}

} // namespace tovi::oxa2
