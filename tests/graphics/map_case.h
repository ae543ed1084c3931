// Test support for the plot windows: a small allocated store with a plan
// grid of 10 m squares (node (i, j) at x = 10 (i - 1), y = 10 (j - 1)),
// 1 m layers, the control file's default view and a fixed date; pictures
// are read through their text form.
#pragma once

#include <string>
#include <vector>

#include "platform/picture.h"
#include "tests/support/fixture.h"

class MapCase : public SmallStore {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Allocates an x by y by z grid with l sediment sizes and fills the nodes.
  void build(int x, int y, int z, int l = 1);
  // The straight channel of tests/support/channel.h (100 m by 10 m, 1 m
  // deep) with its metric, every bed cell active: ready for a bed change.
  void buildChannelCase(int x, int y, int z);

  // The lines of a picture's text form that start with the prefix.
  static std::vector<std::string> lines(const platform::Picture &picture,
                                        const std::string &prefix = "");
  // The number of lines that start with the prefix.
  static int count(const platform::Picture &picture, const std::string &prefix);
  // The command lines drawn in the colour (from a "color" line to the next).
  static std::vector<std::string> drawnIn(const platform::Picture &picture,
                                          const std::string &color);
  // The characters of the text commands, in order.
  static std::vector<std::string> texts(const platform::Picture &picture);

  // The control file's defaults of the view, the title, no transient run.
  static void viewDefaults();

  // Calls of show() since the set-up (the monitor's program item).
  static int shows();
};
