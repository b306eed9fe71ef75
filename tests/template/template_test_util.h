// Helpers shared by the template tests: a reporter that records, and a
// template whose every stored field differs from its default.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/files.h"
#include "template/plot_template.h"

struct Message {
    wxString text;
    Severity severity;
};

// Records what the reader tells the user.
struct Recorder {
    // Kept in the order in which they were reported, so a test can check order and number as well
    // as wording.
    std::vector<Message> messages;
    Reporter reporter()
    {
        // The lambda holds a pointer to this object, not a copy. The recorder must outlive every
        // use of the reporter, and a copied recorder would not receive later messages.
        return [this](Severity severity, const wxString& text) { messages.push_back({text, severity}); };
    }
    std::vector<wxString> Texts() const
    {
        // Leaves the severities out, so a test can compare all texts with one expected list and
        // catch surplus messages too.
        std::vector<wxString> texts;
        for (const Message& m : messages)
            texts.push_back(m.text);
        return texts;
    }
};

// The seed makes grids differ from one another, so values swapped between two grids are noticed.
// DistinctTemplate uses 1 and 11 for its first curve, 2 and 12 for its second.
inline AxisGrid DistinctGrid(int seed)
{
    AxisGrid g;
    g.MicroShown = true;
    // Seed 4 would give 1, the default step, and spoil the promise that every field differs from
    // its default. The seeds in use give 0.25, 0.5, 2.75 and 3.
    g.MicroStep = 0.25 * seed;
    g.MicroLineType = 2 + seed;
    g.MicroLineColor = wxString::Format("rgb(%d, 1, 2)", seed);
    g.MicroLineWidth = 3 + seed;
    g.MicroLabelShown = false;
    g.MacroShown = false;
    g.MacroStep = seed + 0.125;
    g.MacroLineType = 7;
    g.MacroLineColor = wxString::Format("rgb(%d,9,9)", seed);
    // Negative for the seeds in use, -5 for seed 1 and -16 for seed 12, so a width that is clamped
    // or loses its sign on the way shows up.
    g.MacroLineWidth = -4 - seed;
    g.MacroLabelShown = false;
    return g;
}

// Two tracks: the first with two curves and two areas, the second empty.
// No stored field keeps its default value, and the reals need all 14 digits.
inline PlotTemplate DistinctTemplate()
{
    PlotTemplate t;
    t.PosX = -12.5;
    t.PosY = 3.25;
    t.Scale = 1234.5678901234;
    t.AxisY = wxString::FromUTF8("DEPT (m) \xc3\xbc"); // a non-ASCII letter travels as UTF-8
    // The second track differs in position and width but stays empty, so a stored template must
    // keep a track that has neither curves nor areas.
    for (int k = 0; k < 2; ++k) {
        TemplateTrack track;
        track.PosX = 10.5 + k;
        track.PosY = 60 + k;
        track.Width = 210 + k;
        if (k == 0) {
            for (int c = 1; c <= 2; ++c) {
                // NewCurve fills NameY from the template's AxisY. Setting it to TVD below makes
                // the two differ, so a reader that took NameY from AxisY would be caught.
                TemplateCurve curve = t.NewCurve();
                curve.NameX = wxString::Format("GR%d", c);
                curve.NameY = "TVD";
                curve.Color = "rgb(255, 0, 0)";
                curve.LineWidth = 2 + c;
                curve.LineType = 7;
                curve.Logaritmic = true;
                curve.Reverse = true;
                // The two curves share out the awkward reals: a negative fraction, very large and
                // very small exponents, and long decimals such as 98765.432109876, which has
                // exactly 14 digits.
                curve.ScaleXMin = c == 1 ? -0.15 : 0.2;
                curve.ScaleXMax = c == 1 ? 1e20 : 2000;
                curve.ScaleYMin = c == 1 ? 1000.123456789 : 1e-300;
                curve.ScaleYMax = c == 1 ? 2.5e-9 : 98765.432109876;
                curve.GridX = DistinctGrid(c);
                curve.GridY = DistinctGrid(c + 10);
                track.Curves.push_back(curve);
            }
            // These values go in by position, as left curve, right curve and colour. Reordering
            // the first two members of TemplateArea would swap them without a compile error.
            track.Areas.push_back({"$LEFT_BORDER", "GR1", "rgb(1, 2, 3)"});
            track.Areas.push_back({"GR1", "$RIGHT_BORDER", "yellow"});
        }
        t.Tracks.push_back(track);
    }
    return t;
}

