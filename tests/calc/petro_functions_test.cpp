// The petrophysics functions against values worked by hand, with the inputs
// that have no answer: those give NaN (the null value once stored), never an
// infinity.
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "calc/petro_functions.h"

namespace {

// Serves both as a null input and as the expected result of a case without an answer.
const double kNaN = std::nan("");

// The call is wrapped in a lambda so that functions with three to seven arguments fit one table,
// and each runs inside the loop, next to the label that names it in a failure.
struct Case {
    const char* what;
    std::function<double()> call;
    double expected; // NaN: no answer
};

} // namespace

// The cases go function by function: first values from the formula, then the edges of its range,
// then input it must refuse. A new function needs all three kinds, since a formula may return a
// plausible number for senseless input.
TEST(PetroFunctions, GiveTheHandWorkedValuesAndNoAnswerOutOfRange)
{
    using namespace petro;
    // Several refused inputs would give a finite number if just put into the formula. Archie with
    // porosity -0.1 squares the sign away: (0.05/(0.01*20))^(1/2) = 0.5. Zero bulk density gives
    // 2.65/1.65, about 1.61, and zero water resistivity gives a saturation of 0. The gamma ray
    // index is instead limited to 0..1: (10-20)/100 = -0.1 becomes 0 and 110/100 = 1.1 becomes 1.
    // In the shaly Simandoux case the coefficients are 0.2^2/0.05 = 0.8, 0.3/2 = 0.15 and 1/20 =
    // 0.05.
    const Case cases[] = {
        // IGR = (75-20)/(120-20) = 0.55
        {"linear index", [] { return VshLinear(75, 20, 120); }, 0.55},
        {"linear, cleaner than clean", [] { return VshLinear(10, 20, 120); }, 0.0},
        {"linear, beyond shale", [] { return VshLinear(130, 20, 120); }, 1.0},
        {"linear, shale line on the clean line", [] { return VshLinear(75, 20, 20); }, kNaN},
        {"linear, null gamma ray", [] { return VshLinear(kNaN, 20, 120); }, kNaN},
        // 0.083 (2^(3.7*0.55) - 1)
        {"Larionov tertiary", [] { return VshLarionovTertiary(75, 20, 120); }, 0.2571528652468901},
        {"Larionov tertiary at IGR 1", [] { return VshLarionovTertiary(120, 20, 120); }, 0.9956711823610809},
        {"Larionov tertiary at IGR 0", [] { return VshLarionovTertiary(20, 20, 120); }, 0.0},
        // 0.33 (2^(2*0.55) - 1)
        {"Larionov older", [] { return VshLarionovOlder(75, 20, 120); }, 0.3773704852739535},
        {"Larionov older at IGR 1", [] { return VshLarionovOlder(120, 20, 120); }, 0.99},
        {"Larionov older, reversed lines", [] { return VshLarionovOlder(75, 120, 20); }, kNaN},
        // (2.71-2.45)/(2.71-1.1) = 0.26/1.61
        {"density porosity", [] { return DensityPorosity(2.45, 2.71, 1.1); }, 0.16149068322981366},
        {"density porosity at the matrix", [] { return DensityPorosity(2.65, 2.65, 1.0); }, 0.0},
        {"density porosity, fluid as dense as matrix", [] { return DensityPorosity(2.4, 2.65, 2.65); }, kNaN},
        {"density porosity, zero bulk density", [] { return DensityPorosity(0, 2.65, 1.0); }, kNaN},
        // sqrt((0.3^2 + 0.1^2)/2) = sqrt(0.05)
        {"neutron-density", [] { return NeutronDensityPorosity(0.3, 0.1); }, 0.22360679774997896},
        {"neutron-density, negative porosity", [] { return NeutronDensityPorosity(-0.02, 0.1); }, kNaN},
        {"neutron-density, null", [] { return NeutronDensityPorosity(0.3, kNaN); }, kNaN},
        // (1*0.05/(0.2^2*20))^(1/2) = 0.0625^0.5
        {"Archie", [] { return SwArchie(0.05, 20, 0.2, 1, 2, 2); }, 0.25},
        // Humble constants: (0.62*0.05/(0.25^2.15*10))^(1/2)
        {"Archie, Humble", [] { return SwArchie(0.05, 10, 0.25, 0.62, 2.15, 2); }, 0.24711285458653875},
        {"Archie, zero resistivity", [] { return SwArchie(0.05, 0, 0.2, 1, 2, 2); }, kNaN},
        {"Archie, zero water resistivity", [] { return SwArchie(0, 20, 0.2, 1, 2, 2); }, kNaN},
        {"Archie, negative porosity", [] { return SwArchie(0.05, 20, -0.1, 1, 2, 2); }, kNaN},
        {"Archie, zero porosity", [] { return SwArchie(0.05, 20, 0, 1, 2, 2); }, kNaN},
        {"Archie, zero saturation exponent", [] { return SwArchie(0.05, 20, 0.2, 1, 2, 0); }, kNaN},
        // Without shale Simandoux is Archie with n = 2.
        {"Simandoux, clean", [] { return SwSimandoux(0.05, 20, 0.2, 0, 5, 1, 2); }, 0.25},
        // 0.8 Sw^2 + 0.15 Sw - 0.05 = 0: (sqrt(0.0225+0.16)-0.15)/1.6
        {"Simandoux, shaly", [] { return SwSimandoux(0.05, 20, 0.2, 0.3, 2, 1, 2); }, 0.17325011704117282},
        {"Simandoux, zero shale resistivity", [] { return SwSimandoux(0.05, 20, 0.2, 0.3, 0, 1, 2); }, kNaN},
        {"Simandoux, zero resistivity", [] { return SwSimandoux(0.05, 0, 0.2, 0.3, 2, 1, 2); }, kNaN},
        {"Simandoux, negative porosity", [] { return SwSimandoux(0.05, 20, -0.2, 0.3, 2, 1, 2); }, kNaN},
        {"Simandoux, shale volume above 1", [] { return SwSimandoux(0.05, 20, 0.2, 1.3, 2, 1, 2); }, kNaN},
        {"clamp inside", [] { return Clamp(0.5, 0, 1); }, 0.5},
        {"clamp below", [] { return Clamp(-1, 0, 1); }, 0.0},
        {"clamp above", [] { return Clamp(5, 0, 1); }, 1.0},
        {"clamp, bounds reversed", [] { return Clamp(0.5, 1, 0); }, kNaN},
        {"clamp, null", [] { return Clamp(kNaN, 0, 1); }, kNaN},
    };
    for (const Case& c : cases) {
        const double value = c.call();
        // NaN needs its own branch because EXPECT_NEAR fails whenever either side is NaN. An
        // infinity is not NaN, so a division by zero that slips through fails here too. The
        // tolerance is absolute: for results up to 1 it leaves room for some tens of rounding
        // steps, so expected values need about 15 decimals.
        if (std::isnan(c.expected))
            EXPECT_TRUE(std::isnan(value)) << c.what << ": " << value;
        else
            EXPECT_NEAR(value, c.expected, 1e-14) << c.what;
    }
}
