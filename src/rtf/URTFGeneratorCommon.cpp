#include "rtf/URTFGeneratorCommon.h"

#include "framework/model/UTextUtils.h"
#include "rtf/URTFReplacer.h"
#include "rtf/URTFUtils.h"

#include <QDate>

void ReplaceSignatoryAddressTags(const TAddressRecord &address, QString &rtf)
{
    const QString country = TrimSpacesAndControls(address.Country);
    ReplaceTag(rtf, RtfTag_cjLakóhelyIrsz, country.isEmpty() ? address.ZipNo : country + u' ' + address.ZipNo);
    ReplaceTag(rtf, RtfTag_cjLakóhelyVáros, address.City);
    ReplaceTag(rtf, RtfTag_cjLakóhelyKözterületNeve, address.PublicPlaceName);
    ReplaceTag(rtf, RtfTag_cjLakóhelyKözterületJellege, address.PublicPlaceType);
    ReplaceTag(rtf, RtfTag_cjLakóhelyHázszám, address.HouseNo);
    ReplaceTag(rtf, RtfTag_cjLakóhelyÉpület, address.Building);
    ReplaceTag(rtf, RtfTag_cjLakóhelyEmelet, address.Level);
    ReplaceTag(rtf, RtfTag_cjLakóhelyAjtó, address.Door);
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
    ReplaceTag(rtf, RtfTag_jkLakóhelyIrsz, l.Address.ZipNo);
    ReplaceTag(rtf, RtfTag_jkLakóhelyVáros, l.Address.City);
    ReplaceTag(rtf, RtfTag_jkLakóhelyKözterületNeve, l.Address.PublicPlaceName);
    ReplaceTag(rtf, RtfTag_jkLakóhelyKözterületJellege, l.Address.PublicPlaceType);
    ReplaceTag(rtf, RtfTag_jkLakóhelyHázszám, l.Address.HouseNo);
    ReplaceTag(rtf, RtfTag_jkLakóhelyÉpület, l.Address.Building);
    ReplaceTag(rtf, RtfTag_jkLakóhelyEmelet, l.Address.Level);
    ReplaceTag(rtf, RtfTag_jkLakóhelyAjtó, l.Address.Door);
}

QString TodayDateText()
{
    // Written by hand so that no locale can change the form.
    const QDate today = QDate::currentDate();
    return QStringLiteral("%1.%2.%3")
        .arg(today.year(), 4, 10, QChar(u'0'))
        .arg(today.month(), 2, 10, QChar(u'0'))
        .arg(today.day(), 2, 10, QChar(u'0'));
}
