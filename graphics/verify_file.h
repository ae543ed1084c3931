// The measured profiles of the file "verify": per profile a 'P', the plan
// position and the number of points, then up to eleven points (level, and
// the x and y velocity or the volume concentration). The verification
// windows compare them with the computed field.
#pragma once

// Reads "verify" into VerifyXY, VerifyValues (row 0 the means of each
// profile's points), NoVerifyValues and NoVerifyProfiles; at most 60
// profiles. Returns 0, or 1 when the file cannot be opened, a header or a
// point does not read, or a profile has more than 11 (or fewer than 0)
// points; the tables are replaced only when the whole file has been read.
int ReadVerify();
