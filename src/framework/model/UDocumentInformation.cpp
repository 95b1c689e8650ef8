/*
 * Works out what a loaded document is and which company form it concerns, and sets or compares
 * that form. The root element gives the document kind, and the kind decides whether the request
 * type and form code, the contract template's wording or the founding document's element is
 * examined next. Constant tables translate between element names, court codes and numeric
 * identifiers, and several are indexed directly by the identifier, so the order of their rows
 * matters. Code 10 covers both private and public companies limited by shares, and much of the
 * logic serves to tell them apart by a suffix. GetDocumentInformation gathers the results in one
 * structure, and the compatibility check compares two such structures.
 */
#include "framework/model/UDocumentInformation.h"

#include "framework/model/UsrMessages.h"

#include <QList>

#include <algorithm>
#include <array>
#include <iterator>

using vk::xml::Node;

namespace {

// The court's company forms by TFirmTypeID: two-digit code, two blanks, name.
constexpr std::array<const char16_t *, MaxFirmTypeID + 1> CFirmForms = {
    u"",
    u"01  Vállalat",
    u"02  Szövetkezet",
    u"03  Közkereseti társaság",
    u"06  Betéti társaság",
    u"07  Egyesülés",
    u"08  Közös vállalat",
    u"09  Korlátolt felelősségű társaság",
    u"10  Részvénytársaság",
    u"10  Részvénytársaság",
    u"11  Egyéni cég",
    u"12  Külföldiek magyarországi közvetlen kereskedelmi képviselete",
    u"13  Oktatói munkaközösség",
    u"14  Közhasznú társaság",
    u"15  Erdőbirtokossági társulat",
    u"16  Vízgazdálkodási társulat",
    u"17  Külföldi vállalkozás magyarországi fióktelepe",
    u"18  Végrehajtói iroda",
    u"19  Európai gazdasági egyesülés",
    u"20  Európai részvénytársaság",
    u"21  Közjegyzői iroda",
    u"22  Külföldi székhelyű európai gazdasági egyesülés magyarországi telephelye",
    u"23  Európai szövetkezet",
};

// The two kinds of company limited by shares, which share the court's code 10.
constexpr TFirmTypeID CPrivateShares = 8;
// Index of the second "10" row in CFirmForms. FirmTypeIDOfCode relies on this being the higher of
// the two shared rows.
constexpr TFirmTypeID CPublicShares = 9;
// Appended to the shared code, giving "10/Z" for private and "10/Ny" for public companies. Codes
// are both written and recognised in this form.
constexpr char16_t SPrivateSuffix[] = u"/Z";
constexpr char16_t SPublicSuffix[] = u"/Ny";
constexpr char16_t SPrivateKind[] = u"Zártkörűen működő";
constexpr char16_t SPublicKind[] = u"Nyilvánosan működő";
// Kept in lower case because GetFirmFormCode searches for them in a company name it has lowered
// first.
constexpr char16_t SPrivateName[] = u"zártkörűen működő részvénytársaság";
constexpr char16_t SPublicName[] = u"nyilvánosan működő részvénytársaság";
constexpr char16_t SSharesCode[] = u"10";
// Older change requests wrote "**" for the court's code 14.
constexpr char16_t SWildcardFirmForm[] = u"**";
constexpr char16_t SWildcardReplacement[] = u"14";

// The contract template's company-form words by TvkSZMType. ("Egszemélyes" is
// how the contract template has always spelled it.)
constexpr std::array<const char16_t *, vkSZM1szZrt + 1> CSZMFirmFormWords = {
    u"",
    u"Korlátolt felelősségű társaság",
    u"Egszemélyes korlátolt felelősségű társaság",
    u"Betéti társaság",
    u"Közkereseti társaság",
    u"Egyéni cég",
    u"Zártkörűen működő részvénytársaság",
    u"Egyszemélyes zártkörűen működő részvénytársaság",
};

// Several element names may lead to one type: both spellings of the single-member Kft deed do.
struct TLOForm
{
    const char16_t *Element;
    TLOType Type;
};

// The element that makes a founding document of each form.
constexpr TLOForm CLOForms[] = {
    {u"BtTársaságiSzerződés", tlotBtTársaságiSzerződés},
    {u"KftTársaságiSzerződés", tlotKftTársaságiSzerződés},
    {u"ESzKftAlapítóOkirat", tlotEgyszemélyesKftAlapítóOkirat},
    {u"EgyszemélyesKftAlapítóOkirat", tlotEgyszemélyesKftAlapítóOkirat},
    {u"ZrtAlapszabály", tlotZrtAlapszabály},
    {u"EszZrtAlapszabály", tlotEgyszemélyesZrtAlapszabály},
    {u"KKTTársaságiSzerződés", tlotKKTTársaságiSzerződés},
    {u"EgyéniCégAlapítóOkirat", tlotEgyéniCégAlapítóOkirat},
    {u"VégrehajtóiIrodaAlapítóOkirat", tlotVégrehajtóiIrodaAlapítóOkirat},
    {u"EszVégrehajtóiIrodaAlapítóOkirat", tlotEszVégrehajtóiIrodaAlapítóOkirat},
};

// The contract templates and founding documents that fit a request's company
// form; the unused second places hold the undefined form.
struct TCompatibleForms
{
    // Matched against the request's identifier, which is an index into CFirmForms: 7 is the row of
    // code "09". Inserting a row there would shift these numbers.
    TFirmTypeID FirmTypeID;
    std::array<TvkSZMType, 2> SZM;
    std::array<TLOType, 2> LO;
};

// A form without a row fits no template or founding document. The public company limited by
// shares, identifier 9, is such a case. Row 17 has founding documents but no contract template.
constexpr TCompatibleForms CCompatibleForms[] = {
    {3, {vkSZMKkt, vkSZMUndefined}, {tlotKKTTársaságiSzerződés, tlotUnknown}},
    {4, {vkSZMBt, vkSZMUndefined}, {tlotBtTársaságiSzerződés, tlotUnknown}},
    {7, {vkSZMKft, vkSZM1szKft}, {tlotKftTársaságiSzerződés, tlotEgyszemélyesKftAlapítóOkirat}},
    {8, {vkSZMZrt, vkSZM1szZrt}, {tlotZrtAlapszabály, tlotEgyszemélyesZrtAlapszabály}},
    {10, {vkSZMEc, vkSZMUndefined}, {tlotEgyéniCégAlapítóOkirat, tlotUnknown}},
    {17, {vkSZMUndefined, vkSZMUndefined}, {tlotVégrehajtóiIrodaAlapítóOkirat, tlotEszVégrehajtóiIrodaAlapítóOkirat}},
};

struct TDocumentKindRoot
{
    // The address of the name constant, not a copy. The text is read only at lookup, so filling
    // the table does not depend on the string having been constructed already.
    const QString *Root;
    TDocumentKind Kind;
};

const TDocumentKindRoot CDocumentKinds[] = {
    {&SNyomtatvány, dkKérelem},
    {&SSzerződésMinta, dkSzerződésminta},
    {&SCégjegyzék, dkKiadmány},
    {&SLétesítőOkirat, dkLétesítőOkirat},
};

struct TRequestKind
{
    const QString *Element;
    TDocumentType Type;
};

const TRequestKind CRequestKinds[] = {
    {&SCégbejegyzésiKérelem, dtRegistration},
    {&SVáltozásbejegyzésiKérelem, dtChange},
    {&SNévfoglalásiKérelem, dtReservation},
};

QString Str(const char16_t *Text)
{
    return QString::fromUtf16(Text);
}

// The element children of Node, in order.
QList<Node> ElementChildren(const Node &Node)
{
    QList<vk::xml::Node> children;
    if (!Node.isElement())
        return children;
    for (vk::xml::Node child = Node.firstChild(); !child.isNull(); child = child.nextSibling())
        if (child.isElement())
            children.append(child);
    return children;
}

Node FirstElementChild(const Node &Parent)
{
    if (!Parent.isElement())
        return {};
    for (Node child = Parent.firstChild(); !child.isNull(); child = child.nextSibling())
        if (child.isElement())
            return child;
    return {};
}

// The element at the end of the path of first element children of each name;
// null as soon as one is missing.
Node FindPath(Node Node, std::initializer_list<const char16_t *> Names)
{
    // Follows one match per level and never goes back: if the element chosen for a name lacks the
    // next one, a later sibling of the same name is not tried.
    for (const char16_t *name : Names) {
        if (Node.isNull())
            break;
        Node = FindChildElement(Node, Str(name));
    }
    return Node;
}

bool HasAnyChild(const Node &Parent, std::initializer_list<const char16_t *> Names)
{
    return std::any_of(Names.begin(), Names.end(),
                       [&](const char16_t *name) { return !FindChildElement(Parent, Str(name)).isNull(); });
}

// The request element of a registration or change request, null otherwise.
Node RequestElement(const vk::xml::Document &XMLDocument, TDocumentType &Type)
{
    // Type is set even when the result is null, so a reservation request reports dtReservation
    // together with a null node.
    Type = GetVKDocumentType(XMLDocument);
    const Node root = XMLDocument.documentElement();
    switch (Type) {
    case dtRegistration:
        return FindChildElement(root, SCégbejegyzésiKérelem);
    case dtChange:
        return FindChildElement(root, SVáltozásbejegyzésiKérelem);
    default:
        return {};
    }
}

// Compares the first two characters, from the last row down. "09" gives 7. For "10/Z" the search
// meets row 9 first and the suffix turns the answer into 8, while a bare "10" stays undecided and
// gives 0. Running upwards would meet row 8 first and return it for every code starting with "10".
// An empty code ends at the empty row 0.
TFirmTypeID FirmTypeIDOfCode(const QString &Code)
{
    const QString head = Code.left(2);
    for (int id = MaxFirmTypeID; id >= 0; --id) {
        if (Str(CFirmForms[id]).left(2) != head)
            continue;
        // The first match of the shared "10" is the public kind's entry.
        if (id == CPublicShares) {
            if (Code == Str(SSharesCode) + Str(SPrivateSuffix))
                return CPrivateShares;
            if (Code == Str(SSharesCode) + Str(SPublicSuffix))
                return CPublicShares;
            return 0;
        }
        return static_cast<TFirmTypeID>(id);
    }
    return 0;
}

} // namespace

