/*
 * Builds readable one-line texts from document elements and converts texts and numbers between
 * forms. The descriptions of persons and organisations read their children through childOf and
 * ChildLeafText, and both use addressOf, which hands the address parts to FormatAddress. The
 * helpers in the unnamed namespace let exceptions through; the public functions that read nodes
 * catch them and return an empty text. Apart from SetUTF8Encoding, which changes the document it
 * is given, the functions only compute a result from their arguments and share nothing but
 * constant tables.
 */
#include "UTextUtils.h"

#include "AnsiCodec.h"
#include "Cipher.h"
#include "UDocUtils.h"

#include "platform/Resources.h"

#include <array>
#include <cstdlib>

namespace {

using vk::xml::Node;

// A null parent gives a null node, so lookups can be nested without a check at each level.
Node childOf(const Node &parent, const QString &name)
{
    return parent.isNull() ? Node() : parent.findChild(name);
}

QString addressOf(const Node &node)
{
    auto t = [&](const char16_t *name) { return ChildLeafText(node, QString::fromUtf16(name)); };
    // All eleven parameters are texts, so swapped arguments would still compile. The order must
    // follow the declaration, which names the door before the floor and the street parts near the
    // end.
    return FormatAddress(t(u"Ország"), t(u"Irsz"), t(u"Hely"), t(u"Ajtó"), t(u"Szint"), t(u"Lépcsőház"),
                         t(u"Épület"), t(u"Hsz"), t(u"Jelleg"), t(u"Terület"), t(u"Ker"));
}

// A floor that already says what it is ("fszt.", "mfsz", "földszint",
// "félemelet", "félem.", "mf.", "2. em.", "3em", "tt.", "tetőtér", "galéria")
// reads wrong with " em." after it; a bare number or roman numeral ("3", "12",
// "III") needs the word. The floor is read word by word (a run of letters, so "3em" holds "em"):
// a short form must be a whole word, a full name may stand inside one
// ("pinceszint", "tetőtéri").
bool floorNamesItself(const QString &floor)
{
    static const QStringList shortForms = {
        QStringLiteral("fsz"), QStringLiteral("fszt"), QStringLiteral("mfsz"), QStringLiteral("mfszt"),
        QStringLiteral("em"),  QStringLiteral("tt"),   QStringLiteral("félem"), QStringLiteral("mf")};
    static const QStringList names = {
        QStringLiteral("földszint"), QStringLiteral("emelet"),  QStringLiteral("szint"),   QStringLiteral("tetőtér"),
        QStringLiteral("padlás"),    QStringLiteral("galéria"), QStringLiteral("alagsor"), QStringLiteral("szuterén"),
        QStringLiteral("pince")};
    // The word lists are in lower case, so the floor must be too.
    const QString text = floor.toLower();
    // For "2. em." the digit, dot and space are skipped and the word "em" matches a short form.
    // "III" becomes the single word "iii", matches nothing and so still needs its suffix.
    for (qsizetype i = 0; i < text.size();) {
        if (!text.at(i).isLetter()) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && text.at(end).isLetter())
            ++end;
        const QString word = text.mid(i, end - i);
        if (shortForms.contains(word))
            return true;
        for (const QString &name : names)
            if (word.contains(name))
                return true;
        i = end;
    }
    return false;
}

// Accented letters must not pass here, which is why QChar's own Unicode-wide letter test is not
// used.
bool isAsciiAlnum(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9');
}

bool isLocalPartChar(QChar c)
{
    return isAsciiAlnum(c) || QStringView(u"!#$%&*+-./=?^_`{|}~").contains(c);
}

bool isDomainChar(QChar c)
{
    return isAsciiAlnum(c) || c == u'-' || c == u'.';
}

// Both tables are indexed by a decimal digit; the empty entry at 0 lets a zero digit add nothing.
constexpr std::array<const char16_t *, 10> CUnits = {
    u"", u"egy", u"kettő", u"három", u"négy", u"öt", u"hat", u"hét", u"nyolc", u"kilenc"};
constexpr std::array<const char16_t *, 10> CTens = {
    u"", u"tíz", u"húsz", u"harminc", u"negyven", u"ötven", u"hatvan", u"hetven", u"nyolcvan", u"kilencven"};

} // namespace

