// Runs the built tovi-host against the built plug-in and captures its exit status and both output streams.
#pragma once

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace tovi::testing {

struct HostRun {
    int status;
    std::string out;
    std::string err;
};

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// `arguments` is pasted into a shell command line; the tests pass nothing that needs quoting.
inline HostRun runHost(const std::string& arguments) {
    const std::string errFile = ::testing::TempDir() + "tovi_host_stderr_" + std::to_string(getpid()) + ".txt";
    const std::string command = std::string(TOVI_HOST_PROGRAM) + " " + arguments + " 2>" + errFile;
    HostRun run{-1, "", ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        ADD_FAILURE() << "cannot run " << command;
        return run;
    }
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        run.out.append(buffer, n);
    }
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.err = readFile(errFile);
    return run;
}

inline void expectOneLineError(const HostRun& run, int status) {
    EXPECT_EQ(run.status, status);
    EXPECT_TRUE(run.out.empty()) << run.out;
    ASSERT_FALSE(run.err.empty());
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    EXPECT_EQ(run.err.rfind("tovi-host: ", 0), 0u) << run.err;
}

} // namespace tovi::testing
