/*
 * Shows the closing chapter as one free-text memo bound straight to the chapter's node handler.
 * SetNodeHandler must run before AssignControls, which binds whatever handler was found.
 */
#include "Uvk4LO_Ellenjegyzes.h"

#include "Uvk4LOFrameKit.h"

#include "founding/model/Uvk4LOXMLBase.h"

#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4Memo.h"

using namespace Uvk4LOXML;

TvkLOEllenjegyzes::TvkLOEllenjegyzes(QWidget *Parent) : TvkStripe(Parent)
{
    resize(lokit::CFrameWidth, 69);
    vklblEllenjegyzes =
        lokit::Label(this, QStringLiteral("Okirati ellenjegyzés / közjegyzői okirat elemei:"), 0, 0);
    vkmemEllenjegyzes = new TvkMemo(this);
    vkmemEllenjegyzes->setFont(lokit::TimesFont(12));
    vkmemEllenjegyzes->setGeometry(0, 24, lokit::CFrameWidth, 45);
    vkmemEllenjegyzes->SetWantReturns(true);
    // Wanted together with the Return key setting above: one lets the user break lines, the other
    // leaves the blanks around the text alone.
    vkmemEllenjegyzes->SetTrimXMLText(false);
    vkmemEllenjegyzes->SetAutoHeight(true);
}

void TvkLOEllenjegyzes::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    FHandler = Value ? dynamic_cast<TLOParentedNodeHandler *>(Value->GetComponent()) : nullptr;
}

void TvkLOEllenjegyzes::AssignControls()
{
    TvkStripe::AssignControls();
    // The chapter has no child nodes to edit here, so the memo is bound to the handler itself.
    lokit::Bind(FHandler, vkmemEllenjegyzes);
}

void TvkLOEllenjegyzes::UnassignControls()
{
    lokit::Unbind(FHandler);
    // Dropped after Unbind, which needs the pointer.
    FHandler = nullptr;
    TvkStripe::UnassignControls();
}
