#pragma once

// A company-register extract ("Cégjegyzék"/"Kiadmány": every rovat of the
// register with its entries, current and past) turned into a change request of
// the entries in force. The court-form window's import creates an empty change
// request (NewExtractImportDocument), fills it here, lets the user pick the
// entries to keep (the change-selection dialog) and binds the result as a new
// document.
//
// The conversion works on the two DOMs alone; no node handler exists while it
// runs. Names are compared exactly. "The child X of N" creates an empty X in the
// request when N has none; the extract is only read.

#include "platform/xml/Dom.h"

#include <QString>
#include <QStringList>

inline const QString SKonverziósHibaCímadat = QStringLiteral("Konverziós hiba: nem található a címadat");
inline const QString SKonverziósHibaIsmeretlen = QStringLiteral("Konverziós hiba: nem törlődött egy ismeretlen csomópont");
inline const QString SKonvertáltÖsszetettCím = QStringLiteral("Konvertált ÖsszetettCím");

// Raised inside the conversion; ConvertExtractToChangeRequest turns it into false.
class EExtractConversion : public vk::Exception
{
public:
    using vk::Exception::Exception;
};

// A new empty change request as the import starts it: XML version "1.0", UTF-8,
// the court-form root "Nyomtatvány" and an empty file-history comment.
vk::xml::DocumentPtr NewExtractImportDocument();

// Fills Request (whose root "Nyomtatvány" the caller made) from Extract. False
// when the extract has no entry in force in its "ÁltalánosAdatok" rovat, the
// seat holds no address, or anything else fails; Request is then partly filled
// and is to be discarded. Reason, when given, gets the cause (empty when the
// failure has no message). The Zrt question may be asked (GetFirmFormCodeAsking).
bool ConvertExtractToChangeRequest(const vk::xml::Document &Extract, vk::xml::Document &Request,
                                   QString *Reason = nullptr);

// The import of an extract file up to the change-selection dialog.
enum class TExtractImport {
    NotImportable, // not a company-register extract: ShowNotImportable
    Failed,        // unreadable or not convertible: ShowImportFailed
    Converted,     // Request holds the converted change request
};
// Reads the file's kind, loads it and converts it into a new request document
// (NewExtractImportDocument). Shows no message; Reason gets the cause of a failure.
TExtractImport ImportExtractFile(const QString &FileName, vk::xml::DocumentPtr &Request, QString *Reason = nullptr);

// --- building blocks of the rovat conversions -------------------------------------

// Removes every child of Node whose name is not in Allowed (text and comments too).
void KeepChildrenNamed(vk::xml::Node Node, const QStringList &Allowed);
// Removes every child with an "állapot" attribute other than "Hatályos".
void DropNonEffectiveEntries(vk::xml::Node Rovat);
// Drops the entries out of force, keeps the rovat attributes "rovat" and
// "fejléc", the entry attributes "sorszám", "AktuálisSorszám", "attrib",
// "VáltozásIdeje", "Törölve", "Módosítva" and the entry children named in Allowed.
void FilterRovat(vk::xml::Node Rovat, const QStringList &Allowed);
// Removes every child of Container that has no child nodes.
void RemoveEmptyRovats(vk::xml::Node Container);
// Appends a deep copy of Source under TargetParent, named Name (Source's own
// name when empty); returns the copy. A comment stays a comment; text becomes
// the copy's text; an entity reference its replacement text (one that holds
// further references is refused, an external one is empty: its file is never read).
vk::xml::Node CopyNodeAs(const vk::xml::Node &Source, vk::xml::Node TargetParent, const QString &Name = QString());
// Moves Node into NewParent at Index.
void MoveNodeInto(const vk::xml::Node &Node, vk::xml::Node NewParent, int Index);

// The 0-based position of the first postal code in Text: four digits, the
// first "1" to "9", with no digit right before or after them; -1 when none.
int FindPostalCode(const QString &Text);
// An "ÖsszetettCím" (a whole address on one line) replaced by a "TagoltCím" at
// its place: the comment "Konvertált ÖsszetettCím", "Irsz" when a postal code
// was found, and "Hely" with the rest, trimmed. Returns the new element.
vk::xml::Node ConvertCompositeAddress(vk::xml::Node Address);

// A person's index data in the request's order: tax identifier and its
// country, at most two residences wrapped into "Lakóhely"/"KülföldiLakóhely";
// what follows the second residence is dropped.
void ConvertPerson(vk::xml::Node Person);
// An office keeps only the offices the request knows.
void ConvertOffice(vk::xml::Node Office);
// A firm identifier's address and tax number.
void ConvertFirmId(vk::xml::Node FirmId);

// The passes over a subtree: each converts the elements of its name and does
// not walk into them.
void ConvertPersonsPass(vk::xml::Node Node);
void ConvertOfficesPass(vk::xml::Node Node);
void ConvertFirmIdsPass(vk::xml::Node Node);
void ConvertCompositeAddressesPass(vk::xml::Node Node);

// 0 none, 1 "önálló", 2 "együttes", 3 "a vezető tisztségviselő képviseleti jogot
// nem gyakorol": from the first entry in force of a "KépviseletMódja" rovat,
// whose entries are removed.
int RepresentationModeOf(vk::xml::Node Rovat);

// "/Z" or "/Ny" from the last entry in force of the extract's
// "RtMűködésiMód"; empty when it does not tell.
QString GetLimitedCompanyKindSuffix(const vk::xml::Node &Kiadmány);

// The two data conversions (run by ConvertExtractToChangeRequest).
void ConvertGeneralData(const vk::xml::Node &Kiadmány, vk::xml::Node Request);
void ConvertDataSheet(vk::xml::Node Request, const QString &RegistrationNumber);
void ConvertFirmDependentData(const vk::xml::Node &Kiadmány, vk::xml::Node Request);
