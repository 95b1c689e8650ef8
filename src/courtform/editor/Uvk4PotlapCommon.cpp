/*
 * Stacks supplementary sheets inside a party block and takes them out again, keeping the block and
 * the controls below in step. Insertion makes room before a sheet goes in; removal unbinds the
 * sheet, then closes the gap. The caller's three pointers tell which sheets are present, and the
 * optional spares carry unbound sheets from a removal to the next insertion.
 */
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
    // The sheet joins the block only after the shift, which could otherwise move it along with the
    // controls below. A sheet 40 high placed at y 100 leaves At at 140.
    Sheet->setParent(Block);
    Sheet->move(At);
    Sheet->show();
    At.ry() += height;
}

namespace {

// Ownership leaves the slot only when the spare has the wanted type; otherwise the spare stays
// there and a new sheet is made.
template<class TSheet>
TSheet *SpareOrNew(std::unique_ptr<TvkStripe> *Spare)
{
    if (Spare && *Spare)
        if (auto *sheet = dynamic_cast<TSheet *>(Spare->get())) {
            Spare->release();
            return sheet;
        }
    return new TSheet();
}

} // namespace

// At is a copy, so PlaceSheet advances it from sheet to sheet while the caller's point stays put.
// A pointer whose kind is absent from Kinds is left unchanged.
void InsertAgentSheets(TvkStripe *Block, QPoint At, TMegbízottak Kinds, TvkStripe *&Agent, TvkStripe *&FirstMinor,
                       TvkStripe *&SecondMinor, TAgentSheetSpares *Spares)
{
    if (!Block || !Block->parentWidget())
        return;
    TvkPotlapKezbesitesi *agent = nullptr;
    TvkPotlapKiskoru *first = nullptr;
    TvkPotlapKiskoru *second = nullptr;
    if (Kinds & cmtKézbesítési) {
        agent = SpareOrNew<TvkPotlapKezbesitesi>(Spares ? &Spares->Agent : nullptr);
        PlaceSheet(Block, At, agent);
        Agent = agent;
    }
    if (Kinds & cmtKiskorú) {
        first = SpareOrNew<TvkPotlapKiskoru>(Spares ? &Spares->FirstMinor : nullptr);
        first->SetRepresentative(QString::fromUtf16(SEgyik));
        PlaceSheet(Block, At, first);
        FirstMinor = first;
        second = SpareOrNew<TvkPotlapKiskoru>(Spares ? &Spares->SecondMinor : nullptr);
        second->SetRepresentative(QString::fromUtf16(SMásik));
        PlaceSheet(Block, At, second);
        SecondMinor = second;
    }
    // The three sheets show one outer frame; a spare may come from the other case.
    const bool oneFrame = agent && first;
    // With both kinds, the lines where two sheets meet are hidden: the agent's bottom, the first
    // minor's top and bottom, and the second's top.
    if (agent)
        agent->Frame.Shape4->setVisible(!oneFrame);
    if (first) {
        first->Frame.Shape1->setVisible(!oneFrame);
        first->Frame.Shape4->setVisible(!oneFrame);
        second->Frame.Shape1->setVisible(!oneFrame);
    }
    AlignPageOf(Block);
}

void RemoveAgentSheets(TvkStripe *Block, QPoint At, TvkStripe *&Agent, TvkStripe *&FirstMinor,
                       TvkStripe *&SecondMinor, bool Reset, TAgentSheetSpares *Spares)
{
    Q_UNUSED(At);
    if (!Block || !Block->parentWidget())
        return;
    std::unique_ptr<TvkStripe> *spareOf[] = {Spares ? &Spares->Agent : nullptr, Spares ? &Spares->FirstMinor : nullptr,
                                             Spares ? &Spares->SecondMinor : nullptr};
    TvkStripe **sheets[] = {&Agent, &FirstMinor, &SecondMinor};
    for (int i = 0; i < 3; ++i) {
        TvkStripe **sheet = sheets[i];
        if (!*sheet)
            continue;
        TvkStripe *removed = *sheet;
        *sheet = nullptr;
        // Position and handler are read while the sheet is still in place and bound. Sheets go in
        // stacking order, so the next one's y already includes this one's shift.
        const int height = removed->height();
        const int below = removed->y() + height;
        IvkXMLHandlerComponent *handler = removed->GetNodeHandler();
        removed->UnassignControls();
        // A spare must have no parent, or Qt would delete it with the block although the slot owns
        // it. A slot already filled is not overwritten; the sheet is deleted instead.
        if (!Reset && spareOf[i] && !*spareOf[i]) {
            removed->hide();
            removed->setParent(nullptr);
            spareOf[i]->reset(removed);
        } else {
            delete removed;
        }
        // What stood below the sheet in the block moves up, the block shrinks,
        // and the page's controls below the block follow.
        Block->MoveControlsVerticallyFromPos(below, -height);
        Block->IncreaseHeightBy(-height);
        // The data is reset only after the sheet is unbound and gone, so its controls take no part
        // in the change.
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
        // A child without a handler ends the descent, so nothing beneath it is reset either.
        if (IvkXMLHandlerComponent *childHandler = Handler->GetHandler(child))
            ResetNodeToDefaults(childHandler);
    }
}
