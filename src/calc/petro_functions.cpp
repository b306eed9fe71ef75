/*
 * Computes shale volume, porosity and water saturation one sample at a time and offers them to
 * fparser formulas. Bad input yields a quiet NaN instead of an error. The shale volume functions
 * start from GammaRayIndex, so its checks cover them too. AddFunctions registers the functions,
 * mostly through Adapter, which unpacks the parser's argument array.
 */
#include "calc/petro_functions.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fparser.hh>

namespace petro {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

bool AnyNaN(std::initializer_list<double> values)
{
    return std::any_of(values.begin(), values.end(), [](double v) { return std::isnan(v); });
}

bool IsPorosity(double phi)
{
    return phi >= 0.0 && phi <= 1.0;
}

// fparser calls its added functions with the arguments as an array.
template <auto F, std::size_t... I>
double Call(const double* p, std::index_sequence<I...>)
{
    return F(p[I]...);
}

// N must equal the number of parameters F takes: p[0] to p[N-1] are expanded into one call, and a
// mismatch does not compile.
template <auto F, std::size_t N>
double Adapter(const double* p)
{
    return Call<F>(p, std::make_index_sequence<N>{});
}

double IsNull(const double* x)
{
    return std::isnan(x[0]) ? 1.0 : 0.0;
}

} // namespace

double GammaRayIndex(double gr, double grClean, double grShale)
{
    // Equal ends would divide by zero, and swapped ends would turn the index upside down.
    if (AnyNaN({gr, grClean, grShale}) || grShale <= grClean)
        return kNaN;
    return std::clamp((gr - grClean) / (grShale - grClean), 0.0, 1.0);
}

double VshLinear(double gr, double grClean, double grShale)
{
    return GammaRayIndex(gr, grClean, grShale);
}

double VshLarionovTertiary(double gr, double grClean, double grShale)
{
    // Index 1 gives 0.083 * (2^3.7 - 1), about 0.996; index 0 gives 0, and NaN stays NaN.
    return 0.083 * (std::exp2(3.7 * GammaRayIndex(gr, grClean, grShale)) - 1.0);
}

double VshLarionovOlder(double gr, double grClean, double grShale)
{
    return 0.33 * (std::exp2(2.0 * GammaRayIndex(gr, grClean, grShale)) - 1.0);
}

double DensityPorosity(double rhob, double rhoma, double rhofl)
{
    if (AnyNaN({rhob, rhoma, rhofl}) || rhob <= 0.0 || rhofl <= 0.0 || rhoma <= rhofl)
        return kNaN;
    // Not clamped: rhob above rhoma gives a negative porosity, which NeutronDensityPorosity
    // answers with NaN.
    return (rhoma - rhob) / (rhoma - rhofl);
}

double NeutronDensityPorosity(double phin, double phid)
{
    // NaN fails the comparisons in IsPorosity, so it needs no test of its own.
    if (!IsPorosity(phin) || !IsPorosity(phid))
        return kNaN;
    return std::sqrt((phin * phin + phid * phid) / 2.0);
}

double SwArchie(double rw, double rt, double phi, double a, double m, double n)
{
    if (AnyNaN({rw, rt, phi, a, m, n}) || rw <= 0.0 || rt <= 0.0 || phi <= 0.0 || phi > 1.0 ||
        a <= 0.0 || m <= 0.0 || n <= 0.0)
        return kNaN;
    return std::pow(a * rw / (std::pow(phi, m) * rt), 1.0 / n);
}

double SwSimandoux(double rw, double rt, double phi, double vsh, double rsh, double a, double m)
{
    if (AnyNaN({rw, rt, phi, vsh, rsh, a, m}) || rw <= 0.0 || rt <= 0.0 || rsh <= 0.0 ||
        phi <= 0.0 || phi > 1.0 || vsh < 0.0 || vsh > 1.0 || a <= 0.0 || m <= 0.0)
        return kNaN;
    const double clean = std::pow(phi, m) / (a * rw); // coefficient of Sw^2
    const double shale = vsh / rsh;                   // coefficient of Sw
    // With vsh 0 this equals SwArchie with n = 2: rw 0.05, rt 20, phi 0.2, a 1, m 2 give clean 0.8
    // and 0.4 / 1.6 = 0.25.
    return (std::sqrt(shale * shale + 4.0 * clean / rt) - shale) / (2.0 * clean);
}

double Clamp(double x, double lo, double hi)
{
    // std::clamp is undefined when lo exceeds hi, so this test must come first.
    if (AnyNaN({x, lo, hi}) || lo > hi)
        return kNaN;
    return std::clamp(x, lo, hi);
}

void AddFunctions(FunctionParser& parser)
{
    parser.AddFunction("isnull", IsNull, 1);
    parser.AddFunction("vsh_linear", Adapter<VshLinear, 3>, 3);
    parser.AddFunction("vsh_larionov_tertiary", Adapter<VshLarionovTertiary, 3>, 3);
    parser.AddFunction("vsh_larionov_older", Adapter<VshLarionovOlder, 3>, 3);
    parser.AddFunction("phid", Adapter<DensityPorosity, 3>, 3);
    parser.AddFunction("phind", Adapter<NeutronDensityPorosity, 2>, 2);
    parser.AddFunction("sw_archie", Adapter<SwArchie, 6>, 6);
    parser.AddFunction("sw_simandoux", Adapter<SwSimandoux, 7>, 7);
    parser.AddFunction("clamp", Adapter<Clamp, 3>, 3);
}

} // namespace petro
