/*
 * Converts contract templates in place, one function per version that needs edits. A step finds
 * its nodes in the general or the form-dependent section under the root and skips what is absent;
 * steps meant for certain company forms read the form from the document first. The steps share
 * nothing but the document, so they depend on running in version order: the payment text written
 * by 4.10.0 decides a rename in 4.10.1, and the share list it builds is moved by 4.23.5. Only the
 * step of 4.24.1 sets the changed flag.
 */
#include "UpgradeSZMDocSteps.h"

#include "framework/model/UDocumentInformation.h"
#include "framework/model/UTextUtils.h"

#include <initializer_list>

using XNode = vk::xml::Node;

namespace {

// --- where the steps look ---------------------------------------------------------

const QString SÁltalánosAdatok = QStringLiteral("ÁltalánosAdatok");
const QString SCégformátólFüggőAdatok = QStringLiteral("CégformátólFüggőAdatok");
const QString SAlrovat = QStringLiteral("Alrovat");
const QString SKészpénz = QStringLiteral("Készpénz");
const QString STagokTörzsbetétje = QStringLiteral("TagokTörzsbetétje");
const QString SRendelkezésreBocsátásIdeje = QStringLiteral("RendelkezésreBocsátásIdeje");
const QString SRendelkezésreBocsátásMódja = QStringLiteral("RendelkezésreBocsátásMódja");
const QString SNemPénzbeliHozzájárulás = QStringLiteral("NemPénzbeliHozzájárulás");
const QString SSzolgáltatásMódja = QStringLiteral("SzolgáltatásMódja");
const QString SÉrték = QStringLiteral("Érték");
const QString SÖsszeg = QStringLiteral("Összeg");
const QString SSzövegesen = QStringLiteral("Szövegesen");
const QString SPénznem = QStringLiteral("Pénznem");

XNode General(const vk::xml::Document &Document)
{
    return FindChildByName(Document.documentElement(), SÁltalánosAdatok);
}

XNode FormData(const vk::xml::Document &Document)
{
    return FindChildByName(Document.documentElement(), SCégformátólFüggőAdatok);
}

// Lookups are nested without checks in between, as in Child(Child(c, ...), ...), so the steps rely
// on a null parent giving a null child.
XNode Child(const XNode &Parent, const QString &Name)
{
    return FindChildByName(Parent, Name);
}

// Goes down one level per name. A null start gives a null node, so the result of an earlier lookup
// can be passed in unchecked.
XNode Path(const XNode &From, const QStringList &Names)
{
    return From.isNull() ? XNode() : FindChildPath(From, Names);
}

// The child Name of Parent, appended when absent.
XNode TakeOrAppend(XNode Parent, const QString &Name)
{
    if (const XNode child = FindChildByName(Parent, Name))
        return child;
    // Parent must be a real node here; the callers have checked it or have just found a child in
    // it.
    return AppendChildElement(Parent, Name);
}

// Entries by local name (whatever the prefix) or by qualified name.
QList<XNode> Entries(const XNode &Rovat, TEntryMatch Match)
{
    // A null rovat gives an empty list, so a loop over a missing section runs zero times and needs
    // no check of its own.
    return Rovat.isNull() ? QList<XNode>() : RovatEntries(Rovat, Match);
}

// Accepts a null Node, which lets callers pass a lookup result straight in.
void DeleteEach(const XNode &Node, std::initializer_list<const char16_t *> Names)
{
    if (Node.isNull())
        return;
    for (const char16_t *name : Names)
        DeleteChildByName(Node, QString::fromUtf16(name));
}

// Keeps the first Keep entries (by local name) of Rovat; children of other
// names stay.
void KeepFirstEntries(const XNode &Rovat, int Keep)
{
    const QList<XNode> entries = Entries(Rovat, TEntryMatch::LocalName);
    // The list was taken before the first removal, so the indexes stay valid while children go.
    // With Keep 1 and three entries, those at 1 and 2 are removed; with Keep or fewer entries
    // nothing happens. The copy of Rovat is a handle to the same node, needed because removeChild
    // is not const.
    for (qsizetype i = Keep; i < entries.size(); ++i)
        XNode(Rovat).removeChild(entries.at(i));
}

struct TTextReplacement
{
    // Compared with the whole text of the node, so punctuation and spaces count: a text that only
    // contains Old is not replaced.
    const char16_t *Old;
    const char16_t *New;
};

// The text of Node becomes the New of the row whose Old it is; other texts stay.
void ReplaceText(XNode Node, std::initializer_list<TTextReplacement> Table)
{
    if (Node.isNull())
        return;
    const QString text = Node.peekText();
    for (const TTextReplacement &row : Table)
        if (text == QString::fromUtf16(row.Old)) {
            Node.setText(QString::fromUtf16(row.New));
            // The first matching row ends the search, so a text just written is not compared with
            // the rows after it.
            return;
        }
}

TvkSZMType TemplateType(const vk::xml::Document &Document)
{
    TDocumentInformation info;
    GetDocumentInformation(Document, info);
    return info.SZMDocumentType;
}

bool IsKftLike(TvkSZMType Type)
{
    return Type == vkSZMKft || Type == vkSZM1szKft;
}

// The retired general items of every form but the Kft ones: contract type,
// electronic contact and the birth data of every person.
void DeleteRetiredGeneralData(const vk::xml::Document &Document, const XNode &A)
{
    DeleteEach(A, {u"SzerződésTípus", u"ElektronikusElérhetőség"});
    // Starts at the root and not at A, so that persons in the form-dependent section are reached
    // too. The sole-trader branch of 4.10.4 does not use this function because it has to save one
    // value before the birth data goes.
    DeleteBirthData(Document.documentElement());
}

// --- 4.10.0 -----------------------------------------------------------------------

const TTextReplacement CPreemptionTexts[] = {
    {u"elővásárlási jog illeti meg a fenti sorrendben.", u"jogosultság a fenti sorrendben illeti meg."},
    {u"elővásárlási jog nem illeti meg.", u"jogosultság nem illeti meg."},
};

// Payment method of the old deadline rovat by the text of its "BefizetésMódja".
QString PaymentMethod(const QString &OldText)
{
    // The spelling of the results matters beyond this step: 4.10.1 compares the stored text with
    // "házipénztár" to choose the new element name.
    if (OldText == QLatin1String("bank"))
        return QStringLiteral("számla");
    if (OldText == QStringLiteral("pénztár"))
        return QStringLiteral("házipénztár");
    // An unknown or empty old text gives an empty method, which 4.10.1 later treats like "számla".
    return QString();
}

// Copies the one deadline and payment method of the whole document into the cash part of each
// member entry that has one. It has to run before the step deletes "TörzsbetétekHatárideje" from
// C, its source. C may be null; deadline and method then stay empty and are written as empty
// texts.
void MoveContributionDeadlines(TvkSZMType Type, const XNode &T, const XNode &C)
{
    QString deadline;
    QString method;
    if (const XNode h = Child(C, QStringLiteral("TörzsbetétekHatárideje"))) {
        if (const XNode cash = Child(h, QStringLiteral("PénzbeliHozzájárulás")))
            deadline = cash.peekText();
        if (const XNode payment = Child(h, QStringLiteral("BefizetésMódja")))
            method = PaymentMethod(payment.peekText());
    }
    for (const XNode &e : Entries(T, TEntryMatch::LocalName)) {
        const XNode p = Child(e, SKészpénz);
        if (p.isNull())
            continue;
        TakeOrAppend(p, SRendelkezésreBocsátásIdeje).setText(deadline);
        TakeOrAppend(p, SSzolgáltatásMódja).setText(method);
        // For the one-member form the deadline is not lifted to the member entry; 4.10.3 deletes
        // that element from its entries anyway.
        if (Type != vkSZMKft)
            continue;
        if (const XNode n = Child(e, SNemPénzbeliHozzájárulás)) {
            const QList<XNode> items = Entries(n, TEntryMatch::LocalName);
            // The first item's deadline stands for the whole entry, and the items then lose
            // theirs. With items due in 30 and 60 days the entry gets 30 days, and 4.23.5 later
            // writes 30 days into both items.
            if (!items.isEmpty())
                if (const XNode itemDeadline = Child(items.first(), SRendelkezésreBocsátásIdeje))
                    TakeOrAppend(e, SRendelkezésreBocsátásIdeje).setText(itemDeadline.peekText());
            for (const XNode &item : items)
                DeleteChildByName(item, SRendelkezésreBocsátásIdeje);
        }
    }
}

// The two fixed business shares become numbered entries of "FixÜzletrész".
void ConvertFixedShares(XNode U)
{
    // Added even when neither old share exists, so the container is there, possibly empty, after
    // the step.
    XNode f = AppendChildElement(U, QStringLiteral("FixÜzletrész"));
    int next = 1;
    for (const QString &name : {QStringLiteral("FixÜzletrész1"), QStringLiteral("FixÜzletrész2")}) {
        const XNode old = Child(U, name);
        if (old.isNull())
            continue;
        // Dropped from the old element first, so that the copy below does not carry it over.
        DeleteChildByName(old, QStringLiteral("TagoltCím"));
        XNode entry = AppendChildElement(f, SAlrovat);
        CopyChildNodes(old, entry, false);
        // The number advances only for a share that exists: if just "FixÜzletrész2" is present,
        // its entry gets "sorszám" 1, not 2.
        entry.setAttribute(QStringLiteral("sorszám"), QString::number(next++));
        U.removeChild(old);
    }
    // Owners of the other business shares lose "TagoltCím" as the fixed shares did, but these
    // entries stay where they are.
    for (const XNode &share : Entries(Child(U, QStringLiteral("Üzletrészek")), TEntryMatch::LocalName))
        for (const XNode &owner : Entries(Child(share, QStringLiteral("Tulajdonosok")), TEntryMatch::LocalName))
            DeleteChildByName(owner, QStringLiteral("TagoltCím"));
}

// --- 4.23.5 -----------------------------------------------------------------------

void CompleteCurrency(const XNode &Node)
{
    // Only a node with an amount gets a currency. "500000" without "Pénznem" gets the element with
    // "HUF"; a blank currency is filled the same way, "EUR" stays, and an empty amount leaves the
    // node untouched.
    if (Node.isNull())
        return;
    const XNode amount = Child(Node, SÖsszeg);
    if (amount.isNull() || amount.peekText().isEmpty())
        return;
    XNode currency = TakeOrAppend(Node, SPénznem);
    if (TrimSpacesAndControls(currency.peekText()).isEmpty())
        currency.setText(QStringLiteral("HUF"));
}

// Mode and Time come from the member entry that holds the item, so items of one member end up with
// equal values.
void ConvertContributionItem(const XNode &Item, const QString &Mode, const QString &Time)
{
    CompleteMoneyAmount(Item, SÉrték, SSzövegesen, SPénznem);
    AppendChildElement(Item, SRendelkezésreBocsátásMódja).setText(Mode);
    AppendChildElement(Item, SRendelkezésreBocsátásIdeje).setText(Time);
}

// Takes the text of Entry's child Name and clears it; empty without one.
QString TakeText(const XNode &Entry, const QString &Name)
{
    XNode child = Child(Entry, Name);
    if (child.isNull())
        return QString();
    // Read before the clearing below, which would otherwise leave nothing to return. The element
    // itself stays in the document, empty.
    const QString text = child.peekText();
    child.setText(QString());
    return text;
}

void ConvertMemberContribution(const XNode &E)
{
    CompleteMoneyAmount(E, SÖsszeg, SSzövegesen, SPénznem);
    if (const XNode p = Child(E, SKészpénz)) {
        CompleteMoneyAmount(p, SÖsszeg, SSzövegesen, SPénznem);
        CompleteMoneyAmount(p, QStringLiteral("CégbejegyzésigSzolgáltatandóÖsszeg"),
                            QStringLiteral("CégbejegyzésigSzolgáltatandóSzövegesen"),
                            QStringLiteral("CégbejegyzésigSzolgáltatandóPénznem"));
    }
    // Both texts are taken once, ahead of the loop, because TakeText clears its source: taken
    // inside the loop, only the first item would get them. A one-member template that came through
    // 4.10.3 no longer has these elements, so its items get empty texts.
    const QString mode = TakeText(E, SRendelkezésreBocsátásMódja);
    const QString time = TakeText(E, SRendelkezésreBocsátásIdeje);
    for (const XNode &item : Entries(Child(E, SNemPénzbeliHozzájárulás), TEntryMatch::QualifiedName))
        ConvertContributionItem(item, mode, time);
}

// Turns the two fixed signatory elements into a list. A missing signatory adds no entry, while one
// that is present but empty adds an entry with an empty name. The old elements remain, with their
// text cleared.
void ConvertJointSignatory(const XNode &X)
{
    XNode j = AppendChildElement(X, QStringLiteral("EgyüttJegyzők"));
    for (const QString &name : {QStringLiteral("EgyikJegyző"), QStringLiteral("MásikJegyző")}) {
        XNode signatory = Child(X, name);
        if (signatory.isNull())
            continue;
        XNode entry = AppendChildElement(j, SAlrovat);
        AppendChildElement(entry, QStringLiteral("Név")).setText(signatory.peekText());
        signatory.setText(QString());
    }
}

// A deep copy of Source, in its own namespace and with its qualified name, as
// the last child of Parent.
void AppendClone(const XNode &Source, XNode Parent)
{
    XNode clone = Parent.ownerDocument()->createElement(Source.nodeName(), Source.namespaceURI());
    Parent.appendChild(clone);
    CopyAttributes(Source, clone, false);
    CopyChildNodes(Source, clone, false);
}

// Fixed shares already have the shape of list entries, so they are cloned whole, attributes such
// as "sorszám" included.
void CopyShareEntries(const XNode &Source, const XNode &Target)
{
    for (const XNode &entry : Entries(Source, TEntryMatch::QualifiedName))
        AppendClone(entry, Target);
}

// Common shares move one level deeper: the children of an old entry land in "KözösÜzletrész"
// inside a new "Alrovat". The attributes of the old entry are not carried over.
void WrapCommonShares(const XNode &Source, const XNode &Target)
{
    for (const XNode &entry : Entries(Source, TEntryMatch::QualifiedName)) {
        XNode common = AppendChildElement(AppendChildElement(Target, SAlrovat), QStringLiteral("KözösÜzletrész"));
        CopyChildNodes(entry, common, false);
    }
}

// Moves the shares from "Üzletrész" to "KftÜzletrész" as one list, fixed ones first. Two fixed
// shares and one common share give three entries, the third wrapped in "KözösÜzletrész". It
// expects the "FixÜzletrész" container that 4.10.0 builds.
void ConvertBusinessShares(const XNode &C)
{
    XNode u = Child(C, QStringLiteral("Üzletrész"));
    if (u.isNull())
        return;
    XNode k = TakeOrAppend(C, QStringLiteral("KftÜzletrész"));
    // Carried over only for the time being: the step of 4.24.1 deletes this value from
    // "KftÜzletrész".
    if (const XNode value = Child(u, SÉrték))
        AppendChildElement(k, SÉrték).setText(value.peekText());
    const XNode z = TakeOrAppend(k, QStringLiteral("Üzletrészek"));
    if (const XNode fixed = Child(u, QStringLiteral("FixÜzletrész")))
        CopyShareEntries(fixed, z);
    if (const XNode shares = Child(u, QStringLiteral("Üzletrészek")))
        WrapCommonShares(shares, z);
    // Has to come last, since everything above reads from u. The emptied element itself stays in
    // the document.
    u.removeAllChildren();
}

// --- 4.24.1 -----------------------------------------------------------------------

void FoldChamberIntoCountersignature(XNode Z)
{
    // Moves the chamber number into the countersignature text. Number 123 becomes the line "KASZ:
    // 123"; a blank number gives no line. The source is cleared in either case.
    QString chamber;
    if (XNode kasz = Child(Z, QStringLiteral("KASZ"))) {
        const QString number = TrimSpacesAndControls(kasz.peekText());
        if (!number.isEmpty())
            chamber = QStringLiteral("KASZ: ") + number;
        kasz.setText(QString());
    }
    XNode e = Child(Z, QStringLiteral("Ellenjegyezte"));
    if (e.isNull()) {
        // A template countersigned without a lawyer's name was saved without
        // the element: the chamber line would be lost with the cleared KASZ.
        if (!chamber.isEmpty())
            AppendChildElement(Z, QStringLiteral("Ellenjegyezte")).setText(Base64EncodeText(chamber, false));
        return;
    }
    // The old text is taken as it stands and the joined result is encoded, so from here on the
    // element holds Base64. The step must therefore run once per document: a second run would
    // encode the encoded text again.
    const QString old = e.peekText();
    // The outer trim removes the line break left at the end when there is no chamber line:
    // "Lawyer" with number 123 gives "Lawyer", a line break and "KASZ: 123", without a number just
    // "Lawyer".
    const QString text = TrimSpacesAndControls(old).isEmpty()
        ? chamber
        : TrimSpacesAndControls(old + QStringLiteral("\r\n") + chamber);
    // An empty result is stored as empty text and does not go through the encoder.
    e.setText(text.isEmpty() ? QString() : Base64EncodeText(text, false));
}

} // namespace

