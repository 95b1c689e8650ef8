/*
 * Builds the input pages for rovats 1 to 11 of the general company data. A constructor stacks
 * controls from top to bottom, with FY as the running vertical position, ties XML element names to
 * controls through the page helpers or Record, and ends with Finish, whose options decide the
 * change date, deleted mark, continuation and registration form. Nodes arrive later: binding goes
 * through AssignControls and the AfterBinding hook, where a few pages redirect the section's
 * handler or adapt their layout. The activity page is the exception, as it binds through typed
 * fields instead of recorded names.
 */
#include "Uvk4AltPages1.h"

#include "courtform/editor/Uvk4Address.h"
#include "courtform/editor/Uvk4EditorLayout.h"
#include "courtform/model/Uvk4XMLGeneralEntries.h"

#include "framework/model/Uvk4Document.h"
#include "framework/widgets/Uvk4CheckBox.h"
#include "framework/widgets/Uvk4Date.h"
#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4EditWithList.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4NumEdit.h"
#include "framework/widgets/Uvk4TEAOR.h"
#include "framework/widgets/Uvk4XMLLabel.h"

#include <QDate>
#include <QFontMetrics>

using namespace Uvk4XMLGenerator;
using namespace Qt::StringLiterals;

namespace {

// TvkAlt4 cuts the stored value out of these texts, so a line must end in a two-letter code in
// square brackets. Round brackets and digits in the name do no harm, because the last square
// bracket is the one searched for.
const char16_t *const CForeignNameLanguages[] = {
// The ISO 639-1 languages offered for a foreign name: the Hungarian name
// with the code in brackets, in the alphabetical order of the names.

    u"abház [ab]",
    u"afar [aa]",
    u"afrikaans (búr) [af]",
    u"ajmara [ay]",
    u"akan [ak]",
    u"albán [sq]",
    u"amhara [am]",
    u"angol [en]",
    u"arab [ar]",
    u"aragóniai [an]",
    u"asszámi [as]",
    u"avar [av]",
    u"avesztai [ae]",
    u"azeri [az]",
    u"bambara [bm]",
    u"baskír [ba]",
    u"baszk [eu]",
    u"belarusz [be]",
    u"bengáli [bn]",
    u"bihári nyelvek [bh]",
    u"biszlama [bi]",
    u"bolgár [bg]",
    u"bosnyák [bs]",
    u"breton [br]",
    u"burmai [my]",
    u"conga [ts]",
    u"csamorro [ch]",
    u"csecsen [ce]",
    u"cseh [cs]",
    u"cseva (nyandzsa) [ny]",
    u"csuang [za]",
    u"csuvas [cv]",
    u"csvana [tn]",
    u"dán [da]",
    u"déli ndebele [nr]",
    u"déli szoto [st]",
    u"dzongkha [dz]",
    u"északi ndebele [nd]",
    u"északi számi [se]",
    u"eszperantó [eo]",
    u"észt [et]",
    u"eve [ee]",
    u"feröeri [fo]",
    u"fidzsi [fj]",
    u"finn [fi]",
    u"francia [fr]",
    u"fríz (nyugati) [fy]",
    u"ful [ff]",
    u"galiciai [gl]",
    u"görög (modern, 1453-) [el]",
    u"grönlandi [kl]",
    u"grúz [ka]",
    u"guarani [gn]",
    u"gudzsaráti [gu]",
    u"haiti kreol [ht]",
    u"hausza [ha]",
    u"héber (modern) [he]",
    u"herero [hz]",
    u"hindi (modern, standard) [hi]",
    u"hiri motu [ho]",
    u"holland [nl]",
    u"horvát [hr]",
    u"ido [io]",
    u"igbó [ig]",
    u"indonéz [id]",
    u"interlingue (occidental) [ie]",
    u"interlingva [ia]",
    u"inuktitut [iu]",
    u"inupiak [ik]",
    u"ír [ga]",
    u"izlandi [is]",
    u"japán [ja]",
    u"jávai [jv]",
    u"jiddis [yi]",
    u"joruba [yo]",
    u"kannada [kn]",
    u"kanuri [kr]",
    u"kasmíri [ks]",
    u"katalán, valenciai [ca]",
    u"kazak [kk]",
    u"kecsua [qu]",
    u"khmer (központi) [km]",
    u"kikongo [kg]",
    u"kikuju [ki]",
    u"kínai [zh]",
    u"kinyarvanda [rw]",
    u"kirgiz [ky]",
    u"komi [kv]",
    u"koreai [ko]",
    u"korni [kw]",
    u"korzikai [co]",
    u"krí [cr]",
    u"kurd [ku]",
    u"kvanyama [kj]",
    u"lao [lo]",
    u"latin [la]",
    u"lengyel [pl]",
    u"lett [lv]",
    u"limburgi [li]",
    u"lingala [ln]",
    u"litván [lt]",
    u"luba-katanga [lu]",
    u"luganda [lg]",
    u"luxemburgi [lb]",
    u"macedón [mk]",
    u"magyar [hu]",
    u"maláj [ms]",
    u"malajálam [ml]",
    u"maldív [dv]",
    u"malgas [mg]",
    u"máltai [mt]",
    u"manx [gv]",
    u"maori [mi]",
    u"maráthi [mr]",
    u"Marshall-szigeteki [mh]",
    u"mongol [mn]",
    u"naurui [na]",
    u"navahó [nv]",
    u"ndonga [ng]",
    u"német [de]",
    u"nepáli [ne]",
    u"norvég [no]",
    u"norvég bokmål [nb]",
    u"norvég nynorsk [nn]",
    u"nuoszu (szecsuáni ji) [ii]",
    u"odzsibva [oj]",
    u"óegyházi szláv [cu]",
    u"okcitán [oc]",
    u"olasz [it]",
    u"orija [or]",
    u"oromó [om]",
    u"orosz [ru]",
    u"oszét [os]",
    u"örmény [hy]",
    u"páli [pi]",
    u"pandzsábi [pa]",
    u"pastu [ps]",
    u"perzsa [fa]",
    u"portugál [pt]",
    u"román [ro]",
    u"romans [rm]",
    u"rundi [rn]",
    u"skót gael [gd]",
    u"sona [sn]",
    u"spanyol (kasztíliai) [es]",
    u"svéd [sv]",
    u"szamoai [sm]",
    u"szangó [sg]",
    u"szanszkrit [sa]",
    u"szárd (szardíniai) [sc]",
    u"szerb [sr]",
    u"szindhi [sd]",
    u"szingaléz [si]",
    u"szlovák [sk]",
    u"szlovén [sl]",
    u"szomáli [so]",
    u"szuahéli [sw]",
    u"szundai [su]",
    u"szvázi [ss]",
    u"tádzsik [tg]",
    u"tagalog [tl]",
    u"tahiti [ty]",
    u"tamil [ta]",
    u"tatár [tt]",
    u"telugu [te]",
    u"thai (sziámi) [th]",
    u"tibeti (standard, központi) [bo]",
    u"tigrinya [ti]",
    u"tonga [to]",
    u"török [tr]",
    u"türkmén [tk]",
    u"tvi [tw]",
    u"ujgur [ug]",
    u"ukrán [uk]",
    u"urdu [ur]",
    u"üzbég [uz]",
    u"vallon [wa]",
    u"venda [ve]",
    u"vietnámi [vi]",
    u"volapük [vo]",
    u"volof [wo]",
    u"walesi [cy]",
    u"xhosza [xh]",
    u"zulu [zu]",
};

// Accepts null, and does nothing when no node handler stands behind the given one, so callers can
// pass a lookup result without testing it first.
void Invalidate(IvkXMLHandlerComponent *Handler)
{
    if (TvkNodeHandler *Node = Handler ? Handler->NodeHandlerBehind() : nullptr)
        Node->InvalidateState();
}

} // namespace