QString TrimSpacesAndControls(const QString &Text)
{
    qsizetype begin = 0;
    qsizetype end = Text.size();
    while (begin < end && Text.at(begin).unicode() <= 0x20)
        ++begin;
    while (end > begin && Text.at(end - 1).unicode() <= 0x20)
        --end;
    return Text.mid(begin, end - begin);
}

QString IntToLetters(int N)
{
    // Wide enough for the magnitude of the smallest int.
    long long Value = std::llabs(static_cast<long long>(N));
    QString Result;
    // The body must run once even for 0, which gives "a". For 26 the first round puts down "a" and
    // the second puts "b" before it, giving "ba".
    do {
        Result.prepend(QChar(u'a' + static_cast<char16_t>(Value % 26)));
        Value /= 26;
    } while (Value != 0);
    if (N < 0)
        Result.prepend(u'-');
    return Result;
}

QString IntToItemLetters(int N)
{
    QString Result;
    long long Value = N;
    while (Value > 0) {
        // There is no zero digit here: taking one off first maps 1 to 26 onto a to z. For 27, 26
        // gives "a" and leaves 1, which becomes 0 and gives another "a"; for 26, 25 gives "z" and
        // leaves 0.
        --Value;
        Result.prepend(QChar(u'a' + static_cast<char16_t>(Value % 26)));
        Value /= 26;
    }
    return Result;
}

// Joins the parts in reading order, whatever the order of the parameters. Country "HU", postal
// code "1051", place "Budapest", area "Fő", kind "utca", house number "10", floor "2" and door "4"
// give "HU-1051 Budapest Fő utca 10 2 em. 4 ajtó".
QString FormatAddress(const QString &Ország, const QString &Irsz, const QString &Hely, const QString &Ajtó,
                      const QString &Szint, const QString &Lépcsőház, const QString &Épület, const QString &Hsz,
                      const QString &Jelleg, const QString &Terület, const QString &Ker)
{
    QString r = TrimSpacesAndControls(Ország);
    // A country code joins the postal code with a dash: "HU-1051".
    r = (r.isEmpty() ? TrimSpacesAndControls(Irsz) : TrimSpacesAndControls(r + u'-' + Irsz)) + u' ';
    r = TrimSpacesAndControls(r + Hely) + u' ';
    if (!TrimSpacesAndControls(Ker).isEmpty())
        r += TrimSpacesAndControls(Ker) + QStringLiteral(" ker. ");
    // Trimming the whole text before adding one space keeps an empty part from leaving two spaces
    // in a row.
    for (const QString *part : {&Terület, &Jelleg, &Hsz})
        r = TrimSpacesAndControls(r + *part) + u' ';
    const QString floor = TrimSpacesAndControls(Szint);
    const std::pair<const QString *, const char16_t *> details[] = {
        {&Épület, u" ép. "},
        {&Lépcsőház, u" lph. "},
        {&Szint, floorNamesItself(floor) ? u" " : u" em. "},
        {&Ajtó, u" ajtó"}};
    // A suffix appears only with its value. The space that a suffix may leave at the end goes in
    // the final trim.
    for (const auto &[value, suffix] : details)
        if (!TrimSpacesAndControls(*value).isEmpty())
            r += TrimSpacesAndControls(*value) + QString::fromUtf16(suffix);
    return TrimSpacesAndControls(r);
}

QString AddressToText(const Node &Node)
{
    try {
        return addressOf(Node);
    } catch (...) {
        return {};
    }
}