void UpgradeSZMStep_4_1_0(vk::xml::Document &Document, bool &)
{
    if (const XNode z = Child(General(Document), QStringLiteral("ZáróRendelkezések")))
        DeleteEveryChildByName(z, QStringLiteral("TagokAláírása"));
}

// The step of 4.5.1 looks this element up by its capitalised name, so the rename has to come
// first.
void UpgradeSZMStep_4_2_0(vk::xml::Document &Document, bool &)
{
    RenameChildByName(General(Document), QStringLiteral("cégvezető"), QStringLiteral("Cégvezető"));
}

void UpgradeSZMStep_4_5_1(vk::xml::Document &Document, bool &)
{
    const XNode a = General(Document);
    if (const XNode assets = Child(a, QStringLiteral("TársaságVagyona")))
        DeleteEveryChildByName(assets, QStringLiteral("FelelősségMódja"));
    // The lists shrink to a fixed size: one appointed employee here, two board members below.
    // Entries past that are lost, and shorter lists stay as they are.
    KeepFirstEntries(Path(a, {QStringLiteral("Cégvezető"), QStringLiteral("KinevezettMunkavállaló")}), 1);
    if (const XNode i = Child(FormData(Document), QStringLiteral("IgazgatóságVezérigazgató"))) {
        KeepFirstEntries(Path(i, {QStringLiteral("Igazgatóság"), QStringLiteral("Tagok")}), 2);
        // The step of 4.10.4 finds the element under the new name when it cleans the share-company
        // forms.
        RenameChildByName(i, QStringLiteral("vezérigazgató"), QStringLiteral("Vezérigazgató"));
    }
}