// The span points into a static array, so it stays valid for the whole run. Its length comes from
// the array, and a language added to the table needs no count changed.
std::span<const char16_t *const> ForeignNameLanguages()
{
    return CForeignNameLanguages;
}

// --- 1: company form (registration only)

TvkAlt1::TvkAlt1(QWidget *Parent) : TvkRovatPage(u"1/1"_s, QString(), Parent)
{
    // The title passed to the base is empty, so the first row is set here; the label below carries
    // the caption instead.
    FY = CRowBelowNumber;
    lblCégforma = XMLLabel(u"CégformaMegnevezés"_s, u"A választott cégforma:"_s);
    Finish({.ChangeDate = false, .Deleted = false, .Continue = false, .Registration = TRegistrationForm::None,
            .Handing = TContinueHanding::Never});
    // The rovat's one entry is numbered in its label already.
    delete vkXMLLabel1.data();
    delete vkNumEdit1.data();
}

// Runs the base binding first, then makes the company-form element's handler the section handler,
// so this choice is the one that remains. If the element is not found, the section handler stays
// as the base left it.
void TvkAlt1::AssignControls()
{
    TvkRovatPage::AssignControls();
    if (IvkXMLHandlerComponent *Name = HandlerAt(GetNodeHandler(), u"CégformaMegnevezés"_s))
        SetSectionNodeHandler(Name);
}

