/*
 * Builds and binds the chapter for a company's names, seat, place of administration, sites and
 * branches, with one layout driven by a text table per company form. The base constructor reads
 * the table and stacks labels, memos, address fields and row containers downwards with a running
 * Y. Data then arrives in two steps: SetNodeHandler finds the data component and hands its lists
 * to the containers, and AssignControls binds the single fields and lets the rows bind theirs.
 * UnassignControls needs the component pointer, so it has to run before SetNodeHandler receives
 * null.
 */
#include "Uvk4SZM_cegnev_szekhely_telephely.h"

#include "USZMStripeKit.h"
#include "Uvk4CheckText.h"
#include "Uvk4RepeatStripeContainer.h"
#include "Uvk4SZM_Address.h"

#include "contract/model/Uvk4SZM_XMLGenerator.h"

#include "framework/model/UTextUtils.h"
#include "framework/widgets/Uvk4ComponentPrinter.h"
#include "framework/widgets/Uvk4Info.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4Memo.h"

#include <QEvent>
#include <QToolButton>

using namespace Uvk4SZM;
using namespace szmkit;
using namespace Qt::StringLiterals;

// One form's texts. Point numbers stand in a column NumberWidth wide; an
// empty number leaves the column blank. Info texts keep their trailing blanks.
struct TSZMCegnevTexts
{
    int NumberWidth;
    const char16_t *NameNo, *NameCaption, *ShortNo, *ShortCaption;
    // The foreign names: the point numbers and captions of the row (Kft forms), or
    // only the chapter's point number before the container (the others).
    const char16_t *ForeignNo1, *ForeignCaption1, *ForeignNo2, *ForeignCaption2;
    const char16_t *SeatNo, *SeatCaption, *AdminNo, *AdminCaption, *Choice1, *Choice2;
    // The Kft forms' own point for the place of central administration; else none.
    const char16_t *AdminPlaceNo, *AdminPlaceCaption;
    const char16_t *SitesNo, *SitesCaption, *BranchesNo, *BranchesCaption;
    // The company-form words after the name and the short name.
    const char16_t *Suffix1, *Suffix2;
    int MaxForeignNames; // 0: no limit
    TvkStripeClass (*ForeignRow)();
    // Used for both sites and branches. AssignControls also compares this pointer to tell whether
    // the rows carry letters that need refreshing.
    TvkStripeClass (*SiteRow)();
    // The first choice's number after binding ("e)" in the one-member Kft); empty keeps "a)".
    const char16_t *Choice1Number;
    // Info lines by point: name, short name, foreign names, seat, choice, administration, sites, branches.
    const char16_t *Infos[8];
};

