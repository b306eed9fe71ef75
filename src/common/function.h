// Stateless helpers shared by every subsystem: number texts, scale-to-pixel
// mapping and logarithmic grid stepping.
#pragma once

#include <cmath>
#include <vector>

#include <wx/string.h>

// Plain decimal text of an integer, as "%ld" writes it.
wxString FormatInteger(long value);

// The text "%.14g" gives: 14 significant digits, no trailing zeros, exponent
// form below 1e-4 and from 1e14. Numbers always use a period (LC_NUMERIC stays "C").
wxString FormatNumber(double value);

// Same text into a caller's buffer (at least 32 chars); returns its length.
// Used where a wxString per value would cost too much (LAS writer, grids).
int FormatNumberTo(char* buffer, double value);

// A scale running from s0 at pixel p0 to s1 at p0 + length, linear or
// logarithmic; pass the scale's maximum as s0 for a reversed scale. Nothing
// is clamped; a scale whose ends are equal, and a value of 0 or less on a
// logarithmic scale, map to p0. The logarithms of the ends are taken once,
// for mapping a million samples.
class AxisMap {
public:
    AxisMap(double s0, double s1, double p0, double length, bool logarithmic);
    // Inline: it is called once a sample when a curve is drawn.
    double operator()(double v) const
    {
        if (s1_ == s0_)
            return p0_;
        if (!logarithmic_)
            return p0_ + (v - s0_) / (s1_ - s0_) * length_;
        if (v <= 0)
            return p0_;
        return p0_ + (std::log10(v) - log0_) / (log1_ - log0_) * length_;
    }
    // A key that sorts values as the map orders their pixels, ties
    // included, without its arithmetic: all alike when every value maps to
    // p0, values of 0 or less at s0 on a logarithmic scale. Pixels grow
    // with the keys when Increasing().
    double OrderKey(double v) const { return s1_ == s0_ || length_ == 0 ? 0 : logarithmic_ && v <= 0 ? s0_ : v; }
    bool Increasing() const { return (s1_ > s0_) == (length_ > 0); }
    double Start() const { return s0_; }
    double End() const { return s1_; }

private:
    double s0_, s1_, p0_, length_, log0_, log1_;
    bool logarithmic_;
};

// One value on such a scale.
double ScaleToPixel(double v, double s0, double s1, double p0, double length, bool logarithmic);

// First power of ten from 1e-20 to 1e20 strictly above v; 0 when v >= 1e20.
double NextPowerOfTen(double v);
// Power of ten of v's own decade (5 -> 1, 10 -> 10, 0.05 -> 0.01 exactly).
double DecadeStep(double v);
// Next line of a logarithmic grid with lines at 1..9 times each power of ten.
// Always larger than v, so a caller stepping upward always moves up.
double NextLogGridValue(double v);
