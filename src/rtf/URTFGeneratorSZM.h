#pragma once

// Founding papers made from a contract template of a Kkt or a Bt: the founding
// minutes and the warrant for the countersigning lawyer. The template is read
// as XML; the members are matched by name with their contributions and votes.

#include "rtf/URTFGeneratorCommon.h"

#include "framework/model/UDocumentInformation.h"
#include "platform/xml/Dom.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

struct TTagData
{
    QString Név;               // trimmed
    bool Behelyettesítve = false; // received a value in the current matching pass
};

struct TKktTag : TTagData
{
    QString VagyoniHozzájárulás; // as written in the document
    QString SzavazatSzám;
};

enum TBtTagTípus { ttBeltag, ttKültag };

struct TBtTag : TTagData
{
    TBtTagTípus TagTípus = ttBeltag;
    QString VagyoniHozzájárulás;
    QString SzavazatSzám;
};

// The members in reading order.
template <typename T>
class TTagLista : public std::vector<T>
{
public:
    // The first entry of that name (exact) not yet filled in this pass; when all
    // of them are filled, the last of them. -1 when no entry has that name.
    bool FindBestMatchByName(const QString &name, int &index) const
    {
        index = -1;
        bool found = false;
        for (int i = 0; i < int(this->size()); ++i) {
            if ((*this)[i].Név != name)
                continue;
            index = i;
            found = true;
            if (!(*this)[i].Behelyettesítve)
                break;
        }
        return found;
    }
    void ResetBehelyettesítve()
    {
        for (T &t : *this)
            t.Behelyettesítve = false;
    }
    // Some entry has not been filled in this pass.
    bool FindNotBehelyettesítve() const
    {
        for (const T &t : *this)
            if (!t.Behelyettesítve)
                return true;
        return false;
    }
};

// Fill the list from the document; `duplicate` is set when a name stands twice
// (a Bt's general and limited partners count as one list).
void ReadKktMembers(const vk::xml::Document &doc, TTagLista<TKktTag> &members, bool &duplicate);
void ReadBtMembers(const vk::xml::Document &doc, TTagLista<TBtTag> &members, bool &duplicate);
// Contributions and votes matched by name. `mismatch` is set by an entry that
// names nobody, by an entry whose members of that name are all filled already
// (its value would silently replace another's), and by a member left without one.
void MatchKktContributions(const vk::xml::Document &doc, TTagLista<TKktTag> &members, bool &mismatch);
void MatchBtContributions(const vk::xml::Document &doc, TTagLista<TBtTag> &members, bool &mismatch);
void MatchKktVotes(const vk::xml::Document &doc, TTagLista<TKktTag> &members, bool &mismatch);
void MatchBtVotes(const vk::xml::Document &doc, TTagLista<TBtTag> &members, bool &mismatch);

// A person element ("Személymutató").
TProcurator ReadSZMPerson(const vk::xml::Node &person);
QString ReadSZMPersonName(const vk::xml::Node &person);

QString ReadSZMCompanyFullName(const vk::xml::Document &doc);
QString ReadSZMCompanyShortName(const vk::xml::Document &doc);
QString ReadSZMSeatAddress(const vk::xml::Document &doc);
QString ReadSZMSeatCity(const vk::xml::Document &doc);
QString ReadSZMCapital(const vk::xml::Document &doc);
QString ReadSZMMainActivity(const vk::xml::Document &doc);
// The papers' date form of the date in the closing provisions' place-and-date text;
// today when it holds none.
QString ReadSZMSigningDate(const vk::xml::Document &doc);
void ReadSZMActivities(const vk::xml::Document &doc, QStringList &activities);

QString GenerateKktFoundingMinutes(const vk::xml::Document &doc, const vk::xml::Node &managingDirector,
                                   const vk::xml::Node &chairman, const TTagLista<TKktTag> &members);
QString GenerateBtFoundingMinutes(const vk::xml::Document &doc, const vk::xml::Node &managingDirector,
                                  const vk::xml::Node &chairman, const TTagLista<TBtTag> &members);
QString GenerateSZMWarrant(const vk::xml::Document &doc, const vk::xml::Node &signatory, const TLawyer &lawyer);

// A person a contract-template dialog offers: the text shown and the person element.
struct TSZMPersonChoice
{
    QString Text;
    vk::xml::Node Person; // "Személymutató"
};

// The natural persons of a member group ("KözkeresetiTársaságTagjai",
// "BetétiTársaságBeltagja"), in document order. With `keepUnnamed` an entry
// without a name gives an empty item.
QList<TSZMPersonChoice> SZMMemberPersons(const vk::xml::Document &doc, const QString &group, bool keepUnnamed);
// Who may sign the warrant: a Bt's general partners, a Kkt's members; none for
// another company form.
QList<TSZMPersonChoice> SZMWarrantPersons(const vk::xml::Document &doc);

inline const QString SSZM_KözkeresetiTársaságTagjai = QStringLiteral("KözkeresetiTársaságTagjai");
inline const QString SSZM_BetétiTársaságBeltagja = QStringLiteral("BetétiTársaságBeltagja");
inline const QString SSZM_BetétiTársaságKültagja = QStringLiteral("BetétiTársaságKültagja");

// The three checks made before the minutes, in this order.
enum class TSZMCheck { DuplicateMemberNames, DepositMembersMismatch, VoteShareMembersMismatch };
// The question's function name ("AskDuplicateMemberNames").
QString SZMCheckName(TSZMCheck check);
// Asks the user the check's question (the warning boxes); true for Yes.
bool AskSZMCheck(TSZMCheck check);
// Asked for each check whose flag is set; false ends the operation.
using TSZMAsk = std::function<bool(TSZMCheck)>;

// The minutes after reading the members and matching their contributions and
// votes; nullopt when a question is answered No.
std::optional<QString> GenerateCheckedKktFoundingMinutes(const vk::xml::Document &doc, const vk::xml::Node &managingDirector,
                                                         const vk::xml::Node &chairman, const TSZMAsk &ask);
std::optional<QString> GenerateCheckedBtFoundingMinutes(const vk::xml::Document &doc, const vk::xml::Node &managingDirector,
                                                        const vk::xml::Node &chairman, const TSZMAsk &ask);
