/*
 * Decides whether a text of the wanted length can avoid all forbidden texts, by searching a graph
 * instead of trying texts. The forbidden texts are first entered into a tree of states, then the
 * missing steps are filled in so that every state has a successor for each symbol. A depth-first
 * search over the states that are not dead ends then looks for a cycle, which allows any length,
 * or else measures the longest walk.
 */
#include "util/AvoidableTexts.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <queue>
#include <utility>
#include <vector>

namespace tovi::util {

namespace {

// Stands for a missing successor, a character outside the alphabet and a walk length not yet
// computed.
constexpr int kNone = -1;

// An Aho-Corasick automaton over the forbidden texts: a state is the longest suffix of the text read so far
// that begins a forbidden text; a state is a dead end when that suffix, or a suffix of it, is forbidden.
class ForbiddenTextAutomaton {
public:
    ForbiddenTextAutomaton(const std::string& alphabet, const std::set<std::string>& forbidden)
        : alphabet(alphabet)
    {
        for (std::size_t i = 0; i < alphabet.size(); ++i) {
            symbolOf[static_cast<unsigned char>(alphabet[i])] = static_cast<int>(i);
        }
        addState();
        for (const std::string& text : forbidden) {
            addForbidden(text);
        }
        // Has to come last: it overwrites the gaps by which addForbidden recognises that a state
        // is still missing.
        linkFailures();
    }

    // True when a walk of `length` steps from the start avoids every dead end.
    bool hasWalkOf(int length) const
    {
        // Without a reachable cycle the live states form a graph without cycles, whose longest walk decides.
        std::vector<int> longest(next.size(), kNone);
        std::vector<std::uint8_t> onPath(next.size(), 0);
        std::vector<std::pair<int, std::size_t>> stack = {{0, 0}};
        onPath[0] = 1;
        while (!stack.empty()) {
            auto& [state, symbol] = stack.back();
            if (symbol < alphabet.size()) {
                // The counter moves on before any push, so the search resumes with the next symbol
                // when it returns to this state.
                const int target = next[static_cast<std::size_t>(state)][symbol++];
                if (dead[static_cast<std::size_t>(target)]) {
                    continue;
                }
                // The target is still being explored, so the walk can circle here for ever. With
                // AA and BB forbidden, A and B alternate and lead back to the state for A.
                if (onPath[static_cast<std::size_t>(target)]) {
                    return true;
                }
                if (longest[static_cast<std::size_t>(target)] == kNone) {
                    onPath[static_cast<std::size_t>(target)] = 1;
                    // Growing the stack may invalidate the references to state and symbol, so
                    // neither is used again before the next round.
                    stack.emplace_back(target, 0);
                }
                continue;
            }
            // All live targets are finished by now. With A and BB forbidden, the state for B has
            // no live successor and gets 0, so the start gets 1: length 1 is possible, length 3 is
            // not.
            int best = 0;
            for (std::size_t s = 0; s < alphabet.size(); ++s) {
                const int target = next[static_cast<std::size_t>(state)][s];
                if (!dead[static_cast<std::size_t>(target)]) {
                    best = std::max(best, longest[static_cast<std::size_t>(target)] + 1);
                }
            }
            longest[static_cast<std::size_t>(state)] = best;
            onPath[static_cast<std::size_t>(state)] = 0;
            stack.pop_back();
        }
        return longest[0] >= length;
    }

private:
    using Row = std::vector<int>;

    // The three lists grow together, so one state number indexes them all.
    int addState()
    {
        next.emplace_back(alphabet.size(), kNone);
        failure.push_back(0);
        dead.push_back(0);
        return static_cast<int>(next.size() - 1);
    }

    void addForbidden(const std::string& text)
    {
        if (text.empty()) {
            return;
        }
        // The whole text is checked before any state is made, so an impossible text leaves no
        // partial branch behind.
        for (unsigned char c : text) {
            if (symbolOf[c] == kNone) {
                return;
            }
        }
        int state = 0;
        for (unsigned char c : text) {
            const auto symbol = static_cast<std::size_t>(symbolOf[c]);
            if (next[static_cast<std::size_t>(state)][symbol] == kNone) {
                const int created = addState();
                next[static_cast<std::size_t>(state)][symbol] = created;
            }
            state = next[static_cast<std::size_t>(state)][symbol];
        }
        dead[static_cast<std::size_t>(state)] = 1;
    }

    // Breadth first, so that every state's failure target is complete before the state itself.
    void linkFailures()
    {
        std::queue<int> pending;
        for (int& target : next[0]) {
            if (target == kNone) {
                target = 0;
            } else {
                pending.push(target);
            }
        }
        while (!pending.empty()) {
            const auto state = static_cast<std::size_t>(pending.front());
            pending.pop();
            const auto fallback = static_cast<std::size_t>(failure[state]);
            // A state is also dead when a forbidden text ends in its suffix: with ABA and B
            // forbidden, AB dies because of B.
            dead[state] = dead[state] || dead[fallback];
            for (std::size_t symbol = 0; symbol < alphabet.size(); ++symbol) {
                int& target = next[state][symbol];
                if (target == kNone) {
                    // The fallback is a shorter suffix and was completed earlier, so its row has
                    // no gaps left to copy.
                    target = next[fallback][symbol];
                } else {
                    failure[static_cast<std::size_t>(target)] = next[fallback][symbol];
                    pending.push(target);
                }
            }
        }
    }

    // Only a reference is kept, so the alphabet must outlive the automaton.
    const std::string& alphabet;
    std::array<int, 256> symbolOf = filled();
    std::vector<Row> next;
    std::vector<int> failure;
    std::vector<std::uint8_t> dead;

    static std::array<int, 256> filled()
    {
        std::array<int, 256> table;
        table.fill(kNone);
        return table;
    }
};

} // namespace

bool canAvoidAll(const std::string& alphabet, int length, const std::set<std::string>& forbidden)
{
    // The empty text contains no forbidden one, so this holds even for an empty alphabet.
    if (length <= 0) {
        return true;
    }
    if (alphabet.empty()) {
        return false;
    }
    return ForbiddenTextAutomaton(alphabet, forbidden).hasWalkOf(length);
}

} // namespace tovi::util
