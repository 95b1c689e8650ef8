/*
 * Fills a template's tags one at a time: ReplaceTag takes the RTF text by reference, and each call
 * leaves it ready for the next. The tag itself decides how its value is prepared. A blank value
 * may first give way to the tag's EmptyValue; the result is then converted or passed through, and
 * the search and insertion are left to ReplaceRtfTag or ReplaceRtfAddressTag. RtfTemplateTags
 * exposes the same tag objects as a list.
 */
#include "rtf/URTFReplacer.h"

#include "framework/model/UTextUtils.h"
#include "rtf/URTFUtils.h"

const QList<const TRtfTag *> &RtfTemplateTags()
{
    // Built on the first call and kept, so the returned reference stays valid. It holds addresses
    // of the header's inline constants; a new tag has to be added here as well, at the same place
    // as in the header.
    static const QList<const TRtfTag *> tags = {
        &RtfTag_cjNeve,
        &RtfTag_cjAnyjaNeve,
        &RtfTag_cjLakóhelyIrsz,
        &RtfTag_cjLakóhelyVáros,
        &RtfTag_cjLakóhelyKözterületNeve,
        &RtfTag_cjLakóhelyKözterületJellege,
        &RtfTag_cjLakóhelyHázszám,
        &RtfTag_cjLakóhelyÉpület,
        &RtfTag_cjLakóhelyEmelet,
        &RtfTag_cjLakóhelyAjtó,
        &RtfTag_cjÁllampolgársága,
        &RtfTag_cjSzig,
        &RtfTag_cjLckártya,
        &RtfTag_TisztségMegnevezése,
        &RtfTag_jkNeve,
        &RtfTag_jkKASZ,
        &RtfTag_jkLakóhelyIrsz,
        &RtfTag_jkLakóhelyVáros,
        &RtfTag_jkLakóhelyKözterületNeve,
        &RtfTag_jkLakóhelyKözterületJellege,
        &RtfTag_jkLakóhelyHázszám,
        &RtfTag_jkLakóhelyÉpület,
        &RtfTag_jkLakóhelyEmelet,
        &RtfTag_jkLakóhelyAjtó,
        &RtfTag_FBtagNeve,
        &RtfTag_FBtagAnyjaNeve,
        &RtfTag_CégTeljesNeve,
        &RtfTag_CégRövidNeve,
        &RtfTag_Cégjegyzékszám,
        &RtfTag_CégCíme,
        &RtfTag_CégSzékhelye,
        &RtfTag_CégSzékhelyeHely,
        &RtfTag_CégFőTevékenységiKöre,
        &RtfTag_KépviseletreJogosultNeve,
        &RtfTag_IngatlanCíme,
        &RtfTag_IngatlanTípusa,
        &RtfTag_Kelt,
        &RtfTag_Dátum,
        &RtfTag_JogviszonyKezdeteDátum,
        &RtfTag_JogviszonyVégeDátum,
        &RtfTag_AlapítóOkiratKelte,
        &RtfTag_TársaságVagyona,
        &RtfTag_TársaságVagyonaBetűvel,
        &RtfTag_TársaságVagyonaPénznem,
        &RtfTag_TársaságVagyonaPénznemMagyar,
        &RtfTag_1TagNeve,
        &RtfTag_BeltagNeve,
        &RtfTag_TagTörzsbetétjePénznem,
        &RtfTag_TagPénznem,
        &RtfTag_TagNeve,
        &RtfTag_TagLakcíme,
        &RtfTag_TagAnyjaNeve,
        &RtfTag_TagTörzsbetétje,
        &RtfTag_SzavazatMegosztásaArány,
        &RtfTag_SzavazatMegosztásaSzavazatSzám,
        &RtfTag_Sorszám,
        &RtfTag_ElővásárlásiJog,
        &RtfTag_SzemélyreÁtruházás,
        &RtfTag_AdásvételKívüliJogcím,
        &RtfTag_VeszteségFedezetÉrték,
        &RtfTag_Összeg,
        &RtfTag_GyakoriságÉrték,
        &RtfTag_TagokNeveinekListája,
        &RtfTag_CégTevékenységiKöreinekListája,
        &RtfTag_TagokTörzsbetétjeinekListája,
        &RtfTag_TagokAláírásánakListája,
        &RtfTag_BefizetésekListája,
        &RtfTag_TagokAdataiListája,
        &RtfTag_PótbefizetésRendelkezések,
        &RtfTag_ElfogadásokListája,
    };
    return tags;
}

void ReplaceTag(QString &rtf, const TRtfTag &tag, const QString &value)
{
    QString text = value;
    // Blanks alone count as empty here: "  " for RtfTag_jkKASZ gives the dotted run. Without an
    // EmptyValue, a Text or Ready value of blanks goes in unchanged.
    if (!tag.EmptyValue.isEmpty() && TrimSpacesAndControls(text).isEmpty())
        text = tag.EmptyValue;
    switch (tag.Treatment) {
    case TRtfTagTreatment::Text:
        rtf = ReplaceRtfTag(rtf, tag.Stored, TextToRtf(text));
        break;
    case TRtfTagTreatment::Address:
        // Trimmed before the conversion, so the fragment never ends in a control
        // word that lost its delimiting blank.
        rtf = ReplaceRtfAddressTag(rtf, tag.Stored, TextToRtf(TrimSpacesAndControls(text)));
        break;
    case TRtfTagTreatment::Ready:
        // No conversion, so the caller must have escaped the text already; a bare brace in it
        // would alter the template's groups.
        rtf = ReplaceRtfTag(rtf, tag.Stored, text);
        break;
    }
}