QString PersonDescription(const Node &Node)
{
    // A failure at any child drops the parts already gathered, so a half-built description is
    // never returned.
    try {
        if (Node.isNull())
            return {};
        QString r = TrimSpacesAndControls(ChildLeafText(Node, QStringLiteral("Név")));
        const QString born = TrimSpacesAndControls(ChildLeafText(Node, QStringLiteral("SzületésiIdő")));
        if (!born.isEmpty())
            r += QStringLiteral("; szül.: ") + born;
        const QString mother = TrimSpacesAndControls(ChildLeafText(Node, QStringLiteral("AnyjaNeve")));
        if (!mother.isEmpty())
            r += QStringLiteral("; an.: ") + mother;
        // Both homes are added when both hold an address.
        for (const char16_t *home : {u"Lakóhely", u"KülföldiLakóhely"}) {
            const QString address = addressOf(childOf(childOf(Node, QString::fromUtf16(home)), QStringLiteral("TagoltCím")));
            if (!address.isEmpty())
                r += QStringLiteral("; ") + address;
        }
        const vk::xml::Node taxId = childOf(Node, QStringLiteral("AdóazonosítóJel"));
        if (!taxId.isNull() && !TrimSpacesAndControls(LeafText(taxId)).isEmpty())
            r += QStringLiteral("; aaj.: ") + LeafText(taxId);
        const vk::xml::Node foreignTaxId = childOf(Node, QStringLiteral("KülföldiAdóazonosítóJel"));
        const vk::xml::Node country = childOf(Node, QStringLiteral("Ország"));
        // The foreign tax number is shown only together with its country, so both elements must be
        // there. The country comes first, under the same label as the domestic number.
        if (!foreignTaxId.isNull() && !country.isNull()) {
            const QString text = LeafText(country) + u' ' + LeafText(foreignTaxId);
            if (!TrimSpacesAndControls(text).isEmpty())
                r += QStringLiteral("; aaj.: ") + text;
        }
        return r;
    } catch (...) {
        return {};
    }
}

QString FirmDescription(const Node &Node)
{
    try {
        // This one check covers both a null Node and an element without the child. All later reads
        // go to that child, not to Node itself.
        const vk::xml::Node id = childOf(Node, QStringLiteral("CégAzonosító"));
        if (id.isNull())
            return {};
        auto text = [&](const char16_t *name) { return ChildLeafText(id, QString::fromUtf16(name)); };
        QString r = TrimSpacesAndControls(text(u"Név"));
        const QString regNo = text(u"Cégjegyzékszám");
        if (!TrimSpacesAndControls(regNo).isEmpty())
            r += QStringLiteral("; cj: ") + TrimSpacesAndControls(regNo);
        r += QStringLiteral("; ") + addressOf(childOf(id, QStringLiteral("TagoltCím")));
        // Each of the two tax numbers that has text gets its own labelled part.
        for (const char16_t *name : {u"Adószám", u"KülföldiAdószám"})
            if (!TrimSpacesAndControls(text(name)).isEmpty())
                r += QStringLiteral("; asz.: ") + text(name);
        if (!TrimSpacesAndControls(text(u"Ország")).isEmpty())
            r += QStringLiteral(" (") + TrimSpacesAndControls(text(u"Ország")) + u')';
        // The registration number is given a second time, as the generated
        // documents have always shown it.
        if (!TrimSpacesAndControls(regNo).isEmpty())
            r += QStringLiteral("; cjsz.: ") + regNo;
        for (const char16_t *name : {u"NyilvántartásiSzám", u"KülföldiNyilvántartásiSzám"})
            if (!TrimSpacesAndControls(text(name)).isEmpty())
                r += QStringLiteral("; ny. sz.: ") + text(name);
        const QString authority = TrimSpacesAndControls(text(u"KülföldiNyilvántartóHatóságNeve"));
        if (!authority.isEmpty())
            r += QStringLiteral(" (") + authority + u')';
        return r;
    } catch (...) {
        return {};
    }
}

bool IsValidEmailAddress(const QString &Text)
{
    // The cut is at the first at sign. A second one falls into the domain, where isDomainChar
    // refuses it.
    const qsizetype at = Text.indexOf(u'@');
    if (at < 0 || Text.contains(u".."))
        return false;
    const QString local = Text.left(at);
    const QString domain = Text.mid(at + 1);
    if (local.isEmpty())
        return false;
    // Short domains such as "x.hu" are real, and so are one-letter labels after
    // the first dot ("x.y.z"): only the place of the dots counts. The first dot
    // stands before the domain's last two characters; none opens or closes it.
    const qsizetype firstDot = domain.indexOf(u'.');
    // The first test catches both a missing dot (-1) and a leading one (0). In "x.hu" the dot is
    // at 1 and the limit is 2, so it passes; in "x.h" the limit is 1, so it fails.
    if (firstDot <= 0 || firstDot >= domain.size() - 2 || domain.endsWith(u'.'))
        return false;
    return std::all_of(local.cbegin(), local.cend(), isLocalPartChar)
        && std::all_of(domain.cbegin(), domain.cend(), isDomainChar);
}

