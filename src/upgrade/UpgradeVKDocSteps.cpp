/*
 * Edits the tree of a court-form request in place, one function per version that changed
 * something. The steps find their places through small lookup helpers that turn a missing link
 * into a null node or an empty list, so the loops and deletions behind them simply do nothing. The
 * order of the steps matters, because later ones expect the shape left by earlier ones: 4.5.1
 * reads payment amounts where 4.2.1 put them, and 4.10.0 looks inside the person and firm wrappers
 * that 4.5.1 adds. New steps must therefore address elements by the names valid at their own point
 * of the chain.
 */
#include "UpgradeVKDocSteps.h"

#include "CCSelector.h"
#include "UpgradeVKDoc.h"

#include "courtform/model/Uvk4XMLElementTypes.h"
#include "framework/model/UDocUtils.h"
#include "framework/model/UDocumentInformation.h"
#include "framework/model/UTextUtils.h"
#include "framework/model/Uvk4TEAORList.h"

#include <algorithm>
#include <initializer_list>

using XNode = vk::xml::Node;

namespace {

// --- where the steps look ---------------------------------------------------------

const QString SAdatlap = QStringLiteral("Adatlap");
const QString SÁltalánosAdatok = QStringLiteral("ÁltalánosAdatok");
const QString SCégformátólFüggőAdatok = QStringLiteral("CégformátólFüggőAdatok");
const QString SÁfaNyilatkozat = QStringLiteral("ÁfaNyilatkozat");
const QString SSzemélymutató = QStringLiteral("Személymutató");
const QString STermészetesSzemély = QStringLiteral("TermészetesSzemély");

XNode Root(const vk::xml::Document &Document)
{
    return Document.documentElement();
}

// The registration if there is one, else the change request, and null for a document with neither,
// such as a name reservation. Steps that concern one kind only use the two lookups below instead.
XNode Request(const vk::xml::Document &Document)
{
    return VKRequestElement(Document);
}

// The request element of a registration only, or of a change request only.
XNode Registration(const vk::xml::Document &Document)
{
    return FindChildByName(Root(Document), SCégbejegyzésiKérelem);
}

// Finds the change request even when a registration stands beside it. Steps that combine this with
// Request must therefore test for the registration too, as 4.10.19 and 4.10.21 do.
XNode ChangeRequest(const vk::xml::Document &Document)
{
    return FindChildByName(Root(Document), SVáltozásbejegyzésiKérelem);
}

// Accepts a null start, so lookups can be nested without a test in between: a missing request
// gives a null path, and that in turn an empty list of entries.
XNode Path(const XNode &From, const QStringList &Names)
{
    return From.isNull() ? XNode() : FindChildPath(From, Names);
}

// The VAT declaration of a registration.
XNode VATDeclaration(const vk::xml::Document &Document)
{
    return Path(Registration(Document), {SAdatlap, SÁfaNyilatkozat});
}

// The entries are collected before the caller's loop begins, so the loop may insert, move or
// delete nodes without losing its place. Steps 4.0.0 and 4.1.3 ask for a match by local name; the
// others use the default.
QList<XNode> Entries(const XNode &Rovat, TEntryMatch Match = TEntryMatch::QualifiedName)
{
    return Rovat.isNull() ? QList<XNode>() : RovatEntries(Rovat, Match);
}

// A list taken beforehand, like Entries, but with element children of whatever name. It serves
// containers whose children are not picked by an entry name, and the recursive walk of 4.23.3.
QList<XNode> ElementChildren(const XNode &Node)
{
    QList<XNode> children;
    if (Node.isNull())
        return children;
    for (XNode c = Node.firstChild(); c; c = c.nextSibling())
        if (c.isElement())
            children << c;
    return children;
}

// Takes a null node, so callers can pass the result of a lookup directly. It makes one
// DeleteChildByName call per name; where an element may stand several times, DeleteEveryOfEach is
// the one to use.
void DeleteEach(const XNode &Node, std::initializer_list<const char16_t *> Names)
{
    if (Node.isNull())
        return;
    for (const char16_t *name : Names)
        DeleteChildByName(Node, QString::fromUtf16(name));
}

void DeleteEveryOfEach(const XNode &Node, std::initializer_list<const char16_t *> Names)
{
    if (Node.isNull())
        return;
    for (const char16_t *name : Names)
        DeleteEveryChildByName(Node, QString::fromUtf16(name));
}

// Turns a missing element into an empty string, so the caller need not tell "absent" from "empty".
QString TextOf(const XNode &Node)
{
    return Node.isNull() ? QString() : Node.peekText();
}

// The element is created even when the text is empty. A caller that wants no empty element has to
// test first, as 4.2.1 does for the payment proof.
XNode AppendTextElement(XNode Parent, const QString &Name, const QString &Text)
{
    XNode element = AppendChildElement(Parent, Name);
    element.setText(Text);
    return element;
}

// Index is on the scale of indexInParent: a sibling's own index inserts before it, that index plus
// one right after it.
XNode InsertTextElement(XNode Parent, int Index, const QString &Name, const QString &Text)
{
    XNode element = InsertChildElement(Parent, Index, Name);
    element.setText(Text);
    return element;
}

// Wraps Child into a new element Name that takes its place.
XNode WrapInto(XNode Parent, const XNode &Child, const QString &Name)
{
    // The wrapper goes in while the child still has its position. With the child at 3, the wrapper
    // takes 3 and pushes the child to 4; appending then moves the child inside, and the wrapper
    // stays at 3. Taking the child out first would lose the index.
    XNode wrapper = InsertChildElement(Parent, Child.indexInParent(), Name);
    wrapper.appendChild(Child);
    return wrapper;
}

// A foreign representative's person and firm identifier get their wrappers.
void GroupPersonAndFirm(XNode Entry)
{
    // The two parts are handled independently, so an entry may have either, both or none. Only
    // direct children are looked for, so a part that already sits in its wrapper is not wrapped a
    // second time.
    if (const XNode person = FindChildByName(Entry, SSzemélymutató))
        WrapInto(Entry, person, STermészetesSzemély);
    if (const XNode firm = FindChildByName(Entry, QStringLiteral("CégAzonosító")))
        WrapInto(Entry, firm, QStringLiteral("Cégmutató"));
}

// Appends a line to the history of the file-history comment.
void AddFileHistoryLine(vk::xml::Document &Document, const QString &Text)
{
    // The history lives in the file-info comment as Base64 text, so it has to be decoded, extended
    // and encoded again as a whole. A document without that comment gets no line.
    const XNode node = FindFileInfoNode(Document);
    if (node.isNull())
        return;
    TFileInfo info;
    ReadFileInfo(node, info);
    QStringList lines = Base64DecodeText(info.History, true).split(QStringLiteral("\r\n"));
    // Splitting a text that ends in a line break gives an empty last item: "a\r\nb\r\n" becomes
    // "a", "b" and "". These are removed so that the new line follows the last real one without a
    // gap.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    AddHistoryLine(Text, lines);
    // One closing line break is put back after the joined lines. The hash and the saver are
    // written back just as they were read.
    WriteFileInfo(info.Hash, info.Saver, Base64EncodeText(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), true),
                  node);
}