// --- 2, 3: names

TvkAlt2::TvkAlt2(QWidget *Parent) : TvkRovatPage(u"2/"_s, u"A cég elnevezése:"_s, Parent)
{
    Memo(u"Név"_s);
    Edit(u"KormányhatározatSzáma"_s, u"Kormányhatározat száma:"_s, 50, 200);
    Finish({.Registration = TRegistrationForm::BelowLast, .Handing = TContinueHanding::ChangeOnly});
}

TvkAlt3::TvkAlt3(QWidget *Parent) : TvkRovatPage(u"3/"_s, u"A cég rövidített elnevezése:"_s, Parent)
{
    Memo(u"Név"_s);
    Finish({.Registration = TRegistrationForm::BelowLast, .Handing = TContinueHanding::ChangeOnly});
}

// --- 4: foreign names

TvkAlt4::TvkAlt4(QWidget *Parent)
    : TvkRovatPage(u"4/"_s,
                   u"A cég idegen nyelvű elnevezése(i), idegen nyelvű rövidített elnevezése(i):"_s, Parent)
{
    Memo(u"Név"_s);
    Label(u"Idegen nyelv megnevezése (ISO 639-1 szabvány szerint):"_s);
    // Built by hand because the offered text and the written value differ: the list shows names,
    // the node gets the code.
    edNyelv = new TvkEditWithList(this);
    QStringList Lines, Values;
    for (const char16_t *Line : CForeignNameLanguages) {
        const QString Text = QString::fromUtf16(Line);
        Lines.append(Text);
        // Takes the two characters after the last bracket. In "angol [en]" the bracket is at index
        // 6, so mid(7, 2) gives "en". A line without a bracket would yield index -1 and so the
        // first two letters of the name, with no error.
        Values.append(Text.mid(Text.lastIndexOf(u'[') + 1, 2));
    }
    edNyelv->SetLines(Lines);
    // Lines and values are matched by position, so both lists must keep the same length and order.
    edNyelv->SetValueLines(Values);
    edNyelv->SetMaxLength(2);
    edNyelv->setAlignment(Qt::AlignHCenter);
    // The codes are two lower-case letters; this filter and the length limit above hold typed
    // input to that same shape.
    edNyelv->SetInputFilter(ifLowerCase);
    edNyelv->setGeometry(8, FY, 60, TvkEdit::CDefaultHeight);
    // The box is only 60 wide, enough for a code, while the opened list has to show whole names.
    edNyelv->SetDropDownWidth(232);
    // No helper placed this control, so FY is moved on by hand; otherwise the rows added by Finish
    // would start on top of it.
    FY += TvkEdit::CDefaultHeight + 6;
    Record(u"Nyelv"_s, edNyelv, edNyelv);
    Finish({.Registration = TRegistrationForm::MoveContinue});
}

// --- 5, 6, 7: seat, sites, branches