namespace {

constexpr char16_t IKötelező[] = u"Kitöltése kötelező ";
constexpr char16_t ISzükség[] = u"Szükség esetén kitöltendő ";
constexpr char16_t IVálasztandó[] = u"Valamelyik pont kötelezően választandó. ";
// The text names point 6, choice b), which are AdminNo and Choice2 in CKft, so renumbering that
// table means rewording this line too.
constexpr char16_t IKözponti[] = u"Az I. pont 6. alpont b) pontja választása esetén kitöltése kötelező. ";
constexpr char16_t CEgyben[] = u"egyben a központi ügyintézés helye is.";

// Gives each row class a plain function whose address the tables can store and AssignControls can
// compare.
template <class T>
TvkStripeClass ClassOf()
{
    return StripeClassOf<T>();
}

// The values are positional and must follow the member order of the struct. The two nulls after
// the branches caption are the suffixes, so both name memos take the full width; the eight info
// texts at the end match the points in order.
const TSZMCegnevTexts CKft = {
    16, u"1. ", u"A társaság cégneve", u"2. ", u"A társaság rövidített cégneve",
    u"3. ", u"A társaság idegen nyelvű cégneve", u"4. ", u"A társaság idegen nyelvű rövidített cégneve",
    u"5. ", u"A társaság székhelye", u"6. ", u"A társaság székhelye", CEgyben,
    u"nem azonos a központi ügyintézés helyével.", u"7. ", u"A központi ügyintézés helye",
    u"8. ", u"A társaság telephelye(i)", u"9. ", u"A társaság fióktelepe(i)", nullptr, nullptr, 1,
    &ClassOf<TvkSZMRS_tarsasag_idegen_cegneve>, &ClassOf<TvkSZMRS_telep_cim>, nullptr,
    {IKötelező, ISzükség, ISzükség, IKötelező, IVálasztandó, IKözponti, ISzükség, ISzükség}};

// Copies CKft at program start, which works because CKft is defined above in the same source file
// and is therefore initialised first.
const TSZMCegnevTexts CEgyszKft = [] {
    TSZMCegnevTexts T = CKft;
    T.Choice1Number = u"e)";
    return T;
}();

// The shared table of the forms with 45-wide numbering. ForeignCaption1 is null, which makes the
// constructor put the container under one point number instead of numbering inside the row;
// AdminPlaceCaption is null, which sets the second address beside choice b). The empty last braces
// leave every info text null, so no icons appear.
TSZMCegnevTexts Other(const char16_t *Suffix1, const char16_t *Suffix2, int MaxForeign)
{
    return {45, u"1.1.", u"A társaság cégneve:", nullptr, u"A társaság rövidített cégneve:",
            u"1.2.", nullptr, nullptr, nullptr,
            u"1.3.", u"A társaság székhelye:", nullptr, u"A társaság székhelye", CEgyben,
            u"nem azonos a központi ügyintézés helyével:", nullptr, nullptr,
            u"1.4.", u"A társaság telephelye(i):", u"1.5.", u"A társaság fióktelepe(i):", Suffix1, Suffix2,
            MaxForeign, &ClassOf<TvkSZMRS_tarsasag_idegen_cegneve>, &ClassOf<TvkSZMRS_cim>, nullptr,
            {}};
}

const TSZMCegnevTexts CBase = Other(nullptr, nullptr, 0);
const TSZMCegnevTexts CBt = Other(u" Betéti Társaság", u" Bt.", 1);
const TSZMCegnevTexts CKkt = Other(u"Közkereseti Társaság", u" Kkt.", 0);
const TSZMCegnevTexts CZrt = Other(u"Zártkörűen Működő Részvénytársaság", u"Zrt.", 0);
const TSZMCegnevTexts CEc = [] {
    TSZMCegnevTexts T = Other(u" Egyéni Cég", u" ec.", 0);
    T.NameCaption = u"Az egyéni cég neve: ";
    T.ShortCaption = u"Az egyéni cég rövidített cégneve: ";
    T.SeatCaption = u"Az egyéni cég székhelye: ";
    T.AdminCaption = u"Az egyéni cég székhelye";
    T.SitesCaption = u"Az egyéni cég telephelye(i): ";
    T.BranchesCaption = u"Az egyéni cég fióktelepe(i): ";
    T.ForeignRow = &ClassOf<TvkSZMRS_tarsasag_idegen_cegneve_ec>;
    return T;
}();

constexpr int CWidth = 666;
constexpr int CRowWidth = 616;

// The line of a point: its number, its caption and its information icon; Y moves below it.
void PointLine(QWidget *Parent, int NumberWidth, const char16_t *No, const char16_t *Caption, const char16_t *InfoText,
               int &Y, QList<TvkInfo *> &Infos)
{
    // Nothing is drawn and Y stays put, so a form without this point leaves no gap; the tables
    // from Other rely on this for the separate administration place.
    if (!No && !Caption)
        return;
    if (No)
        Label(Parent, S(No), 0, Y, NumberWidth);
    int Right = NumberWidth;
    if (Caption) {
        TvkLabel *L = Label(Parent, S(Caption), NumberWidth, Y);
        Right = L->geometry().right() + 4;
    }
    if (InfoText)
        Infos.append(Info(Parent, {S(InfoText)}, Right, Y + 2));
    Y += 22;
}

} // namespace

