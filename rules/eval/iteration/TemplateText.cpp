/*
 * Parses template texts into templates by cutting the chain of parents at '#', then each link into
 * column, name, USB and layers. The chain is collected from the outside in and built from the
 * inside out, since a template receives its finished parent. Malformed numbers end in
 * boost::bad_lexical_cast, a missing USB layer or too deep nesting in std::invalid_argument.
 */
#include "rules/eval/iteration/TemplateText.h"

#include "rules/StringUtil.h"
#include "rules/ToString.h"
#include "rules/eval/identifiers/IndexCodes.h"
#include "rules/eval/identifiers/SemanticIndex.h"
#include "rules/eval/iteration/SemanticIndexTemplateBuilder.h"
#include "rules/eval/iteration/TemplateResolution.h"

#include <boost/lexical_cast.hpp>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace ravlinrules_52_0 {

namespace {

// Digits only (no sign, no blank), within the range of a signed 32-bit index.
std::int32_t parseNonNegative(const std::string& text)
{
    // lexical_cast alone would accept a sign, as in "+5". Digits beyond the signed 32-bit range,
    // such as 2147483648, pass this test and are refused by the cast below.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        throw boost::bad_lexical_cast();
    }
    return boost::lexical_cast<std::int32_t>(text);
}

// The layer texts of the index codes, in decimal as the generator writes them.
bool isIndexCodeText(const std::string& text, std::int32_t& code)
{
    for (const std::int32_t candidate : {IndexCode::None, IndexCode::WholeGroup, IndexCode::TemplateGroup}) {
        if (text == toString(static_cast<int>(candidate))) {
            code = candidate;
            return true;
        }
    }
    return false;
}

// The template of one text without its parent part; the builder's parent stays empty.
SemanticIndexTemplateBuilder builderFor(const std::string& text)
{
    std::string main = text;
    SemanticIndexTemplateBuilder builder;
    const std::size_t arrow = main.find("->");
    // The column is cut off before blanks are removed and the text is split at '@', so it keeps
    // its blanks and any '@'.
    if (arrow != std::string::npos) {
        builder.setSpalte(main.substr(arrow + 2));
        main.erase(arrow);
    }
    main.erase(std::remove(main.begin(), main.end(), ' '), main.end());
    const std::vector<std::string> parts = StringUtil::split(main, '@');
    if (parts.size() < 2) {
        throw std::invalid_argument("Template text without USB layer: " + text);
    }
    builder.setName(parts[0]).setRelative(!isAbsolute(parts[0]));
    const LayerSpec usb = parseLayerSpec(parts[1]);
    builder.setUsbLayer(usb.start, usb.end);
    for (std::size_t i = 2; i < parts.size(); ++i) {
        const LayerSpec layer = parseLayerSpec(parts[i]);
        builder.addLayer(layer.start, layer.end);
    }
    return builder;
}

} // namespace

LayerSpec parseLayerSpec(const std::string& text)
{
    if (text == "e") {
        return {IndexCode::Current, IndexCode::Current};
    }
    std::int32_t code = 0;
    // Codes are matched before the split, because their minus sign is also the range separator.
    if (isIndexCodeText(text, code)) {
        return {code, code};
    }
    const std::vector<std::string> pieces = StringUtil::split(text, '-');
    // A lone number yields a single piece, which then serves as both start and end.
    return {parseNonNegative(pieces.front()), parseNonNegative(pieces.back())};
}

SemanticIndexTemplate parseTemplate(const std::string& text)
{
    // The chain "own#parent#grandparent..." from the outside in; the innermost parent ends it.
    std::vector<std::string> ownTexts;
    SemanticIndexTemplate innermost;
    std::string rest = text;
    while (true) {
        const std::size_t hash = rest.find('#');
        ownTexts.push_back(rest.substr(0, hash));
        if (ownTexts.size() > kMaxTemplateNesting) {
            throw std::invalid_argument("Template text nests parents too deep: " + text);
        }
        if (hash == std::string::npos) {
            break;
        }
        rest.erase(0, hash + 1);
        // An empty or quoted parent ends the chain: the whole remaining text is taken as the name,
        // so a '#' inside the quotes does not split.
        if (rest.empty() || rest.front() == '"') {
            innermost = SemanticIndexTemplate::fromName(StringUtil::stripEnclosing(rest));
            break;
        }
    }

    SemanticIndexTemplate result;
    // For "/B@e#/A@e" the list holds /B, then /A; the reverse walk builds /A first, with innermost
    // as its parent, then /B with /A as its parent. Without a named parent, innermost is still the
    // default template.
    for (auto own = ownTexts.rbegin(); own != ownTexts.rend(); ++own) {
        SemanticIndexTemplateBuilder builder = builderFor(*own);
        if (own == ownTexts.rbegin()) {
            builder.setParent(std::move(innermost));
        } else {
            // The moved-from result gets a new value right below.
            builder.setParent(std::move(result));
        }
        result = SemanticIndexTemplate(builder.build());
    }
    return result;
}

std::vector<std::int32_t> parseIndexList(const std::string& text)
{
    std::vector<std::int32_t> indices;
    for (const std::string& piece : StringUtil::split(text, ',')) {
        indices.push_back(parseNonNegative(piece));
    }
    return indices;
}

} // namespace ravlinrules_52_0
