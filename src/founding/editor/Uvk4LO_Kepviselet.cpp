/*
 * Edits joint signatories with two nested repeat containers: the outer frame repeats group rows,
 * and a group row repeats name rows. Data comes down through SetNodeHandler, where the two outer
 * levels narrow the handler to their model class and pass its child sequence to the container.
 * AssignControls then attaches the widgets, and UnassignControls undoes this from the inside out.
 * The frames hold plain pointers into the model between these calls, so SetNodeHandler has to come
 * before AssignControls.
 */
#include "Uvk4LO_Kepviselet.h"

#include "Uvk4LOFrameKit.h"
#include "Uvk4LOManagementKit.h"
#include "Uvk4LOTSzemelyPicker.h"

#include "founding/model/Uvk4LOXML.Kepviselet.h"

#include "framework/widgets/EventGuard.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4Memo.h"

#include <QPushButton>

using namespace Uvk4LOXML;

// --- one person of a group ---

TvkLORSKepviseletEgyuttesNev::TvkLORSKepviseletEgyuttesNev(QWidget *Parent) : TvkLORepeatStripe(Parent)
{
    resize(620, 34);
    btnAdd->setToolTip(QStringLiteral("Személy hozzáadása a csoporthoz"));
    btnDelete->setToolTip(QStringLiteral("Személy törlése a csoportból"));
    btnNev = new QPushButton(QStringLiteral("Név:"), this);
    btnNev->setGeometry(0, 3, 80, 25);
    vkmemNev = new TvkMemo(this);
    vkmemNev->setGeometry(86, 2, 500, 27);
    vkmemNev->SetAutoHeight(true);
    QObject::connect(btnNev, &QPushButton::clicked, this, [this] { vk::guarded([this] { btnNevClick(); }); });
}

void TvkLORSKepviseletEgyuttesNev::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkLORepeatStripe::SetNodeHandler(Value);
    // No cast to a model class here, unlike the outer levels: the row needs nothing but the text
    // of its node.
    FNév = ParentedNodeHandler();
}

void TvkLORSKepviseletEgyuttesNev::AssignControls()
{
    TvkLORepeatStripe::AssignControls();
    lokit::Bind(FNév, vkmemNev);
    lokit::Touch(FNév);
}

void TvkLORSKepviseletEgyuttesNev::UnassignControls()
{
    // Unbind needs the pointer, so it runs before the pointer is cleared.
    lokit::Unbind(FNév);
    FNév = nullptr;
    TvkLORepeatStripe::UnassignControls();
}

void TvkLORSKepviseletEgyuttesNev::btnNevClick()
{
    // A click on a row without a node does nothing.
    if (!FNév)
        return;
    TTSzemély Record;
    // A joint signatory is only a name: the address is not kept.
    if (PickTSzemély(FNév, Record))
        FNév->SetXMLNodeText(Record.Név);
}

// --- one group ---

TvkLORSKepviseletEgyuttes::TvkLORSKepviseletEgyuttes(QWidget *Parent) : TvkLORepeatStripe(Parent)
{
    // The height of 10 is provisional; the last line sets the real one once the container's height
    // is known.
    resize(lokit::CFrameWidth, 10);
    btnAdd->setToolTip(QStringLiteral("Együtt jegyző csoport hozzáadása"));
    btnDelete->setToolTip(QStringLiteral("Együtt jegyző csoport törlése"));
    TvkLabel *Caption = lokit::Label(this, QStringLiteral("Együttesen cégjegyzésre jogosultak: "), 0, 2);
    lokit::Info(this,
                {QStringLiteral("Együttes cégjegyzési jogosultak esetén kitöltendő. "),
                 QStringLiteral("Több együttes cégjegyzés is megadható. ")},
                Caption->width() + 4, 4);
    vkLORSNev = new TvkLORSKepviseletEgyuttesNev();
    vkLORSCNev = lokit::RowContainer(this, 20, 26, 620, vkLORSNev, QStringLiteral("Az együttes cégjegyzésre jogosult"));
    resize(lokit::CFrameWidth, 26 + vkLORSCNev->height() + 4);
}

void TvkLORSKepviseletEgyuttes::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkLORepeatStripe::SetNodeHandler(Value);
    FEgyüttes = dynamic_cast<TEgyüttes *>(ParentedNodeHandler());
    // This only hands over the sequence; the rows' widgets are attached later, in AssignControls.
    if (FEgyüttes)
        lokit::BindSequence(vkLORSCNev, FEgyüttes->Név.get(), FEgyüttes);
}

void TvkLORSKepviseletEgyuttes::AssignControls()
{
    TvkLORepeatStripe::AssignControls();
    if (FEgyüttes)
        vkLORSCNev->AssignControls();
}

void TvkLORSKepviseletEgyuttes::UnassignControls()
{
    // The container is released even when no group was accepted, and before the pointer to the
    // model is dropped.
    vkLORSCNev->UnassignControls();
    FEgyüttes = nullptr;
    TvkLORepeatStripe::UnassignControls();
}

// --- the groups ---

TvkLOKepviseletKepviselet::TvkLOKepviseletKepviselet(QWidget *Parent) : TvkStripe(Parent)
{
    vkLORSEgyuttes = new TvkLORSKepviseletEgyuttes();
    vkLORSCEgyuttes = lokit::RowContainer(this, 0, 0, lokit::CFrameWidth, vkLORSEgyuttes,
                                          QStringLiteral("Az együttesen cégjegyzésre jogosultak"));
    resize(lokit::CFrameWidth, vkLORSCEgyuttes->height());
}

void TvkLOKepviseletKepviselet::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    // A null Value or a component of another class gives null, and AssignControls then leaves the
    // container alone.
    FKépviselet = Value ? dynamic_cast<TKépviselet *>(Value->GetComponent()) : nullptr;
    if (FKépviselet)
        lokit::BindSequence(vkLORSCEgyuttes, FKépviselet->Együttes.get(), FKépviselet);
}

void TvkLOKepviseletKepviselet::AssignControls()
{
    TvkStripe::AssignControls();
    if (FKépviselet)
        vkLORSCEgyuttes->AssignControls();
}

void TvkLOKepviseletKepviselet::UnassignControls()
{
    vkLORSCEgyuttes->UnassignControls();
    FKépviselet = nullptr;
    TvkStripe::UnassignControls();
}
