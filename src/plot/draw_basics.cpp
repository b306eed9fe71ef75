#include "plot/draw_basics.h"

wxPenStyle PenStyleFromLineType(int code)
{
    switch (code) {
    case 1: return wxPENSTYLE_DOT;
    case 2: return wxPENSTYLE_LONG_DASH;
    case 3: return wxPENSTYLE_SHORT_DASH;
    case 4: return wxPENSTYLE_DOT_DASH;
    default: return wxPENSTYLE_SOLID;
    }
}

std::unique_ptr<wxGraphicsContext> CreateImageContext(wxImage& image)
{
    if (!image.IsOk())
        return nullptr;
    std::unique_ptr<wxGraphicsContext> context(wxGraphicsContext::Create(image));
    if (context)
        context->EnableOffset(true);
    return context;
}