// --- tables ---------------------------------------------------------------------------

struct TRename
{
    // Both sides are compared and written as whole texts, so a wording that differs in one
    // character does not match.
    const char16_t *From;
    const char16_t *To;
};

// Merger types of a legal predecessor, by the old wording.
const TRename CMergerKinds[] = {
    {u"Összeolvadás", u"Összeolvadás"},
    {u"Beolvadás", u"Beolvadás"},
    {u"Az előző pontba nem tartozó olyan beolvadás, ahol a cég egyedüli tagjával egyesül",
     u"Cég egyedüli tagjába történő beolvadás"},
};

// A wording that is not in the table gives an empty string. That is why the table also lists the
// two kinds whose text stays the same: without their rows, 4.10.12 would replace "Beolvadás" with
// an empty value.
QString SuccessionKindOf(const QString &MergerKind)
{
    for (const TRename &kind : CMergerKinds)
        if (MergerKind == QStringView(kind.From))
            return QString::fromUtf16(kind.To);
    return QString();
}

// Renames of one child in every entry of a form-dependent rovat.
struct TEntryRename
{
    // When set, the rename applies only to a document that is a change request and holds no
    // registration; the steps test this before they call RenameInEntries.
    bool ChangeOnly;
    const char16_t *Rovat;
    const char16_t *From;
    const char16_t *To;
};

// The new name depends on the rovat, so a rename across the whole document would not do: "Típus"
// becomes "VállalatTípus" in one rovat and "RtÜgyvezetésTípusa" in two others.
const TEntryRename CFormDependentRenames[] = {
    {true, u"VállalatTípusa", u"Típus", u"VállalatTípus"},
    {false, u"KülföldiVállalkozásAdatai", u"Cégforma", u"KülföldiCégforma"},
    {false, u"VízgazdálkodásiTársulatTípusa", u"Típus", u"VízgazdálkodásiTársulatTípus"},
    {false, u"KülföldiVállalkozásFióktelepeAdatai", u"Cégforma", u"KülföldiCégforma"},
    {false, u"EuRtÜgyvezetésTípusa", u"Típus", u"RtÜgyvezetésTípusa"},
    {false, u"ÜgyvezetésTípusa", u"Típus", u"RtÜgyvezetésTípusa"},
    {false, u"RészvényekSzámaNévértéke", u"Részvény", u"RészvényAdatok"},
    {false, u"EuRtRészvény", u"Részvény", u"RészvényAdatok"},
};

// Renames in every entry of a general-data rovat.
const TEntryRename CGeneralDataRenames[] = {
    {false, u"Jogelőd", u"Elnevezése", u"JogelődElnevezése"},
    {true, u"Jogutód", u"Elnevezése", u"JogutódElnevezése"},
    {false, u"CégiratokFordítása", u"Nyelv", u"CégiratNyelve"},
};

// A missing rovat gives an empty list of entries, so rows for rovats that the document's company
// form does not use have no effect.
void RenameInEntries(const XNode &Container, const TEntryRename &Rename)
{
    for (const XNode &entry : Entries(FindChildByName(Container, QString::fromUtf16(Rename.Rovat))))
        RenameChildByName(entry, QString::fromUtf16(Rename.From), QString::fromUtf16(Rename.To));
}

// Company forms that keep their capital-merger rovats.
constexpr TFirmTypeID CMergerFormsOfRegistrations[] = {2, 7, 8, 19, 22};
// The list for registrations with form 9 added: in 4.23.1 a change request of form 9 keeps its
// capital-merger rovats, while a registration of the same form loses them.
constexpr TFirmTypeID CMergerFormsOfChanges[] = {2, 7, 8, 9, 19, 22};

// The array length is deduced from the argument, so the five-item and the six-item list both fit
// and a form can be added without touching a count.
template <std::size_t N>
bool IsOneOf(TFirmTypeID ID, const TFirmTypeID (&IDs)[N])
{
    return std::find(std::begin(IDs), std::end(IDs), ID) != std::end(IDs);
}

// Offices a representative's natural person no longer holds as "the member
// entitled to manage".
const QString SÜzletvezetésreJogosultTag = QStringLiteral("üzletvezetésre jogosult tag");

const QString SOldMergerSuccession = QStringLiteral(
    "Társaság egyedüli tagjába történő beolvadás, vagy azonos részedesési aránnyal tulajdonolt társaságok egyesülése");
const QString SNewMergerSuccession = QStringLiteral(
    "Társaság egyedüli tagjába történő beolvadás, vagy azonos részesedési aránnyal tulajdonolt társaságok egyesülése");

// Fee and cost of one payment mode of a data sheet.
struct TPaymentAmounts
{
    // Both amounts are kept as the text found in the document, without parsing. Empty means that
    // no amount was found or that its element was empty.
    QString Fee;
    QString Cost;
};

