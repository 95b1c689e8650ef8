/*
 * Lays out the five name rows and the fee row, and binds them to child nodes of the section's
 * handler. AssignControls collects all five name nodes before it binds any input, then
 * ApplyPreferenceRule sets which of them are mandatory. Each edit of a memo runs that rule again
 * through MemoChanged.
 */
#include "Uvk4Nevfogl1.h"

#include "courtform/editor/Uvk4EditorLayout.h"
#include "courtform/model/Uvk4XMLGenerator.h"

#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4NumEdit.h"
#include "framework/widgets/Uvk4StatusThumbnail.h"

using namespace Qt::StringLiterals;
using editorlayout::TCursor;

namespace {

constexpr int CPageWidth = 680;

const char16_t *const SRowCaptions[5] = {
    u"Első helyen megjelölt elnevezés:", u"Második helyen megjelölt elnevezés:",
    u"Harmadik helyen megjelölt elnevezés:", u"Negyedik helyen megjelölt elnevezés:",
    u"Ötödik helyen megjelölt elnevezés:"};

} // namespace

TvkNevfogl1::TvkNevfogl1(QWidget *Parent) : TvkSection(Parent)
{
    TCursor C{this, 8};
    C.Title(u"A (leendő) cég lefoglalni kívánt elnevezése:"_s);
    for (int I = 0; I < 5; ++I) {
        vkThumbnails[I] = new TvkStatusThumbnail(this);
        // Placed before the caption moves C.Y on, so the icon lines up with the caption's row at
        // the page's right edge.
        vkThumbnails[I]->move(CPageWidth - vkThumbnails[I]->width() - 4, C.Y);
        C.Label(QString::fromUtf16(SRowCaptions[I]));
        vkNév[I] = C.Memo();
        C.Label(u"Rövidített elnevezés:"_s);
        vkRövidNév[I] = C.Memo();
        vkNév[I]->SetOnChange(TNotifyEvent(this, &TvkNevfogl1::MemoChanged));
        vkRövidNév[I]->SetOnChange(TNotifyEvent(this, &TvkNevfogl1::MemoChanged));
    }
    // Each state icon reaches down beside the memo below its caption: it stays above it, whole.
    for (TvkStatusThumbnail *Thumbnail : vkThumbnails)
        Thumbnail->raise();
    resize(CPageWidth, C.Y + 8);
}

void TvkNevfogl1::AssignControls()
{
    TvkSection::AssignControls();
    IvkXMLHandlerComponent *Handler = GetNodeHandler();
    if (!Handler)
        return;
    // P lives outside the loop so that each search carries on from the one before; restarting at 0
    // would look for the first node again.
    int P = 0;
    for (int I = 0; I < 5; ++I) {
        Névfoglalás[I] = Handler->GetChild(QString::fromUtf16(Uvk4XMLGenerator::SNévfoglalás), P);
        if (!Névfoglalás[I])
            return;
        int Q = 0;
        Név[I] = Névfoglalás[I]->GetChild(u"Név"_s, Q);
        RövidNév[I] = Névfoglalás[I]->GetChild(u"RövidNév"_s, Q);
        if (Név[I]) {
            Név[I]->SetMandatory(true);
            Név[I]->SetMandatoryMessage(QString::fromUtf16(Uvk4XMLGenerator::SElnevezésKötelező));
        }
    }
    // The first name is mandatory whatever the others hold, which is why ApplyPreferenceRule
    // leaves index 0 alone.
    Névfoglalás[0]->SetMandatory(true);
    Névfoglalás[0]->SetMandatoryMessage(QString::fromUtf16(Uvk4XMLGenerator::SElsőElnevezésKötelező));
    for (int I = 1; I < 5; ++I)
        Névfoglalás[I]->SetMandatoryMessage(QString::fromUtf16(SElnevezésÜresenMaradt));
    for (int I = 0; I < 5; ++I) {
        Névfoglalás[I]->StateChangeNotification(vkThumbnails[I]);
        if (Név[I])
            Név[I]->SetXMLInputControl(vkNév[I]);
        if (RövidNév[I])
            RövidNév[I]->SetXMLInputControl(vkRövidNév[I]);
    }
    SetSectionNodeHandler(Handler);
    ApplyPreferenceRule();
}

void TvkNevfogl1::ApplyPreferenceRule()
{
    // The nodes are found in order, so a fifth one means that all five are there.
    if (!Névfoglalás[4])
        return;
    // Walks from the last name to the second. With just the first and fourth filled, index 3 stays
    // optional, then LaterFilled turns true and indexes 2 and 1 become mandatory. Index 4 has no
    // later name and is not touched.
    bool LaterFilled = Névfoglalás[4]->Changed();
    for (int I = 3; I >= 1; --I) {
        Névfoglalás[I]->SetMandatory(LaterFilled);
        Névfoglalás[I]->ChildNodeChanged();
        LaterFilled = LaterFilled || Névfoglalás[I]->Changed();
    }
}

void TvkNevfogl1::MemoChanged(vk::Object *Sender)
{
    auto *Memo = dynamic_cast<TvkMemo *>(Sender);
    // A change that leaves the document unmodified is ignored. The flag is cleared after the rule
    // has run, so the next edit is noticed again.
    if (!Memo || !Memo->document()->isModified())
        return;
    ApplyPreferenceRule();
    Memo->document()->setModified(false);
}

TvkAdatlap4N::TvkAdatlap4N(QWidget *Parent) : TvkSection(Parent)
{
    TCursor C{this, 8};
    vkIlleték = C.Amount(u"Az illeték összege:"_s);
    resize(CPageWidth, C.Y + 8);
}

void TvkAdatlap4N::AssignControls()
{
    TvkSection::AssignControls();
    if (IvkXMLHandlerComponent *Adatlap = GetNodeHandler()) {
        int P = 0;
        if (IvkXMLHandlerComponent *Illeték = Adatlap->GetChild(u"IlletékÖsszeg"_s, P))
            Illeték->SetXMLInputControl(vkIlleték);
    }
    // The fee reports no state of its own.
    SetSectionNodeHandler(nullptr);
}
