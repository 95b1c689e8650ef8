// The court-form window's page sequence: the paper's pages and the page list
// built from the sequence tables, and the page list's items and icons.

#include "UVisualFirmDoc.h"

#include "courtform/editor/UPageSequence.h"
#include "courtform/editor/Uvk4Adatlap.h"
#include "courtform/editor/Uvk4Fejlec.h"
#include "courtform/editor/Uvk4Nevfogl1.h"
#include "courtform/editor/Uvk4PagePattern.h"
#include "courtform/editor/Uvk4Adatlap6.h"
#include "courtform/editor/Uvk4AltPages1.h"
#include "courtform/editor/Uvk4CegfPages.h"

#include "framework/widgets/Uvk4Label.h"

#include <QListWidget>

using namespace Uvk4XMLGenerator;
using namespace Qt::StringLiterals;

namespace {

// Item data roles of a page-list row: the stripe reference as an integer, the group number, and a
// flag that is set on group rows alone.
constexpr int CRoleReference = Qt::UserRole;
constexpr int CRoleGroup = Qt::UserRole + 1;
constexpr int CRoleHeader = Qt::UserRole + 2;

// Finds a rovat by number. The fields of the registration or change type are tried first, then
// those of the shared base. A number the given data lacks ends in null: 1 on change data matches
// neither the change switch nor the base switch. BuildGeneralPages skips such a page.
TRovat *GeneralRovat(TÁltalánosAdatokBase *Data, int Number)
{
    if (!Data)
        return nullptr;
    if (auto *Reg = dynamic_cast<TÁltalánosAdatokBejegyzés *>(Data)) {
        if (Number == 1)
            return Reg->Rovat_01;
        if (Number == 9)
            return Reg->Rovat_09;
    }
    if (auto *Chg = dynamic_cast<TÁltalánosAdatokVáltozás *>(Data)) {
        switch (Number) {
        case 22:
            return Chg->Rovat_22;
        case 25:
            return Chg->Rovat_25;
        case 26:
            return Chg->Rovat_26;
        case 64:
            return Chg->Rovat_64;
        // Not a failure: number 2 on change data leaves here and is found in the base switch
        // below.
        default:
            break;
        }
    }
    switch (Number) {
    case 2: return Data->Rovat_02;
    case 3: return Data->Rovat_03;
    case 4: return Data->Rovat_04;
    case 5: return Data->Rovat_05;
    case 6: return Data->Rovat_06;
    case 7: return Data->Rovat_07;
    case 8: return Data->Rovat_08;
    case 10: return Data->Rovat_10;
    case 11: return Data->Rovat_11;
    case 13: return Data->Rovat_13;
    case 14: return Data->Rovat_14;
    case 15: return Data->Rovat_15;
    case 16: return Data->Rovat_16;
    case 18: return Data->Rovat_18;
    case 45: return Data->Rovat_45;
    case 46: return Data->Rovat_46;
    case 47: return Data->Rovat_47;
    case 48: return Data->Rovat_48;
    case 50: return Data->Rovat_50;
    case 51: return Data->Rovat_51;
    case 52: return Data->Rovat_52;
    case 53: return Data->Rovat_53;
    case 54: return Data->Rovat_54;
    case 56: return Data->Rovat_56;
    case 63: return Data->Rovat_63;
    default: return nullptr;
    }
}

} // namespace

// --- the page list

int TvkVisualFirmDoc::AddListGroup(const QString &Header)
{
    // Taken before the append, so the number is also the header's index in FGroups: the first
    // group gets 0, the second 1.
    const int GroupID = static_cast<int>(FGroups.size());
    FGroups.append(Header);
    auto *Item = new QListWidgetItem(Header);
    QFont Font = ListView1->font();
    Font.setBold(true);
    Item->setFont(Font);
    // Enabled without the selectable flag, so a group row can't be selected like a page row.
    Item->setFlags(Qt::ItemIsEnabled);
    // The header row carries its own group number too, so AddListItemToGroup finds a place right
    // below it while the group is still empty.
    Item->setData(CRoleGroup, GroupID);
    Item->setData(CRoleHeader, true);
    ListView1->addItem(Item);
    return GroupID;
}