// --- rows

TvkSZMRS_tarsasag_idegen_cegneve::TvkSZMRS_tarsasag_idegen_cegneve(QWidget *Parent) : TvkRepeatStripe(Parent)
{
    resize(CRowWidth, 60);
    vkLabel1 = Label(this, QString(), 0, 0, 560);
    vkMemo3 = Memo(this, 0, 18, 560);
    vkLabel2 = Label(this, QString(), 0, 48, 560);
    vkMemo4 = Memo(this, 0, 66, 560);
    resize(CRowWidth, 96);
    SetCaptions(u"A társaság idegen nyelvű cégneve:"_s, u"A társaság idegen nyelvű rövidített cégneve:"_s);
}

void TvkSZMRS_tarsasag_idegen_cegneve::SetCaptions(const QString &Caption1, const QString &Caption2)
{
    vkLabel1->SetCaption(Caption1);
    vkLabel2->SetCaption(Caption2);
}

// Makes room for a number column 16 wide by moving both captions and both memos to x = 16; the
// memos stay 560 wide and now end at 576. The old number labels are deleted first, so calling it
// again replaces the numbers instead of stacking them.
void TvkSZMRS_tarsasag_idegen_cegneve::SetPointNumbers(const QString &First, const QString &Second,
                                                        const QString &Caption1, const QString &Caption2)
{
    qDeleteAll(PointLabels);
    PointLabels.clear();
    PointLabels.append(Label(this, First, 0, vkLabel1->y(), 16));
    PointLabels.append(Label(this, Second, 0, vkLabel2->y(), 16));
    for (QWidget *W : std::initializer_list<QWidget *>{vkLabel1, vkLabel2, vkMemo3, vkMemo4})
        W->move(16, W->y());
    SetCaptions(Caption1, Caption2);
}

void TvkSZMRS_tarsasag_idegen_cegneve::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkRepeatStripe::SetNodeHandler(Value);
    if (Value)
        if (auto *Entry = dynamic_cast<TAlrovat_CégIdegenNeveÉsRövidNeve *>(Value->GetComponent()))
            FEntry = Entry;
}

void TvkSZMRS_tarsasag_idegen_cegneve::AssignControls()
{
    TvkRepeatStripe::AssignControls();
    if (!FEntry)
        return;
    Bind(FEntry->CégNév, vkMemo3);
    Bind(FEntry->RövidNév, vkMemo4);
}

void TvkSZMRS_tarsasag_idegen_cegneve::UnassignControls()
{
    if (FEntry) {
        Bind(FEntry->RövidNév, nullptr);
        Bind(FEntry->CégNév, nullptr);
    }
    TvkRepeatStripe::UnassignControls();
}

TvkSZMRS_tarsasag_idegen_cegneve_ec::TvkSZMRS_tarsasag_idegen_cegneve_ec(QWidget *Parent)
    : TvkSZMRS_tarsasag_idegen_cegneve(Parent)
{
    SetCaptions(u"Az egyéni cég idegen nyelvű cégneve: "_s, u"Az egyéni cég idegen nyelvű rövidített cégneve: "_s);
}

TvkSZMRS_cim::TvkSZMRS_cim(QWidget *Parent) : TvkRepeatStripe(Parent)
{
    resize(CRowWidth, 34);
    vkSZM_Address_field1 = new TvkSZM_Address_field(this);
    vkSZM_Address_field1->setGeometry(1, 3, CRowWidth - 20, 27);
}

void TvkSZMRS_cim::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkRepeatStripe::SetNodeHandler(Value);
    if (Value)
        if (auto *Entry = dynamic_cast<TAlrovat_Cím *>(Value->GetComponent()))
            FEntry = Entry;
}

void TvkSZMRS_cim::AssignControls()
{
    TvkRepeatStripe::AssignControls();
    if (FEntry)
        vkSZM_Address_field1->SetNodeHandler(FEntry->Cím);
}

