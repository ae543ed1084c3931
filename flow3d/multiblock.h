// Maps between the joint cross-section of a side block and the bank columns
// of the main block it is attached to.
#pragma once

// Builds Pi1MultiBlock, Pj1MultiBlock, Pj2MultiBlock and MutBlock from the
// joints (MBNo, MBSkjot, MBStart), checks them and reports them in "boogie".
// Ends the process with exit code 1 on inconsistent maps.
void MultiBlockInit();

// Fills the three maps from the joints without checks or report, leaving out
// joints that MultiBlockInit would refuse. For routines that need the maps
// before MultiBlockInit has run at set-up (the bed-change restart).
void buildJointMaps();
