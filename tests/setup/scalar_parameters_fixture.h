#pragma once
// The fixture of the scalar set-up and coefficient dialog tests: the Setup menu fixture
// with the series entry, scalar parameter and coefficient dialog records at program start.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scripted/scripted_dialogs.h"
#include "tests/setup/setup_command_fixture.h"

namespace setup_test {

class SetupDialogTest : public SetupCommandTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The texts of the boxes shown so far, in order, without the blanks that pad their
    // message buffer.
    std::vector<std::string> box_texts();

    // The showing k (from 0) as it opened and as it closed.
    const platform::DialogSnapshot& opened(std::size_t k) const;
    const platform::DialogSnapshot& closed(std::size_t k) const;
};

}  // namespace setup_test
