/*
 * Picks the upgrade steps a document needs from its version and offers the DOM edits those steps
 * are built from. Control starts in UpgradeByVersionTable, which finds the row of the version and
 * calls the edits from there on; these find nodes with the lookups and change them in place.
 * Renaming and copying share one order: the new element is put into the tree first, then gets its
 * namespace declarations, then its attributes, because a prefix can only be resolved where it is
 * declared. The functions keep no state between calls; a Node parameter is a handle, so edits
 * through it reach the caller's tree.
 */
#include "UpgradeDocCommon.h"

#include "framework/model/UDocUtils.h"
#include "framework/model/UTextUtils.h"
#include "framework/model/UsrMessages.h"
#include "framework/model/VerString.h"

#include <algorithm>

using XNode = vk::xml::Node;
using vk::xml::NodeType;

namespace {

// Only the lookup by name compares this loosely. The helpers that declare prefixes compare URIs
// exactly, so a URI differing only in case is declared anew there.
bool SameNamespace(const QString &A, const QString &B)
{
    return A.compare(B, Qt::CaseInsensitive) == 0;
}

// Declares at Target the prefix a copied attribute needs, when Target does not
// already bind it to the attribute's namespace.
void BindAttributePrefix(XNode Target, const XNode &Attribute)
{
    // An unprefixed attribute is in no namespace and "xml" is bound by the XML standard itself, so
    // neither needs a declaration.
    const QString prefix = Attribute.prefix();
    if (prefix.isEmpty() || prefix == QLatin1String("xml"))
        return;
    const QString uri = Attribute.namespaceURI();
    if (Target.lookupNamespaceURI(prefix) != uri)
        Target.declareNamespace(prefix, uri);
}

void CopyNamespaceDeclarations(const XNode &Source, XNode Target, bool SkipDefaultNamespace)
{
    // With SkipDefaultNamespace false, a prefixed target takes over any default declaration, as
    // its own name does not depend on it; an unprefixed target takes it only when the URI is
    // already its own.
    for (const auto &[prefix, uri] : Source.namespaceDeclarations()) {
        if (prefix.isEmpty()) {
            // A default declaration holds only where it names the namespace an
            // unprefixed target is in anyway; elsewhere it would move the target.
            if (SkipDefaultNamespace || (Target.prefix().isEmpty() && Target.namespaceURI() != uri))
                continue;
        } else if (Target.prefix() == prefix && Target.namespaceURI() != uri) {
            // The target's own name keeps its namespace.
            continue;
        }
        Target.declareNamespace(prefix, uri);
    }
}

bool IsAnyOf(const QString &Name, std::initializer_list<const char16_t *> Names)
{
    return std::any_of(Names.begin(), Names.end(), [&](const char16_t *n) { return Name == QStringView(n); });
}

// A whole number as the old files wrote it: an optional sign and decimal digits.
bool ReadInt64(const QString &Text, qint64 &Value)
{
    const QString number = TrimSpacesAndControls(Text);
    if (number.isEmpty())
        return false;
    for (qsizetype i = 0; i < number.size(); ++i) {
        const QChar c = number.at(i);
        // A sign counts only in the first place and with something after it: "-5" passes, while
        // "-", "5-" and "1 000" are refused.
        const bool sign = i == 0 && (c == u'+' || c == u'-') && number.size() > 1;
        if (!sign && (c < u'0' || c > u'9'))
            return false;
    }
    // The digits alone do not prove the number fits: a value beyond 64 bits leaves ok false and is
    // refused like any other text that is no whole number.
    bool ok = false;
    Value = number.toLongLong(&ok, 10);
    return ok;
}

} // namespace

// --- dispatch by version ------------------------------------------------------

bool UpgradeByVersionTable(vk::xml::Document &Document, std::span<const TUpgradeStep> Steps)
{
    return UpgradeByVersionTable(Document, Steps, GetFileVersion3());
}