// Inserts a row at the end of its group, wherever that group stands in the list. A group number
// that no row carries puts the row at the end of the list.
QListWidgetItem *TvkVisualFirmDoc::AddListItemToGroup(const QString &Caption, int GroupID)
{
    int Row = ListView1->count();
    // Searching upwards finds the group's last row first. With rows header 0, page, page, header
    // 1, a new page for group 0 matches at row 2 and goes in at row 3, pushing header 1 down.
    for (int I = ListView1->count() - 1; I >= 0; --I)
        if (ListView1->item(I)->data(CRoleGroup).toInt() == GroupID) {
            Row = I + 1;
            break;
        }
    // The indent is part of the shown text, so the bare caption is kept in the accessible text
    // role, where PageListItems reads it back.
    auto *Item = new QListWidgetItem(u"  "_s + Caption);
    Item->setData(CRoleGroup, GroupID);
    Item->setData(Qt::AccessibleTextRole, Caption);
    ListView1->insertItem(Row, Item);
    return Item;
}

// Adds an unindented row at the end and returns its index for AppendPageStripe. The index is good
// only until a row is inserted above it or the list is cleared.
int TvkVisualFirmDoc::AddListItem(const QString &Caption, int GroupID)
{
    auto *Item = new QListWidgetItem(Caption);
    Item->setData(CRoleGroup, GroupID);
    Item->setData(Qt::AccessibleTextRole, Caption);
    ListView1->addItem(Item);
    return ListView1->count() - 1;
}

void TvkVisualFirmDoc::SetItemReference(QListWidgetItem *Item, TStripeReference *Reference)
{
    // The row holds a plain address and doesn't own the reference. It must be read back as
    // quintptr, as PageListItems does; a row that never got one yields a null pointer there.
    Item->setData(CRoleReference, QVariant::fromValue(reinterpret_cast<quintptr>(Reference)));
}

void TvkVisualFirmDoc::CreateListIconHandler(QListWidgetItem *Item, IvkXMLHandlerComponent *SectionNodeHandler)
{
    auto Handler = std::make_unique<TvkIconHandler>();
    Handler->SetLVListItem(Item);
    // The node handler gets a raw pointer while FIconHandlerList owns the object. Moving the
    // unique_ptr into the list, or the list growing later, leaves the object's address unchanged.
    SectionNodeHandler->StateChangeNotification(Handler.get());
    FIconHandlerList.push_back(std::move(Handler));
}

TvkIconHandler *TvkVisualFirmDoc::IconHandlerOfItem(const QListWidgetItem *Item) const
{
    for (const auto &Handler : FIconHandlerList)
        if (Handler->GetLVListItem() == Item)
            return Handler.get();
    // A row whose page gave no section node handler has no icon handler, and PageListItems then
    // leaves its ImageIndex at -1.
    return nullptr;
}

QList<TvkVisualFirmDoc::TPageListItem> TvkVisualFirmDoc::PageListItems() const
{
    QList<TPageListItem> Result;
    for (int I = 0; I < ListView1->count(); ++I) {
        const QListWidgetItem *Item = ListView1->item(I);
        if (Item->data(CRoleHeader).toBool())
            continue;
        TPageListItem Row;
        Row.Caption = Item->data(Qt::AccessibleTextRole).toString();
        Row.Group = Item->data(CRoleGroup).toInt();
        Row.Reference = reinterpret_cast<TStripeReference *>(Item->data(CRoleReference).value<quintptr>());
        if (const TvkIconHandler *Icon = IconHandlerOfItem(Item))
            Row.ImageIndex = Icon->GetImageIndex();
        Result.append(Row);
    }
    return Result;
}

// --- appending pages

