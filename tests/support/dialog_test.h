// The fixture of the headless dialog tests.
#pragma once

#include <gtest/gtest.h>

#include "platform/fakes/fake_platform.h"
#include "tests/support/dialog_parameters.h"

// A dialog test: the fakes installed, the store filled as above and the
// status line cleared.
class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override;

  // The names of the parameters that `call` changed.
  template <class Call>
  std::vector<std::string> changes(Call call) {
    const ParameterBytes before = dialogParameters();
    call();
    return changedParameters(before, dialogParameters());
  }
  // The dialog that ran last, as it was shown.
  const platform::ShownDialog &shown() const;

  platform::FakePlatform fake;
};

using Names = std::vector<std::string>;