void TvkSZMRS_cim::UnassignControls()
{
    vkSZM_Address_field1->SetNodeHandler(nullptr);
    TvkRepeatStripe::UnassignControls();
}

TvkSZMRS_telep_cim::TvkSZMRS_telep_cim(QWidget *Parent) : TvkSZMRS_cim(Parent)
{
    vklblNumbering = Label(this, QString(), 1, 3, 0);
    vklblNumbering->hide();
}

// Shows the entry's letter only while the list has more than one entry; a single address takes the
// whole row. The number is read from the entry's own node, not from the row's position, and text
// that is no number becomes 0.
void TvkSZMRS_telep_cim::UpdateSorszám()
{
    TvkSZMRS_cim::UpdateSorszám();
    TRovat *Rovat = FEntry ? FEntry->GetRovat() : nullptr;
    // Both branches end the address at the same pixel: with ButtonsLeft() at 580, Right is 579 and
    // the field's last pixel is 578.
    const int Right = ButtonsLeft() - 1;
    if (Rovat && Rovat->GetAlrovatok().size() > 1 && FEntry->Sorszám) {
        const int Number = FEntry->Sorszám->GetXMLNode().peekText().trimmed().toInt();
        vklblNumbering->SetCaption(IntToItemLetters(Number) + u')');
        vklblNumbering->adjustSize();
        vklblNumbering->setGeometry(1, vkSZM_Address_field1->y(), vklblNumbering->width(),
                                    vkSZM_Address_field1->height());
        vklblNumbering->show();
        vklblNumbering->GetPrintSettings()->SetPrintable(true);
        // QRect::right() is the last pixel inside, hence the + 1; the 3 is the gap. A letter 12
        // wide at x = 1 has right() 12, so the address starts at 16.
        const int Left = vklblNumbering->geometry().right() + 1 + 3;
        vkSZM_Address_field1->setGeometry(Left, vkSZM_Address_field1->y(), Right - Left, vkSZM_Address_field1->height());
    } else {
        vklblNumbering->SetCaption(QString());
        vklblNumbering->hide();
        vklblNumbering->GetPrintSettings()->SetPrintable(false);
        vkSZM_Address_field1->setGeometry(1, vkSZM_Address_field1->y(), Right - 1, vkSZM_Address_field1->height());
    }
}

// --- the chapter