TStripeReference *TvkVisualFirmDoc::AppendSectionPage(TvkStripeClass StripeClass, IvkXMLHandlerComponent *NodeHandler,
                                                      int GroupID, const QString &Caption)
{
    // FPaper and FContinuation must both exist before any page is built, as neither is checked
    // here.
    TStripeReference *Reference = FPaper->AppendStripeReferenceOfClass(StripeClass, NodeHandler, true);
    auto *Section = dynamic_cast<TSectionReference *>(Reference);
    if (Section)
        FContinuation->Hook(Section);
    // An empty caption still puts the page on the paper but gives it no list row. The second part
    // of rovat 9 and data-sheet entries without a caption rely on this.
    if (Reference && !Caption.isEmpty()) {
        QListWidgetItem *Item = AddListItemToGroup(Caption, GroupID);
        SetItemReference(Item, Reference);
        if (Section && Section->GetSectionNodeHandler())
            CreateListIconHandler(Item, Section->GetSectionNodeHandler());
    }
    return Reference;
}

TStripeReference *TvkVisualFirmDoc::AppendRovatPages(TvkStripeClass StripeClass, TRovat *Rovat, int GroupID,
                                                     const QString &Caption)
{
    // A missing rovat, or one without alrovatok, gets neither a page nor a list row.
    if (!Rovat || Rovat->GetAlrovatok().isEmpty())
        return nullptr;
    // The page is bound to the first alrovat. ContinueIfNeeded is called afterwards, when
    // AppendSectionPage has already hooked the section to FContinuation and made its row.
    TStripeReference *Reference = AppendSectionPage(StripeClass, Rovat->GetAlrovatok().value(0), GroupID, Caption);
    if (auto *Section = dynamic_cast<TSectionReference *>(Reference))
        Section->ContinueIfNeeded();
    return Reference;
}

// Unlike AppendSectionPage, this returns the stripe itself, so that the caller can set up a
// header, and it fills a list row that already exists instead of adding one.
TvkStripe *TvkVisualFirmDoc::AppendPageStripe(TvkStripeClass StripeClass, IvkXMLHandlerComponent *NodeHandler,
                                              int ListIndex)
{
    TvkStripe *Frame = FPaper->AppendStripeOfClass(StripeClass, NodeHandler, true);
    TStripeReference *Reference = Frame ? FPaper->GetStripeReferenceList().StripeReferenceOf(Frame) : nullptr;
    if (auto *Section = dynamic_cast<TSectionReference *>(Reference))
        FContinuation->Hook(Section);
    // A ListIndex of -1 means a page without a row; an index past the end is ignored in the same
    // way.
    if (Reference && ListIndex >= 0 && ListIndex < ListView1->count()) {
        QListWidgetItem *Item = ListView1->item(ListIndex);
        SetItemReference(Item, Reference);
        auto *Section = dynamic_cast<TvkSection *>(Frame);
        if (Section && Section->GetSectionNodeHandler())
            CreateListIconHandler(Item, Section->GetSectionNodeHandler());
    }
    return Frame;
}

void TvkVisualFirmDoc::AppendHeader(TvkStripeClass StripeClass, TDocumentType Kind, const QString &Subtitle)
{
    // Headers have no node handler and no list row. The document type and the subtitle are set by
    // separate casts, so a subtitle given for another header class is dropped.
    TvkStripe *Frame = AppendPageStripe(StripeClass, nullptr, -1);
    if (auto *Header = dynamic_cast<TvkFejlec *>(Frame))
        Header->SetDocumentType(Kind);
    if (auto *Cegf = dynamic_cast<TvkFejlecCegf *>(Frame))
        Cegf->vkLblSubTitle->SetCaption(Subtitle);
}

void TvkVisualFirmDoc::BuildRegDataSheetPages()
{
    const int G0 = AddListGroup(QString::fromUtf16(SGroupAdatlap));
    AppendHeader(TvkFejlec::StaticStripeClass(), dtRegistration);
    IvkXMLHandlerComponent *Adatlap = FCégbejegyzésiKérelem ? FCégbejegyzésiKérelem->Adatlap : nullptr;
    // A null caption in the table becomes an empty string, which AppendSectionPage takes as a page
    // without a row.
    for (const TDataSheetPageDef &Def : RegistrationDataSheetPages())
        AppendSectionPage(Def.Class(), Adatlap, G0, Def.Caption ? QString::fromUtf16(Def.Caption) : QString());
}