void ClearDocumentInformation(TDocumentInformation &Info)
{
    Info = TDocumentInformation();
}

TDocumentKind GetDocumentKind(const vk::xml::Document &XMLDocument)
{
    const Node root = XMLDocument.documentElement();
    if (root.isNull())
        return dkUnknown;
    const QString name = root.localName();
    for (const TDocumentKindRoot &kind : CDocumentKinds)
        if (*kind.Root == name)
            return kind.Kind;
    return dkUnknown;
}

// The first child that is a known request decides, in document order. The order of the table plays
// no part, and children with other names are passed over.
TDocumentType GetVKDocumentType(const vk::xml::Document &XMLDocument)
{
    for (const Node &child : ElementChildren(XMLDocument.documentElement())) {
        const QString name = child.localName();
        for (const TRequestKind &kind : CRequestKinds)
            if (*kind.Element == name)
                return kind.Type;
    }
    return dtNone;
}

Node FindChildElement(const Node &Node, const QString &Name)
{
    return Node.isElement() ? Node.findChild(Name) : vk::xml::Node();
}

TFirmTypeID GetFirmTypeID(const vk::xml::Document &XMLDocument)
{
    TDocumentType type = dtNone;
    const Node request = RequestElement(XMLDocument, type);
    if (request.isNull())
        return 0;
    QString code = request.attribute(SCégformaAttr);
    // "**" is read as "14", which gives identifier 13, but only in change requests; in a
    // registration it matches no row and gives 0. The document itself stays as it is, and
    // ReplaceWildcardFirmForm is what writes the code into it.
    if (type == dtChange && code == Str(SWildcardFirmForm))
        code = Str(SWildcardReplacement);
    return FirmTypeIDOfCode(code);
}