bool UpgradeByVersionTable(vk::xml::Document &Document, std::span<const TUpgradeStep> Steps,
                           const QString &ProgramVersion)
{
    const QString version = GetDocumentVersion3(Document);
    bool changed = false;
    // Tested before the table and before the comparison with the program, where a missing version
    // would pass for an old one and show the wrong message.
    if (CompareVersions(version, QStringLiteral("0.0.0")) == 0)
        throw vk::Exception(QString());

    // Versions compare number by number, so that neither "10.1.0" nor a version
    // in a gap of the table is taken for another one.
    const auto first = std::find_if(Steps.begin(), Steps.end(), [&](const TUpgradeStep &step) {
        return CompareVersions(QString::fromUtf16(step.Version), version) == 0;
    });
    if (first != Steps.end()) {
        // In the founding-document table a 4.24.4 document starts at the second row, passes two
        // rows without edits and then runs those of 4.25.1 and 4.25.2. All steps share one flag,
        // so a later step that edits nothing does not undo an earlier true.
        for (auto step = first; step != Steps.end(); ++step)
            if (step->Edit)
                step->Edit(Document, changed);
        return changed;
    }

    // Reached only when no row matches. The table comes first, so a program version that has a row
    // of its own still runs that row's edits.
    const int againstProgram = CompareVersions(version, ProgramVersion);
    if (againstProgram == 0)
        return false;
    if (againstProgram > 0)
        ShowFileNeedsNewerVersion(version);
    else
        ShowFileOfOtherVersion(version);
    throw EInvalidDocumentVersion();
}

// --- lookups ------------------------------------------------------------------

XNode FindChildByName(const XNode &Parent, const QString &Name)
{
    if (!Parent.isElement())
        return {};
    const QString parentNamespace = Parent.namespaceURI();
    for (XNode c = Parent.firstChild(); c; c = c.nextSibling()) {
        if (!c.isElement())
            continue;
        // "Név" finds both "Név" and "a:Név", whereas "a:Név" finds only an element written with
        // that prefix.
        if (c.nodeName() != Name && c.localName() != Name)
            continue;
        if (parentNamespace.isEmpty() || SameNamespace(c.namespaceURI(), parentNamespace))
            return c;
    }
    return {};
}

bool HasChildByName(const XNode &Parent, const QString &Name)
{
    return !FindChildByName(Parent, Name).isNull();
}

XNode FindChildPath(const XNode &Node, const QStringList &Names)
{
    XNode current = Node;
    for (const QString &name : Names) {
        if (current.isNull())
            break;
        current = FindChildByName(current, name);
    }
    // With an empty Names this is Node itself.
    return current;
}

QList<XNode> RovatEntries(const XNode &Rovat, TEntryMatch Match)
{
    static const QString alrovat = QStringLiteral("Alrovat");
    QList<XNode> entries;
    for (XNode c = Rovat.firstChild(); c; c = c.nextSibling()) {
        if (!c.isElement())
            continue;
        const QString name = Match == TEntryMatch::LocalName ? c.localName() : c.nodeName();
        if (name == alrovat)
            entries.append(c);
    }
    return entries;
}

XNode InsertChildElement(XNode Parent, int Index, const QString &Name)
{
    return Parent.insertChild(Index, Parent.createChildElement(Name));
}

XNode AppendChildElement(XNode Parent, const QString &Name)
{
    return Parent.appendChild(Parent.createChildElement(Name));
}

void DeleteChildByName(XNode Node, const QString &Name)
{
    if (const XNode child = FindChildByName(Node, Name))
        Node.removeChild(child);
}

void DeleteEveryChildByName(XNode Node, const QString &Name)
{
    // Every round searches anew, since the handle just removed cannot lead to the next match.
    // Children the lookup rejects for their namespace stay.
    while (const XNode child = FindChildByName(Node, Name))
        Node.removeChild(child);
}