void UpgradeSZMStep_4_10_0(vk::xml::Document &Document, bool &)
{
    const TvkSZMType type = TemplateType(Document);
    const XNode a = General(Document);
    if (!IsKftLike(type) || a.isNull())
        return;
    DeleteRetiredGeneralData(Document, a);
    DeleteEach(Child(a, QStringLiteral("CégTevékenységiKöre")), {u"ÜgyvezetésMódosíthat"});
    if (const XNode v = Child(a, QStringLiteral("TársaságVagyona"))) {
        DeleteEach(Child(v, SKészpénz), {u"TörzstőkeSzázalék", u"BefizetésMódja", u"AlapításkorBefizetettÖsszeg",
                                          u"AlapításkorBefizetettSzázalék"});
        DeleteEach(v, {u"KönyvvizsgálóIgénybevétel"});
    }
    const XNode c = FormData(Document);
    // Runs before the null check of c, because members get their deadline and method elements even
    // without form data, and before c loses the old deadline rovat.
    if (const XNode t = Child(a, STagokTörzsbetétje))
        MoveContributionDeadlines(type, t, c);
    if (c.isNull())
        return;
    DeleteEach(c, {u"TörzsbetétekHatárideje"});
    DeleteEach(Child(c, QStringLiteral("Pótbefizetés")), {u"TeljesítésMódja", u"Ütemezés", u"VisszafizetésMódja"});
    if (const XNode u = Child(c, QStringLiteral("Üzletrész")))
        ConvertFixedShares(u);
    if (const XNode transfer = Child(c, QStringLiteral("ÜzletrészÁtruházás"))) {
        ReplaceText(Path(transfer, {QStringLiteral("ElővásárlásiJog"), SÉrték}),
                    {CPreemptionTexts[0], CPreemptionTexts[1]});
        DeleteEach(transfer, {u"Elidegenítés"});
    }
    DeleteEach(Child(c, QStringLiteral("TársaságTaggyűlése")), {u"EgyszerűTöbbségSzabályKizárás"});
    DeleteEach(Child(c, QStringLiteral("FelügyelőBizottság")), {u"Elnök"});
    DeleteEach(Path(c, {QStringLiteral("IgazgatóságVezérigazgató"), QStringLiteral("Igazgatóság")}), {u"Elnök"});
}

