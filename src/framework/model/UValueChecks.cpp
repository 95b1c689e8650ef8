#include "UValueChecks.h"

#include "platform/Resources.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

enum TPatternCheck {
    pcEmail,
    pcPercentage,
    pcCurrencyCode,
    pcEUID,
    pcWebAddress,
    pcDomainName,
    pcCompanyRegNumber,
    pcTaxIdentifier,
    pcCourtDecisionNumber,
    pcSoleTraderNumber,
    pcCountryCode,
    pcHouseNumber,
    pcBuilding,
    pcStaircase,
    pcFloor,
    pcDoor,
    pcCount
};

// One compiled instance per check, in TPatternCheck order. Building and
// staircase, floor and door share their pattern text.
constexpr const char16_t *CPatterns[pcCount] = {
    SEmailPattern,
    SPercentagePattern,
    SCurrencyCodePattern,
    SEUIDPattern,
    SWebAddressPattern,
    SDomainNameLinearPattern,
    SCompanyRegNumberPattern,
    STaxIdentifierPattern,
    SCourtDecisionNumberPattern,
    SSoleTraderNumberPattern,
    SCountryCodePattern,
    SHouseNumberPattern,
    SBuildingPattern,
    SBuildingPattern,
    SFloorPattern,
    SFloorPattern,
};

// Lines of a text list: CR LF, lone CR and lone LF all end a line; empty
// lines carry nothing and are left out.
QStringList SplitLines(const QString &Text)
{
    QString normalized = Text;
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalized.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = normalized.split(QLatin1Char('\n'));
    lines.removeAll(QString());
    return lines;
}

QStringList LoadResourceLines(const char16_t *Name)
{
    const auto bytes = vk::resourceBytes(QString::fromUtf16(Name));
    if (!bytes)
        return {};
    return SplitLines(vk::utf8WithoutBom(*bytes));
}

struct TValueChecks
{
    std::array<QRegularExpression, pcCount> Patterns;
    QStringList Currencies;
    QHash<QString, QString> CurrencyNames;

    TValueChecks()
    {
        for (int i = 0; i < pcCount; ++i) {
            // No Unicode properties: \d stays the ASCII digits, as numbers
            // of the registry are written with them only.
            Patterns[i].setPattern(QString::fromUtf16(CPatterns[i]));
            Patterns[i].optimize();
        }
        Currencies = LoadCurrencyList();
        for (const QString &line : std::as_const(Currencies)) {
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            if (eq < 0)
                continue;
            const QString code = line.left(eq);
            // The first line of a code in list order wins, as a lookup by name would find it.
            if (!CurrencyNames.contains(code))
                CurrencyNames.insert(code, line.mid(eq + 1));
        }
    }
};

const TValueChecks &ValueChecks()
{
    static const TValueChecks checks;
    return checks;
}

// Anchored at the first character; valid only when the match is the whole text.
// Text that is not valid UTF-16 (a lone surrogate) never matches.
bool MatchesWhole(TPatternCheck Check, const QString &Text)
{
    const QRegularExpressionMatch match = ValueChecks().Patterns[Check].match(
        Text, 0, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
    return match.hasMatch() && match.capturedStart(0) == 0 && match.capturedLength(0) == Text.size();
}

// Fills the one %s of Format with Arg, taken verbatim.
QString FormatS(const QString &Format, const QString &Arg)
{
    QString result = Format;
    const qsizetype at = result.indexOf(QStringLiteral("%s"));
    if (at >= 0)
        result.replace(at, 2, Arg);
    return result;
}

// 1-based position of Ch in Text at or after position From; 0 when there is none.
qsizetype PosFrom(QChar Ch, const QString &Text, qsizetype From)
{
    if (From < 1 || From > Text.size())
        return 0;
    return Text.indexOf(Ch, From - 1) + 1;
}

// A score to two decimals, as a whole number of hundredths so that equal
// rounded scores compare exactly.
qint64 RoundedHundredths(double Score)
{
    return std::llround(Score * 100.0);
}

// Negative when the first name goes first: higher rounded score, then shorter.
int CompareScored(qint64 RoundedA, qsizetype LengthA, qint64 RoundedB, qsizetype LengthB)
{
    if (RoundedA != RoundedB)
        return RoundedA > RoundedB ? -1 : 1;
    if (LengthA != LengthB)
        return LengthA < LengthB ? -1 : 1;
    return 0;
}

struct TLongVowel
{
    char16_t Long;
    char16_t Short;
};

constexpr TLongVowel CLongVowels[] = {
    {u'á', u'a'}, {u'Á', u'A'}, {u'é', u'e'}, {u'É', u'E'}, {u'í', u'i'}, {u'Í', u'I'}, {u'ó', u'o'},
    {u'Ó', u'O'}, {u'ő', u'ö'}, {u'Ő', u'Ö'}, {u'ú', u'u'}, {u'Ú', u'U'}, {u'ű', u'ü'}, {u'Ű', u'Ü'},
};

} // namespace