TvkAlt5::TvkAlt5(QWidget *Parent) : TvkRovatPage(u"5/"_s, QString(), Parent)
{
    FY = CRowBelowNumber;
    vkAddress = Address(u"TagoltCím"_s, u"A cég székhelye:"_s, true);
    Finish({.Registration = TRegistrationForm::BelowLast, .Handing = TContinueHanding::ChangeOnly});
    if (ChangeOnly.Törölve)
        ChangeOnly.Törölve->SetOnCheckChanged(TNotifyEvent(this, [this](vk::Object *) {
            // The seat's checks depend on the deleted mark: run them again.
            IvkXMLHandlerComponent *Entry = GetNodeHandler();
            // Goes from the inside out: the address's Jelleg element, the address, then the entry.
            // The handlers are looked up at each change of the mark, since none is bound while the
            // constructor runs.
            Invalidate(HandlerAt(Entry, u"TagoltCím/Jelleg"_s));
            Invalidate(HandlerAt(Entry, u"TagoltCím"_s));
            Invalidate(Entry);
        }));
}

// The empty override means that whatever the base would do after binding is skipped for the seat.
void TvkAlt5::AfterBinding(IvkXMLHandlerComponent *, TDocumentType) {}

TvkAlt6::TvkAlt6(QWidget *Parent) : TvkRovatPage(u"6/"_s, QString(), Parent)
{
    FY = CRowBelowNumber;
    vkAddress = Address(u"TagoltCím"_s, u"A cég telephelye(i):"_s, true);
    // Rovats 4, 6 and 7, whose titles allow several entries, use MoveContinue and leave Handing at
    // its default. Rovats 2, 3, 5, 10 and 11 use BelowLast with ChangeOnly.
    Finish({.Registration = TRegistrationForm::MoveContinue});
}

TvkAlt7::TvkAlt7(QWidget *Parent) : TvkRovatPage(u"7/"_s, QString(), Parent)
{
    FY = CRowBelowNumber;
    vkAddress = Address(u"TagoltCím"_s, u"A cég fióktelepe(i):"_s, false);
    Finish({.Registration = TRegistrationForm::MoveContinue});
}

// --- 8: date of the founding document

TvkAlt8::TvkAlt8(QWidget *Parent) : TvkRovatPage(u"8/"_s, QString(), Parent)
{
    FY = 8;
    lblKelte = new TvkLabel(u"A létesítő okirat kelte:"_s, this);
    lblKelte->setGeometry(100, 11, 300, 20);
    vkDate = new TvkDate(this);
    Record(u"OkiratDátuma"_s, vkDate, vkDate);
    vkDate->SetOnCheckboxClick(TNotifyEvent(this, [this](vk::Object *Sender) { DateCheckboxClick(Sender); }));
    // Uses the date control's real height rather than a constant, so the rows that follow adapt to
    // it.
    FY = 8 + vkDate->height() + 6;
    Finish({.ChangeDate = false, .Deleted = false, .Registration = TRegistrationForm::None});
    // Places the date beside its label before any node is bound. Called from this constructor, the
    // virtual call resolves to TvkAlt8's own version, and dtNone keeps the original caption.
    AfterBinding(nullptr, dtNone);
}

void TvkAlt8::AfterBinding(IvkXMLHandlerComponent *Entry, TDocumentType Kind)
{
    // The caption has to change before the width is measured below, because the text for a change
    // request is longer and would otherwise run under the date box.
    if (Kind == dtChange)
        lblKelte->SetCaption(u"A létesítő okirat módosításának kelte:"_s);
    // The date follows the text's drawn width, not the label's 300-wide rectangle. With the label
    // at x = 100 and a text 150 wide, the end is 250 and the date moves to 256.
    const int LabelEnd = lblKelte->x() + QFontMetrics(lblKelte->font()).horizontalAdvance(lblKelte->text());
    vkDate->move(LabelEnd + 6, 8);
    // A default date handler that is already set is kept; this page supplies its own date only
    // when there is none.
    if (!GetDefaultDateHandler())
        if (IvkXMLHandlerComponent *Date = HandlerAt(Entry, u"OkiratDátuma"_s))
            SetDefaultDateHandler(Date);
}

