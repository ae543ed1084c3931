// Physical and model constants of the flow computation, each named once.
#pragma once

inline constexpr double kRhoWater = 1000.0;  // density of water, kg/m3
inline constexpr double kKappa = 0.4;        // von Karman constant
inline constexpr double kCmu = 0.09;         // C_mu of the standard k-epsilon model
inline constexpr double kC1 = 1.44;          // C1, epsilon production, standard model
inline constexpr double kC2 = 1.92;          // C2, epsilon dissipation, standard model
inline constexpr double kSigmaEps = 1.3;     // turbulent Prandtl number of epsilon
inline constexpr double kCmuRng = 0.085;     // C_mu of the RNG model
inline constexpr double kC1Rng = 1.42;       // C1 of the RNG model
inline constexpr double kC2Rng = 1.68;       // C2 of the RNG model, before the strain term
inline constexpr double kEta0Rng = 4.38;     // strain parameter eta_0 of the RNG model
inline constexpr double kBetaRng = 0.012;    // beta of the RNG model
inline constexpr double kSigmaRng = 0.719;   // turbulent Prandtl number of k and epsilon, RNG
inline constexpr double kLogLawB = 30.0;     // rough-wall log law u/u* = ln(30 y/ks)/kappa
inline constexpr double kSqrtRho = 31.62;    // about sqrt(1000), kg^0.5/m^1.5: wall shear
inline constexpr double kFix = 1e30;         // added to wap (and kFix * value to source) fixes a cell
inline constexpr double kMinLength = 1e-6;   // m: floor of roughness heights and pore sizes