// Reads the layout that 4.2.1 creates: amounts directly in the proof, but one level deeper in the
// statement. The statement is read second, so its elements override: a fee of 5000 in the proof
// and 3000 in the statement gives 3000. An amount that only the proof has is kept.
TPaymentAmounts PaymentAmountsOf(const XNode &Mode)
{
    TPaymentAmounts amounts;
    if (const XNode proof = FindChildByName(Mode, QStringLiteral("FizetésiIgazolás"))) {
        if (const XNode fee = FindChildByName(proof, QStringLiteral("IlletékÖsszeg")))
            amounts.Fee = fee.peekText();
        if (const XNode cost = FindChildByName(proof, QStringLiteral("KöltségtérítésÖsszeg")))
            amounts.Cost = cost.peekText();
    }
    if (const XNode statement = FindChildByName(Mode, QStringLiteral("FizetésiNyilatkozat"))) {
        if (const XNode fee = FindChildPath(statement, {QStringLiteral("Illeték"), QStringLiteral("IlletékÖsszeg")}))
            amounts.Fee = fee.peekText();
        if (const XNode cost = FindChildPath(
                statement, {QStringLiteral("Költségtérítés"), QStringLiteral("KöltségtérítésÖsszeg")}))
            amounts.Cost = cost.peekText();
    }
    return amounts;
}

} // namespace

// --- 3.1.0 to 4.7.0 -------------------------------------------------------------------

void UpgradeVKStep_3_1_0(vk::xml::Document &Document, bool &)
{
    // Nearly all edits here are deletions on the data sheet, in the general data and in the
    // form-dependent data. The first and the third of these blocks test for their container, and
    // the entry loops between them run on empty lists when it is missing.
    if (const XNode sheet = Path(Request(Document), {SAdatlap})) {
        DeleteChildByName(sheet, QStringLiteral("ElektronikusFizetés"));
        DeleteEach(FindChildByName(sheet, QStringLiteral("KérelmezőAdatai")), {u"TEÁOR_08"});
        for (const XNode &attachment : ElementChildren(FindChildByName(sheet, QStringLiteral("Mellékletek"))))
            DeleteChildByName(attachment, QStringLiteral("Darab"));
        for (const XNode &deed : ElementChildren(FindChildByName(sheet, QStringLiteral("NemCsatoltOkiratok"))))
            DeleteChildByName(deed, QStringLiteral("Darab"));
        DeleteChildByName(sheet, QStringLiteral("TörvényességiVizsgálat"));
    }
    for (const XNode &entry : Entries(Path(Request(Document), {SÁltalánosAdatok, QStringLiteral("AlapítóOkiratKelte")})))
        DeleteChildByName(entry, QStringLiteral("OkiratNyelve"));
    for (const XNode &entry : Entries(Path(Request(Document), {SÁltalánosAdatok, QStringLiteral("CégTevékenységiKöre")})))
        DeleteEach(entry, {u"TEÁOR_92", u"TEÁOR_98", u"TEÁOR_03", u"TEÁOR_08"});
    if (const XNode formData = Path(Request(Document), {SCégformátólFüggőAdatok})) {
        // The pledge rovat itself stays in the document and loses only its content, unlike the
        // elements deleted above.
        if (XNode pledge = FindChildByName(formData, QStringLiteral("ÜzletrészenJelzálog")))
            pledge.removeAllChildren();
        // Only the text of an existing heading attribute is replaced. A rovat without the
        // attribute does not get one.
        if (const XNode transfer = FindChildByName(formData, QStringLiteral("Részvényátruházás")))
            if (XNode heading = transfer.attributeNode(QStringLiteral("fejléc")))
                heading.setText(QStringLiteral("A részvény átruházását az alapszabály korlátozza"));
    }
}

void UpgradeVKStep_4_0_0(vk::xml::Document &Document, bool &)
{
    // Registration and change request are looked up separately, so each is treated even if both
    // are present. Both lose the main-activity mark in their activity entries; only the
    // registration also loses the name in the applicant's data.
    const QStringList activities = {SÁltalánosAdatok, QStringLiteral("CégTevékenységiKöre")};
    if (const XNode registration = Registration(Document)) {
        DeleteEveryOfEach(Path(registration, {SAdatlap, QStringLiteral("KérelmezőAdatai")}), {u"Megnevezés"});
        for (const XNode &entry : Entries(Path(registration, activities), TEntryMatch::LocalName))
            DeleteEveryChildByName(entry, QStringLiteral("Főtevékenység"));
    }
    for (const XNode &entry : Entries(Path(ChangeRequest(Document), activities), TEntryMatch::LocalName))
        DeleteEveryChildByName(entry, QStringLiteral("Főtevékenység"));
}

void UpgradeVKStep_4_1_1(vk::xml::Document &Document, bool &)
{
    // Changes the heading of the rovat and nothing in its entries. A rovat without the heading
    // attribute stays as it is.
    const XNode owner = Path(Request(Document), {SCégformátólFüggőAdatok, QStringLiteral("Cégtulajdonos")});
    if (owner.isNull())
        return;
    if (XNode heading = owner.attributeNode(QStringLiteral("fejléc")))
        heading.setText(QStringLiteral("Az egyéni cég tagjának adatai"));
}

void UpgradeVKStep_4_1_3(vk::xml::Document &Document, bool &)
{
    // At this version the person still stands directly in the entry. The wrapper around it comes
    // with 4.5.1, so the path used here would no longer fit in a later step.
    const XNode managers = Path(Request(Document), {SCégformátólFüggőAdatok,
                                                    QStringLiteral("KülföldiVállalkozásFióktelepénekVezetőTisztségviselői")});
    for (const XNode &entry : Entries(managers, TEntryMatch::LocalName))
        RenameChildByName(FindChildByName(entry, SSzemélymutató), QStringLiteral("Lakóhely"),
                          QStringLiteral("KülföldiLakóhely"));
}