// Returns true only when the attribute was really changed, so a second call on the same document
// gives false.
bool ReplaceWildcardFirmForm(vk::xml::Document &XMLDocument)
{
    TDocumentType type = dtNone;
    Node request = RequestElement(XMLDocument, type);
    if (type != dtChange || request.isNull() || request.attribute(SCégformaAttr) != Str(SWildcardFirmForm))
        return false;
    request.setAttribute(SCégformaAttr, Str(SWildcardReplacement));
    return true;
}

QString GetFirmIDString(TFirmTypeID ID)
{
    return ID <= MaxFirmTypeID ? Str(CFirmForms[ID]) : QString();
}

// The reverse of FirmTypeIDOfCode: 7 gives "09", 8 gives "10/Z" and 9 gives "10/Ny". Identifier 0
// and those beyond the table give an empty text.
QString GetShortFirmIDString(TFirmTypeID ID)
{
    QString result = GetFirmIDString(ID).left(2);
    if (ID == CPrivateShares)
        result += Str(SPrivateSuffix);
    else if (ID == CPublicShares)
        result += Str(SPublicSuffix);
    return result;
}

QString GetFirmDescriptorString(TFirmTypeID ID)
{
    // Skips the two digits and two blanks at the start of the entry. For identifier 8
    // "Részvénytársaság" remains, is lowered and follows the kind: "Zártkörűen működő
    // részvénytársaság".
    const QString name = GetFirmIDString(ID).mid(4);
    if (ID == CPrivateShares)
        return Str(SPrivateKind) + QLatin1Char(' ') + name.toLower();
    if (ID == CPublicShares)
        return Str(SPublicKind) + QLatin1Char(' ') + name.toLower();
    return name;
}