void TvkVisualFirmDoc::BuildChangeDataSheetPages()
{
    const int G0 = AddListGroup(QString::fromUtf16(SGroupAdatlap));
    AppendHeader(TvkFejlec::StaticStripeClass(), dtChange);
    TVáltozásbejegyzésiKérelem *Request = FVáltozásbejegyzésiKérelem;
    TAdatlapVáltozás *Adatlap = Request ? Request->Adatlap : nullptr;
    // Each step passes null on, so a missing request or data sheet gives the pages below null
    // handlers instead of a crash.
    TEljárásAdataiVáltozás *Eljárás = Adatlap ? Adatlap->EljárásAdatai : nullptr;
    for (const TDataSheetPageDef &Def : ChangeDataSheetPages()) {
        IvkXMLHandlerComponent *Handler = nullptr;
        // Each table entry names the node its page edits. The register number hangs on the request
        // itself, the data sheet is one level down, and the remaining entries use the procedure
        // data or one of its children.
        switch (Def.Handler) {
        case TDataSheetHandler::Adatlap:
            Handler = Adatlap;
            break;
        case TDataSheetHandler::RequestRegNo:
            Handler = Request ? Request->ACégjegyzékszám : nullptr;
            break;
        case TDataSheetHandler::NévfoglalásiHatározat:
            Handler = Eljárás ? Eljárás->NévfoglalásiHatározat : nullptr;
            break;
        case TDataSheetHandler::IsmételtBenyújtás:
            Handler = Eljárás ? Eljárás->IsmételtBenyújtás : nullptr;
            break;
        case TDataSheetHandler::ÁtalakulásNapja:
            Handler = Eljárás ? Eljárás->ÁtalakulásNapja : nullptr;
            break;
        case TDataSheetHandler::RtTőzsdeiBevezetésCsakTőkeemelés:
            Handler = Eljárás ? Eljárás->RtTőzsdeiBevezetésCsakTőkeemelés : nullptr;
            break;
        case TDataSheetHandler::KftJegyzettTőke:
            Handler = Eljárás ? Eljárás->KftJegyzettTőke : nullptr;
            break;
        case TDataSheetHandler::EljárásAdatai:
            Handler = Eljárás;
            break;
        }
        AppendSectionPage(Def.Class(), Handler, G0, Def.Caption ? QString::fromUtf16(Def.Caption) : QString());
    }
}

void TvkVisualFirmDoc::BuildGeneralPages(TDocumentType Kind, TFirmTypeID FirmTypeID)
{
    const int G1 = AddListGroup(QString::fromUtf16(SGroupÁltalánosAdatok));
    AppendHeader(TvkFejlecAlt::StaticStripeClass(), Kind);
    TÁltalánosAdatokBase *Data = nullptr;
    if (FCégbejegyzésiKérelem)
        Data = FCégbejegyzésiKérelem->ÁltalánosAdatok;
    else if (FVáltozásbejegyzésiKérelem)
        Data = FVáltozásbejegyzésiKérelem->ÁltalánosAdatok;
    for (const TGeneralPageDef &Def : GeneralPages()) {
        // A page must pass two tests: the table's rule for this request kind and firm type, and
        // the rovat's presence in the loaded data.
        if (!GeneralPageApplies(Def, Kind, FirmTypeID))
            continue;
        TRovat *Rovat = GeneralRovat(Data, Def.Rovat);
        if (!Rovat)
            continue;
        const QString Caption = QString::fromUtf16(Def.Caption);
        // Rovat 1 is bound as a whole, not through its first alrovat, and is not asked to
        // continue.
        if (Def.Rovat == 1) {
            AppendSectionPage(Def.Class(), Rovat, G1, Caption);
        } else if (Def.Rovat == 9) {
            // Rovat 9 takes two appends: a captioned page on Alrovat1, then the TvkAlt9 pages with
            // an empty caption. The list thus shows one row, which leads to the captioned page.
            auto *Rovat9 = dynamic_cast<TRovat_09 *>(Rovat);
            AppendSectionPage(Def.Class(), Rovat9 ? Rovat9->Alrovat1 : nullptr, G1, Caption);
            AppendRovatPages(TvkAlt9::StaticStripeClass(), Rovat, G1, QString());
        } else {
            AppendRovatPages(Def.Class(), Rovat, G1, Caption);
        }
    }
}