void UpgradeVKStep_4_2_1(vk::xml::Document &Document, bool &)
{
    // A name reservation has its own data sheet with a fee but no payment modes to rebuild, so its
    // fee element is only renamed and the step ends here.
    if (const XNode reservation = FindChildByName(Root(Document), SNévfoglalásiKérelem)) {
        if (const XNode sheet = FindChildByName(reservation, SAdatlap)) {
            DeleteChildByName(sheet, QStringLiteral("ElektronikusFizetés"));
            RenameChildByName(sheet, QStringLiteral("Illeték"), QStringLiteral("IlletékÖsszeg"));
        }
        return;
    }
    XNode sheet = Path(Request(Document), {SAdatlap});
    if (sheet.isNull())
        return;
    // Cost and fee leave the data sheet first, because they now belong to the payment mode. Their
    // texts are held here until the branches below write them into the proof, the statement or
    // both.
    QString fee, cost;
    if (const XNode costElement = FindChildByName(sheet, QStringLiteral("Költségtérítés"))) {
        cost = costElement.peekText();
        sheet.removeChild(costElement);
    }
    if (const XNode feeElement = FindChildByName(sheet, QStringLiteral("Illeték"))) {
        fee = feeElement.peekText();
        sheet.removeChild(feeElement);
    }
    XNode mode = FindChildByName(sheet, QStringLiteral("FizetésMódja"));
    if (mode.isNull())
        return;
    // The new proof bears the same name as the old one and encloses it. The old one must therefore
    // be looked up before the insertion; afterwards the search by name would meet two candidates.
    // Amounts go in after the old proof, and empty ones are not written.
    if (const XNode oldProof = FindChildByName(mode, QStringLiteral("FizetésiIgazolás"))) {
        XNode proof = InsertChildElement(mode, 0, QStringLiteral("FizetésiIgazolás"));
        proof.appendChild(oldProof);
        if (!fee.isEmpty())
            AppendTextElement(proof, QStringLiteral("IlletékÖsszeg"), fee);
        if (!cost.isEmpty())
            AppendTextElement(proof, QStringLiteral("KöltségtérítésÖsszeg"), cost);
    }
    if (const XNode statement = FindChildByName(mode, QStringLiteral("FizetésiNyilatkozat"))) {
        // Each amount joins its own identifier in a common wrapper. With a fee of 5000,
        // "IlletékÜgyazonosító" becomes "Illeték" holding that identifier followed by
        // "IlletékÖsszeg" 5000. Without the identifier there is neither wrapper nor amount. Unlike
        // in the proof, an empty amount still gets its element.
        if (const XNode id = FindChildByName(statement, QStringLiteral("IlletékÜgyazonosító")))
            AppendTextElement(WrapInto(statement, id, QStringLiteral("Illeték")), QStringLiteral("IlletékÖsszeg"), fee);
        if (const XNode id = FindChildByName(statement, QStringLiteral("KöltségtérítésÜgyazonosító")))
            AppendTextElement(WrapInto(statement, id, QStringLiteral("Költségtérítés")),
                              QStringLiteral("KöltségtérítésÖsszeg"), cost);
    }
}

void UpgradeVKStep_4_4_0(vk::xml::Document &Document, bool &)
{
    DeleteEach(Path(Request(Document), {SCégformátólFüggőAdatok}),
               {u"KözhasznúságiFokozat", u"KhtTagokAdatai", u"KhtFelelősSzervezet"});
    for (const XNode &entry : Entries(Path(Request(Document), {SÁltalánosAdatok, QStringLiteral("KépviseletreJogosultak")}))) {
        // The trimmed identifier is either brought to the normal form and written back, or the
        // element is renamed to its foreign counterpart. In the second case the text stays exactly
        // as it was, so no value is lost. Empty identifiers keep their name.
        if (XNode id = FindChildPath(entry, {STermészetesSzemély, SSzemélymutató, QStringLiteral("AdóazonosítóJel")})) {
            QString text = TrimSpacesAndControls(id.peekText());
            if (!text.isEmpty()) {
                if (Uvk4XMLGenerator::NormalizeTaxIdentifier(text))
                    id.setText(text);
                else
                    RenameElement(id, QStringLiteral("KülföldiAdóazonosítóJel"));
            }
        }
        // The same choice for a representative that is a firm, on its tax number.
        if (XNode number = FindChildPath(entry, {QStringLiteral("Cégmutató"), QStringLiteral("CégAzonosító"),
                                                 QStringLiteral("Adószám")})) {
            QString text = TrimSpacesAndControls(number.peekText());
            if (!text.isEmpty()) {
                if (Uvk4XMLGenerator::NormalizeTaxNumber(text))
                    number.setText(text);
                else
                    RenameElement(number, QStringLiteral("KülföldiAdószám"));
            }
        }
    }
}

void UpgradeVKStep_4_5_0(vk::xml::Document &Document, bool &)
{
    // Starts at the root instead of the request, so a name reservation is covered as well.
    if (const XNode root = Root(Document))
        CleanTaxNumbers(root);
}

// Both amounts go in as they stand: a fee of 5000 and a cost of 3000 end the line with "(illeték:
// 5000, költségtérítés: 3000)". Giving both to one arg call fills the two places in a single pass,
// so a percent sign in the first amount cannot be taken for a place marker.
QString DroppedPaymentHistoryText(const QString &Fee, const QString &Cost)
{
    return QStringLiteral("Dokumentum frissítve: a további fizetési mód elhagyva (illeték: %1, költségtérítés: %2)")
        .arg(Fee, Cost);
}