TvkSZMType GetSZMType(const vk::xml::Document &XMLDocument)
{
    const Node cégTípus = FindPath(XMLDocument.documentElement(), {u"ÁltalánosAdatok", u"CégTípus"});
    const QString text = cégTípus.peekText();
    // The text must equal the table's wording exactly, including case and blanks. The loop stops
    // before the undefined entry, which is also the answer when nothing matches.
    for (int type = vkSZM1szZrt; type > vkSZMUndefined; --type)
        if (Str(CSZMFirmFormWords[type]) == text)
            return static_cast<TvkSZMType>(type);
    return vkSZMUndefined;
}

// The wording GetSZMType recognises, so text written from here is read back as the same type.
QString SZMFirmFormWord(TvkSZMType Type)
{
    return Type <= vkSZM1szZrt ? Str(CSZMFirmFormWords[Type]) : QString();
}

TLOType GetLOType(const vk::xml::Document &XMLDocument)
{
    TLOType found = tlotUnknown;
    for (const Node &child : ElementChildren(XMLDocument.documentElement())) {
        const QString name = child.localName();
        for (const TLOForm &form : CLOForms) {
            if (Str(form.Element) != name)
                continue;
            // Elements of two different forms make the document ambiguous and therefore unknown. A
            // repeated element, or both spellings of the single-member Kft deed, name the same
            // type and do no harm.
            if (found != tlotUnknown && found != form.Type)
                return tlotUnknown;
            found = form.Type;
        }
    }
    return found;
}

// Fills only the fields that belong to the document kind and leaves the others at their defaults.
// Template and founding document types are thus unset for a request.
void GetDocumentInformation(const vk::xml::Document &XMLDocument, TDocumentInformation &Info)
{
    ClearDocumentInformation(Info);
    try {
        Info.DocumentKind = GetDocumentKind(XMLDocument);
        switch (Info.DocumentKind) {
        case dkKérelem:
            Info.VKDocumentType = GetVKDocumentType(XMLDocument);
            // Must come before the three texts, which are all derived from this identifier.
            Info.FirmTypeID = GetFirmTypeID(XMLDocument);
            Info.FirmIDString = GetFirmIDString(Info.FirmTypeID);
            Info.ShortFirmIDString = GetShortFirmIDString(Info.FirmTypeID);
            Info.FirmDescriptorString = GetFirmDescriptorString(Info.FirmTypeID);
            break;
        case dkSzerződésminta:
            Info.SZMDocumentType = GetSZMType(XMLDocument);
            break;
        case dkLétesítőOkirat:
            Info.LODocumentType = GetLOType(XMLDocument);
            break;
        default:
            break;
        }
    } catch (const std::exception &) {
        // Drops whatever was filled in before the exception, so the caller gets either a complete
        // result or an empty one.
        ClearDocumentInformation(Info);
    }
}

void GetFileInformation(const QString &FileName, TDocumentInformation &Info)
{
    ClearDocumentInformation(Info);
    vk::xml::ParseOptions options;
    options.keepWhitespace = true;
    const vk::xml::ParseResult parsed = vk::xml::Document::load(FileName, options);
    if (!parsed)
        return;
    GetDocumentInformation(*parsed.document, Info);
    // Set last, because GetDocumentInformation clears the whole structure. A file that could not
    // be parsed leaves the name empty.
    Info.FileName = FileName;
}

void SetRequestFirmType(vk::xml::Document &XMLDocument, TFirmTypeID ID)
{
    TDocumentType type = dtNone;
    Node request = RequestElement(XMLDocument, type);
    // Reservation requests end here too, since RequestElement returns null for them. Nothing has
    // been modified at this point.
    if (request.isNull())
        throw EBadDocumentTypeForFirmType(SBadDocumentTypeForFirmType);
    // A registration states its form twice: for identifier 7 the element gets "09  Korlátolt
    // felelősségű társaság" and the attribute "09". Missing elements on the path are created. A
    // change request has only its attribute set.
    if (type == dtRegistration) {
        Node node = request;
        for (const char16_t *name : {u"ÁltalánosAdatok", u"Cégforma", u"CégformaMegnevezés"})
            node = node.childOrCreate(Str(name));
        node.setText(GetFirmIDString(ID));
    }
    request.setAttribute(SCégformaAttr, GetShortFirmIDString(ID));
}