inline void ExpectSameGrid(const AxisGrid& a, const AxisGrid& b, const std::string& where)
{
    // The same checks run for both grids of every curve, so a failing line alone would not tell
    // which grid it was. The trace adds that name.
    SCOPED_TRACE(where);
    EXPECT_EQ(a.MicroShown, b.MicroShown);
    EXPECT_EQ(a.MicroStep, b.MicroStep);
    EXPECT_EQ(a.MicroLineType, b.MicroLineType);
    EXPECT_EQ(a.MicroLineColor, b.MicroLineColor);
    EXPECT_EQ(a.MicroLineWidth, b.MicroLineWidth);
    EXPECT_EQ(a.MicroLabelShown, b.MicroLabelShown);
    EXPECT_EQ(a.MacroShown, b.MacroShown);
    EXPECT_EQ(a.MacroStep, b.MacroStep);
    EXPECT_EQ(a.MacroLineType, b.MacroLineType);
    EXPECT_EQ(a.MacroLineColor, b.MacroLineColor);
    EXPECT_EQ(a.MacroLineWidth, b.MacroLineWidth);
    EXPECT_EQ(a.MacroLabelShown, b.MacroLabelShown);
}

// Every stored field equal (reals exactly: give values that 14 digits hold).
inline void ExpectSameStoredFields(const PlotTemplate& a, const PlotTemplate& b)
{
    // EXPECT_EQ compares doubles with ==, without tolerance. The name, the id and Loaded are left
    // out, so a template read from a file can match one built in code.
    EXPECT_EQ(a.PosX, b.PosX);
    EXPECT_EQ(a.PosY, b.PosY);
    EXPECT_EQ(a.Scale, b.Scale);
    EXPECT_EQ(a.AxisY, b.AxisY);
    // ASSERT returns from this function when the sizes differ, before the loop could index past
    // the shorter vector. The calling test itself carries on.
    ASSERT_EQ(a.Tracks.size(), b.Tracks.size());
    for (std::size_t t = 0; t < a.Tracks.size(); ++t) {
        const TemplateTrack& x = a.Tracks[t];
        const TemplateTrack& y = b.Tracks[t];
        // Numbers count from 1, like the keys in the file. The traces nest, so a failure in a grid
        // reads as track 1, curve 2, GridX.
        SCOPED_TRACE("track " + std::to_string(t + 1));
        EXPECT_EQ(x.PosX, y.PosX);
        EXPECT_EQ(x.PosY, y.PosY);
        EXPECT_EQ(x.Width, y.Width);
        ASSERT_EQ(x.Curves.size(), y.Curves.size());
        for (std::size_t c = 0; c < x.Curves.size(); ++c) {
            const TemplateCurve& p = x.Curves[c];
            const TemplateCurve& q = y.Curves[c];
            SCOPED_TRACE("curve " + std::to_string(c + 1));
            EXPECT_EQ(p.NameX, q.NameX);
            EXPECT_EQ(p.NameY, q.NameY);
            EXPECT_EQ(p.Color, q.Color);
            EXPECT_EQ(p.LineWidth, q.LineWidth);
            EXPECT_EQ(p.LineType, q.LineType);
            EXPECT_EQ(p.Logaritmic, q.Logaritmic);
            EXPECT_EQ(p.Reverse, q.Reverse);
            EXPECT_EQ(p.ScaleXMin, q.ScaleXMin);
            EXPECT_EQ(p.ScaleXMax, q.ScaleXMax);
            EXPECT_EQ(p.ScaleYMin, q.ScaleYMin);
            EXPECT_EQ(p.ScaleYMax, q.ScaleYMax);
            ExpectSameGrid(p.GridX, q.GridX, "GridX");
            ExpectSameGrid(p.GridY, q.GridY, "GridY");
        }
        // A difference in curve fields does not stop the function, so the areas are still compared
        // and one run shows all such differences.
        ASSERT_EQ(x.Areas.size(), y.Areas.size());
        for (std::size_t k = 0; k < x.Areas.size(); ++k) {
            EXPECT_EQ(x.Areas[k].CurveLeft, y.Areas[k].CurveLeft);
            EXPECT_EQ(x.Areas[k].CurveRight, y.Areas[k].CurveRight);
            EXPECT_EQ(x.Areas[k].Color, y.Areas[k].Color);
        }
    }
}