TvkSZMCegnevChapterBase::TvkSZMCegnevChapterBase(const TSZMCegnevTexts &Texts, QWidget *Parent)
    : TvkStripe(Parent), FTexts(Texts)
{
    // FTexts is a reference, so the table passed in must outlive the chapter; the ones here are
    // file-level constants.
    const TSZMCegnevTexts &T = Texts;
    const int NW = T.NumberWidth;
    int Y = 0;
    // A name line: the memo takes the room the company-form words after it
    // leave, so that those words end inside the chapter whatever the form.
    auto NameLine = [&](const char16_t *SuffixText, TvkLabel *&Suffix) {
        // The chapter keeps 10 pixels free at the right. In the 45-wide forms a suffix 60 wide
        // gives a memo of 656 - 45 - 2 - 60 = 549, and the suffix then runs from 596 to 656.
        const int Right = CWidth - 10;
        if (!SuffixText)
            return Memo(this, NW, Y, Right - NW);
        // Created before the memo because its width decides how wide the memo may be; its final x
        // is set afterwards.
        Suffix = Label(this, S(SuffixText), 0, Y + 5);
        TvkMemo *M = Memo(this, NW, Y, Right - NW - 2 - Suffix->width());
        Suffix->move(M->x() + M->width() + 2, Suffix->y());
        return M;
    };
    auto Container = [&](TvkStripeClass (*Row)()) {
        auto *C = new TvkRepeatStripeContainer(this);
        C->setGeometry(NW, Y, CWidth - NW, 34);
        auto *First = dynamic_cast<TvkRepeatStripe *>(Row()->Create());
        First->setObjectName(QString());
        First->resize(C->width(), First->height());
        C->SetFirstChild(First);
        C->resize(C->width(), First->height());
        Y += C->height() + 4;
        return C;
    };

    PointLine(this, NW, T.NameNo, T.NameCaption, T.Infos[0], Y, Infos);
    vkMemo1 = NameLine(T.Suffix1, lblSuffix1);
    Y += vkMemo1->height() + 4;
    PointLine(this, NW, T.ShortNo, T.ShortCaption, T.Infos[1], Y, Infos);
    vkMemo2 = NameLine(T.Suffix2, lblSuffix2);
    Y += vkMemo2->height() + 4;

    // Foreign names: the Kft rows carry their own point numbers; the others stand under one.
    if (T.ForeignCaption1) {
        vkRepeatStripeContainer1 = Container(T.ForeignRow);
        if (auto *Row = dynamic_cast<TvkSZMRS_tarsasag_idegen_cegneve *>(vkRepeatStripeContainer1->FirstChild())) {
            // These rows draw their own 16 wide number column, so the container moves from NW to 0
            // and widens to the full chapter; the numbers then line up with those of the other
            // points.
            vkRepeatStripeContainer1->move(0, vkRepeatStripeContainer1->y());
            vkRepeatStripeContainer1->resize(CWidth, vkRepeatStripeContainer1->height());
            Row->resize(CWidth, Row->height());
            // Only this first row gets numbers, which is enough because the tables that take this
            // branch allow one foreign name.
            Row->SetPointNumbers(S(T.ForeignNo1), S(T.ForeignNo2), S(T.ForeignCaption1), S(T.ForeignCaption2));
            if (T.Infos[2])
                Infos.append(Info(Row, {S(T.Infos[2])}, CWidth - 40, 0));
        }
    } else {
        Label(this, S(T.ForeignNo1), 0, Y, NW);
        vkRepeatStripeContainer1 = Container(T.ForeignRow);
    }
    if (T.MaxForeignNames > 0)
        vkRepeatStripeContainer1->SetMaximumStripeCount(T.MaxForeignNames);

    PointLine(this, NW, T.SeatNo, T.SeatCaption, T.Infos[3], Y, Infos);
    vkSZM_Address_field1 = new TvkSZM_Address_field(this);
    vkSZM_Address_field1->setGeometry(NW, Y, CWidth - NW - 10, 27);
    vkSZM_Address_field1->FCheckJelleg = true;
    Y += 31;

    PointLine(this, NW, T.AdminNo, T.AdminCaption, T.Infos[4], Y, Infos);
    vkCheckTextGroup1 = new TvkCheckTextGroup(this);
    // Both choices join one group, and AssignControls binds the group, not the boxes. The height
    // is read back after font and caption are set, since automatic height may have changed the
    // initial 22.
    auto Choice = [&](const char16_t *Caption, const QString &Value) {
        auto *C = new TvkCheckText(this);
        C->setGeometry(NW, Y, CWidth - NW - 10, 22);
        C->SetAutoHeight(true);
        QFont Font(u"Times New Roman"_s);
        Font.setPixelSize(CPixelSize);
        C->setFont(Font);
        C->SetCaption(S(Caption));
        C->SetTxtChecked(Value);
        C->SetCheckTextGroup(vkCheckTextGroup1);
        Y += C->height() + 2;
        return C;
    };
    vkCheckBox1 = Choice(T.Choice1, u"a"_s);
    vkCheckBox2 = Choice(T.Choice2, u"b"_s);
    vkCheckTextGroup1->SetNumberingPostFix(u")"_s);
    if (T.Choice1Number)
        vkCheckBox1->SetNumberingValue(S(T.Choice1Number));

    PointLine(this, NW, T.AdminPlaceNo, T.AdminPlaceCaption, T.Infos[5], Y, Infos);
    vkSZM_Address_field2 = new TvkSZM_Address_field(this);
    // Without a point of its own it stands beside choice b).
    const int AdminLeft = T.AdminPlaceCaption ? NW : NW + 24;
    // With NW at 45 and no point of its own the field starts at 69 and is 666 - 69 - 10 = 587
    // wide; in the Kft forms it starts at 16 and is 640 wide.
    vkSZM_Address_field2->setGeometry(AdminLeft, Y, CWidth - AdminLeft - 10, 27);
    Y += 31;

    PointLine(this, NW, T.SitesNo, T.SitesCaption, T.Infos[6], Y, Infos);
    vkRepeatStripeContainer2 = Container(T.SiteRow);
    PointLine(this, NW, T.BranchesNo, T.BranchesCaption, T.Infos[7], Y, Infos);
    vkRepeatStripeContainer3 = Container(T.SiteRow);
    resize(CWidth, Y);
    for (TvkMemo *M : {vkMemo1, vkMemo2})
        M->installEventFilter(this);
}