// The order of the arguments matters: Request must be the application and Other the template or
// founding document. When the first is not a request there is nothing to compare and the answer is
// true. A request whose form has no row is compatible with nothing.
bool IsFirmFormCompatible(const vk::xml::Document &Request, const vk::xml::Document &Other)
{
    TDocumentInformation request;
    TDocumentInformation other;
    GetDocumentInformation(Request, request);
    GetDocumentInformation(Other, other);
    if (request.DocumentKind != dkKérelem)
        return true;
    const auto row = std::find_if(std::begin(CCompatibleForms), std::end(CCompatibleForms),
                                  [&](const TCompatibleForms &r) { return r.FirmTypeID == request.FirmTypeID; });
    if (row == std::end(CCompatibleForms))
        return false;
    auto contains = [](const auto &List, auto Value) {
        // Zero is refused before the search. A row's unused place holds the undefined form, so a
        // template of unrecognised form would otherwise match that filler, for example in the Bt
        // row.
        return Value != 0 && std::find(List.begin(), List.end(), Value) != List.end();
    };
    switch (other.DocumentKind) {
    case dkSzerződésminta:
        return contains(row->SZM, other.SZMDocumentType);
    case dkLétesítőOkirat:
        return contains(row->LO, other.LODocumentType);
    default:
        return false;
    }
}

// Returns the attribute as written unless it is the bare "10". In that case the kind is sought in
// the page list, then in the form-dependent data, and last in the company's name. The result can
// still be "10" when none of them settles it.
QString GetFirmFormCode(const vk::xml::Document &XMLDocument)
{
    const Node root = XMLDocument.documentElement();
    if (root.isNull() || root.localName() != SNyomtatvány)
        return {};
    const Node request = FirstElementChild(root);
    if (request.isNull())
        return {};
    const bool registration = request.localName() == SCégbejegyzésiKérelem;
    const bool change = request.localName() == SVáltozásbejegyzésiKérelem;
    const QString shares = Str(SSharesCode);
    QString code = request.attribute(SCégformaAttr);
    if (code != shares)
        return code;

    const Node lapLista = FindChildElement(request, QStringLiteral("LapLista"));
    const Node dependent = FindChildElement(request, QStringLiteral("CégformátólFüggőAdatok"));
    if (!lapLista.isNull()) {
        // A page list always decides: one of the two private pages means "10/Z", and the absence
        // of both means "10/Ny".
        code += HasAnyChild(lapLista, {u"frmb09_01", u"frmv10_01"}) ? Str(SPrivateSuffix) : Str(SPublicSuffix);
    } else if (!dependent.isNull()) {
        // This data may leave the question open. SzavazatiJogMértéke counts as a private sign only
        // in a change request, and the private signs are tested first, so they win over
        // BemutatóraSzólóRészvények. A registration has no public sign here.
        if (registration && HasAnyChild(dependent, {u"RészvényesekAdatai", u"RészvényÁtruházás"}))
            code += Str(SPrivateSuffix);
        else if (change && HasAnyChild(dependent, {u"RészvényesekAdatai", u"SzavazatiJogMértéke", u"RészvényÁtruházás"}))
            code += Str(SPrivateSuffix);
        else if (change && HasAnyChild(dependent, {u"BemutatóraSzólóRészvények"}))
            code += Str(SPublicSuffix);
    }
    // Any suffix added so far makes the code differ from "10", which means the kind is settled and
    // the name need not be consulted.
    if (code != shares)
        return code;

    Node name;
    if (registration)
        name = FindPath(request, {u"Adatlap", u"KérelmezőAdatai", u"Név"});
    else if (change)
        name = FindPath(request, {u"Adatlap", u"CégAzonosító", u"Név"});
    // Lowered so that the capitals used in a name do not matter. Only the full wording is
    // recognised; a name ending in an abbreviation such as "Zrt." leaves the code without a
    // suffix.
    const QString lowerName = name.peekText().toLower();
    if (lowerName.contains(Str(SPrivateName)))
        code += Str(SPrivateSuffix);
    else if (lowerName.contains(Str(SPublicName)))
        code += Str(SPublicSuffix);
    return code;
}

QString GetFirmFormCodeAsking(const vk::xml::Document &XMLDocument)
{
    QString code = GetFirmFormCode(XMLDocument);
    // The question is put only while the code is still the bare "10". Any other code, even an
    // empty one, is returned without asking, and after an answer the result always carries a
    // suffix.
    if (code == Str(SSharesCode))
        code += AskPrivateCompanyLimitedByShares() ? Str(SPrivateSuffix) : Str(SPublicSuffix);
    return code;
}