void TvkVisualFirmDoc::BuildFirmTypePages(TDocumentType Kind, TFirmTypeID FirmTypeID)
{
    // The group row is added before the firm type is looked up, so it stays, with no pages under
    // it, when the form is unknown or has no header for this request kind.
    const int G2 = AddListGroup(QString::fromUtf16(SGroupCégformátólFüggő));
    // Cleared before the early return so that the title of a previously built form can't linger.
    FCompanyFormTitle.clear();
    const std::uint8_t KindBit = Kind == dtRegistration ? pkRegistration : pkChange;
    const TFirmFormDef *Form = FirmFormOf(FirmTypeID);
    if (!Form || !(Form->HeaderKinds & KindBit))
        return;
    TCégformátólFüggőAdatok *Data = nullptr;
    if (FCégbejegyzésiKérelem)
        Data = FCégbejegyzésiKérelem->CégformátólFüggőAdatok;
    else if (FVáltozásbejegyzésiKérelem)
        Data = FVáltozásbejegyzésiKérelem->CégformátólFüggőAdatok;
    FCompanyFormTitle = QString::fromUtf16(Form->Title);
    AppendHeader(TvkFejlecCegf::StaticStripeClass(), Kind, FCompanyFormTitle);
    // Without data the header page and the title remain, but no rovat pages follow.
    if (!Data)
        return;
    const QList<TRovat *> &Rovatok = Data->GetRovatok();
    for (const TFirmPageDef &Def : FirmPages()) {
        if (Def.FirmTypeID != FirmTypeID || !(Def.Kinds & KindBit))
            continue;
        // Index is a position in the form's rovat list, not a rovat number. With 5 rovatok, 0 to 4
        // are valid and an entry with 5 is skipped.
        if (Def.Index < 0 || Def.Index >= Rovatok.size())
            continue;
        AppendRovatPages(Def.Class(), Rovatok.at(Def.Index), G2, QString::fromUtf16(Def.Caption));
    }
}

void TvkVisualFirmDoc::BuildNameResPages(IvkXMLHandlerComponent *Root)
{
    // The name reservation list is flat: it has no group rows, and its items carry group -1. Rows
    // and group names are cleared together because group numbers are indexes into FGroups.
    ListView1->clear();
    FGroups.clear();
    const int HeaderItem = AddListItem(QString::fromUtf16(SNameResHeaderItem), -1);
    if (auto *Header = dynamic_cast<TvkFejlec *>(AppendPageStripe(TvkFejlec::StaticStripeClass(), nullptr, HeaderItem)))
        Header->SetDocumentType(dtReservation);
    IvkXMLHandlerComponent *Request = ChildOf(Root, SNévfoglalásiKérelem);
    IvkXMLHandlerComponent *Adatlap = ChildOf(Request, QString::fromUtf16(SAdatlap));
    IvkXMLHandlerComponent *Cégjegyzékszám = ChildOf(Adatlap, u"Cégjegyzékszám"_s);
    IvkXMLHandlerComponent *Névfoglalások = ChildOf(Request, u"Névfoglalások"_s);
    for (const TNameResPageDef &Def : NameReservationPages()) {
        // Pages edit the data sheet unless their class is one of the two below, which are bound to
        // the register number and to the list of reserved names.
        IvkXMLHandlerComponent *Handler = Adatlap;
        if (Def.Class() == TvkAdatlap1V1::StaticStripeClass())
            Handler = Cégjegyzékszám;
        else if (Def.Class() == TvkNevfogl1::StaticStripeClass())
            Handler = Névfoglalások;
        // The row must exist before the page is appended, since AppendPageStripe ignores an index
        // that is not yet in the list. The header holds row 0, so the first page here gets row 1.
        const int Index = AddListItem(QString::fromUtf16(Def.Caption), -1);
        AppendPageStripe(Def.Class(), Handler, Index);
    }
}