// The payment method moves into the element name as well. An old "pénztár", turned into
// "házipénztár" by 4.10.0, ends as "SzolgáltatásMódja2"; "bank", by way of "számla", ends as
// "SzolgáltatásMódja1", and so does an empty text.
void UpgradeSZMStep_4_10_1(vk::xml::Document &Document, bool &)
{
    if (!IsKftLike(TemplateType(Document)))
        return;
    for (const XNode &e : Entries(Child(General(Document), STagokTörzsbetétje), TEntryMatch::LocalName))
        if (const XNode method = Path(e, {SKészpénz, SSzolgáltatásMódja}))
            RenameElement(method, method.peekText() == QStringLiteral("házipénztár") ? QStringLiteral("SzolgáltatásMódja2")
                                                                                     : QStringLiteral("SzolgáltatásMódja1"));
}

void UpgradeSZMStep_4_10_2(vk::xml::Document &Document, bool &)
{
    const XNode a = General(Document);
    if (TemplateType(Document) != vkSZMBt || a.isNull())
        return;
    DeleteRetiredGeneralData(Document, a);
    DeleteEach(Child(a, QStringLiteral("CégTevékenységiKöre")), {u"ÜgyvezetésMódosíthat"});
    DeleteEach(a, {u"TagokFelelőssége"});
    const XNode c = FormData(Document);
    if (c.isNull())
        return;
    DeleteEach(Child(c, QStringLiteral("TagokGyűlése")), {u"HatározatMódja"});
    // Both replacements drop the reference to point 2 and keep the rest of the sentence. A text
    // that differs from these in any character is left alone.
    ReplaceText(Path(c, {QStringLiteral("BetétiTársaságÜzletvezetésKépviselet"), SÉrték}),
                {{u"a 2. pontban megjelölt minden beltag időbeli korlátozás nélkül jogosult,",
                  u"minden beltag időbeli korlátozás nélkül jogosult,"},
                 {u"a 2. pontban megjelölt minden beltag határozott ideig jogosult,",
                  u"minden beltag határozott ideig jogosult,"}});
}