void UpgradeVKStep_4_5_1(vk::xml::Document &Document, bool &)
{
    if (const XNode root = Root(Document))
        TrimAddressCountries(root);
    // A change request loses its whole activity rovat, while a registration keeps its own for the
    // later steps.
    DeleteEveryOfEach(Path(ChangeRequest(Document), {SÁltalánosAdatok}), {u"CégTevékenységiKöre"});

    if (XNode sheet = Path(Request(Document), {SAdatlap})) {
        // The data sheet holds one pair of amounts: the first payment mode gives
        // it; a further one, which the newer schema cannot hold, is dropped and its
        // amounts kept in the file history.
        bool first = true;
        // Each pass removes the mode it found, which is what ends the loop. The index is read
        // before the removal, while the mode still has a place. With modes at 4 and 5, the first
        // is removed, cost goes to 4 and fee to 5; the second mode, now at 6, is found next and
        // goes to the history.
        while (const XNode mode = FindChildByName(sheet, QStringLiteral("FizetésMódja"))) {
            const TPaymentAmounts amounts = PaymentAmountsOf(mode);
            const int index = mode.indexInParent();
            sheet.removeChild(mode);
            if (first) {
                // In the order the data sheet has them: cost, then fee.
                InsertTextElement(sheet, index, QStringLiteral("KöltségtérítésÖsszeg"), amounts.Cost);
                InsertTextElement(sheet, index + 1, QStringLiteral("IlletékÖsszeg"), amounts.Fee);
                first = false;
            } else {
                AddFileHistoryLine(Document, DroppedPaymentHistoryText(amounts.Fee, amounts.Cost));
            }
        }
        DeleteEveryChildByName(sheet, QStringLiteral("NemCsatoltOkiratok"));
    }

    DeleteEveryOfEach(Path(Registration(Document), {SAdatlap, SÁfaNyilatkozat}), {u"f-pont-1", u"Főtevékenység"});
    // Gives the entries the wrappers "TermészetesSzemély" and "Cégmutató". Step 4.10.0 looks for
    // its elements inside them, so this grouping has to be done before that row runs. The rovat of
    // the EU groupings gets the same treatment below.
    for (const XNode &entry : Entries(Path(Request(Document), {SCégformátólFüggőAdatok,
                                                               QStringLiteral("KülföldiVállalkozásFióktelepénekVezetőTisztségviselői")})))
        GroupPersonAndFirm(entry);
    // A registration's public-benefit entries lose their grade as well: the
    // newer schema has it in neither request.
    for (const XNode &entry : Entries(Path(Request(Document), {SÁltalánosAdatok, QStringLiteral("KözhasznúságiFokozat")})))
        DeleteChildByName(entry, QStringLiteral("Fokozat"));
    for (const XNode &entry : Entries(Path(Request(Document), {SCégformátólFüggőAdatok,
                                                               QStringLiteral("KülföldiSzékhelyűEuGazdaságiEgyesülésKépviselete")})))
        GroupPersonAndFirm(entry);
    // Step 4.10.9 deletes "Szerződésminta" again, for documents that enter the chain after this
    // row.
    DeleteEveryOfEach(Path(ChangeRequest(Document), {SAdatlap, QStringLiteral("EljárásAdatai")}),
                      {u"Szerződésminta", u"SzerződésmintáraÁttérés"});
}

void UpgradeVKStep_4_7_0(vk::xml::Document &Document, bool &)
{
    // Goes through all element children of the activity rovat, whatever their names, and only in a
    // registration.
    for (const XNode &child : ElementChildren(Path(Registration(Document), {SÁltalánosAdatok, QStringLiteral("CégTevékenységiKöre")})))
        DeleteEveryChildByName(child, QStringLiteral("Közhasznú"));
}

// --- 4.10.0 to 4.10.21 ----------------------------------------------------------------

void UpgradeVKStep_4_10_0(vk::xml::Document &Document, bool &)
{
    for (const XNode &entry : Entries(Path(Request(Document), {SÁltalánosAdatok, QStringLiteral("KépviseletreJogosultak")})))
        DeleteChildByName(entry, QStringLiteral("E-mail"));
    for (const XNode &entry : Entries(Path(Request(Document), {SCégformátólFüggőAdatok, QStringLiteral("Cégtulajdonos")})))
        DeleteEach(entry, {u"Felelősség", u"Pótbefizetés"});
    // The same personal data are dropped in three rovats. The person is reached through its
    // "TermészetesSzemély" wrapper; an identifier standing directly in the entry would not be
    // found.
    for (const char16_t *rovat : {u"KülföldiVállalkozásKépviselője", u"KülföldiVállalkozásFióktelepénekVezetőTisztségviselői",
                                  u"KülföldiSzékhelyűEuGazdaságiEgyesülésKépviselete"}) {
        for (const XNode &entry : Entries(Path(Request(Document), {SCégformátólFüggőAdatok, QString::fromUtf16(rovat)}))) {
            const XNode person = FindChildByName(entry, STermészetesSzemély);
            DeleteEach(FindChildByName(person, SSzemélymutató),
                       {u"SzületésiIdő", u"AdóazonosítóJel", u"KülföldiAdóazonosítóJel", u"Ország", u"NincsAdóazonosítóJel"});
        }
    }
    // Only this rovat also loses registry data of the representing firm, which is why it has a
    // loop of its own after the shared one.
    for (const XNode &entry : Entries(Path(Request(Document), {SCégformátólFüggőAdatok,
                                                               QStringLiteral("KülföldiSzékhelyűEuGazdaságiEgyesülésKépviselete")})))
        DeleteEach(FindChildPath(entry, {QStringLiteral("Cégmutató"), QStringLiteral("CégAzonosító")}),
                   {u"NyilvántartásiSzám", u"KülföldiNyilvántartásiSzám", u"KülföldiNyilvántartóHatóságNeve"});
}

void UpgradeVKStep_4_10_5(vk::xml::Document &Document, bool &)
{
    // A tick written as "x" or "X" becomes "1". Other values, "1" included, stay as they are.
    if (XNode item = Path(VATDeclaration(Document), {QStringLiteral("a-pont")}))
        if (item.peekText().toUpper() == QLatin1String("X"))
            item.setText(QStringLiteral("1"));
}

void UpgradeVKStep_4_10_6(vk::xml::Document &Document, bool &)
{
    // Here the person stands directly in the entry, without the wrapper used for foreign
    // representatives. The member rovat deleted at the end goes as a whole, with its content.
    const XNode formData = Path(Request(Document), {SCégformátólFüggőAdatok});
    for (const XNode &entry : Entries(FindChildByName(formData, QStringLiteral("VégrehajtóIrodaÖnállóBíróságiVégrehajtóTagjánakAdatai")))) {
        DeleteChildByName(entry, QStringLiteral("SzavazatiJogTerjedelme"));
        DeleteEach(FindChildByName(entry, SSzemélymutató), {u"KülföldiAdóazonosítóJel", u"Ország", u"NincsAdóazonosítóJel"});
    }
    DeleteEach(formData, {u"VégrehajtóIrodaTagjai"});
}

void UpgradeVKStep_4_10_8(vk::xml::Document &Document, bool &)
{
    DeleteEach(Path(Request(Document), {SÁltalánosAdatok}), {u"CégHivatalosElektronikusElérhetősége"});
}