// Ticking the box fills in today's date in the form 2024-03-05, and clearing it empties the value.
// A sender that is not a TvkDate is ignored.
void TvkAlt8::DateCheckboxClick(vk::Object *Sender)
{
    auto *Date = dynamic_cast<TvkDate *>(Sender);
    if (!Date)
        return;
    Date->SetXMLValue(Date->IsChecked() ? QDate::currentDate().toString(u"yyyy-MM-dd"_s) : QString());
    IvkXMLHandlerComponent *Handler = HandlerAt(GetNodeHandler(), u"OkiratDátuma"_s);
    // The handler is notified only while this control is the one attached to it, so a handler
    // bound to another control is not told of a change that is not its own. The cast compares both
    // pointers as the same interface type.
    if (Handler && Handler->GetXMLInputControl() == static_cast<IvkXMLInputControl *>(Date))
        Handler->XMLInputChanged();
}

// --- 9: activities

TvkAlt9::TvkAlt9(QWidget *Parent) : TvkAlt9(u"A cég tevékenysége:"_s, Parent) {}

// Shared layout for the general activity page and the main-activity page, which differ in title
// and continuation. The filler connects the activity-code control to the memo below it.
TvkAlt9::TvkAlt9(const QString &Title, QWidget *Parent) : TvkRovatPage(u"9/"_s, Title, Parent)
{
    vkTEAOR = new TvkTEAOR(this);
    vkTEAOR->move(8, FY);
    FY += vkTEAOR->height() + 6;
    vkMemo = new TvkMemo(this);
    vkMemo->setGeometry(8, FY, 640, TvkMemo::CDefaultHeight);
    editorlayout::GrowWithText(vkMemo);
    FY += TvkMemo::CDefaultHeight + 6;
    Filler = new TTEAORFiller(this);
    Filler->SetTEAOR(vkTEAOR);
    Filler->SetTextControl(vkMemo);
    Finish({.ChangeDate = false, .Deleted = false, .Registration = TRegistrationForm::None});
}

void TvkAlt9::AssignControls()
{
    // Calls TvkBSection directly instead of TvkRovatPage, since this page recorded no element
    // names; the two controls are bound to the typed entry's fields below. If the component is not
    // a TAlrovat_09, they stay unbound.
    TvkBSection::AssignControls();
    IvkXMLHandlerComponent *Entry = GetNodeHandler();
    auto *Activity = Entry ? dynamic_cast<TAlrovat_09 *>(Entry->GetComponent()) : nullptr;
    if (!Activity)
        return;
    FBindings.Bind(Activity->TEÁOR25, vkTEAOR);
    FBindings.Bind(Activity->TevékenységiKörMegnevezés, vkMemo);
    // The section handler becomes the parent rovat rather than this single entry.
    if (IvkXMLHandlerComponent *Rovat = Entry->ParentNode())
        SetSectionNodeHandler(Rovat);
}

TvkAlt9Fixed::TvkAlt9Fixed(QWidget *Parent) : TvkAlt9(u"A cég főtevékenysége:"_s, Parent)
{
    // The main activity is one entry: no continuation, not printed either.
    if (Folytatás) {
        // The position is read before the checkbox is deleted, and the page is told to forget the
        // checkbox first so that it keeps no pointer to it. The page then ends where the checkbox
        // began: at y = 120 the new height is 120.
        const int Top = Folytatás->y();
        SetContinueCheckbox(nullptr);
        delete Folytatás.data();
        resize(width(), Top);
    }
}

// --- 10: end of a fixed term

TvkAlt10::TvkAlt10(QWidget *Parent)
    : TvkRovatPage(u"10/"_s,
                   u"A meghatározott időtartamra alapított cég esetén a meghatározott idő lejártának napja"_s, Parent)
{
    Date(u"BefejezésIdeje"_s, QString());
    // Only the change date is switched off; the deleted mark keeps its default, unlike on the
    // pages of rovats 8 and 9.
    Finish({.ChangeDate = false, .Registration = TRegistrationForm::BelowLast,
            .Handing = TContinueHanding::ChangeOnly});
}

// --- 11: subscribed capital

TvkAlt11::TvkAlt11(QWidget *Parent) : TvkRovatPage(u"11/"_s, u"A cég jegyzett tőkéje:"_s, Parent)
{
    NumEdit(u"Összeg"_s, u"Összeg:"_s, true);
    UpperEdit(u"Pénznem"_s, u"Pénznem:"_s, 3, 60);
    Finish({.Registration = TRegistrationForm::BelowLast, .Handing = TContinueHanding::ChangeOnly,
            .BelowLastGap = 3});
}
