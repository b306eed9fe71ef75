#include "template/plot_template.h"

TemplateCurve PlotTemplate::NewCurve() const
{
    TemplateCurve curve;
    // A curve is drawn against the template's depth column of the moment;
    // changing AxisY later does not move existing curves.
    curve.NameY = AxisY;
    return curve;
}
