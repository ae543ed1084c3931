/*
 * Refills the store and clears the status line before each headless dialog test.
 */
#include "tests/support/dialog_test.h"

#include "store/status.h"

void DialogTest::SetUp() {
  fillDialogParameters();
  setStatus(mc_message, "");
}

const platform::ShownDialog &DialogTest::shown() const {
  EXPECT_FALSE(fake.dialogs.shown().empty());
  return fake.dialogs.shown().back();
}
