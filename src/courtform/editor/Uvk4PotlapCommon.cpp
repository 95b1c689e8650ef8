#include "Uvk4PotlapCommon.h"

#include "courtform/editor/Uvk4PotlapKezbesitesi.h"
#include "courtform/editor/Uvk4PotlapKiskoru.h"

#include "framework/model/Uvk4Intf.h"
#include "framework/widgets/Uvk4Section.h"
#include "framework/widgets/Uvk4Shape.h"

namespace {

void AlignPageOf(TvkStripe *Block)
{
    if (auto *page = qobject_cast<TvkSection *>(Block->parentWidget()))
        page->AlignPage();
}

} // namespace

void PlaceSheet(TvkStripe *Block, QPoint &At, TvkStripe *Sheet)
{
    const int height = Sheet->height();
    // Whatever the block holds below the insertion point moves below the sheet;
    // the block grows, and with it its page, whose controls below the block move down.
    Block->MoveControlsVerticallyFromPos(At.y(), height);
    Block->IncreaseHeightBy(height);
    Sheet->setParent(Block);
    Sheet->move(At);
    Sheet->show();
    At.ry() += height;
}

void InsertAgentSheets(TvkStripe *Block, QPoint At, TMegbízottak Kinds, TvkStripe *&Agent, TvkStripe *&FirstMinor,
                       TvkStripe *&SecondMinor)
{
    if (!Block || !Block->parentWidget())
        return;
    TvkPotlapKezbesitesi *agent = nullptr;
    TvkPotlapKiskoru *first = nullptr;
    TvkPotlapKiskoru *second = nullptr;
    if (Kinds & cmtKézbesítési) {
        agent = new TvkPotlapKezbesitesi();
        PlaceSheet(Block, At, agent);
        Agent = agent;
    }
    if (Kinds & cmtKiskorú) {
        first = new TvkPotlapKiskoru();
        first->SetRepresentative(QString::fromUtf16(SEgyik));
        PlaceSheet(Block, At, first);
        FirstMinor = first;
        second = new TvkPotlapKiskoru();
        second->SetRepresentative(QString::fromUtf16(SMásik));
        PlaceSheet(Block, At, second);
        SecondMinor = second;
    }
    if (agent && first) {
        // The three sheets show one outer frame.
        agent->Frame.Shape4->hide();
        first->Frame.Shape1->hide();
        first->Frame.Shape4->hide();
        second->Frame.Shape1->hide();
    }
    AlignPageOf(Block);
}

void RemoveAgentSheets(TvkStripe *Block, QPoint At, TvkStripe *&Agent, TvkStripe *&FirstMinor,
                       TvkStripe *&SecondMinor, bool Reset)
{
    Q_UNUSED(At);
    if (!Block || !Block->parentWidget())
        return;
    for (TvkStripe **sheet : {&Agent, &FirstMinor, &SecondMinor}) {
        if (!*sheet)
            continue;
        TvkStripe *removed = *sheet;
        *sheet = nullptr;
        const int height = removed->height();
        const int below = removed->y() + height;
        IvkXMLHandlerComponent *handler = removed->GetNodeHandler();
        removed->UnassignControls();
        delete removed;
        // What stood below the sheet in the block moves up, the block shrinks,
        // and the page's controls below the block follow.
        Block->MoveControlsVerticallyFromPos(below, -height);
        Block->IncreaseHeightBy(-height);
        if (Reset && handler) {
            handler->SetMandatory(false);
            ResetNodeToDefaults(handler);
            handler->ChildNodeChanged();
        }
    }
    if (Reset)
        AlignPageOf(Block);
}

void ResetNodeToDefaults(IvkXMLHandlerComponent *Handler)
{
    if (!Handler)
        return;
    vk::xml::Node element = Handler->GetXMLNode();
    if (element.isNull())
        return;
    if (element.holdsTextValue()) {
        element.setText(Handler->GetDefaultValue());
        return;
    }
    for (int index = 0; index < element.childCount(); ++index) {
        const vk::xml::Node child = element.child(index);
        if (!child.isElement())
            continue;
        if (IvkXMLHandlerComponent *childHandler = Handler->GetHandler(child))
            ResetNodeToDefaults(childHandler);
    }
}