void UpgradeVKStep_4_10_9(vk::xml::Document &Document, bool &)
{
    if (XNode sheet = Path(ChangeRequest(Document), {SAdatlap})) {
        DeleteEach(FindChildByName(sheet, QStringLiteral("EljárásAdatai")), {u"Szerződésminta"});
        // The identifier is dissolved into the data sheet. Address and name are both inserted
        // right behind it, the address first: with the identifier at 2, the address lands at 3,
        // then the name takes 3 and pushes the address to 4. Reversing the list would put the
        // address before the name.
        if (const XNode firm = FindChildByName(sheet, QStringLiteral("CégAzonosító"))) {
            // Name before address where the identifier stood; the registration number first.
            for (const char16_t *name : {u"TagoltCím", u"Név"})
                if (const XNode part = FindChildByName(firm, QString::fromUtf16(name)))
                    sheet.insertChild(firm.indexInParent() + 1, part);
            if (const XNode number = FindChildByName(firm, QStringLiteral("Cégjegyzékszám"))) {
                sheet.insertChild(0, number);
                // The data sheet's number mirrors the request's attribute once
                // bound: a file of this age that lacks the attribute would lose
                // its number, so the attribute carries it too.
                XNode request = ChangeRequest(Document);
                // An attribute that already has a value wins over the data sheet's number, and an
                // empty number is not written.
                if (request.attribute(QStringLiteral("cégjegyzékszám")).isEmpty() && !number.peekText().isEmpty())
                    request.setAttribute(QStringLiteral("cégjegyzékszám"), number.peekText());
            }
            // Comes last, because the parts to keep have to be moved out first. Whatever is still
            // inside the identifier goes with it.
            sheet.removeChild(firm);
        }
    }
    for (const XNode &entry : Entries(Path(Request(Document), {SÁltalánosAdatok, QStringLiteral("JegyzettTőke")})))
        DeleteChildByName(entry, QStringLiteral("VáltozásIdőpontja"));
    // The same dissolving for each entry, one level deeper: name and address leave the identifier
    // inside "Cégmutató" and follow where that wrapper stood. An entry without the wrapper is
    // skipped, so one that is already flat is not touched.
    for (XNode entry : Entries(Path(Request(Document), {SÁltalánosAdatok, QStringLiteral("TulajdonosiJoggyakorló")}))) {
        const XNode firm = FindChildByName(entry, QStringLiteral("Cégmutató"));
        if (firm.isNull())
            continue;
        if (const XNode id = FindChildByName(firm, QStringLiteral("CégAzonosító"))) {
            for (const char16_t *name : {u"TagoltCím", u"Név"})
                if (const XNode part = FindChildByName(id, QString::fromUtf16(name)))
                    entry.insertChild(firm.indexInParent() + 1, part);
        }
        entry.removeChild(firm);
    }
}

void UpgradeVKStep_4_10_12(vk::xml::Document &Document, bool &)
{
    for (const XNode &entry : Entries(Path(Request(Document), {SÁltalánosAdatok, QStringLiteral("JegyzettTőke")})))
        DeleteChildByName(entry, QStringLiteral("Szövegesen"));
    // The new element is inserted behind the old one, which is then removed, so it ends up in the
    // same place. The long third wording of the table becomes "Cég egyedüli tagjába történő
    // beolvadás"; an unknown wording leaves "JogutódlásTípus" empty.
    for (XNode entry : Entries(Path(Request(Document), {SÁltalánosAdatok, QStringLiteral("Jogelőd")}))) {
        const XNode merger = FindChildByName(entry, QStringLiteral("EgyesülésMódja"));
        if (merger.isNull())
            continue;
        InsertTextElement(entry, merger.indexInParent() + 1, QStringLiteral("JogutódlásTípus"),
                          SuccessionKindOf(merger.peekText()));
        entry.removeChild(merger);
    }
}

void UpgradeVKStep_4_10_13(vk::xml::Document &Document, bool &)
{
    // The lawyer's data also occur in a name reservation, so that is the fallback for this first
    // part. The rest of the step looks only into registrations and change requests.
    XNode anyRequest = Request(Document);
    if (anyRequest.isNull())
        anyRequest = FindChildByName(Root(Document), SNévfoglalásiKérelem);
    if (XNode lawyer = Path(anyRequest, {SAdatlap, QStringLiteral("JogiKépviselőAdatai")})) {
        // The chamber number moves up into the lawyer's data in place of the membership element,
        // cut to 20 characters: of a 23-character number the first 20 remain.
        if (const XNode chamber = FindChildByName(lawyer, QStringLiteral("KamaraiTagság"))) {
            if (const XNode number = FindChildByName(chamber, QStringLiteral("Számjel")))
                InsertTextElement(lawyer, chamber.indexInParent(), QStringLiteral("KamaraiAzonosítóSzám"),
                                  number.peekText().left(20));
            lawyer.removeChild(chamber);
        }
    }

    for (XNode entry : Entries(Path(Request(Document), {SÁltalánosAdatok, QStringLiteral("KépviseletreJogosultak")}))) {
        // The office moves out of the person and becomes its sibling directly before it. On the
        // way, a manager's office with the wording that is no longer valid is emptied, but its
        // element stays.
        const XNode person = FindChildByName(entry, STermészetesSzemély);
        const XNode office = FindChildByName(person, QStringLiteral("Tisztség"));
        if (office.isNull())
            continue;
        if (XNode manager = FindChildByName(office, QStringLiteral("VezetőTisztségviselő")))
            if (manager.peekText() == SÜzletvezetésreJogosultTag)
                manager.setText(QString());
        entry.insertChild(person.indexInParent(), office);
    }
    for (const XNode &entry : Entries(Path(Request(Document), {SÁltalánosAdatok, QStringLiteral("KözhasznúságiFokozat")})))
        DeleteChildByName(entry, QStringLiteral("MódosításDátuma"));
    for (const XNode &entry : Entries(Path(ChangeRequest(Document), {SÁltalánosAdatok, QStringLiteral("Végelszámolás")}))) {
        RenameChildByName(entry, QStringLiteral("Egyszerűsített"), QStringLiteral("TovábbiakbanNemEgyszerűsített"));
        DeleteChildByName(entry, QStringLiteral("Közzétéve"));
    }
    // Has to follow the loop above: by then the representatives' offices have left their persons
    // and stand directly in the entries.
    if (const XNode request = Request(Document))
        DeletePersonOffices(request);
    // The two share rovats of a change request lose different sets: the first only "Név", the
    // second three further elements as well.
    for (const XNode &entry : Entries(Path(ChangeRequest(Document), {SCégformátólFüggőAdatok, QStringLiteral("BemutatóraSzólóRészvények")})))
        DeleteEach(FindChildByName(entry, QStringLiteral("Részvény")), {u"Név"});
    for (const XNode &entry : Entries(Path(ChangeRequest(Document), {SCégformátólFüggőAdatok, QStringLiteral("NévreSzólóRészvények")})))
        DeleteEach(FindChildByName(entry, QStringLiteral("Részvény")),
                   {u"Részvényfajta", u"Részvényosztály", u"Sorozatszám", u"Név"});
}

