/*
 * Finds a sample in the examples folder three levels above the test data directory and reads it in
 * binary, so line endings and encoding reach the parser unchanged.
 */
#include "tests/comp/plugins/checkRavlinBereitstellung/SampleDataSets.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace tovi::testing {

std::string readSampleDataSet(const std::string& name) {
    const std::filesystem::path file =
        (std::filesystem::path(TOVI_TEST_DATA_DIR) / ".." / ".." / ".." / "examples" / name).lexically_normal();
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace tovi::testing
