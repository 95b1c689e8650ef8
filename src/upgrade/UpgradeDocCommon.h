#pragma once

// What the upgrade chains of the three document kinds share: the dispatch by
// the document's version with its refusals, the exception of a refused opening,
// the name lookups every step keeps to, and the DOM restructuring operations
// that the chains and the company-register extract converter are built from.
//
// Lookups never create: a step tests for a child before it touches it, so an
// upgrade adds only what it means to add.

#include "platform/Exception.h"
#include "platform/xml/Dom.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <span>

// Raised, always with an empty message, after the user has been shown why the
// document cannot be opened: the opening window ends without a further message.
class EInvalidDocumentVersion : public vk::Exception
{
public:
    EInvalidDocumentVersion() : vk::Exception(QString()) {}
};

// Message of CopyChildNodes for a node it cannot copy.
inline const QString SInvalidXMLNodeType = QStringLiteral("Hibás XML node típus.");

// --- dispatch by version ------------------------------------------------------

// One step of a chain: the edits for documents of its version. A step only ever
// sets Changed to true.
using TUpgradeStepEdit = void (*)(vk::xml::Document &Document, bool &Changed);

// A row of a chain's version table. A row without edits (null) only passes the
// document on to the next row.
struct TUpgradeStep
{
    const char16_t *Version; // three numbers, "4.10.21"
    TUpgradeStepEdit Edit;
};

// Brings a document to the current structure with a chain given as its version
// table, in chain order. The document's three-part version (GetDocumentVersion3)
// is compared number by number:
// - "0.0.0" (no version found) raises a plain vk::Exception with an empty
//   message: the caller reports the file as damaged;
// - a version of the table runs the edits of its row and of every later row;
// - the program's own version runs nothing;
// - a version newer than the program shows ShowFileNeedsNewerVersion;
// - any other version (the 1.x format, older than the table, or in a gap of the
//   table) was written by a program this one cannot read: ShowFileOfOtherVersion.
// Both refusals then raise EInvalidDocumentVersion. Returns the changed flag,
// false before the first step runs. Exceptions of the steps pass through.
bool UpgradeByVersionTable(vk::xml::Document &Document, std::span<const TUpgradeStep> Steps);
// The same against a given program version instead of the running one's.
bool UpgradeByVersionTable(vk::xml::Document &Document, std::span<const TUpgradeStep> Steps,
                           const QString &ProgramVersion);

// --- lookups ------------------------------------------------------------------

// The first child of Parent named Name: an element whose qualified or local
// name is Name exactly and whose namespace equals Parent's (namespace URIs
// compared without regard to case), of any namespace when Parent has none.
// Null when there is none.
vk::xml::Node FindChildByName(const vk::xml::Node &Parent, const QString &Name);
bool HasChildByName(const vk::xml::Node &Parent, const QString &Name);
// Follows a chain of children named by Names from Node; null at the first
// missing link (and for a null Node).
vk::xml::Node FindChildPath(const vk::xml::Node &Node, const QStringList &Names);
// The children of a rovat element that are its entries ("Alrovat"), in order,
// matched by local name or by qualified name (a prefixed "Alrovat" is an entry
// only by local name). Children of other names are left out.
enum class TEntryMatch { LocalName, QualifiedName };
QList<vk::xml::Node> RovatEntries(const vk::xml::Node &Rovat, TEntryMatch Match);

// A new element Name in Parent's namespace and with its prefix, inserted at
// Index of Parent's children or appended.
vk::xml::Node InsertChildElement(vk::xml::Node Parent, int Index, const QString &Name);
vk::xml::Node AppendChildElement(vk::xml::Node Parent, const QString &Name);

// Deletes the first child named Name, when there is one.
void DeleteChildByName(vk::xml::Node Node, const QString &Name);
// Deletes children named Name until none is left.
void DeleteEveryChildByName(vk::xml::Node Node, const QString &Name);
// RenameElement on the first child named Name, when there is one.
void RenameChildByName(const vk::xml::Node &Node, const QString &Name, const QString &NewName);

// --- restructuring --------------------------------------------------------------

// Gives an element a new name where it stands: a new element NewName (in the
// parent's namespace and with its prefix) takes its place with its attributes,
// namespace declarations and children in their order. Returns the new element;
// handles to the old one are dead afterwards. The root cannot be renamed.
vk::xml::Node RenameElement(vk::xml::Node Node, const QString &NewName);

// Sets Target's attributes to those of Source, in order, by qualified name.
// Namespace declarations of Source come along first, so that prefixed
// attributes keep their namespace; with SkipDefaultNamespace the default
// declaration ("xmlns") stays behind, and it never comes along where it would
// contradict Target's own namespace.
void CopyAttributes(const vk::xml::Node &Source, vk::xml::Node Target, bool SkipDefaultNamespace);

// Deep copy of Source's children under Target, in order. Elements are made in
// Target's namespace (UseTargetNamespace) or in Source's, keep their qualified
// name (only their local name where that namespace is none) and get their
// attributes through CopyAttributes with SkipDefaultNamespace = UseTargetNamespace;
// their children follow with the same choice, so with UseTargetNamespace a whole
// subtree ends up in the namespace of Target. Text, comments and processing
// instructions are copied as they are, a CDATA section as text of the same
// value, and an entity reference as the text it stands for (the copy has no
// document type to resolve the reference against). An entity whose text holds
// further references, and any other node, raise vk::Exception(SInvalidXMLNodeType).
void CopyChildNodes(const vk::xml::Node &Source, vk::xml::Node Target, bool UseTargetNamespace);

// In the subtree below Node, every "Adószám" keeps the first 11 and every
// "AdóazonosítóJel" the first 10 of its digits (characters of the Unicode
// number categories); a value is written only when it changes. These elements
// are not searched further.
void CleanTaxNumbers(const vk::xml::Node &Node);

// In the subtree below Node, the "Ország" of every "TagoltCím" that is a text
// element longer than two characters is cut to its first two characters.
void TrimAddressCountries(const vk::xml::Node &Node);

// Deletes every "AnyjaNeve", "SzületésiHely", "SzületésiIdő" and
// "SzületésiHelyÉsIdő" in the subtree below Node.
void DeleteBirthData(const vk::xml::Node &Node);

// Deletes the first "Tisztség" of every "TermészetesSzemély" in the subtree
// below Node (a natural person is not searched further).
void DeletePersonOffices(const vk::xml::Node &Node);

// When Node has a child AmountName whose trimmed text is not empty: its
// children WordsName and CurrencyName are taken or appended, in that order;
// WordsName gets the Hungarian words of the amount when the amount is a whole
// number (a sign and decimal digits) and keeps its text otherwise; CurrencyName
// gets "HUF".
void CompleteMoneyAmount(vk::xml::Node Node, const QString &AmountName, const QString &WordsName,
                         const QString &CurrencyName);

// The first index in List of an element or attribute whose local name is Name
// exactly; other kinds of node are skipped. -1 when there is none.
int IndexOfChildByLocalName(const QList<vk::xml::Node> &List, const QString &Name);