// The seat is the first entry of its list. Null means no data, no seat section or an empty list,
// and callers then leave the seat and administration controls alone.
TAlrovat_Székhely *TvkSZMCegnevChapterBase::Székhely() const
{
    if (!FÁltalánosAdatok || !FÁltalánosAdatok->CégSzékhelye || FÁltalánosAdatok->CégSzékhelye->GetAlrovatok().isEmpty())
        return nullptr;
    return dynamic_cast<TAlrovat_Székhely *>(FÁltalánosAdatok->CégSzékhelye->GetAlrovatok().first());
}

// Gives the three lists to their containers; the single fields wait for AssignControls. Null, or a
// component of another type, clears FÁltalánosAdatok and leaves the containers as they were.
void TvkSZMCegnevChapterBase::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    FÁltalánosAdatok = Value ? dynamic_cast<TÁltalánosAdatok *>(Value->GetComponent()) : nullptr;
    if (!FÁltalánosAdatok)
        return;
    vkRepeatStripeContainer1->SetNodeHandler(FÁltalánosAdatok->CégIdegenNeveÉsRövidNeve);
    vkRepeatStripeContainer2->SetNodeHandler(FÁltalánosAdatok->CégTelephelye);
    vkRepeatStripeContainer3->SetNodeHandler(FÁltalánosAdatok->CégFióktelepe);
}

void TvkSZMCegnevChapterBase::AssignControls()
{
    TvkStripe::AssignControls();
    if (!FÁltalánosAdatok)
        return;
    if (TCégNeveÉsRövidNeve *Név = FÁltalánosAdatok->CégNeveÉsRövidNeve) {
        Bind(Név->CégNév, vkMemo1);
        Bind(Név->RövidNév, vkMemo2);
    }
    vkRepeatStripeContainer1->AssignControls();
    if (TAlrovat_Székhely *Seat = Székhely()) {
        vkSZM_Address_field1->SetNodeHandler(Seat->Cím);
        if (Seat->ÜgyintézésHelye) {
            Bind(Seat->ÜgyintézésHelye->Érték, vkCheckTextGroup1);
            vkSZM_Address_field2->SetNodeHandler(Seat->ÜgyintézésHelye->Cím);
        }
    }
    vkRepeatStripeContainer2->AssignControls();
    vkRepeatStripeContainer3->AssignControls();
    // Only the lettered rows need their numbering refreshed, which happens after both containers
    // have been assigned; plain address rows skip it.
    if (FTexts.SiteRow == &ClassOf<TvkSZMRS_telep_cim>) {
        vkRepeatStripeContainer2->SorszámFrissítés();
        vkRepeatStripeContainer3->SorszámFrissítés();
    }
    // Set once more because the number has to stand after binding; the constructor's call came
    // before it.
    if (FTexts.Choice1Number)
        vkCheckBox1->SetNumberingValue(S(FTexts.Choice1Number));
    FrameCanResize();
}

