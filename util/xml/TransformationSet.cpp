/*
 * Keeps the replacement paths with their functions and the places recorded for each. Both forms of
 * add end in the one that takes a pointer, where entries and positions grow together, so one index
 * serves both lists.
 */
#include "util/xml/TransformationSet.h"

namespace tovi::util::xml {

int TransformationSet::add(const std::string& path, const std::string& text)
{
    // Held by pointer, so the address stored in the entry stays valid when this vector grows.
    ownedFunctions.push_back(std::make_unique<StaticTransformationFunction>(text));
    return add(path, ownedFunctions.back().get());
}

int TransformationSet::add(const std::string& path, ITransformationFunction* function)
{
    entries.push_back({path, function});
    positions.emplace_back();
    return static_cast<int>(entries.size()) - 1;
}

const std::vector<TransformationPosition>& TransformationSet::getPositions(int index) const
{
    static const std::vector<TransformationPosition> none;
    if (index < 0 || static_cast<std::size_t>(index) >= positions.size())
        return none;
    return positions[static_cast<std::size_t>(index)];
}

const std::vector<TransformationPosition>& TransformationSet::getPositions(const std::string& path) const
{
    for (std::size_t k = 0; k < entries.size(); ++k) {
        // With duplicate paths the first entry wins; later ones are reached by index.
        if (entries[k].path == path)
            return positions[k];
    }
    return getPositions(-1);
}

void TransformationSet::recordPosition(std::size_t index, TransformationPosition position)
{
    // Unlike getPositions, an unknown index raises std::out_of_range.
    positions.at(index).push_back(position);
}

} // namespace tovi::util::xml