void UpgradeVKStep_4_10_14(vk::xml::Document &Document, bool &)
{
    // The VAT declaration is looked up in registrations only, so for a change request this and the
    // other steps built on that lookup do nothing.
    DeleteEveryOfEach(VATDeclaration(Document), {u"e-pont-2", u"e-pont-4", u"e-pont-5"});
}

void UpgradeVKStep_4_10_15(vk::xml::Document &Document, bool &)
{
    // Repeats the deletion of 4.10.8 for documents that enter the chain after that row and may
    // hold the element. For older ones it usually finds nothing left.
    DeleteEach(Path(Request(Document), {SÁltalánosAdatok}), {u"CégHivatalosElektronikusElérhetősége"});
}

void UpgradeVKStep_4_10_16(vk::xml::Document &Document, bool &)
{
    DeleteEveryOfEach(VATDeclaration(Document), {u"b-pont-U"});
}

void UpgradeVKStep_4_10_18(vk::xml::Document &Document, bool &)
{
    // The filtered list replaces the text within the same element. The element itself remains
    // until 4.23.2 deletes it.
    if (XNode countries = Path(VATDeclaration(Document), {QStringLiteral("d-pont-nev")}))
        countries.setText(FilterEUCountryCodes(countries.peekText()));
}

void UpgradeVKStep_4_10_19(vk::xml::Document &Document, bool &)
{
    RenameChildByName(Path(Request(Document), {SAdatlap, QStringLiteral("EljárásAdatai")}), QStringLiteral("Névfoglalás"),
                      QStringLiteral("NévfoglalásiHatározat"));

    // In a registration the general "Megnevezés" gets a specific name, one for the company form
    // and one for activities. Among the activity children only "Alrovat" and "Alrovat1" are
    // renamed. Step 4.24.5 later looks for the activity's description under this new name.
    if (const XNode registration = Registration(Document)) {
        RenameChildByName(Path(registration, {SÁltalánosAdatok, QStringLiteral("Cégforma")}), QStringLiteral("Megnevezés"),
                          QStringLiteral("CégformaMegnevezés"));
        for (const XNode &child : ElementChildren(Path(registration, {SÁltalánosAdatok, QStringLiteral("CégTevékenységiKöre")})))
            if (child.nodeName() == QLatin1String("Alrovat") || child.nodeName() == QLatin1String("Alrovat1"))
                RenameChildByName(child, QStringLiteral("Megnevezés"), QStringLiteral("TevékenységiKörMegnevezés"));
    }
    // True only without a registration. With both requests present, Request returns the
    // registration, and the renames meant for change requests must not reach its entries. So
    // "Elnevezése" in "Jogutód" is renamed in a pure change request, while the one in "Jogelőd" is
    // renamed in either kind.
    const bool change = !ChangeRequest(Document).isNull() && Registration(Document).isNull();
    const XNode general = Path(Request(Document), {SÁltalánosAdatok});
    for (const TEntryRename &rename : CGeneralDataRenames)
        if (!rename.ChangeOnly || change)
            RenameInEntries(general, rename);
    const XNode formData = Path(Request(Document), {SCégformátólFüggőAdatok});
    for (const TEntryRename &rename : CFormDependentRenames)
        if (!rename.ChangeOnly || change)
            RenameInEntries(formData, rename);
}

void UpgradeVKStep_4_10_21(vk::xml::Document &Document, bool &)
{
    const bool change = !ChangeRequest(Document).isNull() && Registration(Document).isNull();
    if (const XNode general = Path(Request(Document), {SÁltalánosAdatok})) {
        // The lists start with the rovats common to both requests, the predecessors. The successor
        // rovats are added for a change request only, so one pair of loops serves both kinds.
        QStringList foreignDataRovats = {QStringLiteral("Jogelőd")};
        QStringList mergerRovats = {QStringLiteral("TőkeegyesítőJogelőd")};
        if (change) {
            foreignDataRovats << QStringLiteral("Jogutód");
            mergerRovats << QStringLiteral("TőkeegyesítőJogutód");
        }
        for (const QString &rovat : foreignDataRovats)
            for (const XNode &entry : Entries(FindChildByName(general, rovat)))
                DeleteEveryOfEach(entry, {u"KülföldiNyilvántartásiSzám", u"KülföldiNyilvántartóHatóságNeve"});
        for (const QString &rovat : mergerRovats)
            for (const XNode &entry : Entries(FindChildByName(general, rovat)))
                if (XNode kind = FindChildByName(entry, QStringLiteral("TőkeegyesítőJogutódlásTípus")))
                    if (kind.peekText() == SOldMergerSuccession)
                        kind.setText(SNewMergerSuccession);
        for (const XNode &entry : Entries(FindChildByName(general, QStringLiteral("ElektronikusElérhetőség"))))
            RenameChildByName(entry, QStringLiteral("Email"), QStringLiteral("E-mail"));
    }
    // Applies to the data sheet of a registration only; a change request keeps these elements if
    // it has them.
    if (const XNode sheet = Path(Registration(Document), {SAdatlap})) {
        DeleteEveryOfEach(FindChildByName(sheet, QStringLiteral("EljárásAdatai")), {u"ÁtvevőTársaság"});
        DeleteEveryChildByName(sheet, QStringLiteral("KisadózóiNyilatkozat"));
    }
}