void UpgradeSZMStep_4_10_3(vk::xml::Document &Document, bool &)
{
    if (TemplateType(Document) != vkSZM1szKft)
        return;
    // Only the elements directly under the member entry go; the deadline that 4.10.0 put inside
    // the cash part stays.
    for (const XNode &e : Entries(Child(General(Document), STagokTörzsbetétje), TEntryMatch::LocalName))
        DeleteEach(e, {u"RendelkezésreBocsátásMódja", u"RendelkezésreBocsátásIdeje"});
}

// Handles the forms that the steps from 4.10.0 to 4.10.3 passed over, one branch each, with the
// two share-company forms sharing one. The Kft forms and the Bt fall to the default branch, having
// had their edits already.
void UpgradeSZMStep_4_10_4(vk::xml::Document &Document, bool &)
{
    const XNode a = General(Document);
    if (a.isNull())
        return;
    const XNode c = FormData(Document);
    switch (TemplateType(Document)) {
    case vkSZMKkt:
        DeleteRetiredGeneralData(Document, a);
        DeleteEach(Child(a, QStringLiteral("CégTevékenységiKöre")), {u"ÜgyvezetésMódosíthat"});
        DeleteEach(a, {u"TagokFelelőssége"});
        if (c.isNull())
            return;
        DeleteEach(Child(c, QStringLiteral("TagokGyűlése")), {u"HatározatMódja"});
        ReplaceText(Path(c, {QStringLiteral("KözkeresetiTársaságÜzletvezetésKépviselet"), SÉrték}),
                    {{u"a 2. pontban megjelölt minden beltag időbeli korlátozás nélkül jogosult,",
                      u"minden tag időbeli korlátozás nélkül jogosult,"},
                     {u"a 2. pontban megjelölt minden tag határozott ideig jogosult,",
                      u"minden tag határozott ideig jogosult,"}});
        return;
    case vkSZMEc: {
        DeleteEach(a, {u"SzerződésTípus", u"ElektronikusElérhetőség"});
        XNode owner;
        QString mother;
        if (c) {
            owner = Path(c, {QStringLiteral("EcTagAdatai"), QStringLiteral("TermészetesSzemély"),
                             QStringLiteral("Személymutató")});
            // Has to be read before DeleteBirthData runs, since the name is gone afterwards; it is
            // put back at the end of the branch if it was not empty.
            if (const XNode name = Child(owner, QStringLiteral("AnyjaNeve")))
                mother = name.peekText();
            for (const XNode &manager : Entries(Child(c, QStringLiteral("TársaságÜgyvezetője")), TEntryMatch::LocalName))
                DeleteEach(manager, {u"CégAzonosító"});
        }
        DeleteBirthData(Document.documentElement());
        // The sole trader keeps the mother's name; every other birth datum goes.
        if (owner && !mother.isEmpty())
            AppendChildElement(owner, QStringLiteral("AnyjaNeve")).setText(mother);
        return;
    }
    case vkSZMZrt:
    case vkSZM1szZrt: {
        DeleteRetiredGeneralData(Document, a);
        DeleteEach(Child(a, QStringLiteral("CégTevékenységiKöre")), {u"ÜgyvezetésMódosíthat"});
        if (c.isNull())
            return;
        // The general-meeting texts and the deadline for non-cash contributions are edited only
        // for the form with several members; the board and supervisory edits below apply to both.
        if (TemplateType(Document) == vkSZMZrt) {
            DeleteEach(Child(c, QStringLiteral("TörzsbetétekHatárideje")), {u"NemPénzbeliHozzájárulás"});
            if (const XNode g = Child(c, QStringLiteral("Közgyűlés"))) {
                ReplaceText(Path(g, {QStringLiteral("MeghívásMódja"), SÉrték}), {{u"papír alapon", u"postai úton"}});
                ReplaceText(Path(g, {QStringLiteral("HatározatMódja"), SÉrték}),
                            {{u"közgyűlés tartásával", u"ülés tartásával"}});
                DeleteEach(g, {u"EgyszerűTöbbségSzabályKizárás"});
            }
        }
        const XNode board = Child(c, QStringLiteral("IgazgatóságVezérigazgató"));
        DeleteEach(Child(board, QStringLiteral("Igazgatóság")), {u"Elnök", u"FizetőképességiNyilatkozat"});
        DeleteEach(Child(board, QStringLiteral("Vezérigazgató")), {u"FizetőképességiNyilatkozat"});
        DeleteEach(Child(c, QStringLiteral("FelügyelőBizottság")), {u"Elnök"});
        return;
    }
    default:
        return;
    }
}

