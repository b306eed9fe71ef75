// The petrophysics functions of the formula language. Each answers NaN (the
// null value once stored) where an input is NaN or out of its physical range,
// never an infinity: a zero resistivity or a negative porosity gives NaN.
#pragma once

class FunctionParser;

namespace petro {

// Gamma-ray index (GR - GRclean) / (GRshale - GRclean), held to 0..1.
double GammaRayIndex(double gr, double grClean, double grShale);
// Shale volume: the linear index, and Larionov's corrections of it for
// tertiary (unconsolidated) and older (consolidated) rocks.
double VshLinear(double gr, double grClean, double grShale);
double VshLarionovTertiary(double gr, double grClean, double grShale);
double VshLarionovOlder(double gr, double grClean, double grShale);
// Density porosity (rhoma - rhob) / (rhoma - rhofl), densities in g/cm3.
double DensityPorosity(double rhob, double rhoma, double rhofl);
// Neutron-density porosity, the root mean square of the two porosities.
double NeutronDensityPorosity(double phin, double phid);
// Archie water saturation ((a Rw) / (phi^m Rt))^(1/n).
double SwArchie(double rw, double rt, double phi, double a, double m, double n);
// Simandoux water saturation (saturation exponent 2), the positive root of
// phi^m / (a Rw) Sw^2 + Vsh / Rsh Sw - 1 / Rt = 0.
double SwSimandoux(double rw, double rt, double phi, double vsh, double rsh, double a, double m);
// x held to lo..hi; NaN when lo > hi.
double Clamp(double x, double lo, double hi);

// Adds the functions above to a parser under their formula names
// (vsh_linear, vsh_larionov_tertiary, vsh_larionov_older, phid, phind,
// sw_archie, sw_simandoux, clamp) and isnull.
void AddFunctions(FunctionParser& parser);

} // namespace petro
