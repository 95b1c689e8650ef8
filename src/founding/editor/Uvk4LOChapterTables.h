#pragma once

// The chapters of the nine company forms: for each form its root property,
// opening stripe, opening caption and new-document title, and per chapter the
// caption, the chapter handler (a property of the company-form element) and
// the name of the frame class.

#include "framework/model/UDocumentInformation.h"

#include <span>

class TvkNodeHandler;
namespace Uvk4LOXML {
class TLOParentedNodeHandler;
class TLétesítőOkirat;
}

struct TLOChapterDef
{
    const char16_t *Caption;
    TvkNodeHandler *(*Handler)(Uvk4LOXML::TLOParentedNodeHandler *Form);
    const char *FrameClass;
};

struct TLOFormDef
{
    TLOType Type;
    Uvk4LOXML::TLOParentedNodeHandler *(*Form)(Uvk4LOXML::TLétesítőOkirat *Root);
    const char *OpeningClass;
    const char16_t *OpeningCaption;
    const char16_t *NewTitle;
    std::span<const TLOChapterDef> Chapters;
};

// The form's row; nil for tlotUnknown.
const TLOFormDef *LOFormDef(TLOType Type);