// --- 4.23.1 to 4.24.5 -----------------------------------------------------------------

void WrapRepresentativeAddresses(XNode Node)
{
    if (Node.isNull())
        return;
    // Matched by local name, so a namespace prefix does not matter. The walk ends at a match,
    // whether or not it has an address, and does not look for further representatives inside it.
    // An address that is already wrapped is no direct child any more and stays as it is.
    if (Node.localName() == QStringLiteral("KépviselőAdatai")) {
        const XNode address = FindChildByName(Node, QStringLiteral("TagoltCím"));
        if (address.isNull())
            return;
        const XNode country = FindChildByName(address, QStringLiteral("Ország"));
        const QString text = TextOf(country);
        // A missing or empty country counts as domestic. Spaces and letter case are ignored: " hu
        // " leads to "Lakóhely", "AT" to "KülföldiLakóhely".
        const bool foreign = !text.isEmpty() && TrimSpacesAndControls(text).toUpper() != QLatin1String("HU");
        WrapInto(Node, address, foreign ? QStringLiteral("KülföldiLakóhely") : QStringLiteral("Lakóhely"));
        return;
    }
    // The children are listed before the descent, so wrapping an address further down does not
    // disturb this loop.
    for (const XNode &child : ElementChildren(Node))
        WrapRepresentativeAddresses(child);
}

void UpgradeVKStep_4_23_1(vk::xml::Document &Document, bool &)
{
    // The company form decides here, so the document information is read first. At most one of the
    // two conditions holds; for another document type, or for a form on the matching list, the
    // rovats stay.
    TDocumentInformation info;
    GetDocumentInformation(Document, info);
    const bool registration = info.VKDocumentType == dtRegistration && !IsOneOf(info.FirmTypeID, CMergerFormsOfRegistrations);
    const bool change = info.VKDocumentType == dtChange && !IsOneOf(info.FirmTypeID, CMergerFormsOfChanges);
    if (!registration && !change)
        return;
    const XNode general = Path(Request(Document), {SÁltalánosAdatok});
    DeleteEveryOfEach(general, {u"TőkeegyesítőJogelőd"});
    // The successor rovat is removed from change requests only; in a registration it would be left
    // in place.
    if (change)
        DeleteEveryOfEach(general, {u"TőkeegyesítőJogutód"});
}

void UpgradeVKStep_4_23_2(vk::xml::Document &Document, bool &)
{
    DeleteEveryOfEach(VATDeclaration(Document), {u"d-pont-1", u"d-pont-nev"});
}

void UpgradeVKStep_4_23_3(vk::xml::Document &Document, bool &)
{
    DeleteEveryOfEach(VATDeclaration(Document), {u"j-pont-3", u"j-pont-4"});
    // Searches the whole request, since representatives' data may occur at different depths.
    // Outside the request nothing is wrapped.
    WrapRepresentativeAddresses(Request(Document));
}

void UpgradeVKStep_4_23_5(vk::xml::Document &Document, bool &)
{
    DeleteEveryOfEach(VATDeclaration(Document), {u"l-pont-1", u"l-pont-azonosito"});
}

namespace {

struct TActivityCodeChange
{
    // Codes are held as text and compared as text, digit for digit.
    const char16_t *Old;
    const char16_t *New;
};

// Codes whose number changed between the two activity classifications; every
// other code keeps its number.
const TActivityCodeChange CActivityCodeChanges[] = {
    {u"3514", u"3515"},
    {u"4520", u"9531"},
};

// The whole text has to match: "3514" gives "3515" and "4520" gives "9531", while "6201" comes
// back unchanged. A code written with spaces or separators is not recognised and passes through as
// it is.
QString NewActivityCode(const QString &OldCode)
{
    for (const TActivityCodeChange &change : CActivityCodeChanges)
        if (OldCode == QStringView(change.Old))
            return QString::fromUtf16(change.New);
    return OldCode;
}

} // namespace

void UpgradeVKStep_4_24_1(vk::xml::Document &, bool &Changed)
{
    // Leaves the tree alone and only raises the flag, so a document that passes this row counts as
    // changed even if no other step found anything to edit.
    Changed = true;
}

void UpgradeVKStep_4_24_5(vk::xml::Document &Document, bool &Changed)
{
    const XNode activities = FindChildPath(VKRequestElement(Document),
                                           {QStringLiteral("ÁltalánosAdatok"), QStringLiteral("CégTevékenységiKöre")});
    if (activities.isNull())
        return;
    bool converted = false;
    // Walking the live sibling chain works here because the loop changes only the inside of an
    // entry and neither moves nor removes the entry itself.
    for (XNode entry = activities.firstChild(); entry; entry = entry.nextSibling()) {
        if (!entry.isElement())
            continue;
        const QString name = entry.localName();
        if (name != QLatin1String("Alrovat") && name != QLatin1String("Alrovat1"))
            continue;
        // An entry without the old code is left alone, description included. A converted entry no
        // longer has one, so running the step again would change nothing.
        const XNode oldCode = FindChildByName(entry, STEÁOR08);
        if (oldCode.isNull())
            continue;
        // Set even when the number stays the same, because the code still moves to an element of
        // another name.
        converted = true;
        const QString code = NewActivityCode(oldCode.peekText());
        // The new code goes in right behind the old one, which is then removed, so it takes over
        // its place among the entry's children. The old text has to be read before that.
        InsertChildElement(entry, oldCode.indexInParent() + 1, STEÁOR25).setText(code);
        entry.removeChild(oldCode);
        const QString descriptionName = QStringLiteral("TevékenységiKörMegnevezés");
        // The description must fit the new code, so it is always taken from the activity list and
        // replaces what stood there. An entry with "4520" ends up with "9531" and the list's text
        // for "9531". A missing description is added at the end of the entry.
        XNode description = FindChildByName(entry, descriptionName);
        if (description.isNull())
            description = AppendChildElement(entry, descriptionName);
        description.setText(TTEAORList::TextFromTEAOR(code));
    }
    // The flag is only ever raised here. Writing the local result into it directly could clear
    // what an earlier row, such as 4.24.1, has set.
    if (converted)
        Changed = true;
}