// Goes through the bindings of AssignControls backwards, the administration place before the seat
// and the names last, and calls the base class at the end. It finds the fields through
// FÁltalánosAdatok, so no binding is released here once that is null.
void TvkSZMCegnevChapterBase::UnassignControls()
{
    if (FÁltalánosAdatok) {
        if (TAlrovat_Székhely *Seat = Székhely()) {
            vkSZM_Address_field2->SetNodeHandler(nullptr);
            if (Seat->ÜgyintézésHelye)
                Bind(Seat->ÜgyintézésHelye->Érték, nullptr);
            vkSZM_Address_field1->SetNodeHandler(nullptr);
        }
        if (TCégNeveÉsRövidNeve *Név = FÁltalánosAdatok->CégNeveÉsRövidNeve) {
            Bind(Név->RövidNév, nullptr);
            Bind(Név->CégNév, nullptr);
        }
    }
    TvkStripe::UnassignControls();
}

// A memo that changes height gets a resize event, and the suffixes are then moved. The event is
// only watched and is passed on to the base class.
bool TvkSZMCegnevChapterBase::eventFilter(QObject *Watched, QEvent *Event)
{
    if ((Watched == vkMemo1 || Watched == vkMemo2) && Event->type() == QEvent::Resize)
        FrameCanResize();
    return TvkStripe::eventFilter(Watched, Event);
}

void TvkSZMCegnevChapterBase::FrameCanResize()
{
    auto Follow = [](TvkLabel *Suffix, TvkMemo *Memo) {
        // Only y changes, since NameLine has already fixed x. A memo at y 22 with height 44 and a
        // suffix 17 high gives 22 + 44 - 17 - 5 = 44, which keeps the suffix 5 pixels above the
        // memo's lower edge.
        if (Suffix)
            Suffix->move(Suffix->x(), Memo->y() + Memo->height() - Suffix->height() - 5);
    };
    Follow(lblSuffix1, vkMemo1);
    Follow(lblSuffix2, vkMemo2);
}

TvkSZM_cegnev_szekhely_telephely_kft::TvkSZM_cegnev_szekhely_telephely_kft(QWidget *Parent)
    : TvkSZMCegnevChapterBase(CKft, Parent)
{
}

TvkSZM_cegnev_szekhely_telephely_egysz_kft::TvkSZM_cegnev_szekhely_telephely_egysz_kft(QWidget *Parent)
    : TvkSZMCegnevChapterBase(CEgyszKft, Parent)
{
}

TvkSZM_cegnev_szekhely_telephely::TvkSZM_cegnev_szekhely_telephely(QWidget *Parent)
    : TvkSZMCegnevChapterBase(CBase, Parent)
{
}

// Lets the derived forms pass their own table while staying of this type; the public constructor
// uses CBase.
TvkSZM_cegnev_szekhely_telephely::TvkSZM_cegnev_szekhely_telephely(const TSZMCegnevTexts &Texts, QWidget *Parent)
    : TvkSZMCegnevChapterBase(Texts, Parent)
{
}

TvkSZM_cegnev_szekhely_telephely_bt::TvkSZM_cegnev_szekhely_telephely_bt(QWidget *Parent)
    : TvkSZM_cegnev_szekhely_telephely(CBt, Parent)
{
}

TvkSZM_cegnev_szekhely_telephely_kkt::TvkSZM_cegnev_szekhely_telephely_kkt(QWidget *Parent)
    : TvkSZM_cegnev_szekhely_telephely(CKkt, Parent)
{
}

TvkSZM_cegnev_szekhely_telephely_zrt::TvkSZM_cegnev_szekhely_telephely_zrt(QWidget *Parent)
    : TvkSZM_cegnev_szekhely_telephely(CZrt, Parent)
{
}

TvkSZM_cegnev_szekhely_telephely_ec::TvkSZM_cegnev_szekhely_telephely_ec(QWidget *Parent)
    : TvkSZMCegnevChapterBase(CEc, Parent)
{
}