QString NumberToWords(qint64 Value)
{
    if (Value <= 0)
        return {};
    // The dash is part of the name here because the loop below looks only at the group directly
    // beneath. In 1000005 the thousands are empty, yet the result must read "egymillió-öt".
    const char16_t *millions = Value % 1000000 != 0 ? u"millió-" : u"millió";
    // The group names run to "trillió" (10^18) so that every 64-bit value has its words.
    const std::array<const char16_t *, 7> groupNames = {
        u"", u"ezer", millions, u"milliárd", u"billió", u"billiárd", u"trillió"};
    QString result;
    bool lowerGroupSaid = false;
    qint64 remaining = Value;
    // Works through groups of three digits from the lowest up, putting each before the result. The
    // largest 64-bit value has seven groups, so i stays within groupNames.
    for (int i = 0; remaining > 0; ++i, remaining /= 1000) {
        const int group = int(remaining % 1000);
        const int h = group / 100;
        const int t = group / 10 % 10;
        const int u = group % 10;
        QString words;
        if (h > 0)
            words += QString::fromUtf16(CUnits[h]) + QStringLiteral("száz");
        // Ten and twenty change form before a unit: 21 is "huszonegy", but 20 takes "húsz" from
        // the table. That is why both branches ask for a unit of at least 1.
        if (u >= 1 && t == 1)
            words += QStringLiteral("tizen");
        else if (u >= 1 && t == 2)
            words += QStringLiteral("huszon");
        else
            words += QString::fromUtf16(CTens[t]);
        words += QString::fromUtf16(CUnits[u]);
        // A group of three zeros gets no words and so no group name either. For 150000 the lowest
        // group is silent and the next gives "egyszázötven" and "ezer".
        const bool said = !words.isEmpty();
        if (said) {
            words += QString::fromUtf16(groupNames[i]);
            // Hungarian writes a dash between the groups of numbers above 2000.
            if (i > 0 && lowerGroupSaid && remaining > 2000 && !words.endsWith(u'-'))
                words += u'-';
        }
        result.prepend(words);
        lowerGroupSaid = said;
    }
    return result;
}

QString AmountToWords(qint64 Value)
{
    // Without the check a zero or negative amount would leave the bare word " forint".
    return Value > 0 ? NumberToWords(Value) + QStringLiteral(" forint") : QString();
}

// The result does not record which encoding was used, so decoding needs the same UTF8 value.
QString Base64EncodeText(const QString &Text, bool UTF8)
{
    return Base64EncodeBytes(UTF8 ? Text.toUtf8() : vk::toAnsi(Text));
}

QString Base64DecodeText(const QString &Text, bool UTF8)
{
    const QByteArray bytes = Base64DecodeBytes(Text);
    return UTF8 ? QString::fromUtf8(bytes) : vk::fromAnsi(bytes);
}

QString PackText(const QString &Text)
{
    return Base64EncodeBytes(vk::zlibDeflate(vk::toAnsi(Text), 9));
}

QString UnpackText(const QString &Text)
{
    try {
        // The size limit is given to the inflater itself. The catch below is needed as well, since
        // Base64 decoding raises on a bad character.
        const auto inflated = vk::zlibInflate(Base64DecodeBytes(Text), MaxUnpackedTextSize);
        // Callers cannot tell a failure from a packed text that was empty.
        return inflated ? vk::fromAnsi(*inflated) : QString();
    } catch (...) {
        return {};
    }
}

QString SHA1Hex(const QString &Text)
{
    QByteArray bytes;
    bytes.reserve(Text.size() * 2);
    // Writing the low byte by hand fixes the byte order on every machine, and with it the digest:
    // "ő" (U+0151) gives the bytes 51 01.
    for (const QChar c : Text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return StreamSHA1Hex(bytes);
}

int IndexOfText(const QString &Text, const QStringList &Texts)
{
    // With duplicates the last position counts: looking up "a" in "a", "b", "a" gives 2.
    return int(Texts.lastIndexOf(Text));
}

void SetUTF8Encoding(vk::xml::Document &XMLDocument)
{
    XMLDocument.setEncoding(QStringLiteral("UTF-8"));
}

// The moment is converted before formatting, because the "Z" is literal text and not worked out
// from the zone: 10:05:07 at one hour ahead of UTC gives "09:05:07Z".
QString UTCTimestampOf(const QDateTime &Moment)
{
    // A format string, not the locale: the colons are part of the stamp.
    return Moment.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'"));
}

QString UTCTimestamp()
{
    return UTCTimestampOf(QDateTime::currentDateTimeUtc());
}