void InitValueChecks()
{
    ValueChecks();
}

bool IsValidEmail(const QString &Text) { return MatchesWhole(pcEmail, Text); }
bool IsValidPercentage(const QString &Text) { return MatchesWhole(pcPercentage, Text); }
bool IsValidCurrencyCode(const QString &Text) { return MatchesWhole(pcCurrencyCode, Text); }
bool IsValidEUID(const QString &Text) { return MatchesWhole(pcEUID, Text); }
bool IsValidWebAddressPattern(const QString &Text) { return MatchesWhole(pcWebAddress, Text); }
bool IsValidDomainName(const QString &Text) { return MatchesWhole(pcDomainName, Text); }
bool IsValidCompanyRegNumber(const QString &Text) { return MatchesWhole(pcCompanyRegNumber, Text); }
bool IsValidTaxIdentifier(const QString &Text) { return MatchesWhole(pcTaxIdentifier, Text); }
bool IsValidCourtDecisionNumber(const QString &Text) { return MatchesWhole(pcCourtDecisionNumber, Text); }
bool IsValidSoleTraderNumber(const QString &Text) { return MatchesWhole(pcSoleTraderNumber, Text); }
bool IsValidCountryCode(const QString &Text) { return MatchesWhole(pcCountryCode, Text); }
bool IsValidHouseNumber(const QString &Text) { return MatchesWhole(pcHouseNumber, Text); }
bool IsValidBuilding(const QString &Text) { return MatchesWhole(pcBuilding, Text); }
bool IsValidStaircase(const QString &Text) { return MatchesWhole(pcStaircase, Text); }
bool IsValidFloor(const QString &Text) { return MatchesWhole(pcFloor, Text); }
bool IsValidDoor(const QString &Text) { return MatchesWhole(pcDoor, Text); }

QStringList LoadCurrencyList()
{
    QStringList lines = LoadResourceLines(SCurrencyListResource);
    std::sort(lines.begin(), lines.end());
    return lines;
}

const QStringList &CurrencyList()
{
    return ValueChecks().Currencies;
}

bool IsKnownCurrencyCode(const QString &Code)
{
    return ValueChecks().CurrencyNames.contains(Code);
}

void CurrencyNameOf(const QString &Code, QString &Name)
{
    Name = ValueChecks().CurrencyNames.value(Code);
}

bool IsValidWebAddress(const QString &Text)
{
    if (CountSpaces(Text) > 0)
        return false;

    // Only the parts the check looks at: scheme, user, password and host.
    QString scheme = QStringLiteral("http");
    QString rest = Text;
    const qsizetype schemeEnd = Text.indexOf(QStringLiteral("://"));
    if (schemeEnd >= 0) {
        scheme = Text.left(schemeEnd);
        rest = Text.mid(schemeEnd + 3);
    }
    // The authority ends where the path, the query or the fragment begins.
    qsizetype authorityEnd = rest.size();
    for (const QChar stop : {QLatin1Char('/'), QLatin1Char('?'), QLatin1Char('#')}) {
        const qsizetype at = rest.indexOf(stop);
        if (at >= 0 && at < authorityEnd)
            authorityEnd = at;
    }
    QString hostAndPort = rest.left(authorityEnd);
    QString user;
    QString password;
    const qsizetype at = hostAndPort.lastIndexOf(QLatin1Char('@'));
    if (at >= 0) {
        const QString userInfo = hostAndPort.left(at);
        hostAndPort = hostAndPort.mid(at + 1);
        const qsizetype colon = userInfo.indexOf(QLatin1Char(':'));
        user = colon >= 0 ? userInfo.left(colon) : userInfo;
        password = colon >= 0 ? userInfo.mid(colon + 1) : QString();
    }
    const qsizetype portAt = hostAndPort.indexOf(QLatin1Char(':'));
    const QString host = portAt >= 0 ? hostAndPort.left(portAt) : hostAndPort;

    const QString upperScheme = scheme.toUpper();
    return (upperScheme == QLatin1String("HTTP") || upperScheme == QLatin1String("HTTPS")) && user.isEmpty()
           && password.isEmpty() && IsValidDomainName(host);
}

