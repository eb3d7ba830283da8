// The result of reading an XML text at a tree of paths: one column per child of the query root,
// holding byte ranges of the caller's buffer, with an error text and a status.
//
//   status 0 success, 1 encoding, 2 XML error, 3 parse error (line and column),
//          4 reader error, 5 "No results" (a sub-result that does not exist)
//
// Test `hasError` before reading values. Accessors never throw for a bad column index or an
// unknown path (they give false, 0, "" or an empty list); only the text accessors throw
// ParseException, for a character reference without digits.
#pragma once

#include "util/xml/ResultColumn.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tovi::util::xml {

// The parser's transcoder for the document's encoding, shared by a result and its sub-results.
class Transcoder;

class XmlResultSet {
public:
    // Raised while turning a value into text; `path` is filled in by the accessor that read it.
    class ParseException : public std::runtime_error {
    public:
        explicit ParseException(const std::string& message) : std::runtime_error(message) {}
        const std::string& getPath() const { return path; }
        void setPath(const std::string& value) { path = value; }

    private:
        std::string path;
    };

    enum Status : int {
        Success = 0,
        EncodingError = 1,
        XmlError = 2,
        ParseError = 3,
        ReaderError = 4,
        NoResults = 5,
    };

    XmlResultSet();
    // A finished reading; status 1 when no transcoder can be made for `encodingName`.
    XmlResultSet(std::vector<ResultColumn> columns, const std::string& encodingName, bool encodingDeclared);
    // A sub-result sharing its parent's transcoder.
    XmlResultSet(std::vector<ResultColumn> columns, std::shared_ptr<Transcoder> transcoder,
        bool encodingDeclared);
    // A failed reading that keeps the columns read so far.
    XmlResultSet(int status, std::string errorText, std::vector<ResultColumn> columns,
        const std::string& encodingName, bool encodingDeclared);
    // A failed reading without columns.
    XmlResultSet(int status, std::string errorText, bool encodingDeclared);

    // Index of the first column whose path equals `path` byte for byte; -1 when none.
    int findColumn(const std::string& path) const;

    bool hasValue(int column) const;
    bool hasValue(const std::string& path) const { return hasValue(findColumn(path)); }
    int getValueCount(int column) const;
    int getValueCount(const std::string& path) const { return getValueCount(findColumn(path)); }

    // The raw range of the first value, or of value number `occurrence` (0-based).
    bool getRawValue(int column, const char*& data, std::size_t& length) const;
    bool getRawValue(const std::string& path, const char*& data, std::size_t& length) const;
    bool getRawValue(int column, int occurrence, const char*& data, std::size_t& length) const;
    std::vector<ByteRange> getRawValues(int column) const;
    std::vector<ByteRange> getRawValues(const std::string& path) const { return getRawValues(findColumn(path)); }

    // The first value with entities resolved and then comments removed; "" when there is none.
    std::string getValue(int column) const;
    std::string getValue(const std::string& path) const;
    // Every value with entities resolved; comments stay.
    std::vector<std::string> getValues(int column) const;
    std::vector<std::string> getValues(const std::string& path) const { return getValues(findColumn(path)); }

    // One result per occurrence of a path with child paths.
    std::vector<XmlResultSet> getSubResults(int column) const;
    std::vector<XmlResultSet> getSubResults(const std::string& path) const
    {
        return getSubResults(findColumn(path));
    }
    // The first occurrence; status 5 "No results" when there is none.
    XmlResultSet getSubResult(int column) const;
    XmlResultSet getSubResult(const std::string& path) const { return getSubResult(findColumn(path)); }

    // Per value the declarations made on its element; values of one element share one map.
    std::vector<SharedPrefixMap> getPrefixMappings(int column) const;
    std::vector<SharedPrefixMap> getPrefixMappings(const std::string& path) const
    {
        return getPrefixMappings(findColumn(path));
    }

    const std::vector<ResultColumn>& getColumns() const { return columns; }
    bool hasError() const { return status != Success; }
    int getStatus() const { return status; }
    std::string getErrorText() const { return errorText; }
    bool isEncodingDeclared() const { return encodingDeclared; }

private:
    const ResultColumn* column(int index) const;
    std::string valueText(int index) const;

    std::vector<ResultColumn> columns;
    std::string errorText;
    int status = Success;
    std::shared_ptr<Transcoder> transcoder;
    bool encodingDeclared = false;
};

} // namespace tovi::util::xml
