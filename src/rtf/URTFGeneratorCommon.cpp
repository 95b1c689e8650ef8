#include "rtf/URTFGeneratorCommon.h"

#include "framework/model/UTextUtils.h"
#include "framework/model/Uvk4CimCollector.h"
#include "rtf/URTFReplacer.h"
#include "rtf/URTFUtils.h"
#include "rtf/Uvk4LORTFCommon.h"

#include <QDate>

namespace {

// The eight tags of one address group, in the order the templates write them.
struct TAddressTags
{
    const TRtfTag &Irsz, &Város, &KözterületNeve, &KözterületJellege, &Házszám, &Épület, &Emelet, &Ajtó;
};

const TAddressTags CSignatoryAddress{RtfTag_cjLakóhelyIrsz,           RtfTag_cjLakóhelyVáros,
                                     RtfTag_cjLakóhelyKözterületNeve, RtfTag_cjLakóhelyKözterületJellege,
                                     RtfTag_cjLakóhelyHázszám,        RtfTag_cjLakóhelyÉpület,
                                     RtfTag_cjLakóhelyEmelet,         RtfTag_cjLakóhelyAjtó};
const TAddressTags CLawyerAddress{RtfTag_jkLakóhelyIrsz,           RtfTag_jkLakóhelyVáros,
                                  RtfTag_jkLakóhelyKözterületNeve, RtfTag_jkLakóhelyKözterületJellege,
                                  RtfTag_jkLakóhelyHázszám,        RtfTag_jkLakóhelyÉpület,
                                  RtfTag_jkLakóhelyEmelet,         RtfTag_jkLakóhelyAjtó};

// Filled tag by tag, floor and door would stand as bare numbers ("Váci utca 12.
// 3 7."), which a legal paper cannot carry. Where a template writes the whole
// group ("<Irsz> <Város>, <KözterületNeve> ... <Ajtó>") it gets the address's
// one-line text, every part with its word ("3 em. 7 ajtó"); a template that
// places the parts apart still gets them one by one.
void ReplaceAddressGroup(QString &rtf, const TAddressTags &tags, const TAddressRecord &address,
                         const QString &postcode)
{
    TCím cím;
    cím.Ország = TrimSpacesAndControls(address.Country);
    cím.Irsz = address.ZipNo;
    cím.Hely = address.City;
    cím.Terület = address.PublicPlaceName;
    cím.Jelleg = address.PublicPlaceType;
    cím.Hsz = address.HouseNo;
    cím.Épület = address.Building;
    cím.Szint = address.Level;
    cím.Ajtó = address.Door;
    cím.Kerület = address.District;
    cím.Lépcsőház = address.Staircase;
    const QString group = tags.Irsz.Stored + u' ' + tags.Város.Stored + QStringLiteral(", ") + tags.KözterületNeve.Stored + u' '
                          + tags.KözterületJellege.Stored + u' ' + tags.Házszám.Stored + u' ' + tags.Épület.Stored
                          + u' ' + tags.Emelet.Stored + u' ' + tags.Ajtó.Stored;
    const QString text = cím.AsString();
    // The template's full stop after the group is not doubled after an
    // abbreviation or a house number written with its dot ("B ép.", "12.").
    const bool closed = text.isEmpty() || text.endsWith(u'.');
    ReplaceTag(rtf, TRtfTag{group + u'.', TRtfTagTreatment::Address, QString()}, closed ? text : text + u'.');
    ReplaceTag(rtf, TRtfTag{group, TRtfTagTreatment::Address, QString()}, text);

    ReplaceTag(rtf, tags.Irsz, postcode);
    ReplaceTag(rtf, tags.Város, address.City);
    ReplaceTag(rtf, tags.KözterületNeve, address.PublicPlaceName);
    ReplaceTag(rtf, tags.KözterületJellege, address.PublicPlaceType);
    ReplaceTag(rtf, tags.Házszám, address.HouseNo);
    ReplaceTag(rtf, tags.Épület, address.Building);
    ReplaceTag(rtf, tags.Emelet, address.Level);
    ReplaceTag(rtf, tags.Ajtó, address.Door);
}

} // namespace

void ReplaceSignatoryAddressTags(const TAddressRecord &address, QString &rtf)
{
    const QString country = TrimSpacesAndControls(address.Country);
    ReplaceAddressGroup(rtf, CSignatoryAddress, address, country.isEmpty() ? address.ZipNo : country + u' ' + address.ZipNo);
}

void ReplaceSignatoryTags(const TProcurator &p, QString &rtf)
{
    ReplaceTag(rtf, RtfTag_cjNeve, p.Name);
    ReplaceTag(rtf, RtfTag_cjAnyjaNeve, TrimSpacesAndControls(p.MothersName).isEmpty() ? RtfEmptyMothersName : p.MothersName);
    ReplaceSignatoryAddressTags(p.Address, rtf);
    ReplaceTag(rtf, RtfTag_cjÁllampolgársága, p.Nationality);
    ReplaceTag(rtf, RtfTag_cjSzig, p.IDCardNo);
    ReplaceTag(rtf, RtfTag_cjLckártya, p.AddressCardNo);
    ReplaceTag(rtf, RtfTag_TisztségMegnevezése, p.OfficeName);
}

void ReplaceLawyerTags(const TLawyer &l, QString &rtf)
{
    ReplaceTag(rtf, RtfTag_jkNeve, l.Name);
    ReplaceTag(rtf, RtfTag_jkKASZ, l.KASZ);
    // The lawyer's country is never written.
    TAddressRecord address = l.Address;
    address.Country.clear();
    ReplaceAddressGroup(rtf, CLawyerAddress, address, address.ZipNo);
}

QString TodayDateText()
{
    return RtfDateText(QDate::currentDate());
}
