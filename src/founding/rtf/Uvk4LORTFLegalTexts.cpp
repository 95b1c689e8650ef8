#include "founding/rtf/Uvk4LORTFLegalTexts.h"

namespace Uvk4LORTF {

namespace {

// The pre-emption paragraph: its opening and closing words are the court's;
// the middle is ours. %1 the acquirer, %2 the company.
constexpr char16_t SPreEmption[] =
    u"Az üzletrészt kívülálló %1 csak akkor lehet átruházni, ha a tag a törzsbetétét teljes mértékben "
    u"befizette, és az átruházási szándékát a vevő személyének, a vételárnak és a fizetési feltételeknek a "
    u"megjelölésével a többi taggal és a taggyűléssel írásban közölte. Ha az üzletrészt kívülálló személy "
    u"pénzszolgáltatás ellenében kívánja megszerezni, a tagot, %2 vagy a taggyűlés által kijelölt személyt "
    u"a pénzszolgáltatás ellenében átruházni kívánt üzletrész megszerzésére";

// Opening words the court's; the rest ours.
constexpr char16_t SNonCashByFiling[] =
    u"A bejegyzési kérelem cégbírósághoz történő benyújtásáig a nem pénzbeli vagyoni hozzájárulást az alapító "
    u"teljes egészében a végrehajtói iroda rendelkezésére bocsátja.";

const QList<TLegalErratum> SErrata = {
    {u"A üzletrészek megoszlása:", u"Az üzletrészek megoszlása:"},
    {u"pénzfogalmi számlájára", u"pénzforgalmi számlájára"},
};

} // namespace

QString LegalTextPreEmption(bool Office)
{
    return QString::fromUtf16(SPreEmption)
        .arg(Office ? QStringLiteral(u"végrehajtóra") : QStringLiteral(u"személyre"),
             Office ? QStringLiteral(u"a végrehajtói irodát") : QStringLiteral(u"a társaságot"));
}

QString LegalTextNonCashByFiling()
{
    return QString::fromUtf16(SNonCashByFiling);
}

const QList<TLegalErratum> &LegalErrata()
{
    return SErrata;
}

} // namespace Uvk4LORTF