void RenameChildByName(const XNode &Node, const QString &Name, const QString &NewName)
{
    if (const XNode child = FindChildByName(Node, Name))
        RenameElement(child, NewName);
}

// --- restructuring --------------------------------------------------------------

XNode RenameElement(XNode Node, const QString &NewName)
{
    XNode parent = Node.parentElement();
    if (!Node.isElement() || parent.isNull())
        throw vk::xml::XmlError(QStringLiteral("Only an element below the root can be renamed."));
    // Placed right behind the old element, which must stay in the tree until its content has
    // moved; removing it at the end lets the new one slide into its position.
    XNode renamed = InsertChildElement(parent, Node.indexInParent() + 1, NewName);
    // Must precede the attributes, which otherwise would each have to declare their prefix on
    // their own.
    CopyNamespaceDeclarations(Node, renamed, false);
    // Taken from the last to the first and put in front: the order stays.
    while (XNode last = Node.lastChild())
        renamed.insertChild(0, last);
    for (int i = 0; i < Node.attributeCount(); ++i) {
        const XNode attribute = Node.attributeAt(i);
        BindAttributePrefix(renamed, attribute);
        renamed.setAttribute(attribute.nodeName(), attribute.peekText());
    }
    parent.removeChild(Node);
    return renamed;
}

void CopyAttributes(const XNode &Source, XNode Target, bool SkipDefaultNamespace)
{
    CopyNamespaceDeclarations(Source, Target, SkipDefaultNamespace);
    // Attributes Target already has under other names remain; one of the same qualified name gets
    // Source's value.
    for (int i = 0; i < Source.attributeCount(); ++i) {
        const XNode attribute = Source.attributeAt(i);
        BindAttributePrefix(Target, attribute);
        Target.setAttribute(attribute.nodeName(), attribute.peekText());
    }
}

void CopyChildNodes(const XNode &Source, XNode Target, bool UseTargetNamespace)
{
    vk::xml::Document *document = Target.ownerDocument();
    if (!document)
        throw vk::xml::XmlError(QStringLiteral("The target of a copy belongs to no document."));
    for (XNode c = Source.firstChild(); c; c = c.nextSibling()) {
        switch (c.type()) {
        case NodeType::Element: {
            // The namespace is taken from the parent on the chosen side, not from the child c
            // itself.
            const QString namespaceURI = UseTargetNamespace ? Target.namespaceURI() : Source.namespaceURI();
            // Without a namespace a prefix has nothing to stand for.
            const QString name = namespaceURI.isEmpty() ? c.localName() : c.nodeName();
            // Appended before its attributes, so that their prefixes resolve in the tree.
            XNode copy = Target.appendChild(document->createElement(name, namespaceURI));
            CopyAttributes(c, copy, UseTargetNamespace);
            // Here c and its copy become the source and target of the next level, so the namespace
            // choice is made again from them.
            CopyChildNodes(c, copy, UseTargetNamespace);
            break;
        }
        case NodeType::Text:
        case NodeType::CData:
            Target.appendChild(document->createText(c.peekText()));
            break;
        case NodeType::Comment:
            Target.appendChild(document->createComment(c.peekText()));
            break;
        case NodeType::ProcessingInstruction:
            Target.appendChild(document->createProcessingInstruction(c.nodeName(), c.peekText()));
            break;
        case NodeType::Other: {
            // The one other kind of child an element has is an entity reference;
            // its node carries the entity's replacement text. One that holds
            // further references is not expanded: it could nest without end.
            const QString replacement = c.peekText();
            // Throwing here leaves the nodes copied so far under Target; nothing is rolled back.
            if (replacement.contains(u'&'))
                throw vk::Exception(SInvalidXMLNodeType);
            Target.appendChild(document->createText(replacement));
            break;
        }
        default:
            throw vk::Exception(SInvalidXMLNodeType);
        }
    }
}

