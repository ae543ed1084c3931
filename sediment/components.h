// Transport of the water-quality components comp[c] on the frozen flow field.
#pragma once

// One steady pass (TimeStep below 1e-8 s) or iterGlobalMax passes of TimeStep
// seconds over every component, each one more transport equation (number 8 + c)
// on one coefficient set, with the reaction terms of data sets Q and the held
// boxes of G 17 and G 18; transient runs write the q items of "timei" to
// "timeo". Leaves FlagInitialized 1 and `f` as it found it. Returns the number
// of passes. Ends the process with -3 when "boogie" or "timeo" cannot be opened.
int Components();
