/*
 * Builds a numbered page from its class alone: the class's caption supplies the labels, and a
 * fixed set decides whether the page counts as unassignable. The constructor lays out the labels
 * and the continue box; AssignControls later settles which handler's state the page shows. The
 * sets of classes are filled on first use and then kept.
 */
#include "Uvk4PlaceholderPages.h"

#include "courtform/editor/UPageSequence.h"
#include "courtform/editor/Uvk4PagePattern.h"

#include "framework/model/Uvk4XMLCommonBuildingBlocks.h"
#include "framework/widgets/Uvk4CheckBox.h"
#include "framework/widgets/Uvk4Label.h"

#include <QSet>

namespace {

const QSet<TvkStripeClass> &PlaceholderClasses()
{
// The page list turns each class into one element; while the list is empty, so is the set, and
// IsPlaceholderPageClass answers false.
#define VK_PLACEHOLDER_CLASS(Cls) Cls::StaticStripeClass(),
    static const QSet<TvkStripeClass> Classes{VK_PLACEHOLDER_PAGES(VK_PLACEHOLDER_CLASS)};
#undef VK_PLACEHOLDER_CLASS
    return Classes;
}

} // namespace

// Members and representatives: the rovats whose pages are pooled.
static bool IsPooledPageClass(TvkStripeClass Class)
{
    static const QSet<TvkStripeClass> Classes{
        TvkAlt13::StaticStripeClass(),     TvkCegf09_1::StaticStripeClass(), TvkCegf09_2::StaticStripeClass(),
        TvkCegf09_3::StaticStripeClass(), TvkCegf09_4::StaticStripeClass(), TvkCegf10z_1::StaticStripeClass()};
    return Classes.contains(Class);
}

bool IsPlaceholderPageClass(TvkStripeClass Class)
{
    return PlaceholderClasses().contains(Class);
}

TvkPlaceholderPage::TvkPlaceholderPage(TvkStripeClass Class, QWidget *Parent)
    : TvkBSection(Parent), FUnassignable(IsPooledPageClass(Class))
{
    const QString Caption = PageCaptionOf(Class);
    // Splits at the first separator: "A - B - C" gives "A/" and "B - C:". With no separator, or
    // one at the very start, the whole caption becomes the title and the other label stays empty.
    const qsizetype Dash = Caption.indexOf(QStringLiteral(" - "));
    vkLabel1->SetCaption(Dash > 0 ? Caption.left(Dash) + QLatin1Char('/') : QString());
    lblTitle = new TvkLabel(Dash > 0 ? Caption.mid(Dash + 3) + QLatin1Char(':') : Caption, this);
    lblTitle->setWordWrap(true);
    lblTitle->setGeometry(100, 8, 500, 40);
    Folytatás = NewContinueBox(this, QRect(8, 56, 130, TCRBase::CDefaultHeight));
    resize(CPageWidth, 56 + TCRBase::CDefaultHeight + 8);
    SetContinueCheckbox(Folytatás);
}

void TvkPlaceholderPage::AssignControls()
{
    TvkBSection::AssignControls();
    // A page bound to the rovat itself shows the rovat's state.
    if (!GetAlrovat()) {
        // Only a handler whose component is a TRovat is taken; otherwise the base class's result
        // stands.
        IvkXMLHandlerComponent *Handler = GetNodeHandler();
        if (Handler && dynamic_cast<TRovat *>(Handler->GetComponent()))
            SetSectionNodeHandler(Handler);
    }
}
