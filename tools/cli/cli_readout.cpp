// at: the values of every curve at a depth, or statistics over an interval,
// as JSON for scripts. The first column is the depth.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "cli_paths.h"
#include "commands.h"
#include "las/depth_readout.h"
#include "las/las_text.h"

namespace {

using Json = nlohmann::ordered_json;

// Accepts a text only if all of it is one finite number. "12.5m" stops at the m, "1e999" sets
// errno, and "nan" and "inf" parse but are not finite. An empty text needs its own test, since
// strtod stops at once on the final zero byte. errno is cleared first because strtod does not
// reset it on success.
bool ParseDepth(const std::string& text, double& depth)
{
    errno = 0;
    char* end = nullptr;
    depth = std::strtod(text.c_str(), &end);
    return !text.empty() && *end == '\0' && errno == 0 && std::isfinite(depth);
}

Json Optional(const std::optional<double>& value)
{
    return value ? Json(*value) : Json(nullptr);
}

Json Reading(const LasData& dataset, const DepthIndex& index, double depth)
{
    // The depth is located once and the bracket serves all the curves. Column 0 is the depth
    // itself, so the loop starts at 1.
    const DepthBracket at = index.Locate(depth);
    Json curves = Json::object();
    for (int column = 1; column < dataset.GetColumnCount(); ++column) {
        const CurveReading reading = ReadCurve(dataset, column, at);
        // A reading of another kind prints null, so the curve keeps its key and unit in the
        // output.
        const bool value = reading.kind == CurveReading::Kind::Value;
        curves[EncodeUtf8(dataset.GetColumnName(column))] = {
            {"value", value ? Json(reading.value) : Json(nullptr)},
            {"unit", EncodeUtf8(dataset.CurveLine(column).unit)}};
    }
    return {{"depth", depth}, {"unit", EncodeUtf8(dataset.CurveLine(0).unit)}, {"curves", curves}};
}

Json Interval(const LasData& dataset, const DepthIndex& index, double top, double base)
{
    // The two depths may come in either order: 1200 and 1100 become top 1100, base 1200 and
    // thickness 100. Both are copies, so the caller's values stay as given.
    if (top > base)
        std::swap(top, base);
    // The rows are found once, so the statistics of every curve cover the same ones.
    const std::vector<int> rows = index.RowsBetween(top, base);
    Json curves = Json::object();
    for (int column = 1; column < dataset.GetColumnCount(); ++column) {
        const IntervalStatistics s = ComputeIntervalStatistics(dataset, column, rows);
        curves[EncodeUtf8(dataset.GetColumnName(column))] = {
            {"count", s.count},        {"nulls", s.nulls},   {"min", Optional(s.minimum)},
            {"max", Optional(s.maximum)}, {"mean", Optional(s.mean)}, {"median", Optional(s.median)},
            {"unit", EncodeUtf8(dataset.CurveLine(column).unit)}};
    }
    return {{"top", top},
            {"base", base},
            {"thickness", base - top},
            {"unit", EncodeUtf8(dataset.CurveLine(0).unit)},
            {"curves", curves}};
}

} // namespace

int RunAt(const Args& args)
{
    double depths[2] = {0, 0};
    const bool usage = args.size() < 2 || args.size() > 3;
    // Argument 1 goes to depths[0] and argument 2 to depths[1]. The count is tested in the loop
    // condition because more than three arguments would run past the array. A bad depth is refused
    // before the log is read.
    for (std::size_t i = 1; !usage && i < args.size(); ++i) {
        if (!ParseDepth(args[i], depths[i - 1])) {
            std::fprintf(stderr, "tovrel-cli: '%s' is not a depth\n", args[i].c_str());
            return 2;
        }
    }
    if (usage) {
        std::fputs("Usage: tovrel-cli at FILE.las DEPTH [DEPTH2]\n", stderr);
        return 2;
    }
    LasData dataset;
    if (!ReadLasForCommand(PathArgument(args[0]), dataset))
        return 1;
    const DepthIndex index(dataset, 0);
    // Must come before the range check, whose message needs a first and a last depth.
    if (index.Empty()) {
        std::fputs("tovrel-cli: the log holds no depths\n", stderr);
        return 1;
    }
    const bool interval = args.size() == 3;
    // Each depth given must lie inside the log; an interval that reaches past either end is
    // refused, not cut to fit.
    for (int i = 0; i < (interval ? 2 : 1); ++i) {
        if (!index.Locate(depths[i]).inside) {
            std::fprintf(stderr, "tovrel-cli: depth %.10g is outside the log (%.10g to %.10g)\n", depths[i],
                         index.First(), index.Last());
            return 1;
        }
    }
    const Json out = interval ? Interval(dataset, index, depths[0], depths[1]) : Reading(dataset, index, depths[0]);
    std::printf("%s\n", out.dump(2, ' ', false, Json::error_handler_t::replace).c_str());
    return 0;
}