void CleanTaxNumbers(const XNode &Node)
{
    for (XNode c = Node.firstChild(); c; c = c.nextSibling()) {
        if (!c.isElement())
            continue;
        const QString name = c.localName();
        // Doubles as a marker: 0 means the element is no tax number and is searched for some
        // deeper down.
        int keep = 0;
        if (name == QStringLiteral("Adószám"))
            keep = 11;
        else if (name == QStringLiteral("AdóazonosítóJel"))
            keep = 10;
        if (keep == 0) {
            CleanTaxNumbers(c);
            continue;
        }
        const QString old = c.peekText();
        QString digits;
        for (const QChar ch : old)
            if (ch.isNumber())
                digits.append(ch);
        // Cut after the separators are gone, so they take up no places: "12345678-1-42" becomes
        // "12345678142", all 11 digits kept. A value without digits ends up empty.
        digits.truncate(keep);
        if (digits != old)
            c.setText(digits);
    }
}

void TrimAddressCountries(const XNode &Node)
{
    for (XNode c = Node.firstChild(); c; c = c.nextSibling()) {
        if (!c.isElement())
            continue;
        if (c.localName() != QStringLiteral("TagoltCím")) {
            TrimAddressCountries(c);
            continue;
        }
        XNode country = FindChildByName(c, QStringLiteral("Ország"));
        // A missing country, or one that is not a plain text element, is left alone.
        if (country.isTextElement()) {
            const QString text = country.peekText();
            // "HUN" becomes "HU"; "HU" is not written again.
            if (text.size() > 2)
                country.setText(text.left(2));
        }
    }
}

void DeleteBirthData(const XNode &Node)
{
    XNode c = Node.lastChild();
    while (c) {
        // Fetched before the removal, because a removed node no longer has siblings to go on from.
        const XNode previous = c.previousSibling();
        if (c.isElement()) {
            if (IsAnyOf(c.localName(), {u"AnyjaNeve", u"SzületésiHely", u"SzületésiIdő", u"SzületésiHelyÉsIdő"}))
                XNode(Node).removeChild(c);
            else
                DeleteBirthData(c);
        }
        c = previous;
    }
}

void DeletePersonOffices(const XNode &Node)
{
    for (XNode c = Node.firstChild(); c; c = c.nextSibling()) {
        if (!c.isElement())
            continue;
        // Only offices inside a natural person are deleted; a "Tisztség" elsewhere is merely
        // walked through.
        if (c.localName() == QStringLiteral("TermészetesSzemély"))
            DeleteChildByName(c, QStringLiteral("Tisztség"));
        else
            DeletePersonOffices(c);
    }
}

void CompleteMoneyAmount(XNode Node, const QString &AmountName, const QString &WordsName, const QString &CurrencyName)
{
    const XNode amount = FindChildByName(Node, AmountName);
    if (amount.isNull())
        return;
    const QString amountText = amount.peekText();
    // Tested before anything is appended, so an empty amount leaves Node without new children.
    if (TrimSpacesAndControls(amountText).isEmpty())
        return;
    XNode words = FindChildByName(Node, WordsName);
    if (words.isNull())
        words = AppendChildElement(Node, WordsName);
    XNode currency = FindChildByName(Node, CurrencyName);
    if (currency.isNull())
        currency = AppendChildElement(Node, CurrencyName);
    qint64 value = 0;
    // For an amount such as "12.5" the words keep their old text, or stay empty when just
    // appended; the currency below is set either way.
    if (ReadInt64(amountText, value))
        words.setText(NumberToWords(value));
    currency.setText(QStringLiteral("HUF"));
}

int IndexOfChildByLocalName(const QList<XNode> &List, const QString &Name)
{
    for (qsizetype i = 0; i < List.size(); ++i) {
        // Skipped nodes still count in the index, so it can be used on List directly.
        const XNode &node = List.at(i);
        if ((node.isElement() || node.isAttribute()) && node.localName() == Name)
            return int(i);
    }
    return -1;
}
