// Collects the builder's notes for one test and puts the default sink back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine_args.h"

class NoteCapture : public ::testing::Test {
protected:
    void SetUp() override
    {
        notes().clear();
        setMessageSink(&collect);
    }
    void TearDown() override { setMessageSink(nullptr); }

    static std::vector<std::string>& notes()
    {
        static std::vector<std::string> captured;
        return captured;
    }

private:
    static void collect(const std::string& line) { notes().push_back(line); }
};
