/*
 * Answers questions about a finished reading from its list of columns. A path is first turned into
 * an index by findColumn, and every index passes through column(), whose null pointer each
 * accessor turns into its own empty answer. Raw accessors hand out ranges that still point into
 * the document's buffer, while the text accessors build new strings through resolveXmlEntities.
 * Sub-results copy the columns of one occurrence and share the transcoder, so they can outlive
 * their parent but not the buffer.
 */
#include "util/xml/XmlResultSet.h"

#include "util/xml/XmlValueText.h"
#include "util/xml/internal/Transcoding.h"

#include <utility>

namespace tovi::util::xml {

namespace {

// Transcoders of results are asked for small texts only.
constexpr std::size_t kResultTranscoderBlockSize = 128;

} // namespace

XmlResultSet::XmlResultSet() = default;

XmlResultSet::XmlResultSet(std::vector<ResultColumn> columns, const std::string& encodingName, bool encodingDeclared)
    : columns(std::move(columns)),
      transcoder(internal::makeTranscoder(encodingName, kResultTranscoderBlockSize)),
      encodingDeclared(encodingDeclared)
{
    if (!transcoder) {
        status = EncodingError;
        errorText = "Konnte Transcoder fuer \"" + encodingName + "\" nicht initialisieren";
    }
}

XmlResultSet::XmlResultSet(std::vector<ResultColumn> columns, std::shared_ptr<Transcoder> transcoder,
    bool encodingDeclared)
    : columns(std::move(columns)), transcoder(std::move(transcoder)), encodingDeclared(encodingDeclared)
{
}

// The transcoder is not checked here: the status and text passed in stay as given even when none
// can be made.
XmlResultSet::XmlResultSet(int status, std::string errorText, std::vector<ResultColumn> columns,
    const std::string& encodingName, bool encodingDeclared)
    : columns(std::move(columns)),
      errorText(std::move(errorText)),
      status(status),
      transcoder(internal::makeTranscoder(encodingName, kResultTranscoderBlockSize)),
      encodingDeclared(encodingDeclared)
{
}

XmlResultSet::XmlResultSet(int status, std::string errorText, bool encodingDeclared)
    : errorText(std::move(errorText)), status(status), encodingDeclared(encodingDeclared)
{
}

const ResultColumn* XmlResultSet::column(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= columns.size())
        return nullptr;
    return &columns[static_cast<std::size_t>(index)];
}

int XmlResultSet::findColumn(const std::string& path) const
{
    for (std::size_t k = 0; k < columns.size(); ++k) {
        // MatchTree leaves a column without a path where a child before the last filled one took
        // no value: if only the third child did, columns 0 and 1 have a null path. Such a path
        // gives -1 and reads like an empty column.
        if (columns[k].path && *columns[k].path == path)
            return static_cast<int>(k);
    }
    return -1;
}

bool XmlResultSet::hasValue(int index) const
{
    const ResultColumn* c = column(index);
    // Counts ranges, not bytes, so an element captured with empty content has a value.
    return c != nullptr && !c->values.empty();
}

int XmlResultSet::getValueCount(int index) const
{
    const ResultColumn* c = column(index);
    return c == nullptr ? 0 : static_cast<int>(c->values.size());
}

bool XmlResultSet::getRawValue(int index, const char*& data, std::size_t& length) const
{
    return getRawValue(index, 0, data, length);
}

bool XmlResultSet::getRawValue(const std::string& path, const char*& data, std::size_t& length) const
{
    return getRawValue(findColumn(path), 0, data, length);
}

bool XmlResultSet::getRawValue(int index, int occurrence, const char*& data, std::size_t& length) const
{
    const ResultColumn* c = column(index);
    // `data` and `length` are written only on success; on false the caller's variables keep what
    // they held.
    if (c == nullptr || occurrence < 0 || static_cast<std::size_t>(occurrence) >= c->values.size())
        return false;
    data = c->values[static_cast<std::size_t>(occurrence)].data;
    length = c->values[static_cast<std::size_t>(occurrence)].length;
    return true;
}

std::vector<ByteRange> XmlResultSet::getRawValues(int index) const
{
    const ResultColumn* c = column(index);
    return c == nullptr ? std::vector<ByteRange>() : c->values;
}

std::string XmlResultSet::valueText(int index) const
{
    const ResultColumn* c = column(index);
    if (c == nullptr || c->values.empty())
        return std::string();
    // Resolving first means that a comment written with references goes too: "a&lt;!--x--&gt;b"
    // becomes "ab".
    std::string text = resolveXmlEntities(c->values.front().data, c->values.front().length);
    removeXmlComments(text);
    return text;
}

std::string XmlResultSet::getValue(int index) const
{
    try {
        return valueText(index);
    } catch (ParseException& e) {
        const ResultColumn* c = column(index);
        e.setPath(c != nullptr && c->path ? *c->path : std::string());
        throw;
    }
}

std::string XmlResultSet::getValue(const std::string& path) const
{
    try {
        return valueText(findColumn(path));
    } catch (ParseException& e) {
        e.setPath(path);
        throw;
    }
}

std::vector<std::string> XmlResultSet::getValues(int index) const
{
    std::vector<std::string> texts;
    const ResultColumn* c = column(index);
    if (c == nullptr)
        return texts;
    texts.reserve(c->values.size());
    // A malformed reference gives "" for its value, so the list still has one entry per value and
    // the same indexes as getRawValues.
    for (const ByteRange& value : c->values)
        texts.push_back(resolveXmlEntities(value.data, value.length));
    return texts;
}

std::vector<XmlResultSet> XmlResultSet::getSubResults(int index) const
{
    std::vector<XmlResultSet> results;
    const ResultColumn* c = column(index);
    if (c == nullptr)
        return results;
    results.reserve(c->occurrences.size());
    // An occurrence in which no child path took a value is an empty list; its result has no
    // columns but status 0.
    for (const std::vector<ResultColumn>& occurrence : c->occurrences)
        results.emplace_back(occurrence, transcoder, encodingDeclared);
    return results;
}

XmlResultSet XmlResultSet::getSubResult(int index) const
{
    const ResultColumn* c = column(index);
    if (c == nullptr || c->occurrences.empty())
        return XmlResultSet(NoResults, "No results", encodingDeclared);
    return XmlResultSet(c->occurrences.front(), transcoder, encodingDeclared);
}

std::vector<SharedPrefixMap> XmlResultSet::getPrefixMappings(int index) const
{
    const ResultColumn* c = column(index);
    // Entry k belongs to value k of getRawValues, as MatchTree::captureBelow appends to both lists
    // together.
    return c == nullptr ? std::vector<SharedPrefixMap>() : c->prefixMappings;
}

} // namespace tovi::util::xml