QStringList LoadPublicSpaceTypes()
{
    return LoadResourceLines(SPublicSpaceTypesResource);
}

void CheckPublicSpaceType(const QString &Text, bool &Accepted, QString &Message)
{
    Message.clear();
    // The embedded list never changes while the program runs: read it once.
    static const QStringList approved = LoadPublicSpaceTypes();
    if (Text.isEmpty() || approved.contains(Text, Qt::CaseInsensitive)) {
        Accepted = true;
        return;
    }
    Accepted = false;
    const QString suggestions = SuggestPublicSpaceTypes(Text, approved);
    const QString format = QString::fromUtf16(SPublicSpaceTypeNotApproved);
    if (suggestions.isEmpty())
        Message = FormatS(format, QString());
    else
        Message = FormatS(format, FormatS(QString::fromUtf16(SPublicSpaceTypeSuggestions), suggestions));
}

QString SuggestPublicSpaceTypes(const QString &Typed, const QStringList &List)
{
    if (Typed.isEmpty())
        return {};
    struct TScored
    {
        QString Name;
        qint64 Rounded;
    };
    std::vector<TScored> collected;
    for (const QString &name : List) {
        const double score = SimilarityScore(Typed, name);
        if (score > 0)
            collected.push_back({name, RoundedHundredths(score)});
    }
    if (collected.empty())
        return {};
    constexpr std::size_t maxShown = 5;
    const bool more = collected.size() > maxShown;
    // Stable, so names that compare equal keep their list order.
    std::stable_sort(collected.begin(), collected.end(), [](const TScored &a, const TScored &b) {
        return CompareScored(a.Rounded, a.Name.size(), b.Rounded, b.Name.size()) < 0;
    });
    if (more)
        collected.resize(maxShown);
    QStringList names;
    for (const TScored &s : collected)
        names.append(s.Name);
    QString result = names.join(QStringLiteral(", "));
    if (more)
        result += QStringLiteral("...");
    return result;
}

double SimilarityScore(const QString &Typed, const QString &Candidate)
{
    const QString T = FoldLongVowels(LettersOnly(Typed));
    const QString C = FoldLongVowels(LettersOnly(Candidate));
    if (T.isEmpty() || T.size() > C.size())
        return 0;
    // Positions count from 1: the score divides by them.
    qsizetype last = 0;
    double score = 0;
    for (const QChar t : T) {
        const qsizetype p = PosFrom(t, C, last + 1);
        if (p == 0)
            return 0;
        last = p;
        for (qsizetype q = p; q <= C.size(); ++q) {
            const qsizetype e = PosFrom(t, C, q);
            if (e != 0)
                score += 1.0 / (static_cast<double>(q) * static_cast<double>(e));
        }
    }
    return score;
}

int CompareSuggestions(const QString &Typed, const QString &A, const QString &B)
{
    return CompareScored(RoundedHundredths(SimilarityScore(Typed, A)), A.size(),
                         RoundedHundredths(SimilarityScore(Typed, B)), B.size());
}

int CountSpaces(const QString &Text)
{
    return static_cast<int>(Text.count(QLatin1Char(' ')));
}

QString LettersOnly(const QString &Text)
{
    QString letters;
    letters.reserve(Text.size());
    for (const QChar ch : Text)
        if (ch.isLetter())
            letters.append(ch);
    return letters;
}

QString FoldLongVowels(const QString &Text)
{
    QString folded = Text;
    for (QChar &ch : folded)
        for (const TLongVowel &v : CLongVowels)
            if (ch.unicode() == v.Long) {
                ch = QChar(v.Short);
                break;
            }
    return folded;
}
