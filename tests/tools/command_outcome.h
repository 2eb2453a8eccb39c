// Runs a dravimol-dict command in the test's process and keeps what it printed.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "commands.h"

namespace tool_test {

struct Outcome {
    int code;
    std::string out;
    std::string err;
};

inline Outcome run_command(const std::function<int(const dravimol_dict::Arguments&)>& command,
                           const dravimol_dict::Arguments& a) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    int code = command(a);
    std::fflush(stdout);
    std::string out = testing::internal::GetCapturedStdout();
    return Outcome{code, out, testing::internal::GetCapturedStderr()};
}

}  // namespace tool_test