// Runs for every company form. The main activity and the listed ones get the same new name, so
// they have to be renamed together.
void UpgradeSZMStep_4_10_19(vk::xml::Document &Document, bool &)
{
    const XNode t = Child(General(Document), QStringLiteral("CégTevékenységiKöre"));
    if (t.isNull())
        return;
    const QString oldName = QStringLiteral("Megnevezés");
    const QString newName = QStringLiteral("TevékenységiKörMegnevezés");
    RenameChildByName(Child(t, QStringLiteral("Főtevékenység")), oldName, newName);
    for (const XNode &entry : Entries(Child(t, QStringLiteral("Felsorolás")), TEntryMatch::QualifiedName))
        RenameChildByName(entry, oldName, newName);
}

void UpgradeSZMStep_4_23_4(vk::xml::Document &Document, bool &)
{
    for (const XNode &e : Entries(Child(General(Document), STagokTörzsbetétje), TEntryMatch::QualifiedName))
        DeleteEach(Child(e, SKészpénz), {u"PénzbetétSzázalék"});
}

// Completes currencies and amounts, then rebuilds contributions, joint signatories and business
// shares, for the Kft forms only. General and form data are handled apart, so a template lacking
// one section still gets the edits of the other.
void UpgradeSZMStep_4_23_5(vk::xml::Document &Document, bool &)
{
    if (!IsKftLike(TemplateType(Document)))
        return;
    if (const XNode a = General(Document)) {
        if (const XNode v = Child(a, QStringLiteral("TársaságVagyona"))) {
            CompleteCurrency(v);
            CompleteCurrency(Child(v, SKészpénz));
            CompleteCurrency(Child(v, SNemPénzbeliHozzájárulás));
        }
        for (const XNode &e : Entries(Child(a, STagokTörzsbetétje), TEntryMatch::QualifiedName))
            ConvertMemberContribution(e);
        for (const XNode &x : Entries(Path(a, {QStringLiteral("Cégjegyzés"), QStringLiteral("Együttes")}),
                                      TEntryMatch::QualifiedName))
            ConvertJointSignatory(x);
    }
    if (const XNode c = FormData(Document)) {
        ConvertBusinessShares(c);
        if (const XNode extra = Child(c, QStringLiteral("Pótbefizetés")))
            CompleteMoneyAmount(extra, SÖsszeg, SSzövegesen, SPénznem);
    }
}

void UpgradeSZMStep_4_24_1(vk::xml::Document &Document, bool &Changed)
{
    if (IsKftLike(TemplateType(Document))) {
        if (const XNode z = Child(General(Document), QStringLiteral("ZáróRendelkezések")))
            FoldChamberIntoCountersignature(z);
        DeleteEach(Child(FormData(Document), QStringLiteral("KftÜzletrész")), {u"Érték"});
    }
    // Outside the form check on purpose: the earlier steps leave their flag unnamed and unset, and
    // each template that ran one of them also passes here, so this line reports their edits too.
    Changed = true;
}
